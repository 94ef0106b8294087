// The result-entry command against a recording host and recording services:
// what the dialog is offered, the order of prints, position, marking,
// saving, uploading and updating, the question and the notice with their
// icons, cancelled dialogs and the command's enablement.
#include "regatta/document/result_entry.h"

#include "platform/folders.h"
#include "platform/profile.h"
#include "regatta/data/score_system.h"
#include "regatta/dialogs/result_model.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/regatta_file.h"
#include "regatta/document/regatta_view_model.h"
#include "regatta/document/view_hint.h"
#include "regatta/settings/password_store.h"
#include "regatta/settings/rizazaz_settings.h"
#include "tests/regatta/data/regatta_fixtures.h"
#include "tests/regatta/document/recording_upload.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

std::string GroupName(int race, int group) {
    return "R" + std::to_string(race) + std::string(1, static_cast<char>('A' + group));
}

// The race's place in the race list; its stored number may be any value.
int RaceIndex(const CRegatta& regatta, const CTurn& turn) {
    int index = 0;
    for (const auto& each : regatta.m_turns) {
        if (each.get() == &turn)
            return index;
        ++index;
    }
    return -1;
}

// Every member placed in entry order, as the result dialog scores them.
void EnterWholeGroup(CRegatta& regatta, int race, int group) {
    std::vector<riz::test::Finish> order;
    for (int n : riz::test::GroupSailors(regatta, race, group))
        order.push_back({n});
    riz::test::EnterResult(regatta, race, group, order);
}

class RecordingPrints : public AutomaticPrints {
public:
    explicit RecordingPrints(Events& events) : m_events(events) {}
    void PrintRaceResult(CRegatta&, int race, int group) override {
        m_events.push_back("print " + GroupName(race, group));
    }
    void PrintRacePoints(CRegatta&) override { m_events.push_back("print standings"); }

private:
    Events& m_events;
};

// Records every store of the print box's state (profile "Rizazaz"/"AutoPrint").
class PrintBoxProfile : public riz::MemoryProfile {
public:
    explicit PrintBoxProfile(Events& events) : m_events(events) {}

protected:
    bool Write(std::string_view section, std::string_view key, std::string_view value) override {
        if (section == "Rizazaz" && key == "AutoPrint")
            m_events.push_back(value == "0" ? "store print off" : "store print on");
        return MemoryProfile::Write(section, key, value);
    }

private:
    Events& m_events;
};

// The dialog is a function of the test; by default it enters the whole group
// and is confirmed with the print box as offered.
class RecordingHost : public ResultEntryHost, public DocumentSteps {
public:
    RecordingHost(CRegatta& regatta, Events& events) : m_regatta(regatta), m_events(events) {
        dialog = [this](CTurn& turn, CTurnGroup&, ResultEntryChoice& choice) {
            EnterWholeGroup(m_regatta, RaceIndex(m_regatta, turn), offeredGroup);
            choice.completed = true;
            return RegattaDialogResult::Ok;
        };
    }

    RegattaDialogResult EnterResult(CTurn& turn, CTurnGroup& group,
                                    ResultEntryChoice& choice) override {
        offeredGroup = group.m_nIndex;
        offered = choice;
        m_events.push_back("dialog " + GroupName(RaceIndex(m_regatta, turn), group.m_nIndex));
        return dialog(turn, group, choice);
    }
    void ShowPosition(int race, int group) override {
        m_events.push_back("show " + GroupName(race, group));
    }
    void MarkModified() override { m_events.push_back("modified"); }
    void SaveDocument() override { m_events.push_back("save"); }
    void UpdateViews(int hint, long) override {
        m_events.push_back(hint == kHintRedraw ? "update" : "update " + std::to_string(hint));
    }

    std::function<RegattaDialogResult(CTurn&, CTurnGroup&, ResultEntryChoice&)> dialog;
    ResultEntryChoice offered;
    int offeredGroup = -1;

private:
    CRegatta& m_regatta;
    Events& m_events;
};

// Eight sailors in two fleet groups of four, started: race 0 with groups A
// and B, nothing entered.
class ResultEntryTest : public testing::Test {
protected:
    void SetUp() override {
        riz::InstallAppProfile(std::make_unique<PrintBoxProfile>(events));
        settings.SetAutoSave(false);
        settings.SetAutoUpdate(false);
        settings.SetAutoPrintAll(false);
        settings.SetAutoPrint(false);
        StartFleetRegatta();
    }

