// The participants logic without a window: the draw, the questions before
// races are deleted, the export's bytes and the values of the print.
#include "regatta/dialogs/sailor_list_model.h"

#include "layout/form_env.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/win1252.h"
#include "regatta/data/regatta.h"
#include "tests/regatta/document/regatta_fixture.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

using riz::MsgResult;
using riz::test::AddMember;
using riz::test::AddSailor;
using riz::test::AddTurn;

// Lots are taken in the regatta's storage order, not the model's row order.
std::vector<int> Lots(const CRegatta& regatta) {
    std::vector<int> lots;
    for (const auto& sailor : regatta.m_sailors)
        lots.push_back(sailor->m_nLot);
    return lots;
}

// Names are taken in the model's current row order.
std::vector<std::string> RowNames(const SailorListModel& model) {
    std::vector<std::string> names;
    for (int row = 0; row < model.GetRowCount(); ++row)
        names.push_back(model.GetSailor(row)->m_strName);
    return names;
}

TEST(SailorListModelTest, TheDrawGivesEveryLotOnce) {
    // The sizes include 0 and 1; with no sailors the draw must not report a change.
    for (int n : {0, 1, 2, 7, 40}) {
        CRegatta regatta;
        for (int i = 0; i < n; ++i)
            AddSailor(regatta, "S" + std::to_string(i), "", "", 0);
        SailorListModel model(regatta);
        // The seed is fixed so the run repeats; only the set of lots is checked, which must be
        // exactly 1..n, while the order they land in is free.
        std::mt19937_64 generator(42);
        model.DrawLots(generator);
        std::vector<int> lots = Lots(regatta);
        std::sort(lots.begin(), lots.end());
        std::vector<int> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(lots, expected) << n;
        EXPECT_EQ(model.HasChanged(), n > 0);
        // The rows show the new order.
        for (int row = 0; row < model.GetRowCount(); ++row)
            EXPECT_EQ(model.GetSailor(row)->m_nLot, row + 1);
    }
}

TEST(SailorListModelTest, EveryOrderOfTheDrawIsEquallyLikely) {
    CRegatta regatta;
    for (int i = 0; i < 4; ++i)
        AddSailor(regatta, "S" + std::to_string(i), "", "", 0);
    SailorListModel model(regatta);
    // Four sailors have 24 orders, so 24000 draws give 1000 each as the expected count; the same
    // model draws again and again from the lots left by the draw before.
    std::mt19937_64 generator(20240611);
    std::map<std::vector<int>, int> counts;
    constexpr int kDraws = 24000;
    for (int i = 0; i < kDraws; ++i) {
        model.DrawLots(generator);
        ++counts[Lots(regatta)];
    }
    // All 24 orders must have occurred at least once.
    ASSERT_EQ(counts.size(), 24u);
    const double expected = kDraws / 24.0;
    double chiSquare = 0;
    for (const auto& [order, count] : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 23 degrees of freedom: 49.7 is the 0.1 % bound.
    EXPECT_LT(chiSquare, 49.7);
    // The program's generator is seeded differently each time.
    EXPECT_NE(SailorListModel::MakeLotGenerator()(), SailorListModel::MakeLotGenerator()());
}

TEST(SailorListModelTest, DeletingWhileRacesExistAsksAndResetsTheRaces) {
    // A race exists in both cases, so the question is asked whether or not the regatta is marked
    // as started.
    for (bool started : {true, false}) {
        CRegatta regatta;
        CSailor* anna = AddSailor(regatta, "Arndt", "Anna", "1", 1);
        AddSailor(regatta, "Berg", "Bert", "2", 2);
        AddMember(*AddTurn(regatta, 0, 1).GetGroup(0), anna);
        regatta.m_bStarted = started;
        SailorListModel model(regatta);
        riz::test::MessageBoxRecorder boxes;
        boxes.Answer(MsgResult::No);
        // Answering No keeps the sailor, the race and the changed flag as they were.
        EXPECT_EQ(model.DeleteRow(0), SailorListModel::kNotDeleted);
        EXPECT_EQ(regatta.m_sailors.GetCount(), 2);
        EXPECT_EQ(regatta.m_turns.GetCount(), 1);
        EXPECT_FALSE(model.HasChanged());
        boxes.Answer(MsgResult::Yes);
        // Answering Yes deletes the row, returns 0 as the row to select, removes every race and
        // clears the started flag.
        EXPECT_EQ(model.DeleteRow(0), 0);
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].icon, riz::MsgIcon::Question);
        EXPECT_NE(boxes.Shown()[1].text.find("Teilnehmer löschen"), std::string::npos);
        EXPECT_TRUE(regatta.m_turns.IsEmpty());
        EXPECT_FALSE(regatta.m_bStarted);
        EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Berg"}));
        // Without races no question; the last row selects the one before it.
        EXPECT_EQ(model.DeleteRow(0), -1);
        EXPECT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(model.DeleteRow(0), SailorListModel::kNotDeleted);
    }
}

