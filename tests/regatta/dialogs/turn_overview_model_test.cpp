// The race overview's lines, their sorting and the rows of its print, and the
// print itself into a PDF with the bundled layout, read back with pdftotext.
#include "regatta/dialogs/turn_overview_model.h"

#include "layout/render/layout_pdf.h"
#include "platform/archive.h"
#include "platform/folders.h"
#include "regatta/data/regatta.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using riz::test::AddPrintSailors;
using riz::test::AddRace;
using riz::test::FindSailor;
using riz::test::ValueOf;
using Rows = std::vector<std::vector<std::string>>;

// Three sailors in the standings (Bert and Anna tied on net points, Bert
// with fewer discards) and one at the exclusion limit; three complete races
// with counted and discarded results and penalties, Bert without an entry in
// the second; a fourth race not complete. Every stored rank is 9.
class TurnOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        regatta.m_strTitle = "Sommerpokal";
        AddPrintSailors(regatta,
                        {{"Anna", 30, 10}, {"Bert", 25, 5}, {"Carl", 40, 0}, {"Dora", 50000, 0}});
        // The fourth race is added as not complete, so it gets no column in the overview.
        AddRace(regatta, {{{"Anna", 1}, {"Bert", 3}}, {{"Carl", 2, 0, 0, PenaltyDNF}}}, true);
        AddRace(regatta,
                {{{"Anna", 0, 0, 0, PenaltyDNS}, {"Carl", 0, 0, 0, PenaltyFIDRO}}, {{"Dora", 1}}},
                true);
        AddRace(regatta,
                {{{"Anna", 5, 0, 0, PenaltyDND},
                  {"Bert", 0, 0, 0, PenaltyDNF},
                  {"Carl", 0, 0, 0, PenaltyDNS}}},
                true);
        AddRace(regatta, {{{"Anna", 1}}}, false);
        Discard(0, 0, "Bert");
        Discard(1, 0, "Anna");
        Discard(2, 0, "Bert");
        // Every rank is set to 9 so that the tests can show the model works out its own ranks
        // without writing them back.
        for (CSailor* sailor : regatta.m_sailors.GetAll())
            sailor->m_nRank = 9;
    }

    // Marks a sailor's result in one group as not counted, finding the member by the sailor's
    // pointer.
    void Discard(int race, int group, const std::string& name) {
        for (const auto& member : regatta.GetGroup(race, group)->m_members)
            if (member->m_pSailor == FindSailor(regatta, name))
                member->m_bCounted = false;
    }

    // Collects every cell, row by row, through the model's text accessor.
    static Rows Texts(const TurnOverviewModel& model) {
        Rows rows;
        for (int row = 0; row < model.GetLineCount(); ++row) {
            std::vector<std::string> texts;
            for (int column = 0; column < model.GetColumnCount(); ++column)
                texts.push_back(model.GetText(row, column));
            rows.push_back(texts);
        }
        return rows;
    }

    static std::vector<std::string> Names(const TurnOverviewModel& model) {
        std::vector<std::string> names;
        for (int row = 0; row < model.GetLineCount(); ++row)
            names.push_back(model.GetLine(row).m_pSailor->m_strName);
        return names;
    }

    CRegatta regatta;
};

TEST_F(TurnOverviewTest, CellsShowGroupAndPlaceOrPenaltyCaseByCounting) {
    const TurnOverviewModel model(regatta);
    // Four fixed headings come first, then one per complete race; Dora has no line.
    EXPECT_EQ(model.GetHeadings(),
              (std::vector<std::string>{"Rang", "Name", "Segel Nr.", "Punkte", "1", "2", "3"}));
    // Ranked by rank, then fewer discards; the missing entry keeps its column.
    EXPECT_EQ(Texts(model), (Rows{
                                {"1", "Bert V", "102", "2.0  ", "a/03", "", "dnf"},
                                {"1", "Anna V", "101", "2.0  ", "A/01", "dns", "A/05"},
                                {"3", "Carl V", "103", "4.0  ", "DNF", "FIDRO", "DNS"},
                            }));
    for (const CSailor* sailor : regatta.m_sailors.GetAll())
        EXPECT_EQ(sailor->m_nRank, 9);
}

