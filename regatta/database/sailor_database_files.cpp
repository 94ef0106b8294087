/*
 * Works out the sailor database's file path from the settings. An absolute name is used as is; any
 * other name goes below the documents folder. For reading, a file of the same name in the
 * program's folder is used only while the documents path is missing.
 */
#include "regatta/database/sailor_database_files.h"

#include "platform/paths.h"
#include "regatta/settings/rizazaz_settings.h"

#include <sys/stat.h>

namespace {

bool FileExists(const std::string& path) {
    struct stat info;
    // Any successful stat counts, whatever kind of entry it finds.
    return stat(path.c_str(), &info) == 0;
}

} // namespace

SailorDatabaseFiles::SailorDatabaseFiles(const RizazazSettings& settings,
                                         std::string documentsFolder)
    : m_settings(settings), m_strDocumentsFolder(std::move(documentsFolder)) {}

std::string SailorDatabaseFiles::GetDatabasePath() const {
    const std::string name = m_settings.GetDatabaseFile(); // never empty
    // Only a leading '/' counts as absolute. For example, "SailDB.DAT" with the folder "D/" gives
    // "D/SailDB.DAT".
    return name.front() == '/' ? name : m_strDocumentsFolder + name;
}

std::string SailorDatabaseFiles::FindDatabaseFile() const {
    std::string path = GetDatabasePath();
    if (FileExists(path))
        return path;
    std::string besideProgram = riz::GetProgramFilePath(path, true);
    // When neither file exists, the write path is returned, so reading and later saving use the
    // same place.
    return FileExists(besideProgram) ? besideProgram : path;
}
