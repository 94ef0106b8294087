// Whole prints of a small regatta with the bundled layouts (examples/Layout)
// into PDF, read back with pdftotext: every sailor on the right page with
// the right rank and points, and no placeholder code left where the regatta
// has a value.
#include "tests/regatta/print/default_layouts.h"
#include "tests/regatta/print/print_fixture.h"

#include "layout/render/cairo_surface.h"
#include "layout/render/layout_pdf.h"
#include "platform/archive.h"
#include "platform/folders.h"
#include "regatta/data/score_system.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace riz::test {
namespace {

// Builds the path of a bundled layout from its key: the key "Aufruf" gives RIZ_EXAMPLES_FOLDER +
// "/Layout/Aufruf.rep". Both the print tests and the byte comparison against the generator read
// through it.
std::string BundledLayoutPath(std::string_view key) {
    return std::string(RIZ_EXAMPLES_FOLDER) + "/Layout/" + std::string(key) + ".rep";
}

// Reads the bundled layout files, as the program's loader reads the user's.
BuildingLoader BundledLayoutLoader(std::vector<std::string>* keys = nullptr) {
    // The lambda captures the pointer by value, so the vector must outlive the loader. With a
    // non-null pointer, every requested key is appended in request order, which lets a test check
    // which layouts a print asked for.
    return BuildingLoader([keys](std::string_view key, CFormElementPtrList& layout) {
        if (keys)
            keys->emplace_back(key);
        const std::vector<std::uint8_t> bytes = ReadWholeFile(BundledLayoutPath(key), 1 << 20);
        Archive archive = Archive::ForLoading(bytes);
        layout.SerializeLayout(archive);
        return true;
    });
}

// Prints every page of the parts into a PDF and returns the text of each
// page (pdftotext keeps each table row on one line).
std::vector<std::string> PrintToPdfPages(RegattaPrintParts& parts, const std::string& name) {
    // The PDF goes into the folder that MakeTempFolder returns, named after `name`. The text dump
    // is written next to it with ".txt" appended.
    const std::string pdf = MakeTempFolder() + "/" + name + ".pdf";
    LayoutPrintJob job = parts.TakeJob();
    PrintJobToPdf(job, pdf, 150);
    const std::string text = pdf + ".txt";
    // The -layout option keeps the page's columns in place, so each table row stays on one line
    // for LineWith. The quotes keep the paths one shell word each.
    const std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
    // A non-zero status fails the test but does not stop it; the function still reads whatever
    // text file is there.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(text);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> pages;
    std::string page;
    // pdftotext ends every page with a form feed, so splitting on '\f' gives one entry per page.
    // Text after the last form feed is dropped, so the empty remainder is not counted as a page.
    for (char c : all.str()) {
        if (c == '\f') {
            pages.push_back(page);
            page.clear();
        } else {
            page += c;
        }
    }
    return pages;
}

// The line of the page that holds `name`, squeezed to single blanks.
std::string LineWith(const std::string& page, const std::string& name) {
    // Returns the first line that contains `name`. Runs of blanks collapse to one, so the expected
    // strings do not depend on column widths: "  1   101  Anna V" becomes " 1 101 Anna V".
    std::istringstream lines(page);
    std::string line;
    while (std::getline(lines, line))
        if (line.find(name) != std::string::npos)
            return std::regex_replace(line, std::regex(" +"), " ");
    // A marker instead of an empty string makes a failing comparison show which name was not
    // found.
    return "<missing " + name + ">";
}

// Shared by the three print tests: one regatta with six sailors and one race of two groups, built
// fresh for each test.
class PrintPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        regatta.m_strTitle = "Frühjahrspokal";
        regatta.m_strOrganizer = "SMC Nord";
        regatta.m_strClass = "IOM";
        regatta.m_strStartPlace = "Seeufer";
        // The expectations below show how these values print. The second and third values come out
        // divided by ten, e.g. Dora's 70 and 20 print as 7.0 (-2.0) and net 5.0. Bert and Carl,
        // with the first flag set, are the ones on the junior pages. Carl and Emil, without the
        // second flag, are missing from ranking list 1.
        AddPrintSailors(regatta, {{"Anna", 30, 0, false, true, false},
                                  {"Bert", 50, 10, true, true, false},
                                  {"Carl", 45, 0, true, false, false},
                                  {"Dora", 70, 20, false, true, false},
                                  {"Emil", 90, 0, false, false, false},
                                  {"Fritz", 60000, 0, false, true, false}}); // left out
        // Race 0 gets two groups. The first (Gruppe A) has places 1 to 3 for Anna, Bert and Fritz;
        // the second (Gruppe B) lists Carl, Dora and Emil without results.
        AddRace(regatta,
                {{{"Anna", 1, 10, 0}, {"Bert", 2, 20, 0}, {"Fritz", 3, 30, 1}},
                 {{"Carl"}, {"Dora"}, {"Emil"}}},
                true);
        // The second group of race 0 is set back to not done; this is the state in which its call
        // sheet is printed below.
        regatta.GetGroup(0, 1)->m_bDone = false;
    }

    CRegatta regatta;
};

