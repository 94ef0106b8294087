// The sailor database's files on an in-memory profile: the stored name
// resolved against the Documents folder, and the copy beside the program
// read only while the configured file is missing.
#include "regatta/database/sailor_database_files.h"

#include "platform/folders.h"
#include "platform/profile.h"
#include "regatta/settings/password_store.h"
#include "regatta/settings/rizazaz_settings.h"
#include "tests/support/test_environment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SailorDatabaseFilesTest : public testing::Test {
protected:
    // Each test starts on a fresh in-memory profile, and TearDown installs another one, so the
    // "Datei" key written here does not reach later tests.
    void SetUp() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
    void TearDown() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }

    // The folder ends with a slash, so file names are appended directly.
    std::string m_strFolder = riz::test::MakeTempFolder() + "/Rizazaz/";
    SessionPasswordStore m_passwords;
    RizazazSettings m_settings{m_passwords};
    // The members are built in declaration order: the password store before the settings that use
    // it, and both before m_files.
    SailorDatabaseFiles m_files{m_settings, m_strFolder};
};

TEST_F(SailorDatabaseFilesTest, DatabasePathCases) {
    // With no stored name, or an empty one, the path is SailDB.DAT in the folder. A relative name
    // is joined to the folder; an absolute one is used as given.
    EXPECT_EQ(m_files.GetDatabasePath(), m_strFolder + "SailDB.DAT");
    riz::AppProfile().WriteProfileString("Database", "Datei", "");
    EXPECT_EQ(m_files.GetDatabasePath(), m_strFolder + "SailDB.DAT");
    riz::AppProfile().WriteProfileString("Database", "Datei", "Verein/Segler.DAT");
    EXPECT_EQ(m_files.GetDatabasePath(), m_strFolder + "Verein/Segler.DAT");
    riz::AppProfile().WriteProfileString("Database", "Datei", "/daten/SailDB.DAT");
    EXPECT_EQ(m_files.GetDatabasePath(), "/daten/SailDB.DAT");
}

TEST_F(SailorDatabaseFilesTest, DatabaseFileBesideTheProgramOnlyWhenTheConfiguredIsMissing) {
    // The process id keeps concurrent test runs from sharing a file beside the program.
    std::string name = "RizTest" + std::to_string(getpid()) + ".DAT";
    std::string configured = m_strFolder + name;
    std::string besideProgram = riz::GetProgramFolder() + name;
    riz::AppProfile().WriteProfileString("Database", "Datei", name);

    EXPECT_EQ(m_files.FindDatabaseFile(), configured); // neither exists

    // With only the copy beside the program present, that copy is found. Once the configured file
    // exists it wins again. The copy is removed at the end because it lies outside the temporary
    // folder.
    std::ofstream(besideProgram) << "x";
    EXPECT_EQ(m_files.FindDatabaseFile(), besideProgram);

    fs::create_directories(m_strFolder);
    std::ofstream(configured) << "x";
    EXPECT_EQ(m_files.FindDatabaseFile(), configured);
    fs::remove(besideProgram);
}

} // namespace
