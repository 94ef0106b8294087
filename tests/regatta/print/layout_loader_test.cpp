// The layout loader on an in-memory profile and layout files in a temporary
// folder: names resolved against the layout folder, the messages of a
// layout that is not set or cannot be read, and the files read from disk
// once per print however many parts and printouts, again after a change.
#include "regatta/print/layout_loader.h"

#include "layout/form_element_list.h"
#include "layout/form_line.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "regatta/settings/password_store.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Creates any missing parent folders first, because the fixture's layout folder exists only as a
// path until a file is written into it.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A layout with `lines` lines.
std::vector<std::uint8_t> LineLayoutBytes(int lines = 1) {
    CFormElementPtrList layout;
    for (int i = 0; i < lines; ++i)
        layout.AddTail(std::make_unique<CFormLine>(riz::Point{10, 20 + i}, riz::Point{30, 40}));
    // The layout is serialized into memory exactly as a layout file holds it, so the loader reads
    // real file bytes.
    riz::Archive ar = riz::Archive::ForStoring();
    layout.SerializeLayout(ar);
    return ar.TakeBytes();
}

// A standings and race table layout, as the prints fill it.
std::vector<std::uint8_t> TableLayoutBytes() {
    CFormElementPtrList layout;
    riz::test::BuildTableLayout(layout, "[Altersklasse]", {"[Rang]", "[Name]", "[Punkte]"});
    riz::Archive ar = riz::Archive::ForStoring();
    layout.SerializeLayout(ar);
    return ar.TakeBytes();
}

class LayoutLoaderTest : public testing::Test {
protected:
    // A fresh in-memory profile before and after each test keeps stored layout names from leaking
    // between tests.
    void SetUp() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
    void TearDown() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }

    // The folder ends in a slash, so a stored relative name is simply appended to it.
    std::string m_strFolder = riz::test::MakeTempFolder() + "/Layout/";
    // Declaration order matters here: the settings take the password store, and the loader takes
    // the settings, so each must be built before the next.
    SessionPasswordStore m_passwords;
    RizazazSettings m_settings{m_passwords};
    LayoutFileLoader m_loader{m_settings, m_strFolder};
    riz::test::MessageBoxRecorder m_boxes;
};

// Only a relative name is joined to the layout folder. An absolute path is returned unchanged, and
// an unset kind gives an empty path.
TEST_F(LayoutLoaderTest, LayoutFileIsTheStoredNameResolvedAgainstTheLayoutFolder) {
    EXPECT_EQ(m_loader.GetLayoutFile(PrintLayout::Calls), "") << "not set";
    m_settings.SetLayoutName(PrintLayout::Points, "Punkte.rep");
    EXPECT_EQ(m_loader.GetLayoutFile(PrintLayout::Points), m_strFolder + "Punkte.rep");
    m_settings.SetLayoutName(PrintLayout::Points, "/daten/Punkte.rep");
    EXPECT_EQ(m_loader.GetLayoutFile(PrintLayout::Points), "/daten/Punkte.rep");
}

// The second argument of Load decides whether a message box is shown. A null result comes back
// either way.
TEST_F(LayoutLoaderTest, UnsetLayoutIsReportedOnlyWithErrorsShown) {
    EXPECT_EQ(m_loader.Load(PrintLayout::Points, false), nullptr);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_EQ(m_loader.Load(PrintLayout::Points, true), nullptr);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, "Es ist kein Drucklayout eingestellt!");
    EXPECT_EQ(m_boxes.Shown()[0].icon, riz::MsgIcon::Stop);
    // With no name set, the loader never touches the disk.
    EXPECT_EQ(m_loader.GetFileReads(), 0);
}

TEST_F(LayoutLoaderTest, RelativeNameIsReadFromTheLayoutFolder) {
    WriteBytes(m_strFolder + "Punkte.rep", LineLayoutBytes());
    m_settings.SetLayoutName(PrintLayout::Points, "Punkte.rep");
    const auto layout = m_loader.Load(PrintLayout::Points, true);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetCount(), 1u);
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(LayoutLoaderTest, AbsoluteNameIsReadFromItsPath) {
    std::string path = riz::test::MakeTempFolder() + "/Eigene Läufe.rep";
    WriteBytes(path, LineLayoutBytes());
    m_settings.SetLayoutName(PrintLayout::Turns, path);
    const auto layout = m_loader.Load(PrintLayout::Turns, true);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetCount(), 1u);
}

