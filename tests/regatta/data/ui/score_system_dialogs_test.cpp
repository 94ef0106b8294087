// The scoring-system dialogs under a real display: each is opened, driven
// through its controls, confirmed or cancelled, and the regatta, the system
// and the profile are checked afterwards. Each test also leaves a screenshot
// of its dialog in screenshots/ of the test's build folder.
#include "platform/profile.h"
#include "platform/ui/report_ctrl.h"
#include "regatta/data/fleet_system.h"
#include "regatta/data/hms_system.h"
#include "regatta/data/mms_system.h"
#include "regatta/data/regatta.h"
#include "regatta/data/ui/discards_dlg.h"
#include "regatta/data/ui/fleet_dlgs.h"
#include "regatta/data/ui/fleet_group_dlgs.h"
#include "regatta/data/ui/hms_mms_dlgs.h"
#include "regatta/data/ui/penalties_dlg.h"
#include "regatta/data/ui/score_system_dialogs.h"
#include "regatta/data/ui/select_score_system_dlg.h"
#include "tests/regatta/data/regatta_fixtures.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using riz::test::AddSailors;
using riz::test::MessageBoxRecorder;

// Builds a command event as the control itself would send it, with the control's id and event
// object so that handlers bound by id and handlers that read the sender both match, and the
// selection in its int. ProcessEvent runs the handlers at once, so the dialog has reacted by the
// time this returns. Command events travel up to the dialog, which is where the handlers for its
// controls are usually bound.
void SendCommand(wxWindow* control, wxEventType type, int selection = 0) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(selection);
    control->GetEventHandler()->ProcessEvent(event);
}

// The id must name a child of `dialog`, because FindWindow's result is passed straight on. Only a
// button event is sent, so the click runs the same handler a user's click would run, including any
// check that refuses it.
void Press(wxWindow* dialog, int id) {
    SendCommand(dialog->FindWindow(id), wxEVT_BUTTON);
}

// XRCID turns a resource name such as "IDC_NEW" into the id the XRC loader gave that control, so
// the name must be spelled exactly as in the dialog's resource.
void Press(wxWindow* dialog, const char* name) {
    Press(dialog, static_cast<int>(XRCID(name)));
}

// The selection is set before the event is sent. In wxWidgets SetSelection does not send an event
// itself, and a handler that reads the list's current selection instead of the event's int would
// otherwise see the old row.
void SelectInList(wxListBox* list, int index) {
    list->SetSelection(index);
    SendCommand(list, wxEVT_LISTBOX, index);
}

// Presses OK; answers whether the dialog closed. A dialog that stayed open
// is cancelled, so that the test goes on.
bool PressOk(wxDialog* dialog) {
    // The dialog's own OK handler decides; one that refuses, for example after showing a message
    // box, leaves the modal loop running, and IsModal then still answers true, so this returns
    // false.
    Press(dialog, wxID_OK);
    if (!dialog->IsModal())
        return true;
    return false;
}

// Runs `act` while `dialog` is shown modally; the act must close it.
int RunModal(wxDialog& dialog, std::function<void()> act) {
    // CallAfter queues `act` so that it runs inside the event loop ShowModal starts, once the
    // dialog is up. If `act` never ends the dialog, ShowModal does not return. The result is the
    // id the dialog ended with, such as wxID_OK or wxID_CANCEL.
    dialog.CallAfter([act] { act(); });
    return dialog.ShowModal();
}

// The modal dialog of class T that opened last.
template <class T> T* OpenDialog() {
    // Later matches overwrite earlier ones, so the last modal T in wxTopLevelWindows wins; nullptr
    // means none is open.
    T* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(window); dialog && dialog->IsModal())
            found = dialog;
    return found;
}

// Lets `act` drive the modal dialog of class T that is about to open, from
// within the dialog's own event loop once it is shown (the act closes it).
template <class T> void WhenOpen(std::function<void(T&)> act) {
    // This is queued on the application before the code that opens the dialog runs, and the nested
    // modal loop of that dialog then processes it, when the dialog exists. The second CallAfter,
    // on the dialog, delays `act` until the dialog has finished showing. The ASSERT only leaves
    // this lambda, so a missing dialog fails the test without running `act`.
    wxTheApp->CallAfter([act] {
        T* dialog = OpenDialog<T>();
        ASSERT_NE(dialog, nullptr);
        dialog->CallAfter([act, dialog] { act(*dialog); });
    });
}

// Opens the nested dialog by `press`, lets `act` drive it (the act closes it).
template <class T> void WithNested(std::function<void()> press, std::function<void(T&)> act) {
    // The order matters: the act is queued first, and then `press` opens the nested dialog modally
    // and blocks until the act closes it. So the nested dialog is already closed when WithNested
    // returns, and the caller can check the outer dialog at once.
    WhenOpen<T>(std::move(act));
    press();
}

