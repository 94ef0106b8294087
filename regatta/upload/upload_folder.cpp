/*
 * Makes the folder for a new run. It first finds the private temporary folder, then removes every
 * earlier "upload-" entry in it, and finally creates a new uniquely named folder with mkdtemp.
 */
#include "regatta/upload/upload_folder.h"

#include "platform/errors.h"
#include "platform/folders.h"
#include "regatta/upload/upload_files.h"

#include <cstdlib>
#include <dirent.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kRunPrefix = "upload-";

// Only the five files are removed: a folder holding anything else stays.
void RemoveRunFolder(const std::string& folder) {
    for (UploadFile file : kUploadFiles)
        unlink((folder + "/" + GetUploadFileName(file)).c_str());
    rmdir(folder.c_str());
}

void RemoveFormerRuns(const std::string& privateFolder) {
    DIR* dir = opendir(privateFolder.c_str());
    if (!dir)
        return;
    // The names are collected first and removed only after closedir, so the folder is not changed
    // while readdir is still reading it.
    std::vector<std::string> runs;
    while (const dirent* entry = readdir(dir))
        if (std::string_view(entry->d_name).starts_with(kRunPrefix))
            runs.push_back(privateFolder + "/" + entry->d_name);
    closedir(dir);
    for (const std::string& run : runs)
        RemoveRunFolder(run);
}

} // namespace

std::string CreateUploadRunFolder() {
    std::string privateFolder;
    try {
        privateFolder = riz::GetPrivateTempFolder();
    } catch (const riz::FileError&) {
        // Failing to get the private folder gives the same empty result as a failed mkdtemp.
        return {};
    }
    RemoveFormerRuns(privateFolder);
    std::string pattern = privateFolder + "/" + std::string(kRunPrefix) + "XXXXXX";
    // mkdtemp replaces the six X characters inside pattern's own buffer, so pattern then holds the
    // new folder's name.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}
