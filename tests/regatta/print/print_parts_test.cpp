// The print parts of the standings and race prints: which parts a print
// builds, the values of their rows and pages, and which part prints which
// page of the whole print.
#include "tests/regatta/print/print_fixture.h"

#include "layout/render/recording_surface.h"
#include "regatta/data/score_system.h"
#include "regatta/document/regatta_file.h"
#include "regatta/document/regatta_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace riz::test {
namespace {

using Strings = std::vector<std::string>;

// Five sailors, with specs in the order name, total, discarded, junior, ranking1, ranking2 (points
// in tenths). Bert and Carl are juniors. Dora and Bert have discards, so their net points differ
// from their totals.
class PrintPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        regatta.m_strTitle = "Pokal";
        AddPrintSailors(regatta, {{"Anna", 30, 0, false, true, true},
                                  {"Bert", 50, 10, true, true, false},
                                  {"Carl", 40, 0, true, false, true},
                                  {"Dora", 70, 20, false, true, false},
                                  {"Emil", 60000, 0, false, true, true}}); // left out
    }

    // Lists the slots, out of kPrintSlots, that hold a built part, so a case can compare which
    // parts a print built.
    std::vector<int> BuiltSlots(const RegattaPrintParts& parts) const {
        std::vector<int> slots;
        for (int slot = 0; slot < kPrintSlots; ++slot)
            if (parts.GetPart(slot))
                slots.push_back(slot);
        return slots;
    }

    CRegatta regatta;
    // The recording loader notes every key it is asked to load, so tests can see which layout each
    // fill used and how often.
    RecordingLoader loader;
};

TEST_F(PrintPartsTest, OrdinaryPrintBuildsOnePartPerChosenAgeClass) {
    AddRace(regatta, {{{"Anna"}, {"Bert"}}, {{"Carl", 1}, {"Dora", 2}}}, false);
    // Group 1 of race 0 is marked done, so Race(0, 1) is a sailed group. Group 0 stays open, so it
    // takes the call case.
    regatta.GetGroup(0, 1)->m_bDone = true;
    struct Case {
        PrintClasses classes;
        PrintSubject subject;
        std::vector<int> slots;
    } cases[] = {
        {{true, false, false}, PrintSubject::Standings(), {0}},
        {{true, true, true}, PrintSubject::Standings(), {0, 1, 2}},
        {{false, false, true}, PrintSubject::Standings(), {2}},
        {{false, false, false}, PrintSubject::Standings(), {}},
        // The call of a group not yet sailed: all sailors only, whatever is set.
        {{false, true, true}, PrintSubject::Race(0, 0), {0}},
        {{false, true, true}, PrintSubject::Race(-1, 0), {0}},
        // A sailed group, and a group that does not exist, follow the settings.
        {{false, true, true}, PrintSubject::Race(0, 1), {1, 2}},
        {{false, true, false}, PrintSubject::Race(0, 7), {1}},
    };
    for (const Case& c : cases) {
        RegattaPrintParts parts(regatta, loader);
        parts.BuildPrintParts(c.classes, c.subject);
        EXPECT_EQ(BuiltSlots(parts), c.slots)
            << "race " << c.subject.race << " group " << c.subject.groupIndex;
    }
    // Building parts only chooses slots and sailors; the layout is loaded first when a part is
    // filled.
    EXPECT_TRUE(loader.keys.empty()) << "building loads no layout";
}

// Slots 0, 1 and 2 are all sailors, seniors and juniors. Emil is left out of each, giving 4, 2 and
// 2 sailors.
TEST_F(PrintPartsTest, PartsCarryTheirClassTextRegattaValuesAndSailors) {
    RegattaPrintParts parts(regatta, loader);
    parts.BuildPrintParts({true, true, true}, PrintSubject::Standings());
    const std::string classes[] = {"Gesamt", "Allg. Klasse", "Junioren"};
    const std::size_t sailors[] = {4, 2, 2};
    for (int slot = 0; slot < 3; ++slot) {
        const CPrintPart& part = *parts.GetPart(slot);
        // The seven date and time pairs come first.
        ASSERT_GT(part.m_env.Attribs().size(), 8u);
        EXPECT_EQ(part.m_env.Attribs()[7].m_strName, "[Altersklasse]");
        EXPECT_EQ(part.m_env.Attribs()[7].m_strValue, classes[slot]);
        EXPECT_EQ(part.m_env.Attribs()[8].m_strName, "[Titel]");
        EXPECT_EQ(ValueOf(part.m_env, "[Titel]"), "Pokal");
        EXPECT_EQ(part.m_sailors.size(), sailors[slot]);
        EXPECT_EQ(part.m_env.m_pRows, nullptr);
    }
}

