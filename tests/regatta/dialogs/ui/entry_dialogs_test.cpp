// The participants and result dialogs under a display: values typed into
// their controls and buttons pressed through events, the regatta checked
// afterwards; whole regattas entered through both dialogs must score like the
// same regattas entered straight into the core. Screenshots of both dialogs
// go to the build folder.
#include "regatta/dialogs/ui/result_dlg.h"
#include "regatta/dialogs/ui/sailor_dlg.h"

#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/profile.h"
#include "platform/ui/message_box_dialog.h"
#include "platform/ui/report_ctrl.h"
#include "regatta/data/fleet_system.h"
#include "regatta/data/hms_system.h"
#include "regatta/data/mms_system.h"
#include "regatta/data/race_progression.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_editor.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/data/ui/channel_progress_dlg.h"
#include "regatta/data/ui/frequencies_dlg.h"
#include "regatta/database/sailor_database_files.h"
#include "regatta/print/layout_loader.h"
#include "regatta/settings/password_store.h"
#include "tests/regatta/data/channel_test_support.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/native_dialog_watch.h"
#include "tests/support/other_client_window.h"
#include "tests/support/quiet_services.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace {

wxString W(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

template <class T> T* Control(wxWindow* dialog, const char* name) {
    auto* control = dynamic_cast<T*>(dialog->FindWindow(XRCID(name)));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void Click(wxWindow* dialog, const char* name) {
    wxCommandEvent event(wxEVT_BUTTON, XRCID(name));
    event.SetEventObject(dialog->FindWindow(XRCID(name)));
    dialog->GetEventHandler()->ProcessEvent(event);
}

// Focus leaves the field, as when the user moves on.
void LeaveField(wxTextCtrl* field) {
    wxFocusEvent leave(wxEVT_KILL_FOCUS, field->GetId());
    leave.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(leave);
}

void ListEvent(riz::CReportCtrl* list, wxEventType type, int column = -1) {
    wxListEvent event(type, list->GetId());
    event.SetEventObject(list);
    event.m_col = column;
    list->GetEventHandler()->ProcessEvent(event);
}

void ChoosePenalty(wxWindow* dialog, int code) {
    auto* radio = Control<wxRadioButton>(dialog, ("IDC_PENALTY" + std::to_string(code)).c_str());
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(event);
}

// Shows the dialog modally and runs `steps` inside its loop; they end it. A
// step that failed before ends it with Cancel, so that the test goes on.
int RunModal(wxDialog& dialog, const std::function<void()>& steps) {
    dialog.CallAfter([&] {
        steps();
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    return dialog.ShowModal();
}

// Accepts every properties dialog with two groups (one heat pair for HMS).
class TwoGroupEditor : public ScoreSystemEditor {
public:
    bool EditProperties(CScoreSystem& system, CRegatta& regatta) override {
        const int sailors = regatta.m_sailors.GetCount();
        if (auto* fleet = dynamic_cast<CFleetSystem*>(&system)) {
            fleet->SetGroups(2, sailors, riz::test::kDefaultFillA);
            fleet->SetSeedingMode(0);
            fleet->SetMainRaceMode(1);
        } else if (auto* hms = dynamic_cast<CHMSSystem*>(&system)) {
            hms->SetGroups(3, sailors);
        } else if (auto* mms = dynamic_cast<CMMSSystem*>(&system)) {
            mms->SetGroups(2, sailors, riz::test::kDefaultFillA);
        }
        return true;
    }
    bool EditRunningGroups(CScoreSystem&, CRegatta&) override { return true; }
};

// These tests print nothing and open no sailor database: no layout is set.
class NoLayouts : public LayoutLoader {
public:
    std::shared_ptr<CFormElementPtrList> Load(PrintLayout, bool) override { return nullptr; }
};
NoLayouts noLayouts;
SessionPasswordStore passwords;
RizazazSettings settings{passwords};
SailorDatabaseFiles databaseFiles{settings, ""};
SailorDialogServices services{noLayouts, databaseFiles, settings};

const char* const kNames[12] = {"Arndt", "Berg", "Claus", "Dorn", "Ebert", "Fink",
                                "Graf",  "Hahn", "Imhof", "Jost", "Kern",  "Lutz"};

// Enters 12 sailors through the participants dialog (names, sail numbers,
// a club) and draws their lots with a seeded generator; OK ends it.
void EnterSailorsThroughDialog(CRegatta& regatta) {
    CSailorDlg dialog(nullptr, regatta, "", "", services);
    dialog.SetLotGenerator(std::mt19937_64(7));
    const int result = RunModal(dialog, [&] {
        for (int i = 0; i < 12; ++i) {
            Click(&dialog, "IDC_NEW");
            Control<wxTextCtrl>(&dialog, "IDC_NAME")->SetValue(kNames[i]);
            Control<wxTextCtrl>(&dialog, "IDC_VORNAME")->SetValue("Vorname");
            Control<wxTextCtrl>(&dialog, "IDC_SAIL")->SetValue("GER " + std::to_string(i + 1));
        }
        Click(&dialog, "IDC_DRAW_LOTS");
        Click(&dialog, "wxID_OK");
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(dialog.HasChanged());
}

// The same sailors and lots written straight into a regatta.
void EnterSailorsDirectly(CRegatta& regatta, const CRegatta& like) {
    for (const auto& sailor : like.m_sailors) {
        auto copy = std::make_unique<CSailor>();
        copy->m_strName = sailor->m_strName;
        copy->m_strVorname = sailor->m_strVorname;
        copy->m_strSailNo = sailor->m_strSailNo;
        copy->m_nLot = sailor->m_nLot;
        regatta.m_sailors.AddSailor(std::move(copy));
    }
}

// The finishing order used for every group: by sail number, as the member
// list offers it.
std::vector<CTurnMember*> FinishingOrder(CTurnGroup& group) {
    std::vector<CTurnMember*> order;
    for (const auto& member : group.m_members)
        order.push_back(member.get());
    std::stable_sort(order.begin(), order.end(), [](const CTurnMember* a, const CTurnMember* b) {
        return ResultModel::CompareMembers(*a, *b, 0) < 0;
    });
    return order;
}

// Plays `races` races: each group to sail gets its finish through `enter`,
// then the race progression moves on.
void Play(CRegatta& regatta, int races, const std::function<void(int, int)>& enter) {
    riz::test::QuietHost host;
    int turn = 0;
    int group = regatta.GetFirstGroupToSail(0);
    for (int guard = 0; guard < 200 && turn < races; ++guard) {
        enter(turn, group);
        RaceProgressionInput input;
        input.turn = turn;
        input.group = group;
        input.completed = true;
        const RaceProgressionResult result = ProgressAfterResult(regatta, input, host);
        turn = result.turn;
        group = result.group;
    }
    ASSERT_GE(turn, races);
}

void EnterThroughDialog(CRegatta& regatta, int turn, int group) {
    CTurn& race = *regatta.GetTurn(turn);
    CTurnGroup& heat = *regatta.GetGroup(turn, group);
    CResultDlg dialog(nullptr, regatta, race, heat, false, false);
    auto* members = Control<riz::CReportCtrl>(&dialog, "IDC_MEMBERS");
    auto* results = Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS");
    // No widths stored yet: headings and entries are readable.
    riz::test::ExpectColumnsShowTheirTexts(*members);
    riz::test::ExpectColumnsShowTheirTexts(*results);
    bool completed = false;
    const int answer = RunModal(dialog, [&] {
        while (members->GetItemCount() > 0) {
            members->SelectItem(0, false);
            ListEvent(members, wxEVT_LIST_ITEM_ACTIVATED);
            if (results->GetItemCount() == 3) {
                results->SelectItem(2, false);
                ChoosePenalty(&dialog, PenaltyDNF);
            }
        }
        Click(&dialog, "wxID_OK");
        completed = dialog.IsCompleted();
    });
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_TRUE(completed);
}

void EnterDirectly(CRegatta& regatta, int turn, int group) {
    CTurn& race = *regatta.GetTurn(turn);
    CTurnGroup& heat = *regatta.GetGroup(turn, group);
    std::vector<CTurnMember*> order = FinishingOrder(heat);
    if (order.size() >= 3)
        order[2]->m_nPenalty = PenaltyDNF;
    // Finishers with a penalty (also one carried into the heat) come behind
    // those with a smaller code, in their finishing order.
    std::stable_sort(order.begin(), order.end(), [](const CTurnMember* a, const CTurnMember* b) {
        return a->m_nPenalty < b->m_nPenalty;
    });
    int place = 0;
    for (CTurnMember* member : order)
        member->m_nPlace = static_cast<std::int8_t>(++place);
    for (const auto& member : heat.m_members)
        regatta.ScoreResult(*member, race, heat);
}

std::map<std::string, std::pair<int, int>> Standings(const CRegatta& regatta) {
    std::map<std::string, std::pair<int, int>> points;
    for (const auto& sailor : regatta.m_sailors)
        points[sailor->m_strName] = {sailor->m_nTotal, sailor->m_nDiscarded};
    return points;
}

class EntryDialogsTest : public testing::TestWithParam<int> {};

TEST_P(EntryDialogsTest, ARegattaEnteredThroughTheDialogsScoresLikeTheCore) {
    TwoGroupEditor editor;
    riz::test::MemoryRegattaSettings settings;
    riz::test::MessageBoxRecorder boxes;
    CRegatta viaDialogs;
    EnterSailorsThroughDialog(viaDialogs);
    ASSERT_EQ(viaDialogs.m_sailors.GetCount(), 12);
    CRegatta direct;
    EnterSailorsDirectly(direct, viaDialogs);

    ASSERT_TRUE(viaDialogs.Start(GetParam(), editor, settings));
    ASSERT_TRUE(direct.Start(GetParam(), editor, settings));
    Play(viaDialogs, 5, [&](int t, int g) { EnterThroughDialog(viaDialogs, t, g); });
    Play(direct, 5, [&](int t, int g) { EnterDirectly(direct, t, g); });
    EXPECT_EQ(Standings(viaDialogs), Standings(direct));
    EXPECT_EQ(viaDialogs.m_turns.GetCount(), direct.m_turns.GetCount());
    EXPECT_TRUE(boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Systems, EntryDialogsTest,
                         testing::Values(ScoreSystemFleet, ScoreSystemHMS, ScoreSystemMMS));

// A dialog driven as its user drives it: the X server's keyboard and mouse,
// and every message box recorded.
class UserInputTest : public testing::Test {
protected:
    // Types `text` over the field's text with the X server's keyboard (an
    // empty text deletes it); each key is awaited, as the X server may be
    // slow to send it back.
    [[nodiscard]] bool TypeOver(wxTextCtrl* field, const char* text) {
        field->SetFocus();
        if (!riz::test::PumpUntil([&] { return wxWindow::FindFocus() == field; }))
            return false;
        field->SelectAll();
        if (*text) {
            input.Text(text);
        } else {
            input.Char(WXK_DELETE);
        }
        return riz::test::PumpUntil([&] { return field->GetValue() == text; });
    }

    // Tab: the field loses the keyboard focus to the next control.
    [[nodiscard]] bool TabAwayFrom(wxTextCtrl* field) {
        input.Char(WXK_TAB);
        return riz::test::PumpUntil([&] { return wxWindow::FindFocus() != field; });
    }

    // A click with the X server's mouse at `point` of `window`.
    void ClickAt(wxWindow* window, wxPoint point) {
        input.MouseMove(window->ClientToScreen(point));
        input.MouseClick();
    }

    // Waits until the dialog has been idle once more: whatever it had to do
    // after the events so far is done.
    [[nodiscard]] static bool AwaitIdle(wxWindow& dialog) {
        bool idle = false;
        const auto seen = [&](wxIdleEvent& event) {
            idle = true;
            event.Skip();
        };
        dialog.Bind(wxEVT_IDLE, seen);
        const bool done = riz::test::PumpUntil([&] { return idle; });
        dialog.Unbind(wxEVT_IDLE, seen);
        return done;
    }

    // Waits until `count` boxes were shown in all; false when fewer or more.
    [[nodiscard]] bool AwaitBoxes(std::size_t count) {
        return riz::test::PumpUntil([&] { return boxes.Shown().size() >= count; }) &&
               boxes.Shown().size() == count;
    }

    riz::test::MessageBoxRecorder boxes;
    wxUIActionSimulator input;
};

// One race of one group with five sailors, none placed yet.
class ResultDialogTest : public UserInputTest {
protected:
    ResultDialogTest() {
        for (int i = 0; i < 5; ++i) {
            auto sailor = std::make_unique<CSailor>();
            sailor->m_strName = kNames[i];
            sailor->m_strSailNo = "GER " + std::to_string(i + 1);
            regatta.m_sailors.AddSailor(std::move(sailor));
        }
        auto turn = std::make_unique<CTurn>();
        auto group = std::make_unique<CTurnGroup>();
        for (const auto& sailor : regatta.m_sailors) {
            auto member = std::make_unique<CTurnMember>();
            member->m_pSailor = sailor.get();
            group->AddMember(std::move(member));
        }
        heat = turn->AddGroup(std::move(group));
        race = regatta.m_turns.AddTail(std::move(turn));
        regatta.GetScoreSystem().m_nGroups = 2;
    }

    // Places the first `count` sailors in the open dialog and selects the
    // finisher on place 2.
    void PlaceAndSelectSecond(wxWindow& dialog, int count) {
        auto* members = Control<riz::CReportCtrl>(&dialog, "IDC_MEMBERS");
        for (int i = 0; i < count; ++i) {
            members->SelectItem(0, false);
            ListEvent(members, wxEVT_LIST_ITEM_ACTIVATED);
        }
        Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS")->SelectItem(1, false);
    }

    CRegatta regatta;
    CTurn* race = nullptr;
    CTurnGroup* heat = nullptr;
};

TEST_F(ResultDialogTest, TypedPointsNextGroupResetAndCancel) {
    CResultDlg dialog(nullptr, regatta, *race, *heat, true, true);
    EXPECT_EQ(dialog.GetTitle(), "Zieleinlauf - 1. Lauf, Gruppe: A");
    auto* members = Control<riz::CReportCtrl>(&dialog, "IDC_MEMBERS");
    auto* results = Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS");
    const int answer = RunModal(dialog, [&] {
        for (int i = 0; i < 3; ++i) {
            members->SelectItem(0, false);
            ListEvent(members, wxEVT_LIST_ITEM_ACTIVATED);
        }
        EXPECT_EQ(results->GetItemCount(), 3);
        EXPECT_EQ(members->GetItemCount(), 2);
        // Typed points on place 2 are stored as typed; a text that is no
        // number stores nothing and is refused once the field is left.
        results->SelectItem(1, false);
        EXPECT_EQ(Control<wxTextCtrl>(&dialog, "IDC_PLACE")->GetValue(), "2");
        auto* points = Control<wxTextCtrl>(&dialog, "IDC_POINTS");
        const std::int32_t scored = heat->GetAt(1)->m_nPoints;
        points->SetValue("x");
        EXPECT_EQ(heat->GetAt(1)->m_nPoints, scored);
        LeaveField(points);
        ASSERT_TRUE(AwaitBoxes(1));
        EXPECT_EQ(points->GetValue(), riz::FormatTenths(scored));
        EXPECT_EQ(boxes.Shown()[0].text, "Geben Sie eine Zahl ein.");
        points->SetValue("4,25");
        EXPECT_EQ(heat->GetAt(1)->m_nPoints, 43);
        EXPECT_EQ(results->GetItemText(1, 4), "4.3");
        // A letter chosen keeps them.
        auto* next = Control<wxChoice>(&dialog, "IDC_NEXT_GROUP");
        next->SetSelection(1);
        wxCommandEvent choice(wxEVT_CHOICE, next->GetId());
        choice.SetEventObject(next);
        next->GetEventHandler()->ProcessEvent(choice);
        EXPECT_EQ(heat->GetAt(1)->m_nNextGroup, 1);
        EXPECT_EQ(heat->GetAt(1)->m_nPoints, 43);
        // Moving up swaps without scoring.
        Click(&dialog, "IDC_UP");
        EXPECT_EQ(heat->GetAt(1)->m_nPlace, 1);
        EXPECT_EQ(heat->GetAt(0)->m_nPoints, 43);
        riz::test::ExpectShownAndSave(dialog, "result_dialog.png");
        // The reset asks with the stop icon; No keeps everything.
        boxes.Answer(riz::MsgResult::No);
        Click(&dialog, "IDC_RESET");
        EXPECT_EQ(results->GetItemCount(), 3);
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].icon, riz::MsgIcon::Stop);
        boxes.Answer(riz::MsgResult::Yes);
        Click(&dialog, "IDC_RESET");
        EXPECT_EQ(results->GetItemCount(), 0);
        EXPECT_EQ(members->GetItemCount(), 5);
        EXPECT_FALSE(Control<wxCheckBox>(&dialog, "IDC_COMPLETED")->GetValue());
        members->SelectItem(0, false);
        ListEvent(members, wxEVT_LIST_ITEM_ACTIVATED);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        dialog.GetEventHandler()->ProcessEvent(escape); // Escape: no OK
    });
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_TRUE(dialog.HasChanged());
    // The change made before the close stays in the regatta.
    EXPECT_EQ(heat->GetAt(0)->m_nPlace, 1);
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Result", "ColWidth5", -1),
              results->GetColumnWidth(5));
}

// The caption names the race by its stored number + 1, also for the largest
// number a race can store.
TEST_F(ResultDialogTest, CaptionNamesTheRaceWithTheLargestStoredNumber) {
    race->m_nNumber = std::numeric_limits<std::int32_t>::max();
    CResultDlg dialog(nullptr, regatta, *race, *heat, false, false);
    const int answer = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), "Zieleinlauf - 2147483648. Lauf, Gruppe: A");
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(answer, wxID_CANCEL);
}

// Typed with the X server's keyboard into the points field of place 2: a
// text that is not one number, or an emptied field, is refused with the
// dialog's message when the field is left or OK is pressed, and the points
// from before the typing are back in the entry and in the list, also where a
// readable beginning of the text was stored while it was typed.
TEST_F(ResultDialogTest, PointsTypedWithoutANumberAreRefusedAndKeepThePointsBefore) {
    CResultDlg dialog(nullptr, regatta, *race, *heat, false, false);
    auto* results = Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS");
    auto* points = Control<wxTextCtrl>(&dialog, "IDC_POINTS");
    const int answer = RunModal(dialog, [&] {
        PlaceAndSelectSecond(dialog, 2);
        CTurnMember& second = *heat->GetAt(1);
        ASSERT_EQ(second.m_nPlace, 2);
        const std::int32_t kept = second.m_nPoints;
        const std::string before = riz::FormatTenths(kept);
        ASSERT_NE(kept, 0);
        ASSERT_EQ(points->GetValue(), before);

        const auto expectKept = [&](std::size_t boxCount) {
            ASSERT_TRUE(AwaitBoxes(boxCount));
            EXPECT_EQ(second.m_nPoints, kept);
            EXPECT_EQ(results->GetItemText(1, 4), before);
            EXPECT_EQ(points->GetValue(), before);
            EXPECT_EQ(boxes.Shown().back().text, "Geben Sie eine Zahl ein.");
            EXPECT_EQ(boxes.Shown().back().icon, riz::MsgIcon::Exclamation);
        };
        const struct {
            const char* text;
            std::string listedWhileTyping; // what its readable beginning stored
        } refused[] = {
            {"abc", before},
            {"", before},
            {"12abc", "12.0"},
            {"2,5,5", "2.5"},
            {"999999999", "99999999.0"}, // one more 9 than the tenths hold
        };
        for (const auto& c : refused) {
            SCOPED_TRACE('"' + std::string(c.text) + '"');
            const std::size_t shown = boxes.Shown().size();
            ASSERT_TRUE(TypeOver(points, c.text));
            EXPECT_EQ(results->GetItemText(1, 4), c.listedWhileTyping);
            EXPECT_EQ(boxes.Shown().size(), shown) << "no message while typing";
            ASSERT_TRUE(TabAwayFrom(points));
            expectKept(shown + 1);
        }
        // OK with a text that is no number keeps the dialog open.
        ASSERT_TRUE(TypeOver(points, "7x"));
        Click(&dialog, "wxID_OK");
        EXPECT_TRUE(dialog.IsModal());
        expectKept(std::size(refused) + 1);
        // Blanks around a number and a decimal comma are fine.
        ASSERT_TRUE(TypeOver(points, " 2,5 "));
        EXPECT_EQ(second.m_nPoints, 25);
        EXPECT_EQ(results->GetItemText(1, 4), "2.5");
        ASSERT_TRUE(TabAwayFrom(points));
        ASSERT_TRUE(AwaitIdle(dialog));
        EXPECT_EQ(points->GetValue(), "2.5");
        EXPECT_EQ(boxes.Shown().size(), std::size(refused) + 1);
        Click(&dialog, "wxID_OK");
    });
    EXPECT_EQ(answer, wxID_OK);
}

// The user switches to another program while the points field holds a text
// that is not a number: no message then (it would pull the dialog in front
// of that program), and the text stays as typed. Back in the dialog, leaving
// the field refuses it.
TEST_F(ResultDialogTest, PointsTextWaitsWhileAnotherProgramHasTheFocus) {
    CResultDlg dialog(nullptr, regatta, *race, *heat, false, false);
    auto* results = Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS");
    auto* points = Control<wxTextCtrl>(&dialog, "IDC_POINTS");
    RunModal(dialog, [&] {
        PlaceAndSelectSecond(dialog, 2);
        CTurnMember& second = *heat->GetAt(1);
        const std::int32_t kept = second.m_nPoints;
        ASSERT_TRUE(TypeOver(points, "abc"));
        {
            riz::test::OtherClientWindow other;
            ASSERT_TRUE(riz::test::PumpUntil([&] { return !dialog.IsActive(); }));
            ASSERT_TRUE(AwaitIdle(dialog));
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(points->GetValue(), "abc");

            other.GiveFocusTo(dialog);
            ASSERT_TRUE(riz::test::PumpUntil(
                [&] { return dialog.IsActive() && wxWindow::FindFocus() == points; }));
            ASSERT_TRUE(AwaitIdle(dialog));
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(points->GetValue(), "abc");
        }
        ASSERT_TRUE(TabAwayFrom(points));
        ASSERT_TRUE(AwaitBoxes(1));
        EXPECT_EQ(boxes.Shown()[0].text, "Geben Sie eine Zahl ein.");
        EXPECT_EQ(second.m_nPoints, kept);
        EXPECT_EQ(results->GetItemText(1, 4), riz::FormatTenths(kept));
        EXPECT_EQ(points->GetValue(), riz::FormatTenths(kept));
    });
}

// A click on another finishing row leaves the points field like Tab does:
// the text that is not a number is refused with the message, the row edited
// keeps its points from before, and the row clicked is selected and shown.
TEST_F(ResultDialogTest, ClickOnAnotherRowRefusesThePointsText) {
    CResultDlg dialog(nullptr, regatta, *race, *heat, false, false);
    auto* results = Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS");
    auto* points = Control<wxTextCtrl>(&dialog, "IDC_POINTS");
    RunModal(dialog, [&] {
        PlaceAndSelectSecond(dialog, 3);
        CTurnMember& second = *heat->GetAt(1);
        const std::int32_t kept = second.m_nPoints;
        ASSERT_TRUE(TypeOver(points, "12abc"));
        wxRect first;
        ASSERT_TRUE(results->GetItemRect(0, first));
        ClickAt(results, first.GetPosition() + wxPoint(first.width / 2, first.height / 2));
        ASSERT_TRUE(AwaitBoxes(1));
        EXPECT_EQ(boxes.Shown()[0].text, "Geben Sie eine Zahl ein.");
        EXPECT_EQ(second.m_nPoints, kept);
        EXPECT_EQ(results->GetItemText(1, 4), riz::FormatTenths(kept));
        EXPECT_EQ(results->GetSelectedItem(), 0);
        EXPECT_EQ(points->GetValue(), riz::FormatTenths(heat->GetAt(0)->m_nPoints));
    });
}

// A click on a penalty choice leaves the points field too: with the
// program's real message box the text that is not a number is refused once
// the click is done, and the click still gives the penalty.
TEST_F(ResultDialogTest, PenaltyClickRefusesThePointsTextAndStillCounts) {
    CResultDlg dialog(nullptr, regatta, *race, *heat, false, false);
    auto* results = Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS");
    auto* points = Control<wxTextCtrl>(&dialog, "IDC_POINTS");
    RunModal(dialog, [&] {
        PlaceAndSelectSecond(dialog, 3);
        CTurnMember& second = *heat->GetAt(1);
        const std::int32_t before = second.m_nPoints;
        ASSERT_TRUE(TypeOver(points, "abc"));
        riz::InstallMessageBoxDialogs(); // the fixture's recorder puts its own back
        riz::test::MessageDialogWatch shown;
        auto* dnf = Control<wxRadioButton>(&dialog, "IDC_PENALTY2");
        ClickAt(dnf, wxPoint(dnf->GetSize().y / 2, dnf->GetSize().y / 2));
        ASSERT_TRUE(riz::test::PumpUntil([&] { return !shown.Texts().empty(); }));
        EXPECT_EQ(shown.Texts(), std::vector<std::string>{"Geben Sie eine Zahl ein."});
        ASSERT_TRUE(riz::test::PumpUntil([&] { return second.m_nPenalty == PenaltyDNF; }));
        // The DNF finisher moved behind the others and was scored there.
        EXPECT_EQ(second.m_nPlace, 3);
        EXPECT_NE(second.m_nPoints, before) << "the points from before the typing came back";
        EXPECT_EQ(results->GetItemText(2, 3), "DNF");
        EXPECT_EQ(results->GetSelectedItem(), 2);
        EXPECT_EQ(points->GetValue(), riz::FormatTenths(second.m_nPoints));
        EXPECT_EQ(results->GetItemText(2, 4), riz::FormatTenths(second.m_nPoints));
        ASSERT_TRUE(AwaitIdle(dialog));
        EXPECT_EQ(shown.Texts().size(), 1u);
    });
}

// The down button leaves the points field too: the text is refused before
// the move, so the readable beginning typed ("12" of "12abc") travels with
// neither entry.
TEST_F(ResultDialogTest, MoveButtonRefusesThePointsTextBeforeTheMove) {
    CResultDlg dialog(nullptr, regatta, *race, *heat, false, false);
    auto* results = Control<riz::CReportCtrl>(&dialog, "IDC_RESULTS");
    auto* points = Control<wxTextCtrl>(&dialog, "IDC_POINTS");
    RunModal(dialog, [&] {
        PlaceAndSelectSecond(dialog, 3);
        CTurnMember& second = *heat->GetAt(1);
        CTurnMember& third = *heat->GetAt(2);
        const std::int32_t secondBefore = second.m_nPoints;
        const std::int32_t thirdBefore = third.m_nPoints;
        ASSERT_TRUE(TypeOver(points, "12abc"));
        ASSERT_EQ(second.m_nPoints, 120);
        auto* down = Control<wxButton>(&dialog, "IDC_DOWN");
        ClickAt(down, wxPoint(down->GetSize().x / 2, down->GetSize().y / 2));
        ASSERT_TRUE(AwaitBoxes(1));
        EXPECT_EQ(boxes.Shown()[0].text, "Geben Sie eine Zahl ein.");
        ASSERT_TRUE(riz::test::PumpUntil([&] { return second.m_nPlace == 3; }));
        // Places and points change places as the move does.
        EXPECT_EQ(third.m_nPlace, 2);
        EXPECT_EQ(second.m_nPoints, thirdBefore);
        EXPECT_EQ(third.m_nPoints, secondBefore);
        EXPECT_EQ(results->GetItemText(1, 4), riz::FormatTenths(secondBefore));
        EXPECT_EQ(results->GetItemText(2, 4), riz::FormatTenths(thirdBefore));
        EXPECT_EQ(points->GetValue(), riz::FormatTenths(thirdBefore));
    });
}

// The participants list of a regatta with sailors opens with readable
// columns while no widths are stored; stored widths win.
TEST(SailorDialogTest, ColumnsFitTheirTextsUntilWidthsAreStored) {
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    CRegatta regatta;
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = "Obermüller-Lüdenscheid";
    sailor->m_strVorname = "Maximiliane";
    sailor->m_strClub = "Segelverein Großer Binnensee";
    sailor->m_strSailNo = "GER 12345";
    regatta.m_sailors.AddSailor(std::move(sailor));
    {
        CSailorDlg dialog(nullptr, regatta, "", "", services);
        riz::test::ExpectColumnsShowTheirTexts(*Control<riz::CReportCtrl>(&dialog, "IDC_SAILORS"));
    }
    riz::AppProfile().WriteProfileInt("Sailer", "ColWidth3", 55);
    CSailorDlg dialog(nullptr, regatta, "", "", services);
    EXPECT_EQ(Control<riz::CReportCtrl>(&dialog, "IDC_SAILORS")->GetColumnWidth(3), 55);
}

TEST(SailorDialogTest, FieldsDeleteTakeExportAndScreenshot) {
    riz::test::MessageBoxRecorder boxes;
    CRegatta regatta;
    const std::string folder = riz::test::MakeTempFolder();
    CSailorDlg dialog(nullptr, regatta, "Landesrangliste", "", services);
    EXPECT_EQ(Control<wxCheckBox>(&dialog, "IDC_RANK1")->GetLabel(), "Landesrangliste");
    EXPECT_TRUE(Control<wxButton>(&dialog, "IDC_DATABASE")->IsEnabled());
    EXPECT_FALSE(Control<wxTextCtrl>(&dialog, "IDC_NAME")->IsEnabled());
    const int answer = RunModal(dialog, [&] {
        Click(&dialog, "IDC_NEW");
        Control<wxTextCtrl>(&dialog, "IDC_NAME")->SetValue(W("Müller"));
        Control<wxTextCtrl>(&dialog, "IDC_VORNAME")->SetValue(W("Jürgen"));
        Control<wxTextCtrl>(&dialog, "IDC_SAIL")->SetValue("GER 5");
        Control<wxTextCtrl>(&dialog, "IDC_LOT")->SetValue("3");
        Control<wxComboBox>(&dialog, "IDC_CLUB")->SetValue(W("SV Süd"));
        auto* band = Control<wxChoice>(&dialog, "IDC_BAND");
        band->SetSelection(3); // 40 MHz
        wxCommandEvent bandEvent(wxEVT_CHOICE, band->GetId());
        bandEvent.SetEventObject(band);
        band->GetEventHandler()->ProcessEvent(bandEvent);
        Control<wxTextCtrl>(&dialog, "IDC_CHANNEL1")->SetValue("61");
        EXPECT_TRUE(Control<wxTextCtrl>(&dialog, "IDC_CHANNEL1")->IsEnabled());

        CSailorDB taken;
        taken.m_strName = "Lang";
        taken.m_strVorname = "Eva";
        taken.m_strClub = "sv süd";
        taken.m_nBand = 2400;
        TakeSailorEvent take(taken);
        dialog.ProcessWindowEvent(take);
        EXPECT_FALSE(Control<wxTextCtrl>(&dialog, "IDC_CHANNEL1")->IsEnabled());
        EXPECT_EQ(Control<wxComboBox>(&dialog, "IDC_CLUB")->GetCount(), 1u);
        dialog.ProcessWindowEvent(take); // the same name again: nothing
        riz::test::ExpectShownAndSave(dialog, "sailor_dialog.png");

        EXPECT_TRUE(dialog.ExportTo(folder + "/teilnehmer.txt"));
        boxes.Answer(riz::MsgResult::Ok);
        EXPECT_FALSE(dialog.ExportTo(folder + "/fehlt/teilnehmer.txt"));
        Click(&dialog, "wxID_OK");
    });
    EXPECT_EQ(answer, wxID_OK);
    ASSERT_EQ(regatta.m_sailors.GetCount(), 2);
    const CSailor& mueller = *regatta.m_sailors.GetAt(0);
    EXPECT_EQ(mueller.m_strName, "Müller");
    EXPECT_EQ(mueller.m_strClub, "SV Süd");
    EXPECT_EQ(mueller.m_nLot, 3);
    EXPECT_EQ(mueller.m_nBand, 40);
    EXPECT_EQ(mueller.m_nChannels[0], 61);
    const auto bytes = riz::ReadWholeFile(folder + "/teilnehmer.txt", 1 << 16);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "3\tGER 5\tM\xFCller\tJ\xFCrgen\tSV S\xFC"
              "d\t61\t40: 61 \r\n0\t\tLang\tEva\tsv s\xFC"
              "d\t0\t2.4Ghz\r\n"); // taken sailors are appended as the last row
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("\"" + folder + "/fehlt/teilnehmer.txt\""),
              std::string::npos);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
}