TEST_F(LayoutLoaderTest, MissingFileNamesThePathItTried) {
    m_settings.SetLayoutName(PrintLayout::Calls, "Fehlt.rep");
    EXPECT_EQ(m_loader.Load(PrintLayout::Calls, false), nullptr);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_EQ(m_loader.Load(PrintLayout::Calls, true), nullptr);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text,
              "Das Drucklayout\n" + m_strFolder + "Fehlt.rep\nkann nicht gelesen werden.");
    EXPECT_EQ(m_boxes.Shown()[0].icon, riz::MsgIcon::Stop);
}

TEST_F(LayoutLoaderTest, BrokenFileShowsTheReadErrorEachTime) {
    std::vector<std::uint8_t> bytes = LineLayoutBytes();
    // Truncating the tail makes the archive read fail partway through the line element.
    bytes.resize(bytes.size() - 3); // the line cut short
    std::string path = riz::test::MakeTempFolder() + "/kaputt.rep";
    WriteBytes(path, bytes);
    m_settings.SetLayoutName(PrintLayout::Sailors, path);
    EXPECT_EQ(m_loader.Load(PrintLayout::Sailors, false), nullptr);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_EQ(m_loader.Load(PrintLayout::Sailors, true), nullptr);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].icon, riz::MsgIcon::Stop);
    EXPECT_FALSE(m_boxes.Shown()[0].text.empty());
    // Both loads read the file, so a failed read is never cached; a later fix to the file is
    // picked up at once.
    EXPECT_EQ(m_loader.GetFileReads(), 2) << "a failure is not kept";
}

// Exactly one box is shown, holding the reader's own text about a newer version, not the loader's
// generic cannot-read message.
TEST_F(LayoutLoaderTest, NewerLayoutVersionShowsOnlyTheReadersMessage) {
    std::vector<std::uint8_t> bytes = LineLayoutBytes();
    bytes[1] = 0x13; // version 0x126A (4714) becomes 0x136A, newer than any layout
    std::string path = riz::test::MakeTempFolder() + "/neu.rep";
    WriteBytes(path, bytes);
    m_settings.SetLayoutName(PrintLayout::FinalStanding, path);
    EXPECT_EQ(m_loader.Load(PrintLayout::FinalStanding, true), nullptr);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_NE(m_boxes.Shown()[0].text.find("neueren Programmversion"), std::string::npos);
}

// The cache hands back the same shared object while the file is unchanged. A different size, a
// different modification time or a different path each makes the loader read the file again. A
// removed file loads as null.
TEST_F(LayoutLoaderTest, UnchangedFileIsParsedOnceAndAnyChangeReadsItAgain) {
    const std::string path = m_strFolder + "Urkunden.rep";
    WriteBytes(path, LineLayoutBytes(1));
    m_settings.SetLayoutName(PrintLayout::Certificates, "Urkunden.rep");
    const auto first = m_loader.Load(PrintLayout::Certificates, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_loader.Load(PrintLayout::Certificates, true), first);
    EXPECT_EQ(m_loader.GetFileReads(), 1);

    // Another size.
    WriteBytes(path, LineLayoutBytes(2));
    // The write time is taken so the next writes can be stamped relative to it.
    const fs::file_time_type written = fs::last_write_time(path);
    const auto second = m_loader.Load(PrintLayout::Certificates, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCount(), 2u);
    EXPECT_EQ(m_loader.GetFileReads(), 2);
    EXPECT_EQ(first->GetCount(), 1u) << "a layout handed out is never changed";

    // The same size, one nanosecond later.
    WriteBytes(path, LineLayoutBytes(2));
    // Same bytes and same size: only the modification time moves, by one nanosecond, and that
    // alone must cause a new read.
    fs::last_write_time(path, written + std::chrono::nanoseconds(1));
    EXPECT_NE(m_loader.Load(PrintLayout::Certificates, true), second);
    EXPECT_EQ(m_loader.GetFileReads(), 3);

    // Another file under the same kind.
    const std::string other = riz::test::MakeTempFolder() + "/Urkunden.rep";
    WriteBytes(other, LineLayoutBytes(2));
    // This file matches the cached one in size and time, so only its path differs, and the path
    // alone must trigger a read.
    fs::last_write_time(other, written + std::chrono::nanoseconds(1));
    m_settings.SetLayoutName(PrintLayout::Certificates, other);
    ASSERT_NE(m_loader.Load(PrintLayout::Certificates, true), nullptr);
    EXPECT_EQ(m_loader.GetFileReads(), 4);

    // Once the file is gone, the cached layout must not be returned in its place.
    fs::remove(other);
    EXPECT_EQ(m_loader.Load(PrintLayout::Certificates, true), nullptr) << "gone";
}