// An entry is picked by its label, so a test does not depend on where the entry sits in the list.
// A missing label fails the test and returns before any selection is made.
void SelectChoice(wxChoice* choice, const char* entry) {
    const int index = choice->FindString(entry);
    ASSERT_NE(index, wxNOT_FOUND) << entry;
    choice->SetSelection(index);
    SendCommand(choice, wxEVT_CHOICE, index);
}

// utf8_string gives bytes that compare equal to the UTF-8 literals in the tests, including labels
// with umlauts.
std::vector<std::string> ListItems(wxListBox* list) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetString(i).utf8_string());
    return items;
}

std::string Text(wxTextCtrl* edit) {
    return edit->GetValue().utf8_string();
}

// With an empty default, a key that was never written reads as "", which lets tests check that a
// placement was stored at all.
std::string ProfileText(const char* section, const char* key) {
    return riz::AppProfile().GetProfileString(section, key, "");
}

class ScoreSystemDialogsTest : public testing::Test {
protected:
    ScoreSystemDialogsTest() {
        // Log messages (resource warnings, say) go to the test's output, not
        // into a modal box that nobody closes.
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }

    // settings_ must be declared before dialogs_, because members are built in declaration order
    // and dialogs_ is built from settings_. Tests change settings_ later, for example its fillA,
    // and the next dialog picks up the change.
    riz::test::MemoryRegattaSettings settings_;
    ScoreSystemDialogs dialogs_{settings_};
    // The fixture collects the message boxes raised while a test runs; tests read them through
    // boxes_.Shown() and count and compare them.
    MessageBoxRecorder boxes_;
};

// --- discard table ---

TEST_F(ScoreSystemDialogsTest, DiscardTableNewEditDeleteAndListOrder) {
    // `result` lives outside the block, so the checks after it run once the dialog has been
    // destroyed.
    CDiscardsArray result;
    {
        // The constructor selects the first row and fills the edits from it, which is why the
        // races edit shows "5".
        CDiscardsDlg dialog(nullptr, {{5, 1, 1}, {10, 2, 1}, {15, 3, 2}});
        riz::CReportCtrl* list = dialog.GetList();
        ASSERT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(list->GetSelectedItem(), 0);
        EXPECT_EQ(Text(dialog.GetRacesEdit()), "5");

        EXPECT_EQ(RunModal(dialog,
                           [&] {
                               // New appends a row with 99 races and selects it. Typing into the
                               // edits rewrites the selected row at once, as the checks of row 3
                               // show.
                               Press(&dialog, "IDC_NEW");
                               EXPECT_EQ(list->GetItemCount(), 4);
                               EXPECT_EQ(list->GetSelectedItem(), 3);
                               EXPECT_EQ(Text(dialog.GetRacesEdit()), "99");
                               dialog.GetRacesEdit()->SetValue("20");
                               dialog.GetDiscardsEdit()->SetValue("4");
                               EXPECT_EQ(list->GetItemText(3, 0), "20");
                               EXPECT_EQ(list->GetItemText(3, 1), "4");
                               riz::test::ExpectShownAndSave(dialog, "discards_dlg.png");
                               // Delete row 1, then the last row.
                               list->SelectItem(1, true);
                               Press(&dialog, "IDC_DELETE");
                               EXPECT_EQ(list->GetSelectedItem(), 1);
                               EXPECT_EQ(Text(dialog.GetRacesEdit()), "15");
                               list->SelectItem(2, true);
                               Press(&dialog, "IDC_DELETE");
                               EXPECT_EQ(list->GetSelectedItem(), 1);
                               EXPECT_TRUE(PressOk(&dialog));
                           }),
                  wxID_OK);
        result = dialog.GetDiscards();
    }
    // The remaining rows come out unchanged and in list order.
    EXPECT_EQ(result, (CDiscardsArray{{5, 1, 1}, {15, 3, 2}}));
    // Column widths are stored under "Discards" in the profile, and the dialog's placement under
    // "Settings".
    EXPECT_EQ(ProfileText("Discards", "ColWidth0"), "60");
    EXPECT_FALSE(ProfileText("Settings", "DiscardsDialog").empty());
}

// A placement stored from a smaller dialog (or by hand) never opens it too
// small for its controls: the shown-dialog check of the test runner sees
// every control inside the client area.
TEST_F(ScoreSystemDialogsTest, DiscardTableOpensLargeEnoughWhateverThePlacement) {
    // A placement is stored before the dialog is built, so the constructor reads it.
    riz::AppProfile().WriteProfileString("Settings", "DiscardsDialog",
                                         "0,1,-1,-1,-1,-1,10,10,130,70");
    // Five rows give the list enough content for the column check to measure.
    CDiscardsDlg dialog(nullptr, {{5, 1, 1}, {10, 2, 1}, {15, 3, 2}, {20, 4, 2}, {25, 5, 3}});
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           EXPECT_GE(dialog.GetSize().x, dialog.GetMinSize().x);
                           EXPECT_GE(dialog.GetSize().y, dialog.GetMinSize().y);
                           riz::test::ExpectColumnsShowTheirTexts(*dialog.GetList());
                           // Cancel ends the dialog without saving the rows, and ShowModal returns
                           // wxID_CANCEL.
                           Press(&dialog, wxID_CANCEL);
                       }),
              wxID_CANCEL);
}

