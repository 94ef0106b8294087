#include "platform/folders.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace riz {
namespace {

struct SplitCase {
    const char* path;
    const char* folder;
    const char* name;
    const char* title;
};

TEST(PathsTest, SplitsLikeTheWindowsRuntime) {
    const SplitCase cases[] = {
        {"C:\\Rizazaz\\Lauf.rgt", "C:\\Rizazaz\\", "Lauf.rgt", "Lauf"},
        {"a.b.rgt", "", "a.b.rgt", "a.b"},
        {"/home/anna/regatta", "/home/anna/", "regatta", "regatta"},
        {"Daten/Alt\\Lauf.tar.gz", "Daten/Alt\\", "Lauf.tar.gz", "Lauf.tar"},
        {"Ordner.d/Lauf", "Ordner.d/", "Lauf", "Lauf"}, // a point in a folder is no extension
        {"C:Lauf.rgt", "C:", "Lauf.rgt", "Lauf"},
        {"C:", "C:", "", ""},
        {"1:\\Lauf", "1:\\", "Lauf", "Lauf"}, // only a letter makes a drive
        {".profile", "", ".profile", ""},
        {"Lauf.", "", "Lauf.", "Lauf"},
        {"C:\\Rizazaz\\", "C:\\Rizazaz\\", "", ""},
        {"", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetFolderFromPath(c.path), c.folder);
        EXPECT_EQ(GetFileNameFromPath(c.path), c.name);
        EXPECT_EQ(GetFileTitleFromPath(c.path), c.title);
    }
}

TEST(PathsTest, ProgramFilePathAppendsToTheProgramFolder) {
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(GetProgramFilePath("Data/SailDB.DAT", false), folder + "Data/SailDB.DAT");
    EXPECT_EQ(GetProgramFilePath("Data/SailDB.DAT", true), folder + "SailDB.DAT");
    EXPECT_EQ(GetProgramFilePath("C:\\Data\\SailDB.DAT", true), folder + "SailDB.DAT");
    EXPECT_EQ(GetProgramFilePath("Report.trn", true), folder + "Report.trn");
}

struct SplitStringCase {
    char separator;
    const char* text;
    std::vector<std::string> pieces;
};

TEST(PathsTest, SplitStringAppendsTheNonEmptyPieces) {
    const SplitStringCase cases[] = {
        {';', " 5,1,1;10,2,1;;15,3,2; ", {"5,1,1", "10,2,1", "15,3,2"}},
        {';', "", {}},
        {';', " \t\n\v\f\r", {}},
        {';', ";;;", {}},
        {';', "eins", {"eins"}},
        {';', "\ta ; b\r\n", {"a ", " b"}}, // only the whole text is trimmed
        {',', "1;2,3", {"1;2", "3"}},
    };
    for (const SplitStringCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> pieces;
        EXPECT_EQ(SplitString(c.separator, c.text, pieces), int(c.pieces.size()));
        EXPECT_EQ(pieces, c.pieces);
    }
}

TEST(PathsTest, SplitStringCountsWhatWasThereBefore) {
    std::vector<std::string> pieces{"alt"};
    EXPECT_EQ(SplitString(';', "a;b", pieces), 3);
    EXPECT_EQ(pieces, (std::vector<std::string>{"alt", "a", "b"}));
    EXPECT_EQ(SplitString(';', "", pieces), 3);
}

} // namespace
} // namespace riz
