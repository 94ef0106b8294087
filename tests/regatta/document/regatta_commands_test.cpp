// The regatta commands against a recording host and recording upload: the
// order of marking, hints, saving and uploading per command for every
// combination of AutoSave and AutoUpdate, the guards of Start, change groups
// never saving, and cancelled dialogs.
#include "regatta/document/regatta_commands.h"

#include "platform/profile.h"
#include "regatta/data/score_system.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/regatta_view_model.h"
#include "regatta/document/view_hint.h"
#include "regatta/settings/password_store.h"
#include "regatta/settings/rizazaz_settings.h"
#include "tests/regatta/data/regatta_fixtures.h"
#include "tests/regatta/document/recording_upload.h"
#include "tests/regatta/document/regatta_fixture.h"
#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// These commands print nothing.
class SilentPrints : public AutomaticPrints {
public:
    void PrintRaceResult(CRegatta&, int, int) override {}
};

// Enters every group of race `turn` in entry order and appends the next race.
void PlayRaceAndCreateNext(CRegatta& regatta, int turn) {
    for (int g = 0; g < regatta.GetScoreSystem().m_nGroups; ++g) {
        std::vector<riz::test::Finish> order;
        for (int n : riz::test::GroupSailors(regatta, turn, g))
            order.push_back({n});
        riz::test::EnterResult(regatta, turn, g, order);
        regatta.GetGroup(turn, g)->m_bDone = true;
    }
    regatta.CreateNextTurn();
}

// The fleet system changes groups from its first main race on.
void PlayUntilGroupsCanChange(CRegatta& regatta) {
    for (int turn = 0; turn < 5 && !regatta.CanChangeGroups(); ++turn)
        PlayRaceAndCreateNext(regatta, turn);
}

// Records every step as a word ("mark", "hint 0", "hint 2:5", "save",
// "upload", "defaults" when the discard table 4,1,0 is the profile default
// at save time) and answers the dialogs from its members; its services
// record the upload and take AutoSave and AutoUpdate from its settings.
class RecordingHost : public RegattaCommandHost {
public:
    RecordingHost() {
        settings.SetAutoSave(false);
        settings.SetAutoUpdate(false);
    }

    CRegatta& GetRegatta() override { return regatta; }
    RegattaDialogResult EditNewRegatta() override { return Dialog("new regatta"); }
    RegattaDialogResult EditProperties() override { return Dialog("properties"); }
    RegattaDialogResult EditSailors() override { return Dialog("sailors"); }
    bool ChooseScoreSystem(int& type) override {
        events.push_back("choose");
        type = chosenType;
        return chooseOk;
    }
    void MarkModified() override { events.push_back("mark"); }
    void UpdateViews(int hint, long value) override {
        events.push_back("hint " + std::to_string(hint) +
                         (hint == kHintTurnDeleted ? ":" + std::to_string(value) : ""));
        if (hintListener)
            hintListener(hint, value);
    }
    void SaveDocument() override {
        if (settings.GetDiscardTable(ScoreSystemFleet) == "4,1,0")
            events.push_back("defaults");
        events.push_back("save");
    }

    RegattaServices Services(ScoreSystemEditor& editor) {
        return {settings, editor, prints, upload};
    }

    CRegatta regatta;
    Events events;
    SessionPasswordStore passwords;
    RizazazSettings settings{passwords};
    SilentPrints prints;
    riz::test::RecordingUpload upload{events};
    RegattaDialogResult dialogResult = RegattaDialogResult::Ok;
    std::function<void(CRegatta&)> dialogChange; // what the dialog does to the regatta
    std::function<void(int, long)> hintListener; // a view that takes the hints
    int chosenType = ScoreSystemFleet;
    bool chooseOk = true;

private:
    RegattaDialogResult Dialog(const char* name) {
        events.push_back(name);
        if (dialogChange)
            dialogChange(regatta);
        return dialogResult;
    }
};

class RegattaCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        host.settings.SetDiscardTable(ScoreSystemFleet, "");
        riz::test::AddSailors(host.regatta, 8);
    }
    // Starts the regatta with two groups through the command.
    void StartRegatta() {
        RegattaCommands(host, host.Services(editor)).Start();
        ASSERT_TRUE(host.regatta.m_bStarted);
        host.events.clear();
    }

    riz::test::FleetEditor editor;
    RecordingHost host;
    riz::test::MessageBoxRecorder boxes;
};

struct CommandCase {
    const char* name;
    std::function<void(RegattaCommands&)> run;
    bool started;  // the regatta is started before the command
    Events before; // steps before saving and uploading
    bool savesAndUploads;
};