TEST_F(ScoreSystemDialogsTest, EmptyDiscardTableDisablesTheEditsUntilNew) {
    // An empty table has no selection (-1), and both the edits and Delete are disabled. New
    // enables them; deleting that only row empties the list and disables the edits again, as the
    // Dsq edit shows.
    CDiscardsDlg dialog(nullptr, {});
    EXPECT_EQ(dialog.GetList()->GetSelectedItem(), -1);
    EXPECT_FALSE(dialog.GetRacesEdit()->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(XRCID("IDC_DELETE"))->IsEnabled());
    Press(&dialog, "IDC_NEW");
    EXPECT_TRUE(dialog.GetRacesEdit()->IsEnabled());
    Press(&dialog, "IDC_DELETE");
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
    EXPECT_FALSE(dialog.GetDsqEdit()->IsEnabled());
}

// --- penalties ---

TEST_F(ScoreSystemDialogsTest, ALetterInAPenaltyFieldKeepsTheDialogOpen) {
    CPenaltiesDlg::Penalties result{};
    {
        // GetEdit counts from 1: edit 3 shows the third value, 3. In the same way, edit 4 and edit
        // 1 below land in the fourth and first places of the result.
        CPenaltiesDlg dialog(nullptr, {1, 2, 3, 4, 5});
        EXPECT_EQ(Text(dialog.GetEdit(3)), "3");
        EXPECT_EQ(RunModal(dialog,
                           [&] {
                               riz::test::ExpectShownAndSave(dialog, "penalties_dlg.png");
                               dialog.GetEdit(4)->SetValue("2x");
                               // The refused OK shows exactly one box and keeps the dialog open
                               // for correction. A negative number is accepted on the second try.
                               EXPECT_FALSE(PressOk(&dialog));
                               ASSERT_EQ(boxes_.Shown().size(), 1u);
                               EXPECT_EQ(boxes_.Shown()[0].text,
                                         "Bitte geben Sie eine ganze Zahl ein.");
                               dialog.GetEdit(4)->SetValue("7");
                               dialog.GetEdit(1)->SetValue("-1");
                               EXPECT_TRUE(PressOk(&dialog));
                           }),
                  wxID_OK);
        result = dialog.GetPenalties();
    }
    EXPECT_EQ(result, (CPenaltiesDlg::Penalties{-1, 2, 3, 7, 5}));
    EXPECT_FALSE(ProfileText("Settings", "PenaltiesDialog").empty());
}

// Each penalty field takes the whole text as one whole number or keeps the
// dialog open, whatever field it is in.
TEST_F(ScoreSystemDialogsTest, APenaltyFieldTakesOnlyAWholeNumber) {
    // Surrounding spaces, tabs and line breaks and a single sign are accepted. Two signs, trailing
    // letters, empty or blank text, a decimal comma and exponent notation are refused. INT32_MAX
    // is accepted; one above it, and one below INT32_MIN, are refused.
    const struct {
        const char* typed;
        std::optional<std::int32_t> dsq;
    } cases[] = {
        {"7", 7},           {" 7 ", 7},
        {"+6", 6},          {"-0", 0},
        {"\n5", 5},         {"\t-2\r\n", -2},
        {"+-1", {}},        {"-+1", {}},
        {"5x", {}},         {"", {}},
        {" ", {}},          {"1,0", {}},
        {"1e2", {}},        {"2147483647", INT32_MAX},
        {"2147483648", {}}, {"-2147483649", {}},
    };
    // Each case builds a fresh dialog and clears the recorded boxes, so the box count and the
    // values belong to that case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.typed) + '"');
        boxes_.Clear();
        CPenaltiesDlg dialog(nullptr, {1, 2, 3, 4, 5});
        const int answer = RunModal(dialog, [&] {
            dialog.GetEdit(4)->SetValue(wxString::FromUTF8(c.typed));
            // This confirms the control kept the text exactly as set, so any refusal comes from
            // the dialog's parsing.
            EXPECT_EQ(Text(dialog.GetEdit(4)), c.typed) << "the field holds the text as typed";
            // A refused OK leaves the dialog open, so Cancel ends it and ShowModal returns
            // wxID_CANCEL.
            if (!PressOk(&dialog))
                Press(&dialog, wxID_CANCEL);
        });
        // When accepted, only the fourth value changes, for example " 7 " turns {1,2,3,4,5} into
        // {1,2,3,7,5}. When refused, one box is shown and every value stays as it was.
        if (c.dsq) {
            EXPECT_EQ(answer, wxID_OK);
            EXPECT_TRUE(boxes_.Shown().empty());
            EXPECT_EQ(dialog.GetPenalties(), (CPenaltiesDlg::Penalties{1, 2, 3, *c.dsq, 5}));
        } else {
            EXPECT_EQ(answer, wxID_CANCEL);
            ASSERT_EQ(boxes_.Shown().size(), 1u);
            EXPECT_EQ(boxes_.Shown()[0].text, "Bitte geben Sie eine ganze Zahl ein.");
            EXPECT_EQ(dialog.GetPenalties(), (CPenaltiesDlg::Penalties{1, 2, 3, 4, 5}));
        }
    }
}