TEST(SailorDialogTest, DeletingInAStartedRegattaAsksAndNoKeepsTheSailor) {
    riz::test::MessageBoxRecorder boxes;
    CRegatta regatta;
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = "Arndt";
    regatta.m_sailors.AddSailor(std::move(sailor));
    regatta.m_turns.AddTail(std::make_unique<CTurn>());
    regatta.m_bStarted = true;
    CSailorDlg dialog(nullptr, regatta, "", "", services);
    boxes.Answer(riz::MsgResult::No);
    Click(&dialog, "IDC_DELETE");
    EXPECT_EQ(regatta.m_sailors.GetCount(), 1);
    EXPECT_FALSE(dialog.HasChanged());
    boxes.Answer(riz::MsgResult::Yes);
    Click(&dialog, "IDC_DELETE");
    EXPECT_EQ(regatta.m_sailors.GetCount(), 0);
    EXPECT_TRUE(regatta.m_turns.IsEmpty());
    EXPECT_FALSE(Control<wxTextCtrl>(&dialog, "IDC_NAME")->IsEnabled());
}

// Three sailors with the draw numbers 5, 9 and 12, listed in that order.
class SailorLotTest : public UserInputTest {
protected:
    static constexpr std::int32_t kLots[] = {5, 9, 12};