// Prints of a small regatta whose layouts are files of the layout folder.
class LayoutReadsPerPrintTest : public LayoutLoaderTest {
protected:
    // Each layout file is named after its kind's key, which is why the tests below can rewrite
    // "Endstand.rep" or "Punkte.rep" to change one kind only.
    void SetUp() override {
        LayoutLoaderTest::SetUp();
        for (PrintLayout kind :
             {PrintLayout::Points, PrintLayout::FinalStanding, PrintLayout::Turns}) {
            const std::string name = std::string(GetLayoutKey(kind)) + ".rep";
            WriteBytes(m_strFolder + name, TableLayoutBytes());
            m_settings.SetLayoutName(kind, name);
        }
        // Three sailors with the spec order name, total, discarded, junior, ranking1; Bert and
        // Carl are juniors, and Carl is not on list 1.
        riz::test::AddPrintSailors(m_regatta, {{"Anna", 10, 0, false, true},
                                               {"Bert", 20, 0, true, true},
                                               {"Carl", 30, 0, true, false}});
        // A single finished race with one group, so the race print uses the race layout.
        riz::test::AddRace(m_regatta, {{{"Anna", 1, 10}, {"Bert", 2, 20}, {"Carl", 3, 30}}}, true);
    }

    // One printout of the final standings: every class and list.
    int PrintFinalStandings() {
        // Each printout builds new parts on the same loader, so any saving of reads comes from the
        // loader's cache, not from the parts.
        RegattaPrintParts parts(m_regatta, m_loader);
        // With all six choices set, the regatta yields nine parts; the test checks this count.
        parts.BuildFinalPrintParts({true, true, true, true, true, true});
        parts.FillAll(PrintSubject::Standings(PrintLayout::FinalStanding), true);
        return static_cast<int>(parts.TakeJob().size());
    }

    // The automatic prints after a race: its result and the standings.
    void PrintAfterRace() {
        // Both prints run on the same loader, one per layout kind, so each print after a race
        // costs at most one read per changed file.
        RegattaPrintParts result(m_regatta, m_loader);
        result.BuildAllSailorsPart();
        EXPECT_TRUE(result.FillRaceAliases(0, 0, 0, false));
        RegattaPrintParts points(m_regatta, m_loader);
        points.BuildAllSailorsPart();
        EXPECT_TRUE(points.FillStandingsAliases(0, PrintLayout::Points));
    }

    CRegatta m_regatta;
};

// Nine parts and a repeated printout still read the layout file only once. A changed file is read
// once more. Even a plain line layout fills without any message box.
TEST_F(LayoutReadsPerPrintTest, FinalStandingsReadTheirLayoutOnceForAllPartsAndPrintouts) {
    EXPECT_EQ(PrintFinalStandings(), 9);
    EXPECT_EQ(m_loader.GetFileReads(), 1);
    PrintFinalStandings(); // the printout after a preview
    EXPECT_EQ(m_loader.GetFileReads(), 1);

    WriteBytes(m_strFolder + "Endstand.rep", LineLayoutBytes(3));
    EXPECT_EQ(PrintFinalStandings(), 9);
    EXPECT_EQ(m_loader.GetFileReads(), 2) << "read again after the change";
    EXPECT_TRUE(m_boxes.Shown().empty());
}

// Three rounds of prints after a race need two reads in all. Rewriting only the standings layout
// adds exactly one read.
TEST_F(LayoutReadsPerPrintTest, AutomaticPrintsOfEveryRaceReadEachLayoutOnce) {
    PrintAfterRace();
    EXPECT_EQ(m_loader.GetFileReads(), 2) << "race results and standings";
    PrintAfterRace();
    PrintAfterRace();
    EXPECT_EQ(m_loader.GetFileReads(), 2);

    WriteBytes(m_strFolder + "Punkte.rep", LineLayoutBytes(3));
    PrintAfterRace();
    EXPECT_EQ(m_loader.GetFileReads(), 3) << "only the changed standings layout";
}

} // namespace