TEST(SailorListModelTest, NewAndTakenSailorsInAStartedRegattaAskFirst) {
    CRegatta regatta;
    AddSailor(regatta, "Arndt", "Anna", "1", 1);
    AddTurn(regatta, 0, 1);
    regatta.m_bStarted = true;
    SailorListModel model(regatta);
    riz::test::MessageBoxRecorder boxes;
    // The regatta is started and has a race, so both adding a sailor and taking one from the
    // database ask first, and No returns -1 each time.
    boxes.Answer(MsgResult::No);
    EXPECT_EQ(model.AddNewSailor(), -1);
    CSailorDB taken;
    taken.m_strName = "Berg";
    taken.m_strVorname = "Bert";
    taken.m_strClub = "SC Nord";
    taken.m_nBand = 40;
    taken.m_nChannels[0] = 61;
    boxes.Answer(MsgResult::No);
    EXPECT_EQ(model.TakeSailor(taken), -1);
    EXPECT_EQ(regatta.m_sailors.GetCount(), 1);
    EXPECT_EQ(regatta.m_turns.GetCount(), 1);

    boxes.Answer(MsgResult::Yes);
    // After Yes the taken sailor is row 1 after Arndt, the races are gone, club and channels are
    // copied, and his lot stays 0.
    EXPECT_EQ(model.TakeSailor(taken), 1);
    EXPECT_TRUE(regatta.m_turns.IsEmpty());
    const CSailor& berg = *model.GetSailor(1);
    EXPECT_EQ(berg.m_strClub, "SC Nord");
    EXPECT_EQ(berg.m_nChannels[0], 61);
    EXPECT_EQ(berg.m_nLot, 0);
    // A name already there (case ignored) is not taken again.
    taken.m_strName = "BERG";
    // The duplicate is refused without a question, so the box count stays at 3: two No answers and
    // one Yes.
    EXPECT_EQ(model.TakeSailor(taken), -1);
    EXPECT_EQ(boxes.Shown().size(), 3u);

    // Not started: no question. A second sailor without a name is never made:
    // the first one's row is answered.
    EXPECT_EQ(model.AddNewSailor(), 2);
    EXPECT_EQ(model.AddNewSailor(), 2);
    EXPECT_EQ(regatta.m_sailors.GetCount(), 3);
    EXPECT_EQ(model.GetRowCount(), 3);
    EXPECT_EQ(boxes.Shown().size(), 3u);
}

TEST(SailorListModelTest, RowsSortByEachColumnAndClubsAppearOnce) {
    CRegatta regatta;
    CSailor* a = AddSailor(regatta, "Zander", "Anna", "GER 9", 3);
    CSailor* b = AddSailor(regatta, "Arndt", "Zoe", "GER 10", 1);
    CSailor* c = AddSailor(regatta, "Meier", "Max", "AUT 1", 2);
    a->m_strClub = "SC Nord";
    b->m_strClub = "sc nord";
    c->m_strClub = "MSV Ost";
    a->m_nBand = 40;
    a->m_nChannels[0] = 50;
    b->m_nBand = 35;
    c->m_nBand = 40;
    c->m_nChannels[0] = 49;
    SailorListModel model(regatta);
    // Before any sort the rows follow the lots: Arndt 1, Meier 2, Zander 3.
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Arndt", "Meier", "Zander"}));
    model.Sort(1);
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Arndt", "Meier", "Zander"}));
    // Column 2 sorts by first name: Anna, Max, Zoe.
    model.Sort(2);
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Zander", "Meier", "Arndt"}));
    // Column 4 sorts sail numbers by their bytes: "AUT 1" < "GER 10" < "GER 9".
    model.Sort(4);
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Meier", "Arndt", "Zander"}));
    // Column 5 puts Arndt's band 35 first, then Meier's channel 49 before Zander's 50 within band
    // 40.
    model.Sort(5);
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Arndt", "Meier", "Zander"}));
    // "SC Nord" and "sc nord" count as one club, and the club list comes back sorted.
    EXPECT_EQ(model.GetClubs(), (std::vector<std::string>{"MSV Ost", "SC Nord"}));
    EXPECT_EQ(SailorListModel::GetRowTexts(*a),
              (std::array<std::string, 6>{"3", "Zander", "Anna", "SC Nord", "GER 9",
                                          a->GetChannelText()}));
}