    SailorLotTest() {
        for (std::size_t i = 0; i < std::size(kLots); ++i) {
            auto sailor = std::make_unique<CSailor>();
            sailor->m_strName = kNames[i];
            sailor->m_nLot = kLots[i];
            regatta.m_sailors.AddSailor(std::move(sailor));
        }
    }

    std::vector<std::int32_t> StoredLots() const {
        std::vector<std::int32_t> lots;
        for (const auto& sailor : regatta.m_sailors)
            lots.push_back(sailor->m_nLot);
        return lots;
    }

    // The draw number the selected row stores, as the field shows it; the
    // rows must be in the regatta's order.
    static wxString SelectedLotText(CSailorDlg& dialog, const std::vector<std::int32_t>& lots) {
        const int row = Control<riz::CReportCtrl>(&dialog, "IDC_SAILORS")->GetSelectedItem();
        return riz::FormatInt(static_cast<std::uint32_t>(lots.at(static_cast<std::size_t>(row))));
    }

    void ClickOn(wxWindow* window) {
        ClickAt(window, wxPoint(window->GetSize().x / 2, window->GetSize().y / 2));
    }

    CRegatta regatta;
};

// Typed with the X server's keyboard into "Los Nr.": a text that is not an
// unsigned whole number stores nothing; leaving the field, a click on
// another row, OK, Escape and the close box each refuse it with the message
// once and bring the number from before the typing back, also where a
// readable beginning of the text was stored while it was typed, and the
// dialog stays open. Blanks around a number and the largest 32-bit number
// are stored while typing.
TEST_F(SailorLotTest, DrawNumberThatIsNoNumberIsRefusedAndTheOneBeforeStays) {
    CSailorDlg dialog(nullptr, regatta, "", "", services);
    auto* list = Control<riz::CReportCtrl>(&dialog, "IDC_SAILORS");
    auto* lot = Control<wxTextCtrl>(&dialog, "IDC_LOT");
    const int answer = RunModal(dialog, [&] {
        const std::vector<std::int32_t> kept = StoredLots();
        const std::vector<std::string> listed = {"5", "9", "12"};
        ASSERT_EQ(riz::test::RowTexts(*list), listed);
        ASSERT_EQ(list->GetSelectedItem(), 0);
        const struct {
            const char* name;
            std::function<bool()> leave;
        } ways[] = {
            {"Tab", [&] { return TabAwayFrom(lot); }},
            {"another row",
             [&] {
                 const int next = (list->GetSelectedItem() + 1) % list->GetItemCount();
                 wxRect row;
                 if (!list->GetItemRect(next, row))
                     return false;
                 ClickAt(list, row.GetPosition() + wxPoint(row.width / 2, row.height / 2));
                 return riz::test::PumpUntil([&] { return list->GetSelectedItem() == next; });
             }},
            {"OK",
             [&] {
                 ClickOn(Control<wxButton>(&dialog, "wxID_OK"));
                 return true;
             }},
            {"Escape",
             [&] {
                 input.Char(WXK_ESCAPE);
                 return true;
             }},
            {"close box", [&] { return !dialog.Close(); }},
        };
        // What the text stores while it is typed: its readable beginning
        // ("429496729" of "4294967296") is a number.
        const struct {
            const char* text;
            std::optional<std::int32_t> storedWhileTyping;
        } refused[] = {
            {"+-1", {}},
            {"abc", {}},
            {"", {}},
            {"4294967296", 429496729},
        };
        for (const auto& way : ways)
            for (const auto& c : refused) {
                SCOPED_TRACE(std::string(way.name) + ", \"" + c.text + '"');
                const std::size_t shown = boxes.Shown().size();
                const auto row = static_cast<std::size_t>(list->GetSelectedItem());
                ASSERT_TRUE(TypeOver(lot, c.text));
                std::vector<std::int32_t> whileTyping = kept;
                std::vector<std::string> listedWhileTyping = listed;
                if (c.storedWhileTyping) {
                    whileTyping[row] = *c.storedWhileTyping;
                    listedWhileTyping[row] = riz::FormatInt(*c.storedWhileTyping);
                }
                EXPECT_EQ(StoredLots(), whileTyping);
                EXPECT_EQ(riz::test::RowTexts(*list), listedWhileTyping);
                EXPECT_EQ(boxes.Shown().size(), shown) << "a message while typing";
                ASSERT_TRUE(way.leave());
                ASSERT_TRUE(AwaitBoxes(shown + 1));
                EXPECT_EQ(boxes.Shown().back().text, "Geben Sie eine positive ganze Zahl ein.");
                EXPECT_EQ(boxes.Shown().back().icon, riz::MsgIcon::Exclamation);
                ASSERT_TRUE(AwaitIdle(dialog));
                EXPECT_EQ(boxes.Shown().size(), shown + 1);
                ASSERT_TRUE(dialog.IsModal());
                EXPECT_EQ(StoredLots(), kept);
                EXPECT_EQ(riz::test::RowTexts(*list), listed);
                EXPECT_EQ(lot->GetValue(), SelectedLotText(dialog, kept));
            }

        // Back on the first row: these are stored at once, and leaving the
        // field shows them as stored.
        list->SelectItem(0, false);
        const struct {
            const char* text;
            std::int32_t stored;
            const char* shown;
        } accepted[] = {
            {" 42 ", 42, "42"},
            {"4294967295", static_cast<std::int32_t>(4294967295u), "4294967295"},
        };
        const std::size_t shown = boxes.Shown().size();
        for (const auto& c : accepted) {
            SCOPED_TRACE('"' + std::string(c.text) + '"');
            ASSERT_TRUE(TypeOver(lot, c.text));
            EXPECT_EQ(regatta.m_sailors.GetAt(0)->m_nLot, c.stored);
            EXPECT_EQ(list->GetItemText(0), riz::FormatInt(c.stored));
            ASSERT_TRUE(TabAwayFrom(lot));
            ASSERT_TRUE(AwaitIdle(dialog));
            EXPECT_EQ(lot->GetValue(), c.shown);
            EXPECT_EQ(boxes.Shown().size(), shown);
        }
        ClickOn(Control<wxButton>(&dialog, "wxID_OK"));
        EXPECT_TRUE(riz::test::PumpUntil([&] { return !dialog.IsModal(); }));
    });
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(StoredLots(), (std::vector<std::int32_t>{-1, 9, 12}));
}