// Fritz adds a third net of 4.0: Carl (40 - 0), Fritz (40 - 0) and Bert (50 - 10). All three share
// a net, so the order comes from total and draw number, and the ranks after the first of them
// become "ex.".
TEST_F(PrintPartsTest, StandingsRowsRankWithExAndSpreadRankingPoints) {
    AddPrintSailors(regatta, {{"Fritz", 40, 0, false, true, false}}); // ties with Bert and Carl
    RegattaPrintParts parts(regatta, loader);
    parts.BuildPrintParts({true, false, false}, PrintSubject::Standings());
    ASSERT_TRUE(parts.FillStandingsAliases(0, PrintLayout::Points));
    EXPECT_EQ(loader.keys, Strings{"Punkte"});
    const CPrintPart& part = *parts.GetPart(0);
    EXPECT_EQ(part.m_env.m_pRows, &part.m_rows);

    // Equal net points: the smaller total first, then the draw number.
    EXPECT_EQ(Column(part, "[Name]"), (Strings{"Anna V", "Carl V", "Fritz V", "Bert V", "Dora V"}));
    // Ranks count positions: Dora is fifth, so she gets "5" even though the three before her tie.
    EXPECT_EQ(Column(part, "[Rang]"), (Strings{"1", "2", "ex.", "ex.", "5"}));
    EXPECT_EQ(Column(part, "[Punkte]"), (Strings{"3.0", "4.0", "4.0", "4.0", "5.0"}));
    // [Wertung] is the total and [Punkte] is total minus discard, both shown in tenths: Bert 50
    // gives "5.0", (50 - 10) gives "4.0", and the discard shows as "(-1.0)".
    EXPECT_EQ(Column(part, "[Wertung]"), (Strings{"3.0", "4.0", "4.0", "5.0", "7.0"}));
    EXPECT_EQ(Column(part, "[Streicher]"),
              (Strings{"(-0.0)", "(-0.0)", "(-0.0)", "(-1.0)", "(-2.0)"}));
    // Four on list 1 in ranked order: 1000, 750, 500, 250; two on list 2.
    EXPECT_EQ(Column(part, "[Rangliste1]"), (Strings{"1000", "", "750", "500", "250"}));
    // List 2 holds Anna, Carl and the left-out Emil. Only the first two are spread: 1000 and 1000
    // - 1000 / 2 = 500.
    EXPECT_EQ(Column(part, "[Rangliste2]"), (Strings{"1000", "500", "", "", ""}));
    EXPECT_EQ(Column(part, "[Jugend]"), (Strings{"", "Ja", "", "Ja", ""}));

    // Every pair of a row, in order.
    Strings names;
    for (const CFormEnvAttrib& attrib : part.m_rows[1].Attribs())
        names.push_back(attrib.m_strName);
    EXPECT_EQ(names, (Strings{"[Rang]", "[Leer]", "[LosNr]", "[Segel]", "[Segel2]", "[Name]",
                              "[Vorname]", "[Famname]", "[Verein]", "[Jugend]", "[Rangliste1]",
                              "[Rangliste2]", "[Wertung]", "[Streicher]", "[Punkte]"}));
    // Row 1 is Carl: draw number 3, so sail number 100 + 3. [Segel2] falls back to the first sail
    // number when no second one is set.
    EXPECT_EQ(ValueOf(part.m_rows[1], "[LosNr]"), "3");
    EXPECT_EQ(ValueOf(part.m_rows[1], "[Segel]"), "103");
    EXPECT_EQ(ValueOf(part.m_rows[1], "[Segel2]"), "103");
    EXPECT_EQ(ValueOf(part.m_rows[1], "[Vorname]"), "V");
    EXPECT_EQ(ValueOf(part.m_rows[1], "[Famname]"), "Carl");
    EXPECT_EQ(ValueOf(part.m_rows[1], "[Verein]"), "Club Carl");
    EXPECT_EQ(ValueOf(part.m_rows[1], "[Leer]"), "");
}

