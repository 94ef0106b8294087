// The regatta commands and dialogs in the running program (Xvfb): values set
// through the controls, OK and Cancel pressed through button events while
// the dialog runs modally, then the regatta, the settings and the profile
// checked; a regatta started with each scoring system; screenshots of each
// dialog in <build>/screenshots for people to look at.
#include "regatta/dialogs/ui/ftp_settings_dlg.h"
#include "regatta/dialogs/ui/options_dlg.h"
#include "regatta/dialogs/ui/regatta_dlg.h"

#include "layout/ui/wx_font.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/ui/report_ctrl.h"
#include "platform/window_placement.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/app/regatta_view.h"
#include "regatta/data/score_system.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/data/ui/discards_dlg.h"
#include "regatta/data/ui/fleet_dlgs.h"
#include "regatta/data/ui/hms_mms_dlgs.h"
#include "regatta/data/ui/penalties_dlg.h"
#include "regatta/data/ui/select_score_system_dlg.h"
#include "regatta/database/ui/sailor_database_dlg.h"
#include "regatta/dialogs/ui/sailor_dlg.h"
#include "regatta/print/ui/layout_dlg.h"
#include "regatta/print/ui/select_file_dlg.h"
#include "tests/regatta/app/running_program_test.h"
#include "tests/regatta/document/regatta_fixture.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/native_dialog_watch.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

namespace {

using riz::test::Pump;

// The watchers of WhenShown; freed between tests, never while one runs.
std::vector<std::unique_ptr<wxTimer>>& Watchers() {
    // A function-local static, so each timer outlives the WhenShown call that made it and the raw
    // pointer its handler captured stays valid. Stopped timers stay owned here until TearDown
    // clears the list.
    static std::vector<std::unique_ptr<wxTimer>> watchers;
    return watchers;
}

// Runs `script` on the shown modal dialog of class T (other than `skip`)
// once one is there: a timer looks for it, so that the modal loop runs in
// between.
template <class T> void WhenShown(std::function<void(T&)> script, const wxWindow* skip = nullptr) {
    // Only the raw pointer is kept for the handler. A nested WhenShown may grow the vector and
    // move the unique_ptr, but the wxTimer it owns does not move.
    auto& timer = Watchers().emplace_back(std::make_unique<wxTimer>());
    wxTimer* watcher = timer.get();
    // `tries` is mutable state of this one binding and counts ticks without a match. `script` and
    // `skip` are copied into it.
    watcher->Bind(wxEVT_TIMER, [watcher, script, skip, tries = 0](wxTimerEvent&) mutable {
        // Every tick scans all top-level windows. The script runs only on a T that has entered its
        // modal loop, so an EndModal from the script ends that ShowModal. `skip` keeps a matching
        // outer dialog out, such as the score-system choice when T is plain wxDialog.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<T*>(window);
                dialog && dialog != skip && dialog->IsModal()) {
                // Stopped before the script runs. A script that opens its own modal dialog pumps
                // events, and a still-running timer would then find the same dialog and run the
                // script a second time.
                watcher->Stop();
                script(*dialog);
                return;
            }
        // With 10 ms ticks, 3000 tries gives up after about 30 seconds. The watcher then stops and
        // records a failure instead of polling for ever.
        if (++tries > 3000) {
            watcher->Stop();
            ADD_FAILURE() << "dialog not shown";
        }
    });
    // A repeating 10 ms timer, not one-shot. It keeps looking until the handler stops it.
    watcher->Start(10);
}

