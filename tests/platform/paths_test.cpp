/*
 * Checks the path helpers. They split a path into folder, name and title, build paths in the
 * program folder, and split separated strings. Splitting happens at '/' only, so a backslash or a
 * colon stays part of the name. The folder keeps its trailing slash, and the title drops only the
 * last extension of the name.
 */
#include "platform/folders.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace riz {
namespace {

// Each row holds a path and its expected folder, name and title; an empty string means that part
// is absent.
struct SplitCase {
    const char* path;
    const char* folder;
    const char* name;
    const char* title;
};

// The last point of the name starts the extension, so "Lauf.tar.gz" has the title "Lauf.tar". A
// point in a folder never counts. ".profile" has an empty title because its only point comes
// first. A path ending in '/' has an empty name and title.
TEST(PathsTest, SplitsAtSlashesOnly) {
    const SplitCase cases[] = {
        {"/home/anna/Lauf.rgt", "/home/anna/", "Lauf.rgt", "Lauf"},
        {"a.b.rgt", "", "a.b.rgt", "a.b"},
        {"/home/anna/regatta", "/home/anna/", "regatta", "regatta"},
        {"Daten/Alt/Lauf.tar.gz", "Daten/Alt/", "Lauf.tar.gz", "Lauf.tar"},
        {"Ordner.d/Lauf", "Ordner.d/", "Lauf", "Lauf"}, // a point in a folder is no extension
        // A backslash or a colon is part of the name.
        {"/web/Lauf\\Nord.html", "/web/", "Lauf\\Nord.html", "Lauf\\Nord"},
        {"Daten/Alt\\Lauf.tar.gz", "Daten/", "Alt\\Lauf.tar.gz", "Alt\\Lauf.tar"},
        {"C:\\Rizazaz\\Lauf.rgt", "", "C:\\Rizazaz\\Lauf.rgt", "C:\\Rizazaz\\Lauf"},
        {"C:Lauf.rgt", "", "C:Lauf.rgt", "C:Lauf"},
        {"/web/C:", "/web/", "C:", "C:"},
        {".profile", "", ".profile", ""},
        {"Lauf.", "", "Lauf.", "Lauf"},
        {"/home/anna/", "/home/anna/", "", ""},
        {"/", "/", "", ""},
        {"", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetFolderFromPath(c.path), c.folder);
        EXPECT_EQ(GetFileNameFromPath(c.path), c.name);
        EXPECT_EQ(GetFileTitleFromPath(c.path), c.title);
    }
}

// The folder is returned with its trailing separator, so names are simply appended to it. With
// true, the folder part of the name is dropped: "Data/SailDB.DAT" and "/daten/SailDB.DAT" both
// land directly in the program folder. A backslash is no separator and stays in the name.
TEST(PathsTest, ProgramFilePathAppendsToTheProgramFolder) {
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(GetProgramFilePath("Data/SailDB.DAT", false), folder + "Data/SailDB.DAT");
    EXPECT_EQ(GetProgramFilePath("Data/SailDB.DAT", true), folder + "SailDB.DAT");
    EXPECT_EQ(GetProgramFilePath("/daten/SailDB.DAT", true), folder + "SailDB.DAT");
    EXPECT_EQ(GetProgramFilePath("Data\\SailDB.DAT", true), folder + "Data\\SailDB.DAT");
    EXPECT_EQ(GetProgramFilePath("Report.trn", true), folder + "Report.trn");
}

struct SplitStringCase {
    char separator;
    const char* text;
    std::vector<std::string> pieces;
};

// Only the ends of the whole text are trimmed, empty pieces are dropped, and the result equals the
// size of the vector.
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

// The count includes the entries already in the vector: one old entry plus "a" and "b" gives 3. An
// empty text adds nothing and still returns 3.
TEST(PathsTest, SplitStringCountsWhatWasThereBefore) {
    std::vector<std::string> pieces{"alt"};
    EXPECT_EQ(SplitString(';', "a;b", pieces), 3);
    EXPECT_EQ(pieces, (std::vector<std::string>{"alt", "a", "b"}));
    EXPECT_EQ(SplitString(';', "", pieces), 3);
}

} // namespace
} // namespace riz