// The rows come from the part's own sailor list. A left-out sailor added to it still gets no row
// and takes no rank.
TEST_F(PrintPartsTest, StandingsSkipExcludedSailorsWithoutTakingAPosition) {
    RegattaPrintParts parts(regatta, loader);
    parts.BuildPrintParts({true, false, false}, PrintSubject::Standings());
    CPrintPart& part = *parts.GetPart(0);
    // A list that holds a left-out sailor (and a second sail number).
    part.m_sailors.push_back(FindSailor(regatta, "Emil"));
    FindSailor(regatta, "Anna")->m_strSailNo2 = "GER 7";
    FindSailor(regatta, "Dora")->m_bRanking1 = false;
    ASSERT_TRUE(parts.FillStandingsAliases(0, PrintLayout::FinalStanding));
    EXPECT_EQ(loader.keys, Strings{"Endstand"});
    EXPECT_EQ(Column(part, "[Name]"), (Strings{"Anna V", "Carl V", "Bert V", "Dora V"}));
    // Dora is fourth because three rows come before her, the "ex." of Bert included.
    EXPECT_EQ(Column(part, "[Rang]"), (Strings{"1", "2", "ex.", "4"}));
    // Emil counts for the spread of list 1 (three sailors) but gets no row.
    EXPECT_EQ(Column(part, "[Rangliste1]"), (Strings{"1000", "", "667", ""}));
    EXPECT_EQ(ValueOf(part.m_rows[0], "[Segel2]"), "GER 7");
}

// Members are added out of finish order. Dora is placed 2nd and goes on to group 0. Emil is placed
// 1st but is left out. Anna has place 0. Carl is placed 3rd with DNF and no next group. Bert is
// placed 1st and goes on to group 1.
TEST_F(PrintPartsTest, RaceRowsFollowTheFinishAndSkipExcludedSailors) {
    AddRace(regatta,
            {{{"Dora", 2, 20, 0},
              {"Emil", 1, 10, 0},
              {"Anna", 0},
              {"Carl", 3, 30, NoNextGroup, PenaltyDNF},
              {"Bert", 1, 10, 1}}},
            true);
    FindSailor(regatta, "Bert")->m_nChannels = {61, 62};
    FindSailor(regatta, "Bert")->m_nBand = 35;
    RegattaPrintParts parts(regatta, loader);
    parts.BuildPrintParts({true, true, true}, PrintSubject::Race(0, 0));
    parts.FillAll(PrintSubject::Race(0, 0), true);
    // Each of the three filled parts loads the race layout once.
    EXPECT_EQ(loader.keys, (Strings{"Läufe", "Läufe", "Läufe"}));

    const CPrintPart& all = *parts.GetPart(0);
    // Emil (left out) takes no position; the unplaced Anna comes last.
    EXPECT_EQ(Column(all, "[Name]"), (Strings{"Bert V", "Dora V", "Carl V", "Anna V"}));
    EXPECT_EQ(Column(all, "[Rang]"), (Strings{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(all, "[Punkte]"), (Strings{"1.0", "2.0", "3.0", ""}));
    // The next-group index becomes a letter (0 is "A", 1 is "B"). No next group shows "-", and an
    // unplaced sailor shows nothing.
    EXPECT_EQ(Column(all, "[Gruppe]"), (Strings{"B", "A", "-", ""}));
    EXPECT_EQ(Column(all, "[Spezial]"), (Strings{"", "", "DNF", ""}));
    // Only Bert has channels set, and [Quarz-benutzt] shows his first one, 61; sailors without
    // channels show "0".
    EXPECT_EQ(Column(all, "[Quarz-benutzt]"), (Strings{"61", "0", "0", "0"}));
    EXPECT_EQ(ValueOf(all.m_rows[0], "[Quarz]"), FindSailor(regatta, "Bert")->GetChannelText());
    EXPECT_EQ(Column(all, "[Rangliste1]"), (Strings{"Ja", "Ja", "", "Ja"}));
    EXPECT_EQ(Column(all, "[Rangliste2]"), (Strings{"", "", "Ja", "Ja"}));
    Strings names;
    for (const CFormEnvAttrib& attrib : all.m_rows[0].Attribs())
        names.push_back(attrib.m_strName);
    EXPECT_EQ(names,
              (Strings{"[Rang]", "[Leer]", "[LosNr]", "[Segel]", "[Segel2]", "[Name]", "[Vorname]",
                       "[Famname]", "[Verein]", "[Quarz]", "[Quarz-benutzt]", "[Rangliste1]",
                       "[Rangliste2]", "[Jugend]", "[Punkte]", "[Gruppe]", "[Spezial]"}));
    const std::string raceName = regatta.GetScoreSystem().GetTurnName(0) + ":";
    // The race name comes from the score system with a colon added. [Laufnr] is the stored number
    // 0 plus one, and the environment's [Gruppe] is the printed group, here group 0, "A".
    EXPECT_EQ(ValueOf(all.m_env, "[Laufbez]"), raceName);
    EXPECT_EQ(ValueOf(all.m_env, "[Laufnr]"), "1");
    EXPECT_EQ(ValueOf(all.m_env, "[Gruppe]"), "A");

    // The junior part counts the seniors: Carl behind Bert (junior) and Dora.
    EXPECT_EQ(Column(*parts.GetPart(2), "[Name]"), (Strings{"Bert V", "Carl V"}));
    // The junior rows keep their ranks in the whole group: Carl is third there, behind Bert and
    // Dora, so he shows "3", not "2".
    EXPECT_EQ(Column(*parts.GetPart(2), "[Rang]"), (Strings{"1", "3"}));
    EXPECT_EQ(Column(*parts.GetPart(1), "[Rang]"), (Strings{"2", "4"}));
    // Sorting by place reorders the group in the regatta.
    EXPECT_EQ(regatta.GetGroup(0, 0)->GetAt(0)->m_pSailor->m_strName, "Emil");
}

// "[Laufnr]" is the stored race number + 1, for every number a file holds.
TEST_F(PrintPartsTest, RaceNumberValueIsOneBasedForEveryStoredNumber) {
    // The +1 must not overflow: the largest int32, 2147483647, has to show as 2147483648.
    CTurn* race = AddRace(regatta, {{{"Anna", 1, 10, 0}}}, true);
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "1"}, {std::numeric_limits<std::int32_t>::max(), "2147483648"}};
    for (const auto& [number, shown] : cases) {
        race->m_nNumber = number;
        RegattaPrintParts parts(regatta, loader);
        parts.BuildPrintParts({true, false, false}, PrintSubject::Race(0, 0));
        ASSERT_TRUE(parts.FillRaceAliases(0, 0, 0, true));
        EXPECT_EQ(ValueOf(parts.GetPart(0)->m_env, "[Laufnr]"), shown) << number;
    }
}