TEST_F(RegattaCommandsTest, OrderOfStepsForEveryCommandAndSetting) {
    const CommandCase cases[] = {
        {"new regatta",
         [](RegattaCommands& c) { EXPECT_TRUE(c.NewRegatta()); },
         false,
         {"new regatta", "mark"},
         true},
        {"properties",
         [](RegattaCommands& c) { c.Properties(); },
         false,
         {"properties", "mark", "hint 0"},
         true},
        {"participants",
         [](RegattaCommands& c) { c.Sailors(); },
         false,
         {"sailors", "mark", "hint 0"},
         true},
        {"start",
         [](RegattaCommands& c) { c.Start(); },
         false,
         {"choose", "mark", "hint 3", "hint 0"},
         true},
        {"delete last race",
         [](RegattaCommands& c) { c.DeleteLastTurn(); },
         true,
         {"mark", "hint 2:0"},
         true},
        {"change groups",
         [](RegattaCommands& c) { c.ChangeGroups(); },
         true,
         {"mark", "hint 0"},
         false},
    };
    for (const CommandCase& command : cases) {
        for (int combination = 0; combination < 4; ++combination) {
            RecordingHost fresh;
            riz::test::AddSailors(fresh.regatta, 8);
            fresh.settings.SetDiscardTable(ScoreSystemFleet, "");
            if (command.started) {
                RegattaCommands(fresh, fresh.Services(editor)).Start();
                fresh.events.clear();
                if (std::string(command.name) == "change groups") {
                    PlayUntilGroupsCanChange(fresh.regatta);
                    ASSERT_TRUE(fresh.regatta.CanChangeGroups());
                }
            }
            fresh.settings.SetDiscardTable(ScoreSystemFleet, "");
            fresh.regatta.GetScoreSystem().m_discards = CDiscardsArray{{4, 1, 0}};
            fresh.settings.SetAutoSave((combination & 1) != 0);
            fresh.settings.SetAutoUpdate((combination & 2) != 0);
            RegattaCommands commands(fresh, fresh.Services(editor));
            command.run(commands);

            Events expected = command.before;
            if (command.savesAndUploads) {
                if (fresh.settings.GetAutoSave()) {
                    // Properties write the discard default before saving.
                    if (std::string(command.name) == "properties")
                        expected.push_back("defaults");
                    expected.push_back("save");
                }
                if (fresh.settings.GetAutoUpdate())
                    expected.push_back("upload");
            }
            EXPECT_EQ(fresh.events, expected)
                << command.name << ", AutoSave " << fresh.settings.GetAutoSave() << ", AutoUpdate "
                << fresh.settings.GetAutoUpdate();
        }
    }
}

TEST_F(RegattaCommandsTest, PropertiesStoreTheDiscardDefaultAfterTheHint) {
    host.regatta.GetScoreSystem().m_discards = CDiscardsArray{{4, 1, 0}};
    host.settings.SetAutoSave(true);
    host.settings.SetAutoUpdate(true);
    RegattaCommands(host, host.Services(editor)).Properties();
    EXPECT_EQ(host.events, (Events{"properties", "mark", "hint 0", "defaults", "save", "upload"}));
    EXPECT_EQ(host.settings.GetDiscardTable(ScoreSystemFleet), "4,1,0");
}

TEST_F(RegattaCommandsTest, NewRegattaShowsTheStoredDiscardTable) {
    host.settings.SetDiscardTable(ScoreSystemFleet, "7,1,0");
    CDiscardsArray shown;
    host.dialogChange = [&](CRegatta& regatta) { shown = regatta.GetScoreSystem().m_discards; };
    EXPECT_TRUE(RegattaCommands(host, host.Services(editor)).NewRegatta());
    EXPECT_EQ(shown, (CDiscardsArray{{7, 1, 0}}));
}

TEST_F(RegattaCommandsTest, CancelledDialogsChangeNothingUnlessTheyLeftChanges) {
    host.settings.SetAutoSave(true);
    host.settings.SetAutoUpdate(true);
    host.dialogResult = RegattaDialogResult::Cancelled;
    RegattaCommands commands(host, host.Services(editor));
    EXPECT_FALSE(commands.NewRegatta());
    commands.Properties();
    commands.Sailors();
    EXPECT_EQ(host.events, (Events{"new regatta", "properties", "sailors"}));

    // Penalties confirmed inside a cancelled properties dialog stay: the
    // document is marked and redrawn, but not saved or uploaded.
    host.events.clear();
    host.dialogResult = RegattaDialogResult::CancelledWithChanges;
    commands.Properties();
    commands.Sailors();
    EXPECT_EQ(host.events, (Events{"properties", "mark", "hint 0", "sailors", "mark", "hint 0"}));
    EXPECT_EQ(host.settings.GetDiscardTable(ScoreSystemFleet), "");
}

