// Where the sailor database lives: the file that "Database"/"Datei" names
// ("SailDB.DAT" when empty), a relative name below the program's Documents
// folder; read from the program's own folder while only that one exists.
// Window-free.
#pragma once

#include <string>

class RizazazSettings;

class SailorDatabaseFiles {
public:
    // `settings` is not owned and must outlive this; `documentsFolder` ends
    // with '/' (or is empty: relative names then stay relative).
    SailorDatabaseFiles(const RizazazSettings& settings, std::string documentsFolder);

    // Where the database is written.
    std::string GetDatabasePath() const;
    // Where it is read: GetDatabasePath(), unless nothing exists there while
    // a file of the same name lies in the program's folder.
    std::string FindDatabaseFile() const;

private:
    const RizazazSettings& m_settings;
    std::string m_strDocumentsFolder;
};