TEST_F(PrintPartsTest, RaceCallUsesTheCallLayoutAndMissingRacesLoadNothing) {
    AddRace(regatta, {{{"Anna"}, {"Bert"}}, {{"Carl"}, {"Dora"}}}, false);
    RegattaPrintParts parts(regatta, loader);
    // Race -1 with group 1 fills from the second group of the only race, Carl and Dora. Because
    // that group is not done and the last argument is true, the call layout "Aufruf" is loaded.
    parts.BuildPrintParts({true, false, false}, PrintSubject::Race(-1, 1));
    ASSERT_TRUE(parts.FillRaceAliases(-1, 1, 0, true));
    EXPECT_EQ(loader.keys, Strings{"Aufruf"});
    EXPECT_EQ(ValueOf(parts.GetPart(0)->m_env, "[Gruppe]"), "B");
    EXPECT_EQ(Column(*parts.GetPart(0), "[Name]"), (Strings{"Carl V", "Dora V"}));

    loader.keys.clear();
    // A missing race, a missing group or an empty slot makes the fill fail before any layout is
    // requested.
    EXPECT_FALSE(parts.FillRaceAliases(1, 0, 0, true));
    EXPECT_FALSE(parts.FillRaceAliases(0, 2, 0, true));
    EXPECT_FALSE(parts.FillRaceAliases(0, 0, 4, true)) << "an empty slot";
    EXPECT_TRUE(loader.keys.empty());

    // A loader that returns no layout makes both kinds of fill report failure.
    loader.fail = true;
    EXPECT_FALSE(parts.FillRaceAliases(0, 0, 0, true));
    EXPECT_FALSE(parts.FillStandingsAliases(0, PrintLayout::Points));
}

