#include "regatta/document/regatta_file.h"

#include "platform/folders.h"
#include "tests/regatta/data/archive_bytes.h"
#include "tests/regatta/document/regatta_fixture.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using riz::test::ArchiveBytes;
using riz::test::Bytes;

namespace {

// Keeps no discard tables: old files keep the fleet system's default one.
const riz::test::MemoryRegattaSettings kSettings;

// The regatta part alone, as the regatta stores it.
Bytes RegattaBytes(CRegatta& regatta) {
    return riz::test::StoreWith([&](riz::Archive& ar) { regatta.Store(ar); });
}

// The regatta part of an old file (8215 to 8218): texts, the fleet system's
// modes and group count, started and reserved values, the penalties from
// 8216, the officials from 8218, no sailors, the fleet system's five empty
// arrays and no races.
ArchiveBytes OldFile(std::int32_t version, const std::string& title) {
    ArchiveBytes b;
    b.I32(version).Str(title).Str("").Str("IOM");
    b.I32(1).I32(1).I32(0); // seeding mode, main-race mode, no groups
    b.I32(0).I32(0).I32(0); // started, two reserved values
    if (version >= 8216)
        b.I32(0).I32(0).I32(0).I32(0).I32(0);
    if (version >= 8218)
        for (int i = 0; i < 8; ++i)
            b.Str("");
    b.Count(0); // sailors
    for (int i = 0; i < 5; ++i)
        b.Count(0);
    return b.Count(0); // races
}

const char* const kNewerText = "Diese Datei wurde mit einer neueren\nProgramversion erstellt und "
                               "kann\nmit dieser Version nicht gelesen werden!";

std::string RefusalOf(const Bytes& bytes) {
    try {
        RegattaFile::Load(bytes, kSettings);
    } catch (const RegattaFileRefused& e) {
        return e.UserText();
    }
    return "(read)";
}

} // namespace

TEST(RegattaFileTest, NewRegattaFileIsVersionRegattaAndWindowStates) {
    CRegatta regatta;
    regatta.m_strTitle = "Frühjahrspokal";
    const RegattaViewState states[] = {{1, 0, 0}, {2, 1, 3}};
    Bytes bytes = RegattaFile::Store(regatta, states);

    Bytes expected = ArchiveBytes().I32(8223).Append(RegattaBytes(regatta)).I32(2).Get();
    for (const RegattaViewState& s : states)
        expected = ArchiveBytes().Append(expected).I32(s.mode).I32(s.group).I32(s.race).Get();
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0x1F, 0x20, 0, 0}));

    // Without windows the file ends in a count of 0.
    Bytes bare = RegattaFile::Store(regatta, {});
    EXPECT_EQ(bare, ArchiveBytes().I32(8223).Append(RegattaBytes(regatta)).I32(0).Get());
}

TEST(RegattaFileTest, StoredFileReadsBack) {
    CRegatta regatta;
    regatta.m_strTitle = "Herbstregatta";
    riz::test::AddSailor(regatta, "Meier", "Anna", "GER 12", 1);
    const RegattaViewState states[] = {{1, 0, 0}, {2, 1, 3}};
    RegattaFileContent content = RegattaFile::Load(RegattaFile::Store(regatta, states), kSettings);
    EXPECT_EQ(content.version, 8223);
    EXPECT_EQ(content.regatta.m_strTitle, "Herbstregatta");
    EXPECT_EQ(content.regatta.m_sailors.GetCount(), 1);
    EXPECT_EQ(content.windowCount, 2);
    EXPECT_EQ(content.viewStates, std::vector<RegattaViewState>(states, states + 2));
}