TEST_F(RegattaCommandsTest, StartStopsAtEachGuard) {
    host.settings.SetAutoSave(true);
    RegattaCommands commands(host, host.Services(editor));

    // A sailor without a draw number: the regatta's stop box, no choice.
    host.regatta.m_sailors.GetAt(3)->m_nLot = 0;
    commands.Start();
    EXPECT_EQ(host.events, Events{});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
    host.regatta.m_sailors.GetAt(3)->m_nLot = 4;

    // The system choice cancelled.
    host.chooseOk = false;
    commands.Start();
    EXPECT_EQ(host.events, Events{"choose"});
    EXPECT_EQ(editor.propertiesCalls, 0);

    // The system's dialog cancelled: not started, nothing marked.
    host.events.clear();
    host.chooseOk = true;
    editor.answerOk = false;
    commands.Start();
    EXPECT_EQ(host.events, Events{"choose"});
    EXPECT_EQ(editor.propertiesCalls, 1);
    EXPECT_FALSE(host.regatta.m_bStarted);
    EXPECT_EQ(host.regatta.m_turns.GetCount(), 0);

    // All guards passed: the first race is formed.
    host.events.clear();
    editor.answerOk = true;
    commands.Start();
    EXPECT_EQ(host.events, (Events{"choose", "mark", "hint 3", "hint 0", "save"}));
    EXPECT_TRUE(host.regatta.m_bStarted);
    EXPECT_EQ(host.regatta.m_turns.GetCount(), 1);
}

TEST_F(RegattaCommandsTest, StartingAgainReplacesTheRacesWithoutAsking) {
    StartRegatta();
    PlayRaceAndCreateNext(host.regatta, 0);
    ASSERT_EQ(host.regatta.m_turns.GetCount(), 2);
    RegattaCommands(host, host.Services(editor)).Start();
    EXPECT_EQ(host.regatta.m_turns.GetCount(), 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RegattaCommandsTest, DeleteLastTurnSendsItsPlaceInTheListAndRecalculates) {
    StartRegatta();
    PlayRaceAndCreateNext(host.regatta, 0);
    host.regatta.CalculatePoints();
    auto sumOfTotals = [this] {
        int sum = 0;
        for (int i = 0; i < host.regatta.m_sailors.GetCount(); ++i)
            sum += host.regatta.m_sailors.GetAt(i)->m_nTotal;
        return sum;
    };
    const int total = sumOfTotals();
    host.regatta.m_turns.GetTail()->m_nNumber = 5;

    RegattaCommands commands(host, host.Services(editor));
    EXPECT_TRUE(RegattaCommands::CanDeleteLastTurn(host.regatta));
    commands.DeleteLastTurn();
    EXPECT_EQ(host.events, (Events{"mark", "hint 2:1"}));
    EXPECT_EQ(host.regatta.m_turns.GetCount(), 1);

    // Deleting the first race leaves every total at 0.
    host.events.clear();
    commands.DeleteLastTurn();
    EXPECT_EQ(host.events, (Events{"mark", "hint 2:0"}));
    EXPECT_GT(total, 0);
    EXPECT_EQ(sumOfTotals(), 0);

    // Without races the command does nothing and is disabled.
    host.events.clear();
    EXPECT_FALSE(RegattaCommands::CanDeleteLastTurn(host.regatta));
    commands.DeleteLastTurn();
    EXPECT_EQ(host.events, Events{});
}

// The view takes the hint as the race view does: a view on the deleted race
// moves to the race before it, group A, whatever numbers the races store.
TEST_F(RegattaCommandsTest, AViewOnTheDeletedRaceMovesBack) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::vector<std::int32_t> numbers; // stored numbers of the races in list order
        int viewRace;                      // the view shows this race, group B
        RegattaViewState after;
    };
    const Case cases[] = {
        {{0, 1}, 1, {kModeRaces, 0, 0}},           {{5, 6}, 1, {kModeRaces, 0, 0}},
        {{kMax - 1, kMax}, 1, {kModeRaces, 0, 0}}, {{kMax}, 0, {kModeRaces, 0, -1}},
        {{0, 1}, 0, {kModeRaces, 1, 0}}, // another race: the view stays
        {{5, 6}, 0, {kModeRaces, 1, 0}},           {{1, 0}, 0, {kModeRaces, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.numbers) + ", view on race " +
                     std::to_string(c.viewRace));
        RecordingHost fresh;
        for (std::int32_t number : c.numbers)
            riz::test::AddTurn(fresh.regatta, number, 2);
        RegattaViewModel view;
        view.RestoreState({kModeRaces, 1, c.viewRace});
        fresh.hintListener = [&view](int hint, long value) {
            if (hint == kHintTurnDeleted)
                view.OnRaceDeleted(static_cast<int>(value));
        };
        RegattaCommands(fresh, fresh.Services(editor)).DeleteLastTurn();
        EXPECT_EQ(view.GetState(), c.after);
    }
}

TEST_F(RegattaCommandsTest, ChangeGroupsNeverSavesNorUploads) {
    StartRegatta();
    EXPECT_FALSE(RegattaCommands::CanChangeGroups(host.regatta));
    PlayUntilGroupsCanChange(host.regatta);
    ASSERT_TRUE(RegattaCommands::CanChangeGroups(host.regatta));

    host.settings.SetAutoSave(true);
    host.settings.SetAutoUpdate(true);
    editor.answerOk = false;
    RegattaCommands(host, host.Services(editor)).ChangeGroups();
    EXPECT_EQ(host.events, Events{});
    EXPECT_EQ(editor.runningGroupsCalls, 1);

    editor.answerOk = true;
    RegattaCommands(host, host.Services(editor)).ChangeGroups();
    EXPECT_EQ(host.events, (Events{"mark", "hint 0"}));
}

} // namespace
