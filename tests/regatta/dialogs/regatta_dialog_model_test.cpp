// The logic of the regatta dialogs without a display: the eleven texts in
// and out, the description before and after the start, the working copy of
// the discard table and the penalty points that stay after a cancel.
#include "regatta/dialogs/regatta_dialog_model.h"

#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"
#include "tests/regatta/data/regatta_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(RegattaTextsTest, AllElevenTextsGoBothWays) {
    CRegatta regatta;
    regatta.m_strTitle = "Pokal";
    regatta.m_strOrganizer = "SV Blauer See";
    regatta.m_strClass = "IOM";
    regatta.m_strStartPlace = "Steg 2";
    regatta.m_strObserver = {"O1", "O2", "O3", "O4"};
    regatta.m_strJury = {"J1", "J2", "J3"};
    RegattaTexts texts = RegattaTexts::From(regatta);
    EXPECT_EQ(texts.observers[3], "O4");
    EXPECT_EQ(texts.jury[2], "J3");

    CRegatta other;
    texts.ApplyTo(other);
    EXPECT_EQ(RegattaTexts::From(other), texts);
    EXPECT_EQ(other.m_strStartPlace, "Steg 2");
}

TEST(RegattaDescriptionTest, FixedTextUntilStartedThenTheSystems) {
    riz::test::FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    riz::test::AddSailors(regatta, 8);
    EXPECT_EQ(GetRegattaDescription(regatta),
              "Details noch nicht\r\nfestgelegt, da die Rizazaz\r\nnoch nicht gestartet\r\nwurde");
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    EXPECT_EQ(GetRegattaDescription(regatta), regatta.GetScoreSystem().GetDescription());
    EXPECT_NE(GetRegattaDescription(regatta).find("Flottensystem"), std::string::npos);
}

TEST(RegattaPropertiesModelTest, DiscardsWaitForOkPenaltiesDoNot) {
    CRegatta regatta;
    regatta.m_strTitle = "Alt";
    const CDiscardsArray original = regatta.GetScoreSystem().m_discards;
    RegattaPropertiesModel model(regatta);
    EXPECT_EQ(model.discards, original);
    EXPECT_FALSE(model.HasChangedRegatta());

    // Same penalties again: no change.
    model.ApplyPenalties(regatta, RegattaPropertiesModel::GetPenalties(regatta));
    EXPECT_FALSE(model.HasChangedRegatta());

    model.texts.title = "Neu";
    model.discards = CDiscardsArray{{3, 1, 0}};
    model.ApplyPenalties(regatta, {11, 12, 13, 14, 15});
    // Cancel: texts and discards untouched, penalties in the regatta.
    EXPECT_EQ(regatta.m_strTitle, "Alt");
    EXPECT_EQ(regatta.GetScoreSystem().m_discards, original);
    EXPECT_EQ(regatta.m_nPenalties[0], 11);
    EXPECT_EQ(regatta.m_nPenalties[4], 15);
    EXPECT_TRUE(model.HasChangedRegatta());

    // OK: the rest follows.
    model.Apply(regatta);
    EXPECT_EQ(regatta.m_strTitle, "Neu");
    EXPECT_EQ(regatta.GetScoreSystem().m_discards, (CDiscardsArray{{3, 1, 0}}));
}

} // namespace