// Drawing the draw numbers while "Los Nr." holds a text that is not a
// number: the text is refused before the draw, so the number from before
// the typing does not come back over the drawn one.
TEST_F(SailorLotTest, DrawingRefusesTheTextFirstAndKeepsTheDrawnNumbers) {
    CSailorDlg dialog(nullptr, regatta, "", "", services);
    dialog.SetLotGenerator(std::mt19937_64(7));
    auto* lot = Control<wxTextCtrl>(&dialog, "IDC_LOT");
    RunModal(dialog, [&] {
        ASSERT_TRUE(TypeOver(lot, "7x"));
        ASSERT_EQ(regatta.m_sailors.GetAt(0)->m_nLot, 7); // "7" as it was typed
        Click(&dialog, "IDC_DRAW_LOTS");
        ASSERT_TRUE(AwaitBoxes(1));
        EXPECT_EQ(boxes.Shown()[0].text, "Geben Sie eine positive ganze Zahl ein.");
        auto* list = Control<riz::CReportCtrl>(&dialog, "IDC_SAILORS");
        EXPECT_EQ(lot->GetValue(), list->GetItemText(list->GetSelectedItem()));
        std::vector<std::int32_t> drawn = StoredLots();
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::int32_t>{1, 2, 3}));
    });
}