// --- system choice ---

TEST_F(ScoreSystemDialogsTest, DoubleClickChoosesTheSystem) {
    CSelectScoreSystemDlg dialog(nullptr);
    EXPECT_EQ(ListItems(dialog.GetList()),
              (std::vector<std::string>{"Flottensystem", "HMS System", "MSS System"}));
    // Before any choice the type is 1, the fleet system listed first.
    EXPECT_EQ(dialog.GetType(), 1);
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           // Selecting a row fills the description edit with that system's text,
                           // which begins with its name.
                           SelectInList(dialog.GetList(), 1);
                           EXPECT_EQ(Text(dialog.GetDescriptionEdit()).substr(0, 10), "HMS System");
                           riz::test::ExpectShownAndSave(dialog, "select_score_system_dlg.png");
                           // A double click ends the dialog with OK, without any OK press. List
                           // row 1 gives type 3, the same type the HMS tests below pass to Start.
                           SendCommand(dialog.GetList(), wxEVT_LISTBOX_DCLICK, 1);
                       }),
              wxID_OK);
    EXPECT_EQ(dialog.GetType(), 3);
}

// --- fleet system ---

TEST_F(ScoreSystemDialogsTest, FleetStartRefusesDisallowedCountsAndFormsTheFirstRace) {
    // Start gets its own settings object, so the last check can see the discard table that Start
    // stored there.
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    AddSailors(regatta, 47);
    // The dialog opens inside Start, which blocks until it closes, so its driver must be queued
    // before Start is called.
    WhenOpen<CFleetSystemDlg>([&](CFleetSystemDlg& opened) {
        auto* dialog = &opened;
        // For 47 sailors the dialog proposes three groups, 15 + 16 + 16 = 47.
        EXPECT_EQ(Text(dialog->GetGroupsEdit()), "3");
        EXPECT_EQ(ListItems(dialog->GetSizesList()),
                  (std::vector<std::string>{"A - 15", "B - 16", "C - 16"}));
        EXPECT_EQ(dialog->GetSeedingList()->GetCount(), 3u);
        EXPECT_EQ(dialog->GetPromotionList()->GetCount(), 3u);
        riz::test::ExpectShownAndSave(*dialog, "fleet_system_dlg.png");
        // Counts not allowed are ignored while typing and refused on OK.
        for (const char* typed : {"30", "0", "", "27"}) {
            dialog->GetGroupsEdit()->SetValue(typed);
            EXPECT_EQ(dialog->GetSizesList()->GetCount(), 3u) << typed;
            EXPECT_FALSE(PressOk(dialog)) << typed;
        }
        EXPECT_EQ(boxes_.Shown().size(), 4u);
        // Two groups split 47 into 23 + 24. In the promotion list the first group has nothing
        // above it and the last nothing below, hence "0 / 5" and "5 / 0".
        dialog->GetGroupsEdit()->SetValue("2");
        EXPECT_EQ(ListItems(dialog->GetSizesList()),
                  (std::vector<std::string>{"A - 23", "B - 24"}));
        EXPECT_EQ(ListItems(dialog->GetPromotionList()),
                  (std::vector<std::string>{"A - 0 / 5 ", "B - 5 / 0 "}));
        // SetValue on a radio button sends no event, so these choices only count if the dialog
        // reads the buttons on OK; the values checked after Start show that it does.
        riz::FindControl<wxRadioButton>(dialog, "IDC_POINTS_LINEAR")->SetValue(true);
        riz::FindControl<wxRadioButton>(dialog, "IDC_PROVISIONAL_ALL")->SetValue(true);
        EXPECT_TRUE(PressOk(dialog));
    });
    // Type 1 is the fleet system. After OK the regatta holds one turn whose two groups have the
    // sizes shown in the dialog.
    ASSERT_TRUE(regatta.Start(1, dialogs_, settings));
    auto& fleet = dynamic_cast<CFleetSystem&>(regatta.GetScoreSystem());
    EXPECT_EQ(fleet.m_nGroups, 2);
    EXPECT_EQ(fleet.m_nPointScheme, 1);
    EXPECT_EQ(fleet.m_nProvisionalDiscard, 1);
    ASSERT_EQ(regatta.m_turns.GetCount(), 1);
    EXPECT_EQ(regatta.GetGroup(0, 0)->GetCount(), 23);
    EXPECT_EQ(regatta.GetGroup(0, 1)->GetCount(), 24);
    EXPECT_EQ(settings.discardTables[ScoreSystemFleet], fleet.m_discards.ToProfileText());
}

