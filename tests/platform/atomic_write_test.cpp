// Saves that are killed, hit a file-size limit or fill the disk: the old file
// stays whole (or the new one is there whole) and nothing is left beside it.
#include "platform/errors.h"
#include "platform/folders.h"
#include "tests/support/test_environment.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes a file look as if it was last changed two minutes ago.
void AgeByTwoMinutes(const std::string& path) {
    const timespec old{time(nullptr) - 120, 0};
    const timespec times[2] = {old, old};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Runs `body` in a child process and returns its wait status.
template <class Body> int RunInChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// Saves `content` to `path` in a child process that stops at each entry to
// and exit from a system call, and kills it at stop `killAt` (counting from
// 0), so every moment between two of its system calls can be hit in turn.
// Returns the stops the child made: fewer than `killAt` when the save ended
// first.
int SaveKilledAtStop(const std::string& path, const std::string& content, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(1);
        raise(SIGSTOP);
        riz::WriteFileAtomically(path, content);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status))
        return 0;
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD);
    int stops = 0;
    int signal = 0;
    while (stops < killAt) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status))
            return stops;
        const bool atSystemCall = WSTOPSIG(status) == (SIGTRAP | 0x80);
        signal = atSystemCall ? 0 : WSTOPSIG(status);
        stops += atSystemCall ? 1 : 0;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return stops;
}

} // namespace

TEST(AtomicWrite, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileAndNoLeftoverAfterTheNextStart) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/Pokal.rgt";
    const std::string older(256 << 10, 'a');
    const std::string newer((256 << 10) + 17, 'n');
    riz::WriteFileAtomically(path, older);

    // Each trial saves the other content and is killed one stop later than
    // the one before, until a save runs through. A kill between naming and
    // renaming leaves its temporary file; made older than a minute, it is
    // removed by the next save that gets that far.
    bool keptPrevious = false;
    bool gotSaved = false;
    int leftovers = 0;
    int killAt = 0;
    for (;; ++killAt) {
        const std::string before = ReadText(path);
        const std::string& content = before == older ? newer : older;
        const int stops = SaveKilledAtStop(path, content, killAt);
        const std::string now = ReadText(path);
        ASSERT_TRUE(now == before || now == content) << "stop " << killAt << ": " << now.size();
        for (const std::string& name : FolderEntries(folder))
            if (name != "Pokal.rgt") {
                ++leftovers;
                AgeByTwoMinutes(folder + "/" + name);
            }
        if (stops < killAt)
            break;
        keptPrevious = keptPrevious || now == before;
        gotSaved = gotSaved || now == content;
    }
    ASSERT_GT(killAt, 1) << "the save was not traced";
    EXPECT_TRUE(keptPrevious);
    EXPECT_TRUE(gotSaved);
    EXPECT_GT(leftovers, 0) << "no kill between naming and renaming";
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"Pokal.rgt"});
}

TEST(AtomicWrite, OnlyOurOwnOldTemporaryFilesBesideTheTargetAreRemoved) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/Pokal.rgt";
    riz::WriteFileAtomically(path, std::string("alt"));
    struct Case {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {".Pokal.rgt.Ab12Cd", true, true},
        {".Pokal.rgt.XXXXXX", true, true},
        {".Pokal.rgt.Zz9Zz9", false, false}, // a save running now
        {".Pokal.rgt.Ab12C", true, false},   // not our pattern
        {".Pokal.rgt.Ab12Cde", true, false},
        {".Pokal.rgt.Ab-2Cd", true, false},
        {"Pokal.rgt.Ab12Cd", true, false},
        {".Andere.rgt.Ab12Cd", true, false}, // beside another file
        {".Pokal.rgtxAb12Cd", true, false},
    };
    for (const Case& c : cases) {
        std::ofstream(folder + "/" + c.name) << "x";
        if (c.old)
            AgeByTwoMinutes(folder + "/" + c.name);
    }
    fs::create_directory(folder + "/.Pokal.rgt.Dir123");
    AgeByTwoMinutes(folder + "/.Pokal.rgt.Dir123");
    fs::create_symlink(path, folder + "/.Pokal.rgt.Link12");
    AgeByTwoMinutes(folder + "/.Pokal.rgt.Link12");

    // Before each save too.
    riz::WriteFileAtomically(path, std::string("neu"));
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder + "/" + c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder + "/.Pokal.rgt.Dir123"));
    EXPECT_TRUE(fs::is_symlink(folder + "/.Pokal.rgt.Link12"));
    EXPECT_EQ(ReadText(path), "neu");
}

TEST(AtomicWrite, AFileSizeLimitIsReportedLikeAFullDiskInsteadOfEndingTheProgram) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/Pokal.rgt";
    riz::WriteFileAtomically(path, std::string("alt"));
    const int status = RunInChild([&] {
        riz::IgnoreFileSizeSignal();
        rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        try {
            riz::WriteFileAtomically(path, std::string(1000, 'n'));
        } catch (const riz::FileError& error) {
            _exit(riz::FormatExceptionText(error).ends_with("(Systemfehler 27)") ? 0 : 3);
        }
        _exit(4); // no error at all
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadText(path), "alt");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"Pokal.rgt"});
}

TEST(AtomicWrite, ASaveIntoAFullFileSystemReportsTheErrorAndLeavesNothingBehind) {
    // A file system of 64 KiB of its own: a tmpfs, which only root may mount.
    const std::string mountPoint = riz::test::MakeTempFolder();
    if (geteuid() != 0 ||
        mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "no small file system to fill here (needs root); the file-size limit "
                        "test shows the same refusal";
    const std::string path = mountPoint + "/Pokal.rgt";
    riz::WriteFileAtomically(path, std::string(1000, 'a'));
    try {
        riz::WriteFileAtomically(path, std::string(1 << 20, 'n'));
        ADD_FAILURE() << "a megabyte fitted into 64 KiB";
    } catch (const riz::FileError& error) {
        EXPECT_TRUE(riz::FormatExceptionText(error).ends_with("(Systemfehler 28)"))
            << riz::FormatExceptionText(error);
    }
    EXPECT_EQ(ReadText(path), std::string(1000, 'a'));
    EXPECT_EQ(FolderEntries(mountPoint), std::vector<std::string>{"Pokal.rgt"});
    // The space of the failed save is free again: a save that fits succeeds.
    riz::WriteFileAtomically(path, std::string(30000, 'b'));
    EXPECT_EQ(ReadText(path), std::string(30000, 'b'));
    umount(mountPoint.c_str());
}