// The user switches to another program while "Los Nr." holds a text that
// is not a number: no message then, nothing stored, and the text stays as
// typed. Back in the dialog, leaving the field refuses it.
TEST_F(SailorLotTest, DrawNumberTextWaitsWhileAnotherProgramHasTheFocus) {
    CSailorDlg dialog(nullptr, regatta, "", "", services);
    auto* lot = Control<wxTextCtrl>(&dialog, "IDC_LOT");
    RunModal(dialog, [&] {
        const std::vector<std::int32_t> kept = StoredLots();
        ASSERT_TRUE(TypeOver(lot, "abc"));
        {
            riz::test::OtherClientWindow other;
            ASSERT_TRUE(riz::test::PumpUntil([&] { return !dialog.IsActive(); }));
            ASSERT_TRUE(AwaitIdle(dialog));
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(lot->GetValue(), "abc");

            other.GiveFocusTo(dialog);
            ASSERT_TRUE(riz::test::PumpUntil(
                [&] { return dialog.IsActive() && wxWindow::FindFocus() == lot; }));
            ASSERT_TRUE(AwaitIdle(dialog));
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(lot->GetValue(), "abc");
            EXPECT_EQ(StoredLots(), kept);
        }
        ASSERT_TRUE(TabAwayFrom(lot));
        ASSERT_TRUE(AwaitBoxes(1));
        EXPECT_EQ(boxes.Shown()[0].text, "Geben Sie eine positive ganze Zahl ein.");
        EXPECT_EQ(StoredLots(), kept);
        EXPECT_EQ(lot->GetValue(), "5");
    });
}

