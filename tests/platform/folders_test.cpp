/*
 * Checks the folder and file helpers, each test in a fresh folder from MakeTempFolder.
 * WriteFileAtomically must leave either the old content or the new one, with no temporary beside
 * it. ReadWholeFile must refuse files over a size limit. The private temp folder must stay at mode
 * 0700. The data, program and documents folders are checked, and so is where a file dialog starts.
 */
#include "platform/folders.h"

#include "platform/errors.h"
#include "tests/support/test_environment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(Folders, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    std::string folder = riz::test::MakeTempFolder();
    std::string path = folder + "/Lauf.rgt";
    riz::WriteFileAtomically(path, std::string("alt"));
    riz::WriteFileAtomically(path, std::string("neuer Inhalt"));
    EXPECT_EQ(ReadText(path), "neuer Inhalt");
    // Exactly one entry means the temporary holding the new content did not stay beside the
    // target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(Folders, FailedWriteLeavesTheOldFileUntouched) {
    std::string folder = riz::test::MakeTempFolder();
    std::string path = folder + "/Lauf.rgt";
    riz::WriteFileAtomically(path, std::string("alt"));
    // The target is a folder: the rename fails after the content was written.
    std::string blocked = folder + "/ordner";
    fs::create_directory(blocked);
    fs::create_directory(blocked + "/inhalt");
    EXPECT_THROW(riz::WriteFileAtomically(blocked, std::string("x")), riz::FileError);
    // The parent folder does not exist, so the save cannot even make its temporary and must fail.
    EXPECT_THROW(riz::WriteFileAtomically(folder + "/fehlt/datei", std::string("x")),
                 riz::FileError);
    EXPECT_EQ(ReadText(path), "alt");
    // The two entries are the file and the blocked folder, so neither failed save left a temporary
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(Folders, ReadWholeFileRefusesTooLargeAndMissingFiles) {
    std::string folder = riz::test::MakeTempFolder();
    riz::WriteFileAtomically(folder + "/a", std::string(100, 'x'));
    // The limit is inclusive: the 100-byte file reads with a limit of 100 and is refused with 99.
    EXPECT_EQ(riz::ReadWholeFile(folder + "/a", 100).size(), 100u);
    EXPECT_THROW(riz::ReadWholeFile(folder + "/a", 99), riz::FileError);
    try {
        riz::ReadWholeFile(folder + "/fehlt", 10);
        FAIL();
    } catch (const riz::FileError& e) {
        // Error 2 gets its system text with the code appended, in the same form as other system
        // errors.
        EXPECT_EQ(riz::FormatExceptionText(e),
                  "Das System kann die angegebene Datei nicht finden. (Systemfehler 2)");
    }
}

TEST(Folders, PrivateTempFolderIsOnlyForThisUser) {
    std::string temp = riz::GetPrivateTempFolder();
    struct stat info;
    ASSERT_EQ(stat(temp.c_str(), &info), 0);
    // Only the owner may read, write or enter the folder; every group and other bit must be clear.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Opening the folder to everyone must make the next call refuse it; the mode is set back
    // afterwards so later uses still work.
    chmod(temp.c_str(), 0777);
    EXPECT_THROW(riz::GetPrivateTempFolder(), riz::FileError);
    chmod(temp.c_str(), 0700);
}

TEST(Folders, XdgFolders) {
    // The data folder must be the test root's data folder, then Vorlund, then the given name.
    EXPECT_EQ(riz::GetAppDataFolder("Plandor"), riz::test::TestRoot() + "/data/Vorlund/Plandor");
    EXPECT_EQ(riz::GetProgramFolder().back(), '/');
    EXPECT_FALSE(riz::GetDocumentsFolder().empty());
}

// A file dialog starts in the current file's folder while it exists, else in
// the last folder while that exists, else in the fallback, made when missing;
// never in the working folder.
TEST(Folders, FileDialogStartsInTheFilesFolderOrTheLastOrTheFallback) {
    // The trailing slash matters, because the chosen folder is compared to these strings as they
    // are.
    const std::string folder = riz::test::MakeTempFolder() + "/";
    const std::string last = riz::test::MakeTempFolder() + "/";
    const std::string fallback = riz::test::MakeTempFolder() + "/Dokumente/Rizazaz/";
    struct Case {
        std::string path;
        std::string lastDir;
        std::string folder;
        std::string fileName;
    } cases[] = {
        {folder + "Pokal.rgt", last, folder, "Pokal.rgt"},
        {"/gibt/es/nicht/Pokal.rgt", last, last, "Pokal.rgt"}, // the stick is gone
        {"", last, last, ""},                                  // a new file
        {"Pokal.rgt", last, last, "Pokal.rgt"},
        {"", "", fallback, ""},                // no last folder yet
        {"", "/gibt/es/nicht/", fallback, ""}, // the last folder on a removed stick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " / " + c.lastDir);
        // Removing the fallback before each case lets the last check tell whether this call
        // created it.
        fs::remove_all(fallback);
        const riz::FileDialogStart start = riz::MakeFileDialogStart(c.path, c.lastDir, fallback);
        EXPECT_EQ(start.folder, c.folder);
        EXPECT_EQ(start.fileName, c.fileName);
        // Whichever folder is chosen must exist after the call; for the fallback, that means it
        // was made.
        EXPECT_TRUE(fs::is_directory(start.folder));
        EXPECT_EQ(fs::exists(fallback), c.folder == fallback) << "only a chosen fallback is made";
    }
}