    // A new regatta of the eight sailors, started: race 0, nothing entered.
    void StartFleetRegatta() {
        regatta = CRegatta();
        riz::test::AddSailors(regatta, 8);
        ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, startSettings));
        ASSERT_EQ(regatta.m_turns.GetCount(), 1);
    }

    void TearDown() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }

    // Runs the command on race `race`, group `group` of the race picture.
    Events Run(int race, int group) {
        events.clear();
        ResultEntry(regatta, host, host, services).Run({kModeRaces, group, race});
        return events;
    }

    // Completes every group of race `race` through the command.
    void CompleteRace(int race) {
        for (int g = 0; g < regatta.GetTurn(race)->GetGroupCount(); ++g)
            Run(race, g);
        ASSERT_TRUE(regatta.GetTurn(race)->IsComplete());
    }

    riz::test::FleetEditor editor;
    riz::test::MemoryRegattaSettings startSettings;
    riz::test::MessageBoxRecorder boxes;
    CRegatta regatta;
    Events events;
    SessionPasswordStore passwords;
    RizazazSettings settings{passwords};
    RecordingPrints prints{events};
    riz::test::RecordingUpload upload{events};
    RegattaServices services{settings, editor, prints, upload};
    RecordingHost host{regatta, events};
};

TEST_F(ResultEntryTest, CompletingAGroupWhileOthersAreOpenMovesToTheNextGroup) {
    settings.SetAutoPrint(true);
    settings.SetAutoSave(true);
    settings.SetAutoUpdate(true);
    EXPECT_EQ(Run(0, 0), (Events{"dialog R0A", "store print on", "print R0A", "show R0B",
                                 "modified", "save", "upload", "update"}));
    EXPECT_FALSE(host.offered.completed);
    EXPECT_TRUE(host.offered.print);
    EXPECT_TRUE(regatta.GetGroup(0, 0)->m_bDone);
    EXPECT_FALSE(regatta.GetGroup(0, 1)->m_bDone);
    EXPECT_EQ(regatta.m_turns.GetCount(), 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ResultEntryTest, CompletingTheLastRaceCreatesTheNextAndPrintsItsCallsAndTheStandings) {
    settings.SetAutoPrintAll(true);
    Run(0, 0);
    EXPECT_EQ(Run(0, 1),
              (Events{"dialog R0B", "store print off", "print R0B", "print R1A", "print R1B",
                      "print standings", "show R1A", "modified", "update"}));
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    EXPECT_TRUE(regatta.GetTurn(0)->IsComplete());
    // Points were calculated before the new race was formed.
    EXPECT_NE(riz::test::Sailor(regatta, 2)->m_nTotal, 0);
}

TEST_F(ResultEntryTest, WithoutPrintBoxAndAutoPrintAllNothingIsPrintedAndTheBoxIsStored) {
    settings.SetAutoPrint(true);
    host.dialog = [this](CTurn&, CTurnGroup&, ResultEntryChoice& choice) {
        EnterWholeGroup(regatta, 0, host.offeredGroup);
        choice.completed = true;
        choice.print = false;
        return RegattaDialogResult::Ok;
    };
    CompleteRace(0);
    EXPECT_EQ(events, (Events{"dialog R0B", "store print off", "show R1A", "modified", "update"}));
    EXPECT_FALSE(settings.GetAutoPrint());
    // The next entry offers the stored state.
    Run(1, 0);
    EXPECT_FALSE(host.offered.print);
}

TEST_F(ResultEntryTest, OkWithAnOpenGroupOnlyMarksSavesUploadsAndUpdates) {
    settings.SetAutoPrint(true);
    settings.SetAutoSave(true);
    settings.SetAutoUpdate(true);
    regatta.GetGroup(0, 0)->m_bDone = true; // done before, reset in the dialog
    host.dialog = [](CTurn&, CTurnGroup&, ResultEntryChoice& choice) {
        choice.completed = false;
        return RegattaDialogResult::Ok;
    };
    EXPECT_EQ(Run(0, 0), (Events{"dialog R0A", "store print on", "show R0A", "modified", "save",
                                 "upload", "update"}));
    EXPECT_TRUE(host.offered.completed);
    EXPECT_FALSE(regatta.GetGroup(0, 0)->m_bDone);
    EXPECT_EQ(regatta.m_turns.GetCount(), 1);
}

TEST_F(ResultEntryTest, CancelKeepsTheDialogsChangesButNeitherSavesNorUploads) {
    settings.SetAutoSave(true);
    settings.SetAutoUpdate(true);
    settings.SetAutoPrint(true);
    struct Case {
        RegattaDialogResult result;
        Events expected;
    };
    const Case cases[] = {
        {RegattaDialogResult::Cancelled, {"dialog R0A", "update"}},
        {RegattaDialogResult::CancelledWithChanges, {"dialog R0A", "modified", "update"}},
    };
    for (const Case& c : cases) {
        host.dialog = [&](CTurn&, CTurnGroup&, ResultEntryChoice& choice) {
            EnterWholeGroup(regatta, 0, 0);
            choice.completed = true;
            choice.print = false;
            return c.result;
        };
        EXPECT_EQ(Run(0, 0), c.expected);
        EXPECT_FALSE(regatta.GetGroup(0, 0)->m_bDone);
        EXPECT_TRUE(settings.GetAutoPrint());
        EXPECT_EQ(regatta.m_turns.GetCount(), 1);
    }
}

TEST_F(ResultEntryTest, ChangingTheRaceBeforeTheLastAsksWhetherToFormTheLastRaceAnew) {
    CompleteRace(0);
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    settings.SetAutoPrintAll(true);
    boxes.Answer(riz::MsgResult::Yes);
    EXPECT_EQ(Run(0, 1),
              (Events{"dialog R0B", "store print off", "print R0B", "print R0A", "print R0B",
                      "print standings", "show R0A", "modified", "update"}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Question);
    EXPECT_EQ(boxes.Shown()[0].buttons, riz::MsgButtons::YesNo);
    EXPECT_EQ(boxes.Shown()[0].text, "Sie haben am Ergebnis des vorletzen Laufes\nVeränderungen "
                                     "vorgenommen.\nSoll der letzte Lauf noch einmal neu\n"
                                     "generiert werden?");
    EXPECT_EQ(regatta.m_turns.GetCount(), 2);
    EXPECT_FALSE(regatta.GetTurn(1)->IsComplete());
}

TEST_F(ResultEntryTest, ChangingAnEarlierRaceRecalculatesAndShowsTheNotice) {
    CompleteRace(0);
    CompleteRace(1);
    ASSERT_EQ(regatta.m_turns.GetCount(), 3);
    settings.SetAutoPrintAll(true);
    EXPECT_EQ(Run(0, 0), (Events{"dialog R0A", "store print off", "print R0A", "print standings",
                                 "show R0A", "modified", "update"}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Information);
    EXPECT_EQ(boxes.Shown()[0].buttons, riz::MsgButtons::Ok);
    EXPECT_EQ(boxes.Shown()[0].text,
              "Ihre Veränderungen wirken sich\nauf den Regattaverlauf\nnicht mehr aus!");
    EXPECT_EQ(regatta.m_turns.GetCount(), 3);
}

// What follows an entry is decided by where the race stands in the race list,
// whatever numbers the races store: the last race goes on, a change of the
// race before the last asks to form the last race anew, a change of an
// earlier one shows the notice.
TEST_F(ResultEntryTest, WhereTheRaceStandsIsItsPlaceInTheListNotItsStoredNumber) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::vector<std::int32_t> numbers; // stored numbers of the races in list order
        int race;                          // group A of this race is entered
        bool otherGroupDone;               // group B of the last race is done before
        const char* boxes;                 // Q the question, I the notice
        int racesAfter;
        const char* shown;
    };
    const Case cases[] = {
        // The last race: completed, or its next group.
        {{0, 1}, 1, true, "", 3, "show R2A"},
        {{5, 6}, 1, true, "", 3, "show R2A"},
        {{kMax - 1, kMax}, 1, true, "", 2, "show R1A"}, // no race follows the largest number
        {{0, 1, 2}, 2, false, "", 3, "show R2B"},
        {{kMax, 0, 1}, 2, false, "", 3, "show R2B"},
        // The race before the last (answered Yes).
        {{0, 1}, 0, false, "Q", 2, "show R0A"},
        {{5, 6}, 0, false, "Q", 2, "show R0A"},
        {{kMax - 1, kMax}, 0, false, "Q", 2, "show R0A"},
        {{0, 1, 2}, 1, false, "Q", 3, "show R1A"},
        // An earlier race.
        {{0, 1, 2}, 0, false, "I", 3, "show R0A"},
        {{5, 6, 7}, 0, false, "I", 3, "show R0A"},
        {{kMax, 0, 1}, 0, false, "I", 3, "show R0A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.numbers) + ", race " + std::to_string(c.race));
        StartFleetRegatta();
        const int last = static_cast<int>(c.numbers.size()) - 1;
        for (int race = 0; race < last; ++race)
            CompleteRace(race);
        if (c.otherGroupDone)
            Run(last, 1);
        for (int race = 0; race <= last; ++race)
            regatta.GetTurn(race)->m_nNumber = c.numbers[static_cast<std::size_t>(race)];
        boxes.Clear();

        const Events events = Run(c.race, 0);
        std::string shownBoxes;
        for (const riz::MessageBoxRequest& box : boxes.Shown())
            shownBoxes += box.icon == riz::MsgIcon::Question      ? 'Q'
                          : box.icon == riz::MsgIcon::Information ? 'I'
                                                                  : '?';
        EXPECT_EQ(shownBoxes, c.boxes);
        EXPECT_EQ(regatta.m_turns.GetCount(), c.racesAfter);
        EXPECT_THAT(events, testing::Contains(c.shown));
    }
}

// The only race of the file stores the largest number and is complete: a
// changed finishing order, confirmed with OK, is scored into the standings.
TEST_F(ResultEntryTest, ChangingTheOnlyRaceOfAFileRecalculatesTheStandings) {
    regatta = RegattaFile::Load(
                  riz::ReadWholeFile(riz::test::TestDataPath("hostile/regatta-race-number-max.rgt"),
                                     RegattaFile::kMaxFileBytes),
                  startSettings)
                  .regatta;
    ASSERT_EQ(regatta.m_turns.GetCount(), 1);
    ASSERT_TRUE(regatta.GetTurn(0)->IsComplete());
    const auto bySailNo = [this](const std::string& sailNo) {
        for (const auto& sailor : regatta.m_sailors)
            if (sailor->m_strSailNo == sailNo)
                return sailor.get();
        ADD_FAILURE() << sailNo;
        return regatta.m_sailors.GetAt(0);
    };
    CSailor* const first = bySailNo("GER 101");
    CSailor* const second = bySailNo("GER 104");
    ASSERT_EQ(first->m_nRank, 1);
    ASSERT_EQ(second->m_nRank, 2);

    // GER 104, second, is moved up above GER 101.
    host.dialog = [this, second](CTurn& turn, CTurnGroup& group, ResultEntryChoice& choice) {
        ResultModel model(regatta, turn, group);
        const std::vector<CTurnMember*> finishers = model.GetFinishers();
        EXPECT_EQ(finishers.at(1)->m_pSailor, second);
        EXPECT_TRUE(model.MoveUp(1));
        choice.completed = model.IsComplete();
        return RegattaDialogResult::Ok;
    };
    EXPECT_EQ(Run(0, 0),
              (Events{"dialog R0A", "store print off", "show R0A", "modified", "update"}));
    EXPECT_EQ(regatta.m_turns.GetCount(), 1);
    EXPECT_EQ(second->m_nRank, 1);
    EXPECT_EQ(second->m_nTotal, 0);
    EXPECT_EQ(first->m_nRank, 2);
    EXPECT_EQ(first->m_nTotal, 17);
}

TEST_F(ResultEntryTest, TheShownGroupIsTheOneTheRacePictureDraws) {
    // Indices beyond the last race and group are drawn as the last ones,
    // negative ones as the first.
    EXPECT_EQ(Run(5, 9).front(), "dialog R0B");
    EXPECT_EQ(Run(-1, -1).front(), "dialog R0A");
}

TEST_F(ResultEntryTest, TheCommandNeedsTheRacePictureAndAGroupTheSystemAllows) {
    EXPECT_TRUE(ResultEntry::CanEnterResult(regatta, {kModeRaces, 0, 0}));
    EXPECT_TRUE(ResultEntry::CanEnterResult(regatta, {kModeRaces, 7, 3}));
    EXPECT_FALSE(ResultEntry::CanEnterResult(regatta, {kModeStandings, 0, 0}));

    CRegatta empty;
    EXPECT_FALSE(ResultEntry::CanEnterResult(empty, {kModeRaces, 0, 0}));
    Events none;
    RecordingHost emptyHost(empty, none);
    RecordingPrints emptyPrints(none);
    riz::test::RecordingUpload emptyUpload(none);
    ResultEntry(empty, emptyHost, emptyHost, {settings, editor, emptyPrints, emptyUpload})
        .Run({kModeRaces, 0, 0});
    EXPECT_TRUE(none.empty());
}

} // namespace