// Presses a button of the dialog as a user click does.
void Click(wxWindow& dialog, int id) {
    // The button is looked up among the dialog's children by its id. The ASSERT only returns from
    // Click, so the calling script goes on after a failure.
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    // The event names the button as its object and goes to the button's own handler first. As a
    // command event it then propagates up to the dialog, the path a real click takes.
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// OK; a dialog that refuses it is cancelled so the test cannot hang.
void ClickOk(wxDialog& dialog) {
    // Both ClickOk and its refusal check rely on a modal dialog, because the script only ever runs
    // on one.
    Click(dialog, wxID_OK);
    // A dialog whose validation refused OK is still modal here. EndModal(wxID_CANCEL) lets
    // ShowModal return, so the test fails rather than hangs.
    if (dialog.IsModal()) {
        ADD_FAILURE() << "OK refused by " << dialog.GetTitle();
        dialog.EndModal(wxID_CANCEL);
    }
}

// Looks the control up by its XRC name and converts the UTF-8 text, so umlauts such as those in
// "Frühjahrspokal" arrive intact.
void SetField(wxWindow& dialog, const char* name, const std::string& text) {
    riz::FindControl<wxTextCtrl>(&dialog, name)->SetValue(wxString::FromUTF8(text));
}

// Runs in the running program, so commands and dialogs go through the real application object and
// its settings.
class RegattaDialogsTest : public riz::test::RunningProgramTest {
protected:
    // Auto-save and auto-update are off by default, so a dialog's OK changes only memory. Tests
    // that need auto-save turn it on themselves.
    void SetUp() override {
        wxGetApp().GetSettings().SetAutoSave(false);
        wxGetApp().GetSettings().SetAutoUpdate(false);
    }
    void TearDown() override {
        // The base TearDown runs first and the watchers are cleared only afterwards: between
        // tests, never while one runs.
        RunningProgramTest::TearDown();
        Watchers().clear();
    }

    // A document on a regatta file written from `regatta`.
    CRegattaDoc* OpenRegatta(CRegatta& regatta, std::vector<RegattaViewState> states = {}) {
        // A fresh temporary folder on each call, so documents opened by different tests never
        // share a file.
        const std::string path = riz::test::MakeTempFolder() + "/Pokal.rgt";
        std::string error;
        // The view states are written with the file and restored on open. For example, the race a
        // view shows.
        EXPECT_TRUE(RegattaFile::Write(path, regatta, states, error)) << error;
        // wxDOC_SILENT opens the path without any file dialog. The cast yields null when no
        // regatta document was created, and Pump lets the new views come up before the caller
        // looks at them.
        auto* doc = dynamic_cast<CRegattaDoc*>(
            wxGetApp().GetDocManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
        Pump();
        return doc;
    }

    // Records message boxes instead of showing them, so tests can check their text and icon and
    // nothing waits for a user.
    riz::test::MessageBoxRecorder boxes;
};

// The dialog edits `regatta` only when OK is pressed. Its placement is checked after the dialog is
// gone.
TEST_F(RegattaDialogsTest, NewRegattaDialogTakesTheTextsOnOkAndStoresItsPlacement) {
    CRegatta regatta;
    regatta.m_strTitle = "Alt";
    {
        // The inner block ends the dialog's life before ReadWindowPlacement looks for its stored
        // placement.
        CNewRegattaDlg dialog(nullptr, regatta);
        // Armed before ShowModal, because ShowModal blocks. The timer fires inside the dialog's
        // modal loop.
        WhenShown<CNewRegattaDlg>([](CNewRegattaDlg& shown) {
            EXPECT_EQ(riz::FindControl<wxTextCtrl>(&shown, "IDC_TITLE")->GetValue(), "Alt");
            SetField(shown, "IDC_TITLE", "Frühjahrspokal");
            SetField(shown, "IDC_ORGANIZER", "SV Blauer See");
            SetField(shown, "IDC_CLASS", "IOM");
            SetField(shown, "IDC_START_PLACE", "Steg 2");
            SetField(shown, "IDC_OBSERVER4", "Vier");
            SetField(shown, "IDC_JURY3", "Drei");
            ClickOk(shown);
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_EQ(regatta.m_strTitle, "Frühjahrspokal");
        EXPECT_EQ(regatta.m_strOrganizer, "SV Blauer See");
        EXPECT_EQ(regatta.m_strClass, "IOM");
        EXPECT_EQ(regatta.m_strStartPlace, "Steg 2");
        // The control names count from 1 and the arrays from 0: OBSERVER4 fills index 3 and JURY3
        // fills index 2.
        EXPECT_EQ(regatta.m_strObserver[3], "Vier");
        EXPECT_EQ(regatta.m_strJury[2], "Drei");
    }
    riz::WindowPlacement placement;
    EXPECT_TRUE(riz::ReadWindowPlacement("NewRegattaDialog", placement));
}

TEST_F(RegattaDialogsTest, NewRegattaDialogCancelsByEscapeAndCloseBox) {
    CRegatta regatta;
    // Both ways of cancelling: Escape sent as a char hook, which the dialog turns into cancel, and
    // the close box. Either way the typed title is dropped.
    for (bool escape : {true, false}) {
        CNewRegattaDlg dialog(nullptr, regatta);
        WhenShown<CNewRegattaDlg>([escape](CNewRegattaDlg& shown) {
            SetField(shown, "IDC_TITLE", "Verworfen");
            if (escape) {
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                shown.ProcessWindowEvent(key);
            } else {
                shown.Close();
            }
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
        // The title is still empty: nothing was taken from the controls without OK.
        EXPECT_TRUE(regatta.m_strTitle.empty());
    }
}

TEST_F(RegattaDialogsTest, CancelledNewRegattaLeavesNoDocument) {
    wxDocManager* manager = wxGetApp().GetDocManager();
    // wxDOC_NEW shows the new-regatta dialog first. Closing it makes CreateDocument return null
    // and leaves no document and no regatta window.
    WhenShown<CNewRegattaDlg>([](CNewRegattaDlg& shown) { shown.Close(); });
    EXPECT_EQ(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    Pump();
    EXPECT_TRUE(manager->GetDocumentsVector().empty());
    EXPECT_TRUE(Frame().GetRegattaWindows().empty());

    // OK keeps it, modified, without a save (AutoSave is off).
    WhenShown<CNewRegattaDlg>([](CNewRegattaDlg& shown) {
        SetField(shown, "IDC_TITLE", "Neu");
        ClickOk(shown);
    });
    auto* doc = dynamic_cast<CRegattaDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    Pump();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_regatta.m_strTitle, "Neu");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Frame().GetRegattaWindows().size(), 1u);
}

// A small regatta that has already been built. OK on the discards dialog without edits leaves the
// dialog reporting no change to the regatta.
TEST_F(RegattaDialogsTest, RegattaDialogOkTakesTextsAndDiscards) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    CRegattaDlg dialog(nullptr, regatta, wxGetApp().GetLayouts());
    WhenShown<CRegattaDlg>([](CRegattaDlg& shown) {
        // Accepts any description except the one a regatta not yet started shows ("Details noch
        // nicht ..."), as checked in the cancel test below.
        EXPECT_TRUE(shown.GetDescriptionEdit()->GetValue().StartsWith("Flottensystem") ||
                    !shown.GetDescriptionEdit()->GetValue().StartsWith("Details"));
        SetField(shown, "IDC_TITLE", "Herbstpokal");
        // Armed before the click that opens the discards dialog modally. Click returns only once
        // that dialog has ended.
        WhenShown<CDiscardsDlg>([](CDiscardsDlg& discards) { ClickOk(discards); });
        Click(shown, XRCID("IDC_DISCARDS"));
        ClickOk(shown);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(regatta.m_strTitle, "Herbstpokal");
    EXPECT_FALSE(dialog.HasChangedRegatta());
}

// Penalties confirmed in their own dialog stay in the regatta even when the regatta dialog is
// cancelled. The title and the discards are restored.
TEST_F(RegattaDialogsTest, RegattaDialogCancelKeepsOnlyConfirmedPenalties) {
    CRegatta regatta;
    regatta.m_strTitle = "Alt";
    const CDiscardsArray discards = regatta.GetScoreSystem().m_discards;
    CRegattaDlg dialog(nullptr, regatta, wxGetApp().GetLayouts());
    WhenShown<CRegattaDlg>([](CRegattaDlg& shown) {
        EXPECT_EQ(shown.GetDescriptionEdit()->GetValue(),
                  "Details noch nicht\nfestgelegt, da die Rizazaz\nnoch nicht gestartet\nwurde");
        SetField(shown, "IDC_TITLE", "Neu");
        WhenShown<CPenaltiesDlg>([](CPenaltiesDlg& penalties) {
            // GetEdit counts from 1, the penalties array from 0: edit 1 lands in m_nPenalties[0]
            // and edit 5 in [4].
            penalties.GetEdit(1)->SetValue("99");
            penalties.GetEdit(5)->SetValue("7");
            ClickOk(penalties);
        });
        Click(shown, XRCID("IDC_PENALTIES"));
        EXPECT_TRUE(shown.HasChangedRegatta());
        Click(shown, wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(regatta.m_strTitle, "Alt");
    EXPECT_EQ(regatta.GetScoreSystem().m_discards, discards);
    EXPECT_EQ(regatta.m_nPenalties[0], 99);
    EXPECT_EQ(regatta.m_nPenalties[4], 7);
}

TEST_F(RegattaDialogsTest, OverviewPrintWithoutLayoutSaysSoAndStops) {
    // An empty layout name for the overview makes its print stop with one stop-icon message and
    // print nothing.
    riz::AppProfile().WriteProfileString("Layout", "Rizazaz", "");
    CRegatta regatta;
    CRegattaDlg dialog(nullptr, regatta, wxGetApp().GetLayouts());
    WhenShown<CRegattaDlg>([](CRegattaDlg& shown) {
        Click(shown, XRCID("IDC_PRINT"));
        Click(shown, wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Es ist kein Drucklayout eingestellt!");
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
}

TEST_F(RegattaDialogsTest, PropertiesCommandSavesTheFileWithAutoSave) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    CRegattaDoc* doc = OpenRegatta(regatta);
    ASSERT_NE(doc, nullptr);
    // Turned on only after opening, since the fixture's SetUp turned it off.
    wxGetApp().GetSettings().SetAutoSave(true);
    EXPECT_TRUE(IsEnabled(ID_REGATTA_PROPERTIES));
    EXPECT_TRUE(IsEnabled(ID_REGATTA_SAILORS));
    WhenShown<CRegattaDlg>([](CRegattaDlg& shown) {
        SetField(shown, "IDC_TITLE", "Gespeichert");
        ClickOk(shown);
    });
    RunCommand(ID_REGATTA_PROPERTIES);
    EXPECT_EQ(doc->m_regatta.m_strTitle, "Gespeichert");
    EXPECT_FALSE(doc->IsModified());
    // The file is read back and loaded, size-limited, to prove that the title reached the disk and
    // not only memory.
    RegattaFileContent saved = RegattaFile::Load(
        riz::ReadWholeFile(doc->GetFilename().utf8_string(), RegattaFile::kMaxFileBytes),
        wxGetApp().GetSettings());
    EXPECT_EQ(saved.regatta.m_strTitle, "Gespeichert");

    // Cancelled after penalties: marked, not saved.
    WhenShown<CRegattaDlg>([](CRegattaDlg& shown) {
        WhenShown<CPenaltiesDlg>([](CPenaltiesDlg& penalties) {
            penalties.GetEdit(2)->SetValue("42");
            ClickOk(penalties);
        });
        Click(shown, XRCID("IDC_PENALTIES"));
        Click(shown, wxID_CANCEL);
    });
    RunCommand(ID_REGATTA_PROPERTIES);
    EXPECT_EQ(doc->m_regatta.m_nPenalties[1], 42);
    EXPECT_TRUE(doc->IsModified());
}

// Closing the participants dialog leaves the document unmarked, while OK marks it modified.
TEST_F(RegattaDialogsTest, ParticipantsCommandMarksOnlyAfterAChange) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    CRegattaDoc* doc = OpenRegatta(regatta);
    ASSERT_NE(doc, nullptr);
    WhenShown<CSailorDlg>([](CSailorDlg& shown) { shown.Close(); });
    RunCommand(ID_REGATTA_SAILORS);
    EXPECT_FALSE(doc->IsModified());
    WhenShown<CSailorDlg>([](CSailorDlg& shown) { ClickOk(shown); });
    RunCommand(ID_REGATTA_SAILORS);
    EXPECT_TRUE(doc->IsModified());
}

// Before "LastDir" is known every file dialog starts in the program's
// Documents folder, never in the working folder, under its German title:
// "Öffnen", "Speichern unter", the standings' and the participants' export.
TEST_F(RegattaDialogsTest, FileDialogsStartInTheDocumentsFolderWithGermanTitles) {
    // For this scope, GetDocumentsFolder resolves to the folder this object provides.
    riz::test::ScopedDesktopFolders desktop;
    ASSERT_EQ(riz::GetDocumentsFolder(), desktop.documents);
    const std::string rizazazFolder = desktop.documents + "/Rizazaz";
    // With LastDir empty, every file dialog has to fall back to the program's Documents folder.
    wxGetApp().GetSettings().SetLastDir("");
    CRegatta regatta = riz::test::BuildSmallRegatta();
    ASSERT_NE(OpenRegatta(regatta), nullptr);
    const struct {
        const char* what;
        std::function<void()> open;
        const char* title;
    } cases[] = {
        {"open", [&] { RunCommand(wxID_OPEN); }, "Öffnen"},
        {"save as", [&] { RunCommand(wxID_SAVEAS); }, "Speichern unter"},
        {"export", [&] { RunCommand(ID_FILE_EXPORT); }, "Speichern unter"},
        {"participants' export",
         [&] {
             // The participants' export needs two steps: the command opens the participants
             // dialog, and its export button opens the file dialog.
             WhenShown<CSailorDlg>([](CSailorDlg& shown) {
                 Click(shown, XRCID("IDC_EXPORT"));
                 shown.Close();
             });
             RunCommand(ID_REGATTA_SAILORS);
         },
         "Speichern unter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case, so no case depends on an earlier one having created the
        // folder.
        std::filesystem::remove_all(rizazazFolder);
        EXPECT_EQ(riz::test::WatchFileDialogs(c.open),
                  (std::vector<riz::test::ShownFileDialog>{{c.title, rizazazFolder}}));
    }
}

// The view font's chooser shows a German sample, though the character
// locale is not German.
TEST_F(RegattaDialogsTest, ViewFontChooserShowsAGermanSample) {
    EXPECT_EQ(
        riz::test::WatchFontSamples([&] { RunCommand(ID_VIEW_FONT); }),
        (std::vector<std::string>{"Falsches Üben von Xylophonmusik quält jeden größeren Zwerg."}));
}

// On a fresh profile the view font's face (a Windows face) is not installed:
// the chooser opens on the family drawn in its place, so its select button
// works; a size changed alone keeps the stored face, another family replaces
// it, and the size is stored in tenths of a point as chosen.
TEST_F(RegattaDialogsTest, ViewFontChooserStartsOnTheStandInFamilyOfTheStoredFace) {
    // A null family keeps the chooser's family, and 0 points keeps the size. The stored face stays
    // "Arial" unless another family is picked, and sizes are stored in tenths: 10.5 pt becomes
    // 105, and the unchanged 11 pt stays 110.
    const struct {
        riz::test::FontChoice choice;
        const char* storedFace;
        int storedTenths;
    } cases[] = {
        {{nullptr, 10.5}, "Arial", 105},
        {{nullptr, 14}, "Arial", 140},
        {{"Liberation Serif", 0}, "Liberation Serif", 110},
        {{"DejaVu Serif", 9.5}, "DejaVu Serif", 95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice.family ? c.choice.family : "same family") + " at " +
                     std::to_string(c.choice.points) + " pt");
        // A fresh profile for each case, so every case starts from Arial at 110 tenths, as the
        // ASSERTs check.
        riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
        RizazazSettings& settings = wxGetApp().GetSettings();
        settings.Load();
        ASSERT_EQ(settings.GetViewFontName(), "Arial");
        ASSERT_EQ(settings.GetViewFontHeight(), 110);

        // Every case first sees the chooser open on "Liberation Sans" at 11 points, whatever it
        // then picks.
        EXPECT_EQ(riz::test::ChooseInFontDialogs([&] { RunCommand(ID_VIEW_FONT); }, c.choice),
                  (std::vector<riz::test::ShownFontChooser>{{"Liberation Sans", 11, true}}));
        EXPECT_EQ(settings.GetViewFontName(), c.storedFace);
        EXPECT_EQ(settings.GetViewFontHeight(), c.storedTenths);
        EXPECT_EQ(riz::AppProfile().GetProfileString("Rizazaz", "ViewFontName"), c.storedFace);
        EXPECT_EQ(riz::AppProfile().GetProfileInt("Rizazaz", "ViewFontHeight", 0), c.storedTenths);
    }
}

// On a fresh profile the views draw in the family that the chooser shows for
// the stored face, so taking the chooser's selection changes no view font.
TEST_F(RegattaDialogsTest, ViewsDrawInTheFamilyTheFontChooserShows) {
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    wxGetApp().GetSettings().Load();
    CRegatta regatta = riz::test::BuildSmallRegatta();
    CRegattaDoc* doc = OpenRegatta(regatta);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetRegattaViews().size(), 1u);
    const CRegattaView& view = *doc->GetRegattaViews()[0];
    // All three screen fonts of the view are checked, not only the normal one.
    const ScreenFont kinds[] = {ScreenFont::Normal, ScreenFont::Bold, ScreenFont::Large};
    std::vector<wxFont> before;
    for (ScreenFont kind : kinds)
        before.push_back(view.GetScreenFont(kind));

    // An empty choice takes the chooser's selection unchanged, which must leave every view font as
    // it was.
    const std::vector<riz::test::ShownFontChooser> shown =
        riz::test::ChooseInFontDialogs([&] { RunCommand(ID_VIEW_FONT); }, {});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].family, "Liberation Sans");
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(before[i].GetFaceName().utf8_string(), shown[0].family);
        EXPECT_EQ(InstalledFamily(before[i]).utf8_string(), shown[0].family);
        EXPECT_EQ(view.GetScreenFont(kinds[i]).GetFaceName(), before[i].GetFaceName());
        EXPECT_EQ(view.GetScreenFont(kinds[i]).GetFractionalPointSize(),
                  before[i].GetFractionalPointSize());
    }
}

TEST_F(RegattaDialogsTest, DeleteLastRaceMovesTheViewBack) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    // The view state written with the file puts the view on race 1, the last of the regatta's two
    // races.
    CRegattaDoc* doc = OpenRegatta(regatta, {{2, 0, 1}});
    ASSERT_NE(doc, nullptr);
    std::vector<CRegattaView*> views = doc->GetRegattaViews();
    ASSERT_EQ(views.size(), 1u);
    ASSERT_EQ(views[0]->GetViewState().race, 1);
    EXPECT_TRUE(IsEnabled(ID_REGATTA_DELETE_TURN));
    RunCommand(ID_REGATTA_DELETE_TURN);
    EXPECT_EQ(doc->m_regatta.m_turns.GetCount(), 1);
    // Deleting the race shown moves the view back to the race before it: 1 becomes 0.
    EXPECT_EQ(views[0]->GetViewState().race, 0);
    EXPECT_TRUE(doc->IsModified());
    RunCommand(ID_REGATTA_DELETE_TURN);
    EXPECT_EQ(doc->m_regatta.m_turns.GetCount(), 0);
    // With no race left, deleting and changing groups are both disabled.
    EXPECT_FALSE(IsEnabled(ID_REGATTA_DELETE_TURN));
    EXPECT_FALSE(IsEnabled(ID_REGATTA_CHANGE_GROUPS));
}

TEST_F(RegattaDialogsTest, StartThroughTheDialogsWithEachSystem) {
    struct SystemCase {
        int listIndex;
        int type;
        const char* name;
    };
    // The choice lists the systems in factory order.
    const SystemCase cases[] = {
        {0, ScoreSystemFleet, "fleet"}, {1, ScoreSystemMMS, "MMS"}, {2, ScoreSystemHMS, "HMS"}};
    for (const SystemCase& system : cases) {
        CRegatta regatta;
        // Twelve participants, so each system has people to put into groups when it starts.
        for (int i = 1; i <= 12; ++i)
            riz::test::AddSailor(regatta, "S" + std::to_string(i), "V", std::to_string(i), i);
        CRegattaDoc* doc = OpenRegatta(regatta);
        ASSERT_NE(doc, nullptr);
        WhenShown<CSelectScoreSystemDlg>([system](CSelectScoreSystemDlg& choice) {
            choice.GetList()->SetSelection(system.listIndex);
            // The properties dialog that follows the choice is found as plain wxDialog. `skip`
            // keeps the still-modal choice dialog itself from matching.
            WhenShown<wxDialog>([](wxDialog& properties) { ClickOk(properties); }, &choice);
            // A double click on the list, carrying the chosen index, takes the selection as a
            // user's double click does.
            wxCommandEvent click(wxEVT_LISTBOX_DCLICK, choice.GetList()->GetId());
            click.SetEventObject(choice.GetList());
            click.SetInt(system.listIndex);
            choice.GetList()->GetEventHandler()->ProcessEvent(click);
        });
        RunCommand(ID_REGATTA_START);
        EXPECT_TRUE(doc->m_regatta.m_bStarted) << system.name;
        EXPECT_EQ(doc->m_regatta.m_turns.GetCount(), 1);
        const CTurn* first = doc->m_regatta.GetTurn(0);
        ASSERT_NE(first, nullptr);
        int members = 0;
        for (const auto& group : first->m_groups)
            members += group->GetCount();
        // The first race has exactly as many groups as the chosen score system asks for.
        EXPECT_EQ(first->GetGroupCount(), doc->m_regatta.GetScoreSystem().m_nGroups);
        EXPECT_GT(members, 0);
        EXPECT_TRUE(doc->IsModified());
        // Marked unmodified before closing, so CloseDocuments raises no save question and the next
        // system starts with no open document.
        doc->Modify(false);
        wxGetApp().GetDocManager()->CloseDocuments(true);
        Pump();
    }
}

TEST_F(RegattaDialogsTest, OptionsCommandWritesTheSettings) {
    RizazazSettings& settings = wxGetApp().GetSettings();
    // Set opposite to what the dialog will choose, so the checks after OK show that the dialog's
    // values were taken.
    settings.SetAutoPrintAll(true);
    settings.SetFillA(false);
    WhenShown<COptionsDlg>([](COptionsDlg& shown) {
        EXPECT_FALSE(XRCCTRL(shown, "IDC_AUTO_SAVE", wxCheckBox)->GetValue());
        XRCCTRL(shown, "IDC_AUTO_SAVE", wxCheckBox)->SetValue(true);
        XRCCTRL(shown, "IDC_AUTO_PRINT_ALL", wxCheckBox)->SetValue(false);
        XRCCTRL(shown, "IDC_FILL_A", wxCheckBox)->SetValue(true);
        XRCCTRL(shown, "IDC_RANK1_TEXT", wxTextCtrl)->SetValue("Jugend");
        XRCCTRL(shown, "IDC_RANK2_TEXT", wxTextCtrl)->SetValue("Senioren");
        ClickOk(shown);
    });
    RunCommand(ID_EDIT_OPTIONS);
    EXPECT_TRUE(settings.GetAutoSave());
    EXPECT_FALSE(settings.GetAutoPrintAll());
    EXPECT_TRUE(settings.GetFillA());
    EXPECT_EQ(settings.GetRank1Text(), "Jugend");
    EXPECT_EQ(riz::AppProfile().GetProfileString("Rizazaz", "Rank2Text"), "Senioren");
    // The default of 1 means that reading 0 proves the value was written to the profile.
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Rizazaz", "AutoPrintAll", 1), 0);

    // Cancel changes nothing.
    WhenShown<COptionsDlg>([](COptionsDlg& shown) {
        XRCCTRL(shown, "IDC_FILL_A", wxCheckBox)->SetValue(false);
        Click(shown, wxID_CANCEL);
    });
    RunCommand(ID_EDIT_OPTIONS);
    EXPECT_TRUE(settings.GetFillA());
    // Restores the defaults of the fixture for the tests that follow.
    settings.SetAutoSave(false);
    settings.SetFillA(false);
}

TEST_F(RegattaDialogsTest, LayoutsCommandPicksFilesAndWritesTheProfileOnlyOnOk) {
    // A home of its own: the layout folder lies below its Documents folder.
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    // A home of its own, so the Documents folder and the layout folder below it are fresh.
    setenv("HOME", riz::test::MakeTempFolder().c_str(), 1);
    const std::string layouts = CRegattaApp::GetDocumentsFolder() + "Layout/";
    std::filesystem::create_directories(layouts);
    // Two layout files, one with an upper-case extension, so the chooser must list both kinds.
    riz::WriteFileAtomically(layouts + "Punkte.rep", std::string("x"));
    riz::WriteFileAtomically(layouts + "Aufruf.REP", std::string("x"));
    RizazazSettings& settings = wxGetApp().GetSettings();
    settings.SetLayoutName(PrintLayout::Points, "alt.rep");
    settings.SetDatabaseFile("Verein/SailDB.DAT");
    settings.SetPrintJunior(false);

    // "..." of "Punktestand" (the third line), pick "Punkte.rep", OK.
    WhenShown<CLayoutDlg>([](CLayoutDlg& shown) {
        // IDC_LAYOUT2 is the third line, "Punktestand": the control numbers count from 0.
        auto* points = XRCCTRL(shown, "IDC_LAYOUT2", wxTextCtrl);
        EXPECT_EQ(points->GetValue(), "alt.rep");
        XRCCTRL(shown, "IDC_LAYOUT4", wxTextCtrl)
            ->SetValue(wxString::FromUTF8("Aufruf von Hand.rep"));
        XRCCTRL(shown, "IDC_PRINT_JUNIOR", wxCheckBox)->SetValue(true);
        WhenShown<CSelectFileDlg>([](CSelectFileDlg& chooser) {
            EXPECT_EQ(chooser.GetList().GetItemCount(), 2);
            // No item is preselected, because "alt.rep" is not among the listed files.
            EXPECT_EQ(chooser.GetList().GetSelectedItem(), -1); // "alt.rep" is not there
            // Index 1 is "Punkte.rep" and index 0 is "Aufruf.REP", as the second pick below shows.
            chooser.GetList().SelectItem(1, true);
            ClickOk(chooser);
        });
        Click(shown, XRCID("IDC_CHOOSE2"));
        EXPECT_EQ(points->GetValue(), "Punkte.rep");
        // Typed text survives a "..." (its chooser cancelled).
        EXPECT_EQ(XRCCTRL(shown, "IDC_LAYOUT4", wxTextCtrl)->GetValue(),
                  wxString::FromUTF8("Aufruf von Hand.rep"));
        riz::test::ExpectShownAndSave(shown, "layout_dialog.png");
        ClickOk(shown);
    });
    RunCommand(ID_FILE_LAYOUTS);
    riz::Profile& profile = riz::AppProfile();
    EXPECT_EQ(profile.GetProfileString("Layout", "Punkte"), "Punkte.rep");
    EXPECT_EQ(profile.GetProfileString("Layout", "Aufruf"), "Aufruf von Hand.rep");
    EXPECT_EQ(profile.GetProfileInt("Layout", "PrintJunior", 0), 1);
    // The database file is unchanged. OK does not lose settings that the dialog does not show.
    EXPECT_EQ(profile.GetProfileString("Database", "Datei"), "Verein/SailDB.DAT");

    // Cancel writes nothing, even after a file was picked.
    WhenShown<CLayoutDlg>([](CLayoutDlg& shown) {
        WhenShown<CSelectFileDlg>([](CSelectFileDlg& chooser) {
            // The chooser preselects the line's current value, matched with its exact case.
            EXPECT_EQ(chooser.GetList().GetSelectedItem(), 1); // "Punkte.rep", exact case
            chooser.GetList().SelectItem(0, true);
            ClickOk(chooser);
        });
        Click(shown, XRCID("IDC_CHOOSE2"));
        EXPECT_EQ(XRCCTRL(shown, "IDC_LAYOUT2", wxTextCtrl)->GetValue(), "Aufruf.REP");
        Click(shown, wxID_CANCEL);
    });
    RunCommand(ID_FILE_LAYOUTS);
    EXPECT_EQ(profile.GetProfileString("Layout", "Punkte"), "Punkte.rep");
    // Restores the database file and HOME for the tests that follow.
    settings.SetDatabaseFile("");
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(RegattaDialogsTest, SailorDatabaseHandsRecordsToTheParticipants) {
    const std::string folder = riz::test::MakeTempFolder();
    wxGetApp().GetSettings().SetDatabaseFile(folder + "/SailDB.DAT");
    CSailorDBList records;
    // Two records whose names are in capitals. The list shows LANG first.
    for (const char* name : {"MÜLLER", "LANG"}) {
        auto record = std::make_unique<CSailorDB>();
        record->m_strName = name;
        record->m_strVorname = "Eva";
        record->m_strClub = "SV Süd";
        record->m_nBand = 35;
        record->m_nChannels[0] = 61;
        records.AddUnique(std::move(record));
    }
    riz::WriteFileAtomically(folder + "/SailDB.DAT", records.Write());

    CRegatta regatta;
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = "Müller";
    sailor->m_strVorname = "Eva";
    regatta.m_sailors.AddSailor(std::move(sailor));
    CSailorDlg participants(nullptr, regatta, "", "", wxGetApp().GetSailorDialogServices());
    WhenShown<CSailorDlg>([](CSailorDlg& shown) {
        WhenShown<CSailorDatabaseDlg>([](CSailorDatabaseDlg& database) {
            auto* list = XRCCTRL(database, "IDC_RECORDS", riz::CReportCtrl);
            ASSERT_EQ(list->GetItemCount(), 2);
            EXPECT_EQ(list->GetItemText(0), "LANG");
            // The first record is preselected, so the first take adds that record.
            EXPECT_EQ(list->GetSelectedItem(), 0);
            Click(database, XRCID("IDC_TAKE")); // a new participant
            list->SelectItem(1, true);
            // The second record matches an existing participant despite the different case, so no
            // third participant is added and the count stays at two.
            Click(database, XRCID("IDC_TAKE")); // "Müller Eva" is there already
            riz::test::ExpectShownAndSave(database, "sailor_database_dialog.png");
            ClickOk(database);
        });
        Click(shown, XRCID("IDC_DATABASE"));
        ClickOk(shown);
    });
    participants.ShowModal();
    ASSERT_EQ(regatta.m_sailors.GetCount(), 2);
    // The taken record comes after the participant who was already there, with its club, band and
    // channel.
    const CSailor& lang = *regatta.m_sailors.GetAt(1);
    EXPECT_EQ(lang.m_strName, "LANG");
    EXPECT_EQ(lang.m_strClub, "SV Süd");
    EXPECT_EQ(lang.m_nBand, 35);
    EXPECT_EQ(lang.m_nChannels[0], 61);
    EXPECT_TRUE(participants.HasChanged());
    wxGetApp().GetSettings().SetDatabaseFile("");
}

TEST_F(RegattaDialogsTest, FtpSettingsTogglePasswordAndKeepItOutOfTheProfile) {
    RizazazSettings& settings = wxGetApp().GetSettings();
    // The stored password appears masked in the dialog when it opens.
    settings.SetFtpAccess("ftp.example.org", "anna", "alt");
    WhenShown<CFtpSettingsDlg>([](CFtpSettingsDlg& shown) {
        EXPECT_FALSE(shown.IsPasswordShown());
        EXPECT_EQ(shown.GetPasswordField()->GetValue(), "alt");
        EXPECT_TRUE(shown.GetPasswordField()->HasFlag(wxTE_PASSWORD));
        shown.GetPasswordField()->SetValue("geheim");
        // Each click toggles masking and the button label between "Verbergen" and "Anzeigen". The
        // typed password survives both toggles.
        Click(shown, XRCID("IDC_SHOW_PASSWORD"));
        EXPECT_TRUE(shown.IsPasswordShown());
        EXPECT_FALSE(shown.GetPasswordField()->HasFlag(wxTE_PASSWORD));
        EXPECT_EQ(shown.GetPasswordField()->GetValue(), "geheim");
        EXPECT_EQ(shown.GetShowButton()->GetLabel(), "Verbergen");
        Click(shown, XRCID("IDC_SHOW_PASSWORD"));
        EXPECT_FALSE(shown.IsPasswordShown());
        EXPECT_EQ(shown.GetShowButton()->GetLabel(), "Anzeigen");
        EXPECT_EQ(shown.GetPasswordField()->GetValue(), "geheim");
        XRCCTRL(shown, "IDC_SERVER", wxTextCtrl)->SetValue("ftp.neu.de");
        XRCCTRL(shown, "IDC_AUTO_UPDATE", wxCheckBox)->SetValue(true);
        ClickOk(shown);
    });
    RunCommand(ID_ONLINE_SETTINGS);
    EXPECT_EQ(settings.GetServer(), "ftp.neu.de");
    EXPECT_EQ(settings.GetUserName(), "anna");
    EXPECT_EQ(settings.GetPassword(), "geheim");
    EXPECT_TRUE(settings.GetAutoUpdate());
    EXPECT_EQ(riz::AppProfile().GetProfileString("Online", "Server"), "ftp.neu.de");
    // The new password is kept in the settings but never written to the profile.
    EXPECT_TRUE(riz::AppProfile().GetProfileString("Online", "Password").empty());
    settings.SetAutoUpdate(false);
}

// Each dialog shown (not modal) with values, on the screen at its size.
TEST_F(RegattaDialogsTest, Screenshots) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    regatta.m_strOrganizer = "SV Blauer See";
    regatta.m_strObserver[0] = "Petra Kurz";
    regatta.m_strJury[0] = "Otto Lang";
    // Fills the controls from the dialog's members and shows the dialog without a modal loop. The
    // pumps let it be drawn before the capture and gone before the next dialog.
    auto shoot = [](wxDialog& dialog, const char* name) {
        dialog.TransferDataToWindow();
        dialog.Show();
        Pump(100);
        riz::test::ExpectShownAndSave(dialog, name);
        dialog.Hide();
        Pump(20);
    };
    {
        CNewRegattaDlg dialog(nullptr, regatta);
        shoot(dialog, "new_regatta_dialog.png");
    }
    {
        CRegattaDlg dialog(nullptr, regatta, wxGetApp().GetLayouts());
        shoot(dialog, "regatta_dialog.png");
    }
    {
        COptionsDlg dialog(nullptr);
        // Members set directly, so the fill before showing puts them into the controls.
        dialog.m_bAutoSave = true;
        dialog.m_strRank1Text = "Rangliste 1";
        dialog.m_strRank2Text = "Rangliste 2";
        shoot(dialog, "options_dialog.png");
    }
    {
        CFtpSettingsDlg dialog(nullptr, false);
        dialog.m_strServer = "ftp.example.org";
        dialog.m_strUserName = "anna";
        dialog.m_strPassword = "geheim";
        shoot(dialog, "ftp_settings_dialog.png");
    }
}

} // namespace