TEST_F(ScoreSystemDialogsTest, FleetManualEditorsCheckAndCoupleAndCancelKeepsTheOldSystem) {
    CRegatta regatta;
    AddSailors(regatta, 30);
    WhenOpen<CFleetSystemDlg>([&](CFleetSystemDlg& opened) {
        auto* dialog = &opened;
        // With 30 sailors in three groups, each group starts with 10.
        dialog->GetGroupsEdit()->SetValue("3");
        // Group sizes: 10, 10, 10 -> 12, 10, 10 is refused, 12, 8, 10 accepted.
        WithNested<CGroupDlg>([&] { Press(dialog, "IDC_MANUAL_SIZES"); },
                              [&](CGroupDlg& sizes) {
                                  // Raising A to 12 makes the sum 32 for 30 sailors, so OK is
                                  // refused with the "Summe der Starter" message. Setting B to 8
                                  // brings the sum back to 30, and OK is accepted.
                                  sizes.GetStartersEdit()->SetValue("12");
                                  riz::test::ExpectShownAndSave(sizes, "group_dlg.png");
                                  EXPECT_FALSE(PressOk(&sizes));
                                  EXPECT_NE(boxes_.Shown().back().text.find("Summe der Starter"),
                                            std::string::npos);
                                  SelectInList(sizes.GetGroupList(), 1);
                                  EXPECT_EQ(Text(sizes.GetStartersEdit()), "10");
                                  // A negative count is ignored while typing, so B's row keeps 10.
                                  sizes.GetStartersEdit()->SetValue("-2");
                                  EXPECT_EQ(ListItems(sizes.GetGroupList())[1], "B - 10");
                                  sizes.GetStartersEdit()->SetValue("8");
                                  EXPECT_TRUE(PressOk(&sizes));
                              });
        EXPECT_EQ(ListItems(dialog->GetSizesList()),
                  (std::vector<std::string>{"A - 12", "B - 8", "C - 10"}));
        EXPECT_EQ(ListItems(dialog->GetSeedingList())[0], "A = 6 + 3 + 3");
        // Seeding table: a changed cell that breaks the sums is refused.
        WithNested<CItalianDlg>([&] { Press(dialog, "IDC_MANUAL_SEEDING"); },
                                [&](CItalianDlg& table) {
                                    riz::test::ExpectShownAndSave(table, "italian_dlg.png");
                                    // Changing one cell updates the row at once, but the sums no
                                    // longer match and OK is refused. Cancel then leaves the outer
                                    // dialog's seeding row at "A = 6 + 3 + 3".
                                    table.GetCountEdit()->SetValue("5");
                                    EXPECT_EQ(ListItems(table.GetGroupList())[0], "A = 5 + 3 + 3");
                                    EXPECT_FALSE(PressOk(&table));
                                    Press(&table, wxID_CANCEL);
                                });
        EXPECT_EQ(ListItems(dialog->GetSeedingList())[0], "A = 6 + 3 + 3");
        // Promotion counts: A's relegated count is B's promoted count.
        WithNested<CFlottenDlg>(
            [&] { Press(dialog, "IDC_MANUAL_PROMOTION"); },
            [&](CFlottenDlg& counts) {
                // The first group has no up field and the last no down field. Setting A's down
                // count to 2 also becomes B's up count, and C's up count of 3 becomes B's down
                // count, giving "B - 2/3".
                EXPECT_FALSE(counts.GetUpEdit()->IsEnabled());
                counts.GetDownEdit()->SetValue("2");
                SelectInList(counts.GetGroupList(), 2);
                EXPECT_FALSE(counts.GetDownEdit()->IsEnabled());
                counts.GetUpEdit()->SetValue("3");
                EXPECT_EQ(ListItems(counts.GetGroupList()),
                          (std::vector<std::string>{"A - 0/2", "B - 2/3", "C - 3/0"}));
                riz::test::ExpectShownAndSave(counts, "flotten_dlg.png");
                EXPECT_TRUE(PressOk(&counts));
            });
        EXPECT_EQ(ListItems(dialog->GetPromotionList()),
                  (std::vector<std::string>{"A - 0 / 2 ", "B - 2 / 3 ", "C - 3 / 0 "}));
        // Cancelling the outer dialog makes Start fail and keeps the old score system: the same
        // object, with no groups and no turns.
        Press(dialog, wxID_CANCEL);
    });
    CScoreSystem* before = &regatta.GetScoreSystem();
    EXPECT_FALSE(regatta.Start(1, dialogs_, settings_));
    EXPECT_EQ(&regatta.GetScoreSystem(), before);
    EXPECT_EQ(regatta.GetScoreSystem().m_nGroups, 0);
    EXPECT_EQ(regatta.m_turns.GetCount(), 0);
}