// Calls is chosen only when the group exists, is not done, and the call flag is set; every other
// case uses Turns.
TEST(RaceLayoutKeyTest, CallOnlyForAGroupNotDoneWithACallLayout) {
    CTurnGroup open;
    CTurnGroup done;
    done.m_bDone = true;
    EXPECT_EQ(GetRaceLayoutKey(&open, true), PrintLayout::Calls);
    EXPECT_EQ(GetRaceLayoutKey(&open, false), PrintLayout::Turns);
    EXPECT_EQ(GetRaceLayoutKey(&done, true), PrintLayout::Turns);
    EXPECT_EQ(GetRaceLayoutKey(nullptr, true), PrintLayout::Turns);
}

TEST_F(PrintPartsTest, FinalPrintBuildsAPartPerClassAndListInSlotOrder) {
    RegattaPrintParts parts(regatta, loader);
    FinalPrintChoice choice;
    choice.all = true;
    choice.junior = true;
    choice.complete = true;
    choice.ranking1 = true;
    parts.BuildFinalPrintParts(choice);
    // With all, junior, complete and ranking1 chosen, the parts land in slots 0, 2, 3 and 5. Slot
    // 5 carries the junior class text.
    EXPECT_EQ(BuiltSlots(parts), (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(ValueOf(parts.GetPart(5)->m_env, "[Altersklasse]"), "Junioren");

    parts.FillAll(PrintSubject::Standings(PrintLayout::FinalStanding), true);
    EXPECT_EQ(loader.keys, (Strings{"Endstand", "Endstand", "Endstand", "Endstand"}));
    // Ranking list 1 of all sailors: Carl is not on it; ranks and points
    // are counted within the part.
    const CPrintPart& list1 = *parts.GetPart(3);
    EXPECT_EQ(Column(list1, "[Name]"), (Strings{"Anna V", "Bert V", "Dora V"}));
    EXPECT_EQ(Column(list1, "[Rang]"), (Strings{"1", "2", "3"}));
    // Points are spread within the part's three sailors: 1000, 1000 - 333.3 giving "667", and 1000
    // - 666.7 giving "333".
    EXPECT_EQ(Column(list1, "[Rangliste1]"), (Strings{"1000", "667", "333"}));
    // Of the juniors Bert and Carl, only Bert appears in slot 5.
    EXPECT_EQ(Column(*parts.GetPart(5), "[Name]"), Strings{"Bert V"});
    // In the complete standings Carl has an empty list 1 value.
    EXPECT_EQ(Column(*parts.GetPart(0), "[Rangliste1]"), (Strings{"1000", "", "667", "333"}));

    RegattaPrintParts none(regatta, loader);
    choice.complete = choice.ranking1 = false;
    none.BuildFinalPrintParts(choice);
    // With only all and junior left set, no part is built.
    EXPECT_EQ(none.GetPartCount(), 0);
}

// A save writes the ranks of the whole list, whatever was drawn or printed
// before: classes and ranking lists rank among themselves on copies.
TEST_F(PrintPartsTest, PrintsAndTheStandingsPictureLeaveTheSavedBytesAsTheyWere) {
    CSailorPtrList listed = regatta.GetSailors(true, false, false);
    // The file bytes are taken after the listed sailors are ranked, so they are the reference
    // every later print is checked against.
    regatta.RankSailors(false, listed);
    const std::vector<std::uint8_t> saved = RegattaFile::Store(regatta, {});

    BuildStandingsScreen(regatta);
    EXPECT_EQ(RegattaFile::Store(regatta, {}), saved) << "standings picture";

    const struct Case {
        const char* what;
        std::function<void(RegattaPrintParts&)> build;
        PrintSubject subject;
    } cases[] = {
        {"junior print",
         [](RegattaPrintParts& parts) {
             parts.BuildPrintParts({false, false, true}, PrintSubject::Standings());
         },
         PrintSubject::Standings()},
        {"senior print",
         [](RegattaPrintParts& parts) {
             parts.BuildPrintParts({false, true, false}, PrintSubject::Standings());
         },
         PrintSubject::Standings()},
        {"final print of every class and list",
         [](RegattaPrintParts& parts) {
             parts.BuildFinalPrintParts({true, true, true, true, true, true});
         },
         PrintSubject::Standings(PrintLayout::FinalStanding)},
    };
    for (const Case& c : cases) {
        RegattaPrintParts parts(regatta, loader);
        c.build(parts);
        // Each print is filled without error boxes and must leave the stored regatta bytes
        // unchanged.
        parts.FillAll(c.subject, false);
        EXPECT_EQ(RegattaFile::Store(regatta, {}), saved) << c.what;
    }
    // One fill per part: one junior part, one senior part and nine final parts, each loading its
    // layout once.
    EXPECT_EQ(loader.keys.size(), 1u + 1u + 9u) << "every part was filled";
}

TEST_F(PrintPartsTest, AutomaticPrintBuildsOnlyTheAllSailorsPart) {
    RegattaPrintParts parts(regatta, loader);
    parts.BuildAllSailorsPart();
    EXPECT_EQ(BuiltSlots(parts), std::vector<int>{0});
    EXPECT_EQ(ValueOf(parts.GetPart(0)->m_env, "[Altersklasse]"), "Gesamt");
    // Freeing the parts empties every slot.
    parts.FreePrintParts();
    EXPECT_EQ(parts.GetPartCount(), 0);
}

// A part's table is 600 units high and its rows 8 (the default column font)
// on a 500 x 705 printable area (1 layout unit = 1 device unit): the page
// count is rows x 8 / 600 + 1.
TEST_F(PrintPartsTest, GlobalPagesMapToThePartsInSlotOrder) {
    // Adds 150 sailors; even i are juniors, so 75 juniors and 75 seniors join the four counted
    // sailors.
    for (int i = 0; i < 150; ++i)
        AddPrintSailors(regatta, {{"J" + std::to_string(i), 100 + i, 0, i % 2 == 0}});
    RegattaPrintParts parts(regatta, loader);
    parts.BuildPrintParts({true, true, true}, PrintSubject::Standings());
    parts.FillAll(PrintSubject::Standings(), true);

    // TakeJob moves the parts into the job, which is why the part count drops to zero.
    LayoutPrintJob job = parts.TakeJob();
    EXPECT_EQ(parts.GetPartCount(), 0) << "the job owns the parts";
    ASSERT_EQ(job.size(), 3u);
    RecordingSurface surface;
    const riz::Size area{500, 705};
    LayoutPrintPages pages;
    pages.Count(job, surface, area);
    // 154 sailors need 3 pages, 77 seniors 2, 77 juniors 2.
    ASSERT_EQ(pages.Total(), 7);
    // Pages are numbered from 1, so page 0 prints nothing and returns false.
    EXPECT_FALSE(pages.PrintPage(job, surface, area, 0));

    // Page 6 is the juniors' first page: their heading and their first rank.
    surface.ClearCalls();
    // Page 6 is 3 + 2 + 1, the first page of the third part.
    ASSERT_TRUE(pages.PrintPage(job, surface, area, 6));
    std::vector<std::string> texts;
    for (const RecordedCall& call : surface.Calls())
        if (call.kind == RecordedCall::Kind::Text)
            texts.push_back(call.text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Junioren Pokal");
    EXPECT_EQ(texts[1], "1");
    // Carl ranks first among the juniors: he ties Bert on a net of 4.0 but has the smaller total,
    // 40 against 50.
    EXPECT_EQ(texts[2], "Carl V");
    surface.ClearCalls();
    // Page 8 is past the last page, 7; the call fails and draws nothing.
    EXPECT_FALSE(pages.PrintPage(job, surface, area, 8));
    EXPECT_TRUE(surface.Calls().empty());
}

// The loader builds a landscape layout here, and it must be measured and printed on a landscape
// page.
TEST_F(PrintPartsTest, LyingLayoutsAreMeasuredOnALyingPage) {
    loader.portrait = false;
    RegattaPrintParts parts(regatta, loader);
    parts.BuildAllSailorsPart();
    parts.FillAll(PrintSubject::Standings(), true);
    LayoutPrintJob job = parts.TakeJob();
    RecordingSurface surface;
    LayoutPrintPages pages;
    // A lying page of 705 x 500 device units maps 1:1.
    pages.Count(job, surface, {705, 500});
    ASSERT_EQ(pages.Total(), 1);
    surface.ClearCalls();
    ASSERT_TRUE(pages.PrintPage(job, surface, {705, 500}, 1));
    const RecordedCall& heading = surface.Calls().front();
    // The heading's layout position, (10, 10), reaches the surface unchanged, so on a 705 x 500
    // page a layout unit maps to one device unit.
    EXPECT_EQ(heading.from, (riz::Point{10, 10}));
}

} // namespace
} // namespace riz::test
