// A lower heat of the HMS system corrected after the heat above was entered,
// through the result-entry command, the result dialog's model doing what
// the user's clicks do: the user is told to enter the heat above again, and
// once it is entered and the last race formed anew, the regatta equals one
// in which the corrected result was entered from the start.
#include "platform/profile.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/dialogs/result_model.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/regatta_view_model.h"
#include "regatta/document/result_entry.h"
#include "regatta/settings/password_store.h"
#include "regatta/settings/rizazaz_settings.h"
#include "tests/regatta/data/regatta_play.h"
#include "tests/regatta/document/recording_upload.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using riz::test::Entry;
using riz::test::Lots;

// What the user does in the result dialog before OK.
using Clicks = std::function<void(ResultModel&)>;

// Double-clicks the sailors (draw numbers) in finishing order, choosing a
// sailor's penalty right after placing him.
Clicks PlaceInOrder(std::vector<int> lots, std::map<int, int> penalties = {}) {
    return [lots, penalties](ResultModel& model) {
        for (int lot : lots) {
            CTurnMember* member = Entry(model.GetGroup(), lot);
            ASSERT_NE(member, nullptr) << "S" << lot;
            model.Place(*member);
            if (auto penalty = penalties.find(lot); penalty != penalties.end())
                model.SetPenalty(*member, penalty->second);
        }
    };
}

// Selects the sailor in the finishing list and presses the up button.
Clicks MoveUp(int lot) {
    return [lot](ResultModel& model) {
        const std::vector<CTurnMember*> rows = model.GetFinishers();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->m_pSailor->m_nLot == lot) {
                ASSERT_TRUE(model.MoveUp(static_cast<int>(i)));
                return;
            }
        }
        ADD_FAILURE() << "S" << lot << " has no place";
    };
}

class NoPrints : public AutomaticPrints {
public:
    void PrintRaceResult(CRegatta&, int, int) override {}
};

// The race view and the document: the dialog is the model under the
// user's clicks, confirmed with OK; the view remembers where it was sent.
class DialogHost : public ResultEntryHost, public DocumentSteps {
public:
    RegattaDialogResult EnterResult(CTurn& turn, CTurnGroup& group,
                                    ResultEntryChoice& choice) override {
        ResultModel model(*regatta, turn, group);
        clicks(model);
        choice.completed = model.IsComplete();
        return RegattaDialogResult::Ok;
    }
    void ShowPosition(int race, int group) override { shown = {kModeRaces, group, race}; }
    void MarkModified() override {}
    void SaveDocument() override {}
    void UpdateViews(int, long) override {}

    CRegatta* regatta = nullptr;
    Clicks clicks;
    RegattaViewState shown;
};

// An HMS regatta, by default fourteen sailors in two groups (second race
// A 4, B 10), every result entered through the command.
class HMSRegatta {
public:
    explicit HMSRegatta(RizazazSettings& settings, int sailors = 14, int groups = 2)
        : m_services{settings, m_editor, m_prints, m_upload} {
        riz::test::AddSailors(regatta, sailors);
        m_editor.groups = groups;
        EXPECT_TRUE(regatta.Start(ScoreSystemHMS, m_editor, m_startSettings));
        m_host.regatta = &regatta;
    }

    // The command on group `group` of race `race`; the position shown after it.
    RegattaViewState Enter(int race, int group, Clicks clicks) {
        m_host.clicks = std::move(clicks);
        ResultEntry(regatta, m_host, m_host, m_services).Run({kModeRaces, group, race});
        return m_host.shown;
    }

    // Every member of heat `group` of race `race` placed in list order.
    void SailHeat(int race, int group) {
        Enter(race, group, PlaceInOrder(Lots(*regatta.GetGroup(race, group))));
    }

    // The heats of race `race` from the last up, as they are sailed.
    void SailRace(int race) {
        for (int g = regatta.GetTurn(race)->GetGroupCount() - 1; g >= 0; --g)
            SailHeat(race, g);
    }