// Calls `act` with the first shown dialog of class T for which `ready`
// holds, polling from whatever event loop runs (a nested dialog's as well).
template <class T> class WhenShown {
public:
    WhenShown(std::function<bool(T&)> ready, std::function<void(T&)> act) {
        m_timer.Bind(wxEVT_TIMER, [this, ready, act](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<T*>(window);
                    dialog && dialog->IsModal() && ready(*dialog)) {
                    m_timer.Stop();
                    act(*dialog);
                    return;
                }
        });
        m_timer.Start(20);
    }

private:
    wxTimer m_timer;
};

TEST(SailorDialogTest, AssignsChannelsThenShowsTheOverview) {
    CRegatta regatta;
    riz::test::AddChannelSailors(
        regatta.m_sailors,
        {{"A", 40, {61}}, {"B", 40, {61}}, {"C", 35, {61, 62}}, {"D", 35, {61}}, {"E", 2400, {}}});
    CSailorDlg dialog(nullptr, regatta, "", "", services);
    auto* list = Control<riz::CReportCtrl>(&dialog, "IDC_SAILORS");
    std::vector<std::string> unplaced;
    std::vector<bool> ticks;
    bool participantsDisabled = false;
    std::vector<std::vector<std::string>> trees;
    RunModal(dialog, [&] {
        ASSERT_TRUE(Control<wxButton>(&dialog, "IDC_ASSIGN_CHANNELS")->IsEnabled());
        ASSERT_TRUE(Control<wxButton>(&dialog, "IDC_FREQUENCIES")->IsEnabled());
        {
            WhenShown<CChannelProgress> atEnd(
                [](CChannelProgress& progress) { return !progress.IsRunning(); },
                [&](CChannelProgress& progress) {
                    participantsDisabled = !dialog.IsEnabled();
                    auto* lines = Control<wxListBox>(&progress, "IDC_UNPLACED");
                    for (unsigned i = 0; i < lines->GetCount(); ++i)
                        unplaced.push_back(lines->GetString(i).utf8_string());
                    for (std::size_t b = 0; b < kChannelBands.size(); ++b)
                        ticks.push_back(
                            Control<wxCheckBox>(&progress,
                                                ("IDC_BAND_DONE" + std::to_string(b)).c_str())
                                ->GetValue());
                    Click(&progress, "wxID_OK");
                });
            Click(&dialog, "IDC_ASSIGN_CHANNELS");
        }
        EXPECT_TRUE(dialog.IsEnabled());
        {
            WhenShown<CFrequenciesDlg> overview(
                [](CFrequenciesDlg&) { return true; },
                [&](CFrequenciesDlg& frequencies) {
                    auto* tree = Control<wxTreeCtrl>(&frequencies, "IDC_TREE");
                    auto* band = Control<wxChoice>(&frequencies, "IDC_BAND");
                    for (int choice : {3, 2}) { // 40 MHz, then 35 MHz
                        band->SetSelection(choice);
                        wxCommandEvent chosen(wxEVT_CHOICE, band->GetId());
                        chosen.SetEventObject(band);
                        band->GetEventHandler()->ProcessEvent(chosen);
                        std::vector<std::string> items;
                        wxTreeItemIdValue cookie;
                        for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
                             item.IsOk(); item = tree->GetNextChild(tree->GetRootItem(), cookie))
                            items.push_back(tree->GetItemText(item).utf8_string());
                        trees.push_back(items);
                    }
                    frequencies.EndModal(wxID_OK);
                });
            Click(&dialog, "IDC_FREQUENCIES");
        }
        Click(&dialog, "wxID_OK");
    });
    EXPECT_TRUE(participantsDisabled);
    EXPECT_EQ(unplaced, std::vector<std::string>{"GER B - VB B"});
    EXPECT_EQ(ticks, std::vector<bool>(kChannelBands.size(), true));
    std::vector<std::string> column;
    for (int row = 0; row < list->GetItemCount(); ++row)
        column.push_back(list->GetItemText(row, 5).utf8_string());
    EXPECT_EQ(column,
              (std::vector<std::string>{"40: 61 ", "40: 61 ", "35: 62 ,61", "35: 61 ", "2.4Ghz"}));
    EXPECT_TRUE(dialog.HasChanged());
    EXPECT_EQ(trees, (std::vector<std::vector<std::string>>{
                         {"61 (2 Segler)(!) A VA"}, {"61 (2 Segler) D VD", "62 (1 Segler) C VC"}}));
}

} // namespace