TEST_F(ScoreSystemDialogsTest, FleetPenaltiesAndDiscardsFromThePropertiesDialog) {
    CRegatta regatta;
    AddSailors(regatta, 20);
    CFleetSystem fleet;
    fleet.m_discards = {{5, 1, 1}};
    // The properties dialog edits `fleet` and `regatta` directly, starting from a single discard
    // row.
    CFleetSystemDlg dialog(nullptr, fleet, regatta, riz::test::kDefaultFillA);
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           WithNested<CPenaltiesDlg>([&] { Press(&dialog, "IDC_PENALTIES"); },
                                                     [&](CPenaltiesDlg& penalties) {
                                                         penalties.GetEdit(1)->SetValue("4");
                                                         EXPECT_TRUE(PressOk(&penalties));
                                                     });
                           // Written at once, before the dialog's OK.
                           EXPECT_EQ(regatta.m_nPenalties[0], 4);
                           WithNested<CDiscardsDlg>([&] { Press(&dialog, "IDC_DISCARD_TABLE"); },
                                                    [&](CDiscardsDlg& discards) {
                                                        Press(&discards, "IDC_NEW");
                                                        EXPECT_TRUE(PressOk(&discards));
                                                    });
                           // The discard table is written back only when the outer dialog takes
                           // OK. Until then the system keeps its one row; after OK it has two,
                           // with the new row at 99 races.
                           EXPECT_EQ(fleet.m_discards.size(), 1u);
                           EXPECT_TRUE(PressOk(&dialog));
                       }),
              wxID_OK);
    EXPECT_EQ(fleet.m_discards, (CDiscardsArray{{5, 1, 1}, {99, 0, 0}}));
}

TEST_F(ScoreSystemDialogsTest, FleetRunningGroupsCancelRestoresTheGroups) {
    CRegatta regatta;
    AddSailors(regatta, 40);
    CFleetSystem fleet;
    // Two groups split 40 sailors 20 + 20, and promotion {0, 3} is set by hand so that restoring
    // it can be seen.
    ApplyFleetGroupCount(fleet, 2, 40, riz::test::kDefaultFillA, 0, 1);
    fleet.m_promoted = {0, 3};
    CFleetSystemGroupsDlg dialog(nullptr, fleet, regatta, riz::test::kDefaultFillA);
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           dialog.GetGroupsEdit()->SetValue("3");
                           // Typing a count changes the system while the dialog is open, so Cancel
                           // must put back the count, the sizes and the promotion, all three
                           // checked below.
                           EXPECT_EQ(fleet.m_nGroups, 3);
                           riz::test::ExpectShownAndSave(dialog, "fleet_system_groups_dlg.png");
                           Press(&dialog, wxID_CANCEL);
                       }),
              wxID_CANCEL);
    EXPECT_EQ(fleet.m_nGroups, 2);
    EXPECT_EQ(fleet.m_groupSizes, (std::vector<std::uint32_t>{20, 20}));
    EXPECT_EQ(fleet.m_promoted, (std::vector<std::uint32_t>{0, 3}));
}

// "Gruppenaufteilung ändern...": each system's dialog opens on the groups the
// regatta sails in now (not the default count for its sailors, 2 for 30), with
// manually set sizes kept, so that OK without a change changes nothing.
TEST_F(ScoreSystemDialogsTest, RunningGroupsDialogsOpenWithTheCurrentGroups) {
    CRegatta regatta;
    AddSailors(regatta, 30);
    // These sizes are not the even split, so a dialog that recomputed the groups would show a
    // different list.
    const std::vector<std::uint32_t> manualSizes{8, 12, 10};
    const std::vector<std::string> manualItems{"A - 8", "B - 12", "C - 10"};

    CFleetSystem fleet;
    ApplyFleetGroupCount(fleet, 3, 30, riz::test::kDefaultFillA, 0, 1);
    fleet.m_groupSizes = manualSizes;
    WhenOpen<CFleetSystemGroupsDlg>([&](CFleetSystemGroupsDlg& dialog) {
        EXPECT_EQ(Text(dialog.GetGroupsEdit()), "3");
        EXPECT_EQ(ListItems(dialog.GetSizesList()), manualItems);
        EXPECT_TRUE(PressOk(&dialog));
    });
    // EditRunningGroups opens the system's groups dialog and returns true after OK. The sizes come
    // back exactly as set by hand.
    EXPECT_TRUE(dialogs_.EditRunningGroups(fleet, regatta));
    EXPECT_EQ(fleet.m_nGroups, 3);
    EXPECT_EQ(fleet.m_groupSizes, manualSizes);

    CMMSSystem mms;
    mms.SetGroups(3, 30, riz::test::kDefaultFillA);
    mms.m_groupSizes = manualSizes;
    WhenOpen<CMMSSystemGroupsDlg>([&](CMMSSystemGroupsDlg& dialog) {
        EXPECT_EQ(Text(dialog.GetGroupsEdit()), "3");
        EXPECT_EQ(ListItems(dialog.GetSizesList()), manualItems);
        EXPECT_TRUE(PressOk(&dialog));
    });
    EXPECT_TRUE(dialogs_.EditRunningGroups(mms, regatta));
    EXPECT_EQ(mms.m_nGroups, 3);
    EXPECT_EQ(mms.m_groupSizes, manualSizes);

    CHMSSystem hms;
    hms.SetGroups(3, 30);
    // The HMS distributions are taken from SetGroups, so the dialog must show the same second-race
    // text and keep the later-race sizes after OK.
    const auto secondRace = hms.m_secondRaceSizes;
    const auto laterRaces = hms.m_laterRaceSizes;
    WhenOpen<CHMSSystemGroupsDlg>([&](CHMSSystemGroupsDlg& dialog) {
        wxChoice* choice = dialog.GetGroupChoice();
        EXPECT_EQ(choice->GetStringSelection(), "3");
        EXPECT_EQ(Text(dialog.GetSecondRaceEdit()), CHMSSystem::FormatDistribution(secondRace));
        EXPECT_TRUE(PressOk(&dialog));
    });
    EXPECT_TRUE(dialogs_.EditRunningGroups(hms, regatta));
    EXPECT_EQ(hms.m_nGroups, 3);
    EXPECT_EQ(hms.m_laterRaceSizes, laterRaces);
}