TEST_F(PrintPdfTest, StandingsPrintEachAgeClassOnItsOwnPages) {
    BuildingLoader partsLayouts = BundledLayoutLoader();
    RegattaPrintParts parts(regatta, partsLayouts);
    // All three classes are chosen, and the test expects one page each, in the order Gesamt, Allg.
    // Klasse, Junioren.
    parts.BuildPrintParts({true, true, true}, PrintSubject::Standings());
    parts.FillAll(PrintSubject::Standings(), true);
    const std::vector<std::string> pages = PrintToPdfPages(parts, "standings");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("Punktestand Gesamt"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Frühjahrspokal"), std::string::npos);
    // Ranks follow the net points: Anna 3.0, Bert 4.0, Carl 4.5, Dora 5.0. Bert's higher gross of
    // 5.0 still ranks second after his subtraction of 1.0.
    EXPECT_EQ(LineWith(pages[0], "Anna V"), " 1 101 Anna V Club Anna 3.0 (-0.0) 3.0");
    EXPECT_EQ(LineWith(pages[0], "Bert V"), " 2 102 Bert V Club Bert 5.0 (-1.0) 4.0");
    EXPECT_EQ(LineWith(pages[0], "Carl V"), " 3 103 Carl V Club Carl 4.5 (-0.0) 4.5");
    EXPECT_EQ(LineWith(pages[0], "Dora V"), " 4 104 Dora V Club Dora 7.0 (-2.0) 5.0");
    // Fritz is in the regatta and in the race but must not appear in any list.
    EXPECT_EQ(pages[0].find("Fritz"), std::string::npos);
    EXPECT_NE(pages[1].find("Punktestand Allg. Klasse"), std::string::npos);
    // Ranks restart within a class: Dora is fourth overall but second in the Allg. Klasse, behind
    // Anna.
    EXPECT_EQ(LineWith(pages[1], "Dora V"), " 2 104 Dora V Club Dora 7.0 (-2.0) 5.0");
    EXPECT_EQ(pages[1].find("Bert V"), std::string::npos);
    EXPECT_NE(pages[2].find("Punktestand Junioren"), std::string::npos);
    EXPECT_EQ(LineWith(pages[2], "Carl V"), " 2 103 Carl V Club Carl 4.5 (-0.0) 4.5");
    // A '[' anywhere on a page means a placeholder such as "[Datum]" was printed unfilled.
    for (const std::string& page : pages)
        EXPECT_EQ(page.find('['), std::string::npos) << page;
}

TEST_F(PrintPdfTest, RaceCallAndResultPrintTheGroupsMembers) {
    std::vector<std::string> keys;
    BuildingLoader callLayouts = BundledLayoutLoader(&keys);
    RegattaPrintParts call(regatta, callLayouts);
    call.BuildPrintParts({true, false, false}, PrintSubject::Race(0, 1));
    call.FillAll(PrintSubject::Race(0, 1), true);
    std::vector<std::string> pages = PrintToPdfPages(call, "call");
    ASSERT_EQ(pages.size(), 1u);
    // The call print must load exactly one layout, the one with key "Aufruf".
    EXPECT_EQ(keys, std::vector<std::string>{"Aufruf"});
    const std::string raceName = regatta.GetScoreSystem().GetTurnName(0);
    // The race name is taken from the score system, so the heading check does not depend on how
    // races are named.
    EXPECT_NE(pages[0].find("Aufruf " + raceName + ": 1, Gruppe B"), std::string::npos) << pages[0];
    EXPECT_EQ(LineWith(pages[0], "Carl V"), " 1 103 Carl V Club Carl 0 Ja");
    EXPECT_EQ(LineWith(pages[0], "Emil V"), " 3 105 Emil V Club Emil 0");
    EXPECT_EQ(pages[0].find('['), std::string::npos) << pages[0];

    BuildingLoader resultLayouts = BundledLayoutLoader(&keys);
    RegattaPrintParts result(regatta, resultLayouts);
    // All sailors plus the juniors gives two pages for group A: the whole group, then its juniors.
    result.BuildPrintParts({true, false, true}, PrintSubject::Race(0, 0));
    result.FillAll(PrintSubject::Race(0, 0), true);
    pages = PrintToPdfPages(result, "result");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("Ergebnis " + raceName + ": 1, Gruppe A"), std::string::npos);
    EXPECT_EQ(LineWith(pages[0], "Anna V"), " 1 101 Anna V Club Anna 1.0 A");
    EXPECT_EQ(LineWith(pages[0], "Bert V"), " 2 102 Bert V Club Bert 2.0 A");
    // Fritz has place 3 in the race and is still left out of the printed result.
    EXPECT_EQ(pages[0].find("Fritz"), std::string::npos);
    // The junior page: Bert keeps his place behind Anna.
    EXPECT_EQ(LineWith(pages[1], "Bert V"), " 2 102 Bert V Club Bert 2.0 A");
    // Only Bert in group A is a junior. He keeps his place 2 from the whole group rather than
    // being renumbered to 1.
    EXPECT_EQ(pages[1].find("Anna V"), std::string::npos);
}