TEST(SailorListModelTest, TheExportWritesTabSeparatedWindows1252Lines) {
    CRegatta regatta;
    CSailor* a = AddSailor(regatta, "Müller", "Jürgen", "GER 5", 2);
    CSailor* b = AddSailor(regatta, "Lang", "Eva", "AUT 1", 1);
    a->m_strClub = "SV Süd";
    a->m_nBand = 40;
    a->m_nChannels = {61, 62};
    b->m_nBand = 2400;
    SailorListModel model(regatta);
    // Lines run in lot order, so Lang comes first; the fields are lot, sail number, name, first
    // name, club, used channel and channel text, each line ends in CR LF, and ü is the single byte
    // 0xFC. The literal is split after \xFC because "\xFCd" would be read as one escape.
    const std::string expected = "1\tAUT 1\tLang\tEva\t\t0\t2.4Ghz\r\n"
                                 "2\tGER 5\tM\xFCller\tJ\xFCrgen\tSV S\xFC"
                                 "d\t61\t" +
                                 riz::win1252::FromUtf8Replacing(a->GetChannelText()) + "\r\n";
    EXPECT_EQ(model.GetExportText(), expected);

    const std::string path = riz::test::MakeTempFolder() + "/teilnehmer.txt";
    model.Export(path);
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(path, 1 << 20);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    // Writing into a folder that does not exist throws FileError.
    EXPECT_THROW(model.Export(riz::test::MakeTempFolder() + "/missing/x.txt"), riz::FileError);
}

TEST(SailorListModelTest, ThePrintPartsAndTheirValues) {
    ASSERT_EQ(SailorListModel::GetPrintParts({true, false, false}).size(), 1u);
    const auto parts = SailorListModel::GetPrintParts({true, true, true});
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].title, "Allg. Klasse");
    EXPECT_EQ(parts[1].title, "Jugend");
    EXPECT_EQ(parts[2].title, "Gesamt");
    EXPECT_TRUE(SailorListModel::GetPrintParts({false, false, false}).empty());

    CRegatta regatta;
    regatta.m_strTitle = "Pokal";
    CSailor* a = AddSailor(regatta, "Arndt", "Anna", "GER 1", 2);
    CSailor* b = AddSailor(regatta, "Berg", "Bert", "GER 2", 1);
    b->m_bJunior = true;
    b->m_bRanking2 = false;
    b->m_strSailNo2 = "GER 22";
    b->m_nBand = 35;
    b->m_nChannels[0] = 61;
    a->m_nBand = 2400;
    SailorListModel model(regatta);

    CFormEnv env;
    std::vector<CFormEnvRow> rows;
    // The juniors part gives one row, Berg's, and fills the environment with the part title and
    // the regatta title.
    model.FillPrintPart(parts[1], env, rows);
    EXPECT_EQ(env.Substitute("[Altersklasse]"), "Jugend");
    EXPECT_EQ(env.Substitute("[Titel]"), "Pokal");
    ASSERT_EQ(rows.size(), 1u);
    // The name field joins name and first name, yes/no fields give "Ja" or an empty text, and
    // m_bRanking2 false makes [Rangliste2] empty.
    const std::vector<CFormEnvAttrib> expected = {{"[Leer]", ""},
                                                  {"[LosNr]", "1"},
                                                  {"[Segel]", "GER 2"},
                                                  {"[Segel2]", "GER 22"},
                                                  {"[Name]", "Berg Bert"},
                                                  {"[Vorname]", "Bert"},
                                                  {"[Famname]", "Berg"},
                                                  {"[Verein]", ""},
                                                  {"[Quarz-benutzt]", "61"},
                                                  {"[Quarz]", b->GetChannelText()},
                                                  {"[Rangliste1]", "Ja"},
                                                  {"[Rangliste2]", ""},
                                                  {"[Jugend]", "Ja"}};
    EXPECT_EQ(rows[0].Attribs(), expected);

    rows.clear();
    model.FillPrintPart(parts[0], env, rows);
    ASSERT_EQ(rows.size(), 1u);
    // Arndt has no second sail number, so [Segel2] shows his first one, and with band 2400
    // [Quarz-benutzt] is empty.
    EXPECT_EQ(rows[0].Substitute("[Segel2] [Quarz-benutzt]|"), "GER 1 |");
    rows.clear();
    model.FillPrintPart(parts[2], env, rows);
    // The part for all sailors holds both the junior and the senior.
    EXPECT_EQ(rows.size(), 2u);
}

} // namespace
