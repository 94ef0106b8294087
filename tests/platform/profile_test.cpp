/*
 * Runs one sequence of reads and writes against the in-memory profile and against the file-backed
 * one, so both must behave alike. Defaults come back until a value is written, and written values
 * come back exactly. The file test then reopens the file to see that the values persisted, with
 * "$HOME", "%PATH%" and "${USER}" kept literally. It also checks that the file and its folder are
 * private to the user.
 */
#include "platform/profile.h"

#include "tests/support/test_environment.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// Expects a profile with no entries yet, so the first three reads must return their defaults.
void ExerciseProfile(riz::Profile& p) {
    EXPECT_EQ(p.GetProfileInt("Rizazaz", "AutoSave", 7), 7);
    EXPECT_EQ(p.GetProfileString("Online", "Server", "ftp.example"), "ftp.example");
    EXPECT_FALSE(p.GetProfileBinary("Settings", "Bar").has_value());

    EXPECT_TRUE(p.WriteProfileInt("Rizazaz", "AutoSave", -3));
    EXPECT_TRUE(p.WriteProfileString("Online", "Server", "Prüfstand $HOME %PATH% ${USER}"));
    EXPECT_TRUE(p.WriteProfileBinary("Settings", "Bar", {0x00, 0xFF, 0x10}));
    EXPECT_EQ(p.GetProfileInt("Rizazaz", "AutoSave", 7), -3);
    EXPECT_EQ(p.GetProfileString("Online", "Server"), "Prüfstand $HOME %PATH% ${USER}");
    EXPECT_EQ(p.GetProfileBinary("Settings", "Bar"), (std::vector<std::uint8_t>{0, 0xFF, 0x10}));
    // A text that is not binary reads as no binary value.
    EXPECT_FALSE(p.GetProfileBinary("Online", "Server").has_value());
}

} // namespace

TEST(Profile, MemoryRoundTrip) {
    riz::MemoryProfile p;
    ExerciseProfile(p);
}

TEST(Profile, FileRoundTripKeepsValuesUnexpandedAndPrivate) {
    std::string folder = riz::test::MakeTempFolder();
    // The profile path follows XDG_CONFIG_HOME, so pointing it at a temporary folder keeps the
    // test away from the real settings; the last line points it back at the test root.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    std::string path = riz::FileProfile::PathFor("Testprogramm");
    EXPECT_EQ(path, folder + "/Vorlund/Testprogramm.ini");
    {
        riz::FileProfile p("Testprogramm");
        ExerciseProfile(p);
    }
    riz::FileProfile reread("Testprogramm");
    EXPECT_EQ(reread.GetProfileInt("Rizazaz", "AutoSave", 7), -3);
    EXPECT_EQ(reread.GetProfileString("Online", "Server"), "Prüfstand $HOME %PATH% ${USER}");

    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // Only the owner may read or write the file (0600) and open its folder (0700).
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((folder + "/Vorlund").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    setenv("XDG_CONFIG_HOME", (riz::test::TestRoot() + "/config").c_str(), 1);
}
