// The files of the layout folder that the layouts dialog's file chooser
// lists, with their date and size texts. Window-free.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// One line of the file chooser.
struct LayoutFileEntry {
    std::string name;     // name and extension
    std::string dateText; // last write, local time: "%02d.%02d.%04d %02d:%02d"
    std::string sizeText; // "<n> KB" up to 1 MiB, else "<n> MB"

    bool operator==(const LayoutFileEntry&) const = default;
};

// Up to 1048576 bytes "(size >> 10) + 1 KB", above "(size >> 20) + 1 MB":
// 0 bytes give "1 KB", 1024 "2 KB".
std::string FormatLayoutFileSize(std::uint64_t size);
// Day, month, year, hour and minute of a time in the local time zone.
std::string FormatLayoutFileTime(std::time_t time);

// The files of `folder` whose name ends in ".rep" in any letter case,
// sorted by name (Windows-1252 order, case ignored first); folders are
// skipped. A folder that does not exist gives no files.
std::vector<LayoutFileEntry> ListLayoutFiles(const std::string& folder);

// The index of the entry named exactly `name` (letter case counts), or -1.
int FindLayoutFile(const std::vector<LayoutFileEntry>& files, const std::string& name);