// --- HMS and MMS ---

TEST_F(ScoreSystemDialogsTest, HmsStartOffersCountsBySailorsAndShowsDistributions) {
    CRegatta regatta;
    AddSailors(regatta, 30);
    WhenOpen<CHMSSystemDlg>([&](CHMSSystemDlg& opened) {
        auto* dialog = &opened;
        wxChoice* choice = dialog->GetGroupChoice();
        // For 30 sailors the choice offers three counts and preselects "2". Each shown race text
        // lists its groups with their sizes.
        ASSERT_EQ(choice->GetCount(), 3u);
        EXPECT_EQ(choice->GetString(choice->GetSelection()), "2");
        EXPECT_EQ(Text(dialog->GetSecondRaceEdit()), "A: 12 B: 18 ");
        EXPECT_EQ(Text(dialog->GetLaterRacesEdit()), "A: 13 B: 17 ");
        // Choosing entry 2 means four groups, with new distributions for the second and later
        // races.
        choice->SetSelection(2);
        SendCommand(choice, wxEVT_CHOICE, 2);
        EXPECT_EQ(Text(dialog->GetSecondRaceEdit()), "A: 8 B: 8 C: 4 D: 10 ");
        EXPECT_EQ(Text(dialog->GetLaterRacesEdit()), "A: 7 B: 7 C: 6 D: 10 ");
        riz::test::ExpectShownAndSave(*dialog, "hms_system_dlg.png");
        EXPECT_TRUE(PressOk(dialog));
    });
    // Type 3 starts HMS. The first turn gets four groups, the fourth with 8 sailors.
    ASSERT_TRUE(regatta.Start(3, dialogs_, settings_));
    EXPECT_EQ(regatta.GetScoreSystem().m_nGroups, 4);
    ASSERT_EQ(regatta.m_turns.GetCount(), 1);
    EXPECT_EQ(regatta.GetTurn(0)->m_groups.size(), 4u);
    EXPECT_EQ(regatta.GetGroup(0, 3)->GetCount(), 8);
}

TEST_F(ScoreSystemDialogsTest, HmsWithTooManySailorsShowsTheMessageAndRefusesOk) {
    CRegatta regatta;
    AddSailors(regatta, 81);
    WhenOpen<CHMSSystemDlg>([&](CHMSSystemDlg& opened) {
        auto* dialog = &opened;
        // With 81 sailors the choice offers no count at all, so OK is refused and only Cancel ends
        // the dialog.
        EXPECT_TRUE(dialog->GetGroupChoice()->IsEmpty());
        EXPECT_FALSE(PressOk(dialog));
        Press(dialog, wxID_CANCEL);
    });
    EXPECT_FALSE(regatta.Start(3, dialogs_, settings_));
    // Two boxes are recorded in all; the first is the "too many sailors" message with the Stop
    // icon.
    ASSERT_EQ(boxes_.Shown().size(), 2u);
    EXPECT_EQ(boxes_.Shown()[0].text, "Zu viele Teilnehmer!\nBitte wählen sie ein anderes System!");
    EXPECT_EQ(boxes_.Shown()[0].icon, riz::MsgIcon::Stop);
}