    // The first race in draw-number order, so that race 2 holds A 1, 8, 2, 9.
    void SailFirstRace() {
        Enter(0, 1, PlaceInOrder({8, 9, 10, 11, 12, 13, 14}));
        Enter(0, 0, PlaceInOrder({1, 2, 3, 4, 5, 6, 7}));
        ASSERT_EQ(Lots(*regatta.GetGroup(1, 0)), (std::vector<int>{1, 8, 2, 9}));
        ASSERT_EQ(Lots(*regatta.GetGroup(1, 1)),
                  (std::vector<int>{3, 10, 4, 11, 5, 12, 6, 13, 7, 14}));
    }

    // Every sailor's standing and every entry of every race, keyed so that
    // the order of the entries within a heat does not count.
    std::map<std::string, std::vector<int>> Picture() const {
        std::map<std::string, std::vector<int>> picture;
        for (const auto& sailor : regatta.m_sailors)
            picture[sailor->m_strName] = {sailor->m_nTotal, sailor->m_nDiscarded, sailor->m_nRank};
        for (const auto& turn : regatta.m_turns)
            for (const auto& group : turn->m_groups) {
                const std::string heat =
                    "R" + std::to_string(turn->m_nNumber) + GroupLetter(group->m_nIndex);
                picture[heat] = {group->m_bDone, group->GetCount()};
                for (const auto& m : group->m_members)
                    picture[heat + " " + m->m_pSailor->m_strName] = {
                        m->m_nGroup,  m->m_nPlace,     m->m_nPenalty,
                        m->m_nPoints, m->m_nNextGroup, m->m_bCounted};
            }
        return picture;
    }

    CRegatta regatta;

private:
    riz::test::GroupsEditor m_editor;
    riz::test::MemoryRegattaSettings m_startSettings;
    NoPrints m_prints;
    std::vector<std::string> m_uploads;
    riz::test::RecordingUpload m_upload{m_uploads};
    RegattaServices m_services;
    DialogHost m_host;
};

class HMSResultEntryTest : public testing::Test {
protected:
    void SetUp() override {
        riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
        settings.SetAutoSave(false);
        settings.SetAutoUpdate(false);
        settings.SetAutoPrintAll(false);
        settings.SetAutoPrint(false);
    }

    riz::test::MessageBoxRecorder boxes;
    SessionPasswordStore passwords;
    RizazazSettings settings{passwords};
};

// Race 2 complete and race 3 formed; then heat B of race 2 is opened and S10
// moved above S11, so that S10 is promoted instead. S11 had finished
// seventh in A, before S9's DSQ.
TEST_F(HMSResultEntryTest, CorrectedHeatBelowEqualsTheResultEnteredFromTheStart) {
    HMSRegatta corrected(settings);
    corrected.SailFirstRace();
    corrected.Enter(1, 1, PlaceInOrder({14, 13, 12, 11, 10, 7, 6, 5, 4, 3}));
    corrected.Enter(1, 0, PlaceInOrder({14, 1, 8, 13, 2, 12, 11, 9}, {{9, PenaltyDSQ}}));
    ASSERT_EQ(corrected.regatta.m_turns.GetCount(), 3);
    ASSERT_TRUE(boxes.Shown().empty());

    const RegattaViewState afterB = corrected.Enter(1, 1, MoveUp(10));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Die Aufsteiger in Gruppe A haben sich geändert.\nBitte "
                                     "geben Sie das Ergebnis von Gruppe A neu ein.");
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Information);
    EXPECT_EQ(afterB, (RegattaViewState{kModeRaces, 0, 1})); // A, to enter again
    // A without S11: S9 moves up to seventh, S10 waits for his place.
    const CTurnGroup& heatA = *corrected.regatta.GetGroup(1, 0);
    EXPECT_FALSE(heatA.m_bDone);
    EXPECT_EQ(Entry(heatA, 11), nullptr);
    EXPECT_EQ(Entry(heatA, 9)->m_nPlace, 7);
    EXPECT_EQ(Entry(heatA, 10)->m_nPlace, 0);

    // A entered again: S10 finished where S11 did; race 3 is formed anew.
    boxes.Clear();
    boxes.Answer(riz::MsgResult::Yes);
    corrected.Enter(1, 0, PlaceInOrder({10}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].buttons, riz::MsgButtons::YesNo);
    EXPECT_EQ(Entry(heatA, 10)->m_nPlace, 7);
    EXPECT_EQ(Entry(heatA, 9)->m_nPlace, 8);

    HMSRegatta reference(settings);
    reference.SailFirstRace();
    reference.Enter(1, 1, PlaceInOrder({14, 13, 12, 10, 11, 7, 6, 5, 4, 3}));
    reference.Enter(1, 0, PlaceInOrder({14, 1, 8, 13, 2, 12, 10, 9}, {{9, PenaltyDSQ}}));
    ASSERT_EQ(reference.regatta.m_turns.GetCount(), 3);

    EXPECT_EQ(corrected.Picture(), reference.Picture());
}