TEST_F(TurnOverviewTest, GroupLetterOfEveryStoredIndex) {
    // Anna's counted result and Bert's discarded one in the first race's
    // first group: the letter is 'A' or 'a' + index in Windows-1252.
    struct Case {
        std::int32_t index;
        const char *counted, *discarded;
    };
    // The letter takes the low byte of 'A' or 'a' plus the index: INT32_MAX gives 0x41 +
    // 0x7FFFFFFF with low byte 0x40, '@', and 0x60 for '`'; 131 gives 0xC4 and 0xE4, Ä and ä in
    // Windows-1252, shown in UTF-8; -65 gives 0 for 'A', which leaves no letter, and 0x20, a
    // space, for 'a'.
    const Case cases[] = {{1, "B/01", "b/03"},
                          {INT32_MAX, "@/01", "`/03"},
                          {131, "\xC3\x84/01", "\xC3\xA4/03"}, // "Ä", "ä"
                          {-65, "/01", " /03"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        regatta.GetGroup(0, 0)->m_nIndex = c.index;
        const TurnOverviewModel model(regatta);
        // Row 1 is Anna with her counted result and row 0 is Bert with his discarded one, since
        // Bert ranks first.
        EXPECT_EQ(model.GetText(1, kTurnColumnFirstRace), c.counted);
        EXPECT_EQ(model.GetText(0, kTurnColumnFirstRace), c.discarded);
    }
}

TEST_F(TurnOverviewTest, DiscardedPenaltyIsLowerCase) {
    Discard(1, 0, "Carl");
    // Carl is row 2, and his discarded FIDRO in the second race shows in lower case.
    EXPECT_EQ(TurnOverviewModel(regatta).GetText(2, kTurnColumnFirstRace + 1), "fidro");
}

TEST_F(TurnOverviewTest, WithoutCompleteRacesOnlyTheFixedColumns) {
    CRegatta empty;
    AddPrintSailors(empty, {{"Anna", 0, 0}});
    AddRace(empty, {{{"Anna", 0}}}, false);
    const TurnOverviewModel model(empty);
    EXPECT_EQ(model.GetColumnCount(), 4);
    // The points still show in the fixed column with one decimal, as "0.0  ".
    EXPECT_EQ(Texts(model), (Rows{{"1", "Anna V", "101", "0.0  "}}));
}

TEST_F(TurnOverviewTest, SortsByEveryColumnWithItsTieRules) {
    FindSailor(regatta, "Anna")->m_strSailNo = "10";
    FindSailor(regatta, "Bert")->m_strSailNo = "9";
    FindSailor(regatta, "Carl")->m_strSailNo = "100";
    // Carl's name is made lower case so that the name sort shows byte order, with "carl" after
    // "Bert".
    FindSailor(regatta, "Carl")->m_strName = "carl";
    TurnOverviewModel model(regatta);
    const struct {
        int column;
        std::vector<std::string> order;
    } cases[] = {
        {kTurnColumnSailNo, {"Anna", "carl", "Bert"}},        // byte order: "10" < "100" < "9"
        {kTurnColumnPoints, {"Bert", "Anna", "carl"}},        // net, then fewer discards
        {kTurnColumnName, {"Anna", "Bert", "carl"}},          // case-sensitive bytes
        {kTurnColumnName, {"Anna", "Bert", "carl"}},          // a second click keeps the order
        {kTurnColumnFirstRace, {"Anna", "carl", "Bert"}},     // "A/01" < "DNF" < "a/03"
        {kTurnColumnFirstRace + 1, {"Bert", "carl", "Anna"}}, // "" < "FIDRO" < "dns"
        {kTurnColumnFirstRace + 2, {"Anna", "carl", "Bert"}}, // "A/05" < "DNS" < "dnf"
        {kTurnColumnRank, {"Bert", "Anna", "carl"}},          // rank, then fewer discards
    };
    // Every sort runs on the same model, each starting from the order the one before left.
    for (const auto& c : cases) {
        model.Sort(c.column);
        EXPECT_EQ(Names(model), c.order) << "column " << c.column;
    }
}

TEST_F(TurnOverviewTest, PrintRowsFollowTheShownOrder) {
    FindSailor(regatta, "Anna")->m_strSailNo2 = "GER 7";
    TurnOverviewModel model(regatta);
    // The print rows must follow this sort by name, not the ranking order.
    model.Sort(kTurnColumnName);
    const std::vector<CFormEnvRow> rows = model.BuildPrintRows();
    ASSERT_EQ(rows.size(), 3u);
    const struct {
        std::string code;
        std::vector<std::string> values;
    } columns[] = {
        {"[Name]", {"Anna V", "Bert V", "Carl V"}},
        {"[Rang]", {"1", "1", "3"}},
        {"[Segel2]", {"GER 7", "102", "103"}},
        {"[LosNr]", {"1", "2", "3"}},
        {"[Verein]", {"Club Anna", "Club Bert", "Club Carl"}},
        {"[Lauf01]", {"A/01", "a/03", "DNF"}},
        {"[Lauf02]", {"dns", "", "FIDRO"}},
        {"[Lauf03]", {"A/05", "dnf", "DNS"}},
        {"[Lauf04]", {"", "", ""}},
        {"[Lauf39]", {"", "", ""}},
        {"[Lauf40]", {"<none>", "<none>", "<none>"}},
    };
    for (const auto& column : columns)
        for (std::size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(ValueOf(rows[row], column.code), column.values[row]) << column.code;
}

TEST_F(TurnOverviewTest, PrintsThroughTheBundledLayoutInTheShownOrder) {
    // The file name holds ü as UTF-8, split after \xBC so that "b" is not read as part of the
    // escape.
    const std::vector<std::uint8_t> bytes =
        riz::ReadWholeFile(std::string(RIZ_EXAMPLES_FOLDER) + "/Layout/Lauf\xC3\xBC"
                                                              "bersicht.rep",
                           1 << 20);
    riz::Archive archive = riz::Archive::ForLoading(bytes);
    auto layout = std::make_shared<CFormElementPtrList>();
    layout->SerializeLayout(archive);

    TurnOverviewModel model(regatta);
    model.Sort(kTurnColumnName);
    LayoutPrintJob job = model.BuildPrintJob(layout);
    const std::string pdf = riz::test::MakeTempFolder() + "/Laufuebersicht.pdf";
    // The three lines must fit on a single page.
    ASSERT_EQ(PrintJobToPdf(job, pdf), 1);
    const std::string text = riz::test::RunCapture("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Sommerpokal"), std::string::npos) << text;
    EXPECT_NE(text.find("Lauf\xC3\xBC"
                        "bersicht"),
              std::string::npos)
        << text;
    const std::size_t anna = text.find("Anna V");
    const std::size_t bert = text.find("Bert V");
    // Bert's position needs no assert of its own: npos is larger than any index, so bert < carl
    // fails when he is missing.
    const std::size_t carl = text.find("Carl V");
    ASSERT_NE(anna, std::string::npos);
    ASSERT_NE(carl, std::string::npos);
    EXPECT_TRUE(anna < bert && bert < carl) << text;
    // Each line holds its results in race order.
    const std::string annaLine = text.substr(anna, text.find('\n', anna) - anna);
    EXPECT_LT(annaLine.find("A/01"), annaLine.find("dns"));
    EXPECT_LT(annaLine.find("dns"), annaLine.find("A/05"));
    // Dora is at the exclusion limit, not in the standings, and must not be printed.
    EXPECT_EQ(text.find("Dora"), std::string::npos);
}

} // namespace