TEST_F(ScoreSystemDialogsTest, HmsRunningGroupsCancelRestoresTheGroups) {
    CRegatta regatta;
    AddSailors(regatta, 30);
    CHMSSystem hms;
    hms.SetGroups(3, 30);
    CHMSSystemGroupsDlg dialog(nullptr, hms, regatta);
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           // Choosing a count changes `hms` at once. Cancel must restore the three
                           // groups, which are compared with a system freshly given the same
                           // SetGroups call.
                           SelectChoice(dialog.GetGroupChoice(), "2");
                           EXPECT_EQ(hms.m_nGroups, 2);
                           riz::test::ExpectShownAndSave(dialog, "hms_system_groups_dlg.png");
                           Press(&dialog, wxID_CANCEL);
                       }),
              wxID_CANCEL);
    CHMSSystem expected;
    expected.SetGroups(3, 30);
    EXPECT_EQ(hms.m_nGroups, 3);
    EXPECT_EQ(hms.m_secondRaceSizes, expected.m_secondRaceSizes);
}

TEST_F(ScoreSystemDialogsTest, MmsStartWithATypedGroupCount) {
    CRegatta regatta;
    AddSailors(regatta, 40);
    WhenOpen<CMMSSystemDlg>([&](CMMSSystemDlg& opened) {
        auto* dialog = &opened;
        // For 40 sailors the MMS dialog proposes two groups of 20. Typing 3 gives 13 + 13 + 14.
        EXPECT_EQ(ListItems(dialog->GetSizesList()),
                  (std::vector<std::string>{"A - 20", "B - 20"}));
        dialog->GetGroupsEdit()->SetValue("3");
        EXPECT_EQ(ListItems(dialog->GetSizesList()),
                  (std::vector<std::string>{"A - 13", "B - 13", "C - 14"}));
        // A negative count is ignored while typing, so the three-group list stays, and OK refuses
        // it.
        dialog->GetGroupsEdit()->SetValue("-3");
        EXPECT_EQ(dialog->GetSizesList()->GetCount(), 3u);
        EXPECT_FALSE(PressOk(dialog));
        dialog->GetGroupsEdit()->SetValue("3");
        riz::test::ExpectShownAndSave(*dialog, "mms_system_dlg.png");
        EXPECT_TRUE(PressOk(dialog));
    });
    // Type 2 starts MMS; the third group of the first turn gets the 14th sailor.
    ASSERT_TRUE(regatta.Start(2, dialogs_, settings_));
    EXPECT_EQ(regatta.GetScoreSystem().m_nGroups, 3);
    ASSERT_EQ(regatta.m_turns.GetCount(), 1);
    EXPECT_EQ(regatta.GetGroup(0, 2)->GetCount(), 14);
}

TEST_F(ScoreSystemDialogsTest, GroupSizesFollowTheFillAOfTheSettings) {
    CRegatta regatta;
    AddSailors(regatta, 40);
    // One generic lambda drives both the fleet and the MMS groups dialog, since both have the same
    // edit.
    const auto typeThreeGroups = [](auto& dialog) {
        dialog.GetGroupsEdit()->SetValue("3");
        EXPECT_TRUE(PressOk(&dialog));
    };
    const struct {
        bool fillA;
        std::vector<std::uint32_t> sizes;
    } cases[] = {{true, {14, 13, 13}}, {false, {13, 13, 14}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fillA);
        // dialogs_ holds settings_, so changing fillA here affects the next EditRunningGroups
        // call.
        settings_.fillA = c.fillA;
        CFleetSystem fleet;
        WhenOpen<CFleetSystemGroupsDlg>(typeThreeGroups);
        EXPECT_TRUE(dialogs_.EditRunningGroups(fleet, regatta));
        EXPECT_EQ(fleet.m_groupSizes, c.sizes);
        CMMSSystem mms;
        WhenOpen<CMMSSystemGroupsDlg>(typeThreeGroups);
        EXPECT_TRUE(dialogs_.EditRunningGroups(mms, regatta));
        EXPECT_EQ(mms.m_groupSizes, c.sizes);
    }
}

TEST_F(ScoreSystemDialogsTest, MmsRunningGroupsCancelRestoresTheGroups) {
    CRegatta regatta;
    AddSailors(regatta, 40);
    CMMSSystem mms;
    // Four groups of 10. Typing 3 changes `mms` while the dialog is open, and Cancel must bring
    // back all four groups of 10.
    mms.SetGroups(4, 40, riz::test::kDefaultFillA);
    CMMSSystemGroupsDlg dialog(nullptr, mms, regatta, riz::test::kDefaultFillA);
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           dialog.GetGroupsEdit()->SetValue("3");
                           EXPECT_EQ(mms.m_nGroups, 3);
                           riz::test::ExpectShownAndSave(dialog, "mms_system_groups_dlg.png");
                           Press(&dialog, wxID_CANCEL);
                       }),
              wxID_CANCEL);
    EXPECT_EQ(mms.m_nGroups, 4);
    EXPECT_EQ(mms.m_groupSizes, (std::vector<std::uint32_t>{10, 10, 10, 10}));
}

} // namespace