// The sailor placed `place` in `group`.
int PlacedAt(const CTurnGroup& group, int place) {
    for (const auto& member : group.m_members)
        if (member->m_nPlace == place)
            return member->m_pSailor->m_nLot;
    ADD_FAILURE() << "nobody placed " << place;
    return 0;
}

struct ReopenCase {
    const char* name;
    int racesSailed;     // the first races, entered in full
    int heatsOfNextRace; // heats of the race after them entered, from the last up
    int race;            // the heat corrected: its fifth moves up to fourth
    int heat;
};

// Eighteen sailors in three groups (second race A 6, B 3, C 9). A heat is
// corrected so that another sailor is promoted into the heat above, which
// had been entered: the user is told to enter that heat again, and the view
// shows it, ready for the entry, wherever the race stands in the list.
// Nothing else moves: no rebuild question, no race added or removed.
TEST_F(HMSResultEntryTest, ViewShowsTheHeatToEnterAgain) {
    const ReopenCase cases[] = {
        {"last race", 1, 2, 1, 2},
        {"race before the last, C reopens B", 2, 0, 1, 2},
        {"race before the last, B reopens A", 2, 0, 1, 1},
        {"earlier race, C reopens B", 3, 0, 1, 2},
        {"earlier race, B reopens A", 3, 0, 1, 1},
    };
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.name);
        HMSRegatta hms(settings, 18, 3);
        for (int race = 0; race < c.racesSailed; ++race)
            hms.SailRace(race);
        for (int g = 2; g > 2 - c.heatsOfNextRace; --g)
            hms.SailHeat(c.racesSailed, g);
        const int races = hms.regatta.m_turns.GetCount();
        ASSERT_EQ(races, c.racesSailed + 1);
        ASSERT_TRUE(hms.regatta.GetGroup(c.race, c.heat - 1)->m_bDone);
        boxes.Clear();

        const int fifth = PlacedAt(*hms.regatta.GetGroup(c.race, c.heat), 5);
        const RegattaViewState shown = hms.Enter(c.race, c.heat, MoveUp(fifth));

        const std::string above = GroupLetter(c.heat - 1);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "Die Aufsteiger in Gruppe " + above +
                                             " haben sich geändert.\nBitte geben Sie das "
                                             "Ergebnis von Gruppe " +
                                             above + " neu ein.");
        EXPECT_EQ(shown, (RegattaViewState{kModeRaces, c.heat - 1, c.race}));
        EXPECT_TRUE(ResultEntry::CanEnterResult(hms.regatta, shown));
        EXPECT_EQ(hms.regatta.m_turns.GetCount(), races);
    }
}

} // namespace