TEST_F(PrintPdfTest, FinalStandingsPrintTheChosenListsInSlotOrder) {
    BuildingLoader partsLayouts = BundledLayoutLoader();
    RegattaPrintParts parts(regatta, partsLayouts);
    // Four lists are chosen, so four pages are expected, in the order the lists' slots have, not
    // the order the flags are set.
    FinalPrintChoice choice;
    choice.all = true;
    choice.junior = true;
    choice.complete = true;
    choice.ranking1 = true;
    parts.BuildFinalPrintParts(choice);
    parts.FillAll(PrintSubject::Standings(PrintLayout::FinalStanding), true);
    const std::vector<std::string> pages = PrintToPdfPages(parts, "final");
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NE(pages[0].find("Endstand Gesamt"), std::string::npos) << pages[0];
    EXPECT_EQ(LineWith(pages[0], "Emil V"), " 5 105 Emil V Club Emil 9.0 (-0.0) 9.0");
    EXPECT_NE(pages[1].find("Endstand Junioren"), std::string::npos);
    EXPECT_EQ(LineWith(pages[1], "Carl V"), " 2 103 Carl V Club Carl 4.5 (-0.0) 4.5");
    // Ranking list 1: Carl and Emil are not on it.
    EXPECT_EQ(LineWith(pages[2], "Dora V"), " 3 104 Dora V Club Dora 7.0 (-2.0) 5.0");
    EXPECT_EQ(pages[2].find("Carl V"), std::string::npos);
    EXPECT_EQ(LineWith(pages[3], "Bert V"), " 1 102 Bert V Club Bert 5.0 (-1.0) 4.0");
}

// For each key, the layout is built in code, written out, and compared byte for byte with the
// bundled file; a mismatch names the tool that rewrites them. The bundled bytes are then read
// back, and the element count must equal the built one.
TEST(BundledLayoutTest, EveryBundledLayoutIsTheGeneratorsAndOpens) {
    for (const std::string& key : BundledLayoutKeys()) {
        CFormElementPtrList built;
        BuildDefaultLayout(key, built);
        const std::string path = MakeTempFolder() + "/layout.rep";
        WriteLayoutFile(built, path);
        const std::vector<std::uint8_t> expected = ReadWholeFile(path, 1 << 20);
        const std::vector<std::uint8_t> bundled = ReadWholeFile(BundledLayoutPath(key), 1 << 20);
        EXPECT_EQ(bundled, expected) << key << ": run write_default_layouts examples/Layout";

        CFormElementPtrList read;
        Archive archive = Archive::ForLoading(bundled);
        read.SerializeLayout(archive);
        EXPECT_EQ(read.GetCount(), built.GetCount()) << key;
    }
}

TEST(BundledLayoutTest, NoRightAlignedNumberTouchesTheTextAfterIt) {
    // A right-aligned value ends at its cell's edge and a left-aligned one
    // starts at the next: printed they ran together ("14.0FIDRO").
    for (const std::string& key : BundledLayoutKeys()) {
        CFormElementPtrList layout;
        BuildDefaultLayout(key, layout);
        for (const auto& element : layout.Elements()) {
            // Only table elements have columns to check; every other element is skipped.
            const auto* table = dynamic_cast<const CFormTable*>(element.get());
            if (!table)
                continue;
            const CFormTableEntry* before = nullptr;
            // A right-aligned column may be followed by a left-aligned one only when the left
            // one's text is empty.
            for (const CFormTableEntry& column : table->m_columns) {
                if (before && before->m_nAlign == kTextAlignRight &&
                    column.m_nAlign == kTextAlignLeft) {
                    EXPECT_TRUE(column.m_strText.empty())
                        << key << ": " << before->m_strText << " touches " << column.m_strText;
                }
                // `before` points into m_columns, which is not changed during the loop.
                before = &column;
            }
        }
    }
}

} // namespace
} // namespace riz::test