TEST(RegattaFileTest, VersionTable) {
    // Below 8215 and not a regatta file at all: refused, never an empty regatta.
    const std::string notOurs = RefusalOf(OldFile(8214, "alt").Get());
    EXPECT_NE(notOurs.find("keine Regatta-Datei"), std::string::npos);
    EXPECT_EQ(RefusalOf(ArchiveBytes().I32(4714).I32(1).Get()), notOurs); // a layout
    EXPECT_EQ(RefusalOf(Bytes{0x1F, 0x20}), notOurs);
    EXPECT_EQ(RefusalOf({}), notOurs);
    // Newer than this program: the message, nothing else read.
    EXPECT_EQ(RefusalOf(ArchiveBytes().I32(8224).Get()), kNewerText);
    EXPECT_EQ(RefusalOf(ArchiveBytes().I32(-1).Get()), notOurs);

    // 8215: the regatta only; no window count.
    RegattaFileContent v8215 = RegattaFile::Load(OldFile(8215, "Pokal").Get(), kSettings);
    EXPECT_EQ(v8215.version, 8215);
    EXPECT_EQ(v8215.regatta.m_strTitle, "Pokal");
    EXPECT_EQ(v8215.windowCount, 0);
    EXPECT_TRUE(v8215.viewStates.empty());

    // 8216: a window count but no states.
    RegattaFileContent v8216 = RegattaFile::Load(OldFile(8216, "Pokal").I32(3).Get(), kSettings);
    EXPECT_EQ(v8216.windowCount, 3);
    EXPECT_TRUE(v8216.viewStates.empty());

    // 8217: the count and that many states.
    RegattaFileContent v8217 = RegattaFile::Load(
        OldFile(8217, "Pokal").I32(2).I32(2).I32(1).I32(3).I32(1).I32(0).I32(0).Get(), kSettings);
    EXPECT_EQ(v8217.windowCount, 2);
    EXPECT_EQ(v8217.viewStates, (std::vector<RegattaViewState>{{2, 1, 3}, {1, 0, 0}}));
}

TEST(RegattaFileTest, WindowCountIsCappedAndNeverNegative) {
    struct Case {
        std::int32_t stored;
        int windows;
    } cases[] = {{0, 0}, {-5, 0}, {1, 1}, {16, 16}, {17, 16}, {100000, 16}};
    for (const Case& c : cases) {
        RegattaFileContent content =
            RegattaFile::Load(OldFile(8216, "x").I32(c.stored).Get(), kSettings);
        EXPECT_EQ(content.windowCount, c.windows) << c.stored;
    }
    // 8217 with a negative count reads no states.
    RegattaFileContent negative = RegattaFile::Load(OldFile(8217, "x").I32(-3).Get(), kSettings);
    EXPECT_TRUE(negative.viewStates.empty());
    // More than 16 states are read (and kept), only 16 windows open.
    ArchiveBytes many = OldFile(8217, "x").I32(20);
    for (int i = 0; i < 20; ++i)
        many.I32(2).I32(0).I32(i);
    RegattaFileContent content = RegattaFile::Load(many.Get(), kSettings);
    EXPECT_EQ(content.windowCount, 16);
    EXPECT_EQ(content.viewStates.size(), 20u);
}

TEST(RegattaFileTest, TruncatedFilesAreArchiveErrors) {
    CRegatta regatta;
    riz::test::AddSailor(regatta, "Meier", "Anna", "GER 12", 1);
    const RegattaViewState states[] = {{2, 1, 3}};
    const Bytes whole = RegattaFile::Store(regatta, states);
    // Every cut before the end of the regatta, the count or the states fails
    // cleanly.
    for (std::size_t size = 4; size < whole.size(); ++size)
        EXPECT_THROW(RegattaFile::Load(Bytes(whole.begin(), whole.begin() + size), kSettings),
                     riz::ArchiveError)
            << size;
    // A count that promises more states than the file holds is refused
    // before anything is allocated.
    EXPECT_THROW(RegattaFile::Load(OldFile(8217, "x").I32(0x7FFFFFFF).I32(1).Get(), kSettings),
                 riz::ArchiveError);
}

TEST(RegattaFileTest, FailedWriteLeavesTheOldFileUnchanged) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/Pokal.rgt";
    CRegatta regatta;
    regatta.m_strTitle = "Alt";
    std::string error;
    ASSERT_TRUE(RegattaFile::Write(path, regatta, {}, error)) << error;
    const Bytes before = riz::ReadWholeFile(path, RegattaFile::kMaxFileBytes);
    EXPECT_EQ(before, RegattaFile::Store(regatta, {}));

    // The medium takes no more than a few bytes (a full stick): the save
    // fails with the system's text, the old file stays byte for byte as it
    // was, and no temporary file is left over.
    regatta.m_strTitle = "Neu";
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = RegattaFile::Write(path, regatta, {}, error);
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Systemfehler"), std::string::npos) << error;
    EXPECT_EQ(riz::ReadWholeFile(path, RegattaFile::kMaxFileBytes), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}
