// The regatta's placeholder values: the 17 pairs in their order.
#include "layout/form_env.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"
#include "tests/regatta/data/regatta_fixtures.h"

#include <gtest/gtest.h>

namespace {

using Pairs = std::vector<CFormEnvAttrib>;

TEST(RegattaAliases, SeventeenPairsInOrder) {
    riz::test::FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    regatta.m_strTitle = "Frühjahrspreis";
    regatta.m_strOrganizer = "YC Wörthsee";
    regatta.m_strClass = "Optimist";
    regatta.m_strStartPlace = "Steg 2";
    regatta.m_strObserver = {"O1", "O2", "O3", "O4"};
    regatta.m_strJury = {"J1", "J2", "J3"};
    riz::test::AddSailors(regatta, 6);
    // Left out of the standings, still counted.
    riz::test::Sailor(regatta, 6)->m_nTotal = 50000;
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));

    CFormEnvRow row;
    regatta.FillAliases(row);
    const CScoreSystem& system = regatta.GetScoreSystem();
    // Both [Verein] and [Veranstalter] take m_strOrganizer, and the last two values are read back
    // from the started score system, so the test follows whatever texts it produces.
    const Pairs expected{
        {"[Titel]", "Frühjahrspreis"},
        {"[Verein]", "YC Wörthsee"},
        {"[Veranstalter]", "YC Wörthsee"},
        {"[Klasse]", "Optimist"},
        {"[AnzLäufe]", "0"}, // the first race is being sailed, none complete
        {"[AnzGruppen]", "2"},
        {"[AnzSegler]", "6"},
        {"[Startstelle]", "Steg 2"},
        {"[Observer1]", "O1"},
        {"[Observer2]", "O2"},
        {"[Observer3]", "O3"},
        {"[Observer4]", "O4"},
        {"[Jury1]", "J1"},
        {"[Jury2]", "J2"},
        {"[Jury3]", "J3"},
        {"[Aufsteiger]", system.GetMainRaceText()},
        {"[Aufsteiger-Einteilung]", system.GetSeedingText()},
    };
    EXPECT_EQ(row.Attribs(), expected);
    // A non-empty seeding text means the last pair's match cannot come from two empty strings.
    EXPECT_FALSE(system.GetSeedingText().empty());

    // A second call appends all pairs again.
    regatta.FillAliases(row);
    // FillAliases does not clear the row: 17 pairs from each call give 34, and index 17 starts the
    // second copy with [Titel].
    ASSERT_EQ(row.Attribs().size(), 34u);
    EXPECT_EQ(row.Attribs()[17], expected[0]);
}

// An unstarted regatta with no sailors still yields every placeholder.
TEST(RegattaAliases, EmptyOrganiserFillsBothNamesEmpty) {
    CRegatta regatta;
    CFormEnvRow row;
    regatta.FillAliases(row);
    EXPECT_EQ(row.Attribs()[1], (CFormEnvAttrib{"[Verein]", ""}));
    EXPECT_EQ(row.Attribs()[2], (CFormEnvAttrib{"[Veranstalter]", ""}));
    // Substitute replaces each placeholder in the text with its value; with no sailors and no
    // races, both counts read "0".
    EXPECT_EQ(row.Substitute("[AnzSegler]/[AnzLäufe]"), "0/0");
}

} // namespace
