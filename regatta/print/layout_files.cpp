/*
 * Lists the layout folder's ".rep" files for the file chooser. Each directory entry is filtered by
 * its extension and by stat as a regular file, then gets a local date text and a rounded-up size
 * text. The list is sorted by name, and FindLayoutFile finds an index in that sorted list by exact
 * name.
 */
#include "regatta/print/layout_files.h"

#include "platform/numbers.h"
#include "platform/win1252.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Only the last four characters are compared, with the name's ASCII capitals lowered first, so
// "Plan.REP" matches; a name shorter than four characters fails the size check.
bool HasLayoutExtension(const std::string& name) {
    constexpr std::string_view extension = ".rep";
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char e, char c) { return e == (c >= 'A' && c <= 'Z' ? c + 32 : c); });
}

} // namespace

std::string FormatLayoutFileSize(std::uint64_t size) {
    // The result always rounds up by one unit, even on exact multiples: 1048576 bytes give 1025
    // KB, and 1048577 give (1048577 >> 20) + 1 = 2 MB.
    if (size <= 1048576)
        return riz::FormatInt(static_cast<long long>((size >> 10) + 1)) + " KB";
    return riz::FormatInt(static_cast<long long>((size >> 20) + 1)) + " MB";
}

std::string FormatLayoutFileTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    return text;
}

std::vector<LayoutFileEntry> ListLayoutFiles(const std::string& folder) {
    std::vector<LayoutFileEntry> files;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        return files;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        struct stat info;
        // stat follows symbolic links, so a link to a regular file is listed. "." and ".." fail
        // the extension test, and an entry that vanishes after readdir fails stat and is skipped.
        if (!HasLayoutExtension(name) || stat((prefix + name).c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        files.push_back({name, FormatLayoutFileTime(info.st_mtime),
                         FormatLayoutFileSize(static_cast<std::uint64_t>(info.st_size))});
    }
    // Names that are equal but for case fall back to the case-sensitive compare, so their order is
    // the same on every run.
    std::sort(files.begin(), files.end(), [](const LayoutFileEntry& a, const LayoutFileEntry& b) {
        const int noCase = riz::win1252::CompareNoCase(a.name, b.name);
        return noCase != 0 ? noCase < 0 : riz::win1252::Compare(a.name, b.name) < 0;
    });
    return files;
}

// The first match wins, and case counts here, unlike in the sort.
int FindLayoutFile(const std::vector<LayoutFileEntry>& files, const std::string& name) {
    const auto it = std::find_if(files.begin(), files.end(),
                                 [&](const LayoutFileEntry& file) { return file.name == name; });
    return it == files.end() ? -1 : static_cast<int>(it - files.begin());
}
