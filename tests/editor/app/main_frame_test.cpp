// Plandor's start with and without a file, its main frame (menus, bars,
// status bar, the panes' widths) and its close handling, in the running
// program under Xvfb.
#include "editor/app/main_frame.h"

#include "editor/app/app_commands.h"
#include "editor/app/report_app.h"
#include "editor/app/report_doc_manager.h"
#include "editor/app/right_pane_splitter.h"
#include "editor/app/toolbar_images.h"
#include "editor/core/plandor_settings.h"
#include "editor/core/report_commands.h"
#include "editor/properties/ui/property_view.h"
#include "editor/view/report_view.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/window_placement.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/native_dialog_watch.h"
#include "tests/support/other_program.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <mutex>
#include <thread>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

// X11's headers last: their macros (None, Status) clash with other headers.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace {

std::string ExampleLayout(const std::string& name) {
    return std::string(RIZ_EXAMPLES_FOLDER) + "/Layout/" + name;
}

class PlandorFrameTest : public testing::Test {
protected:
    void SetUp() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }

    void TearDown() override {
        if (wxGetApp().GetMainFrame())
            Stop();
    }

    // Ends the program without the save question.
    void Stop() {
        Documents().GetDocument().OnNewDocument();
        Frame().Destroy();
        riz::test::Pump();
        wxGetApp().Shutdown();
    }

    CMainFrame& Frame() { return *wxGetApp().GetMainFrame(); }
    CReportDocManager& Documents() { return wxGetApp().GetDocuments(); }

    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        Frame().ProcessWindowEvent(event);
        riz::test::Pump();
    }

    // A change that makes the layout modified.
    void ChangeLayout() {
        Documents().GetDocument().AddNewElement(
            std::make_unique<CFormLine>(riz::Point{10, 10}, riz::Point{100, 10}));
        ASSERT_TRUE(Documents().GetDocument().IsModified());
    }

    // What the bar and the property pane take of the client's width.
    int RightColumnWidth() {
        CRightPaneSplitter& splitter = *Frame().GetSplitter();
        return splitter.GetClientSize().x - splitter.GetSashPosition();
    }

    riz::test::MessageBoxRecorder m_boxes;
};

std::vector<std::string> MenuTitles(const wxMenuBar& bar) {
    std::vector<std::string> titles;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i)
        titles.push_back(bar.GetMenuLabel(i).utf8_string());
    return titles;
}

TEST_F(PlandorFrameTest, FirstStartWithoutFileShowsANewLayoutWithTheDefaults) {
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_EQ(Frame().GetTitle(), "Layout - Plandor");
    EXPECT_TRUE(Documents().GetPathName().empty());
    EXPECT_TRUE(Documents().GetDocument().GetLayout().IsEmpty());
    EXPECT_FALSE(Documents().GetDocument().IsModified());
    EXPECT_EQ(MenuTitles(*Frame().GetMenuBar()),
              (std::vector<std::string>{"&Datei", "&Bearbeiten", "&Ansicht", "&?"}));

    wxStatusBar* status = Frame().GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 6);
    EXPECT_EQ(status->GetStatusText(0), "Bereit");
    EXPECT_TRUE(Frame().GetFileToolBar()->IsShown());
    EXPECT_TRUE(Frame().GetEditToolBar()->IsShown());
    EXPECT_NE(Frame().GetFileToolBar()->GetId(), Frame().GetEditToolBar()->GetId());

    // Property pane 300 pixels wide, grid and helper pictures on.
    EXPECT_EQ(Frame().GetSplitter()->GetRightPaneWidth(), 300);
    EXPECT_EQ(RightColumnWidth(), 300);
    EXPECT_TRUE(PlandorSettings::GetSnapToGrid());
    EXPECT_TRUE(Documents().GetDocument().GetLayout().m_bShowHelperImages);
}

TEST_F(PlandorFrameTest, StartWithFileOpensItAndPutsItIntoTheRecentFiles) {
    const std::string path = ExampleLayout("Punkte.rep");
    ASSERT_TRUE(wxGetApp().Start({path}));
    riz::test::Pump();
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_EQ(Frame().GetTitle(), "Punkte.rep - Plandor");
    EXPECT_EQ(Documents().GetPathName(), path);
    EXPECT_FALSE(Documents().GetDocument().GetLayout().IsEmpty());
    ASSERT_EQ(Documents().GetFileHistory().GetCount(), 1u);
    EXPECT_EQ(Documents().GetFileHistory().GetHistoryFile(0).utf8_string(), path);

    Stop();
    EXPECT_EQ(riz::AppProfile().GetProfileString("Recent File List", "File1"), path);
}

TEST_F(PlandorFrameTest, UnreadableFileOnTheCommandLineEndsTheProgramWithoutAWindow) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string damaged = folder + "/kaputt.rep";
    riz::WriteFileAtomically(damaged, std::string("kein Layout"));
    // The layout reader's own message, or the file's name and the reason.
    const struct {
        std::string path, told;
    } cases[] = {{damaged, "neueren Programmversion"},
                 {folder + "/fehlt.rep", folder + "/fehlt.rep"}};
    for (const auto& c : cases) {
        m_boxes.Clear();
        EXPECT_FALSE(wxGetApp().Start({c.path})) << c.path;
        EXPECT_EQ(wxGetApp().GetMainFrame(), nullptr);
        ASSERT_EQ(m_boxes.Shown().size(), 1u) << c.path;
        EXPECT_NE(m_boxes.Shown()[0].text.find(c.told), std::string::npos)
            << m_boxes.Shown()[0].text;
        riz::test::Pump();
        wxGetApp().Shutdown();
    }
}

TEST_F(PlandorFrameTest, ClosingStoresTheSettingsBeforeTheSaveQuestionThatMayCancel) {
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    Command(ID_VIEW_TOOLBAR); // hides both tool bars
    EXPECT_FALSE(Frame().GetFileToolBar()->IsShown());
    EXPECT_FALSE(Frame().GetEditToolBar()->IsShown());
    ChangeLayout();

    m_boxes.Answer(riz::MsgResult::Cancel);
    EXPECT_FALSE(Frame().Close());
    riz::test::Pump();
    ASSERT_NE(wxGetApp().GetMainFrame(), nullptr);
    EXPECT_TRUE(Frame().IsShown()); // the program keeps running
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, "Änderungen in Layout speichern?");
    EXPECT_TRUE(Documents().GetDocument().IsModified());
    riz::WindowPlacement placement;
    EXPECT_TRUE(riz::ReadWindowPlacement("MainFrame", placement));
    EXPECT_EQ(riz::AppProfile().GetProfileInt("MainBar", "ToolBar", -1), 0);
    EXPECT_EQ(riz::AppProfile().GetProfileInt("MainBar", "StatusBar", -1), 1);
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Eigenschaften", "Breite", -1), 300);

    // "No" closes without saving.
    m_boxes.Answer(riz::MsgResult::No);
    Frame().Close();
    riz::test::Pump();
    wxGetApp().Shutdown();

    // The next start shows the bars as they were left.
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    EXPECT_FALSE(Frame().GetFileToolBar()->IsShown());
    EXPECT_FALSE(Frame().GetEditToolBar()->IsShown());
    EXPECT_TRUE(Frame().GetStatusBar()->IsShown());
}

TEST_F(PlandorFrameTest, AWindowStoredMinimisedStartsNormal) {
    riz::WindowPlacement placement;
    placement.showCmd = 2;
    placement.left = 20;
    placement.top = 30;
    placement.right = 820;
    placement.bottom = 630;
    riz::WriteWindowPlacement("MainFrame", placement);
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_FALSE(Frame().IsIconized());
    EXPECT_FALSE(Frame().IsMaximized());
    EXPECT_EQ(Frame().GetSize(), wxSize(800, 600));
}

TEST_F(PlandorFrameTest, CommandsReachTheViewAndTheDocumentThroughMenuAndToolBar) {
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    wxMenuBar& menu = *Frame().GetMenuBar();
    Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    menu.UpdateMenus();
    EXPECT_FALSE(menu.IsEnabled(wxID_UNDO));
    EXPECT_FALSE(Frame().GetFileToolBar()->GetToolEnabled(wxID_UNDO));
    EXPECT_FALSE(menu.IsEnabled(ID_ALIGN_LEFT));
    EXPECT_TRUE(menu.IsChecked(ID_TOOL_SELECT));
    EXPECT_TRUE(Frame().GetEditToolBar()->GetToolState(ID_TOOL_SELECT));

    ChangeLayout();
    Command(ID_TOOL_LINE);
    EXPECT_EQ(Documents().GetDocument().GetCurrentToolKind(), ToolKind::Line);
    Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    menu.UpdateMenus();
    EXPECT_TRUE(menu.IsEnabled(wxID_UNDO));
    EXPECT_TRUE(Frame().GetFileToolBar()->GetToolEnabled(wxID_UNDO));
    EXPECT_EQ(menu.GetLabel(wxID_UNDO).utf8_string(), "&Rückgängig: Einfügen\tCtrl+Z");
    EXPECT_TRUE(Frame().GetEditToolBar()->GetToolState(ID_TOOL_LINE));
    EXPECT_FALSE(Frame().GetEditToolBar()->GetToolState(ID_TOOL_SELECT));

    Command(wxID_UNDO);
    EXPECT_TRUE(Documents().GetDocument().GetLayout().IsEmpty());
    EXPECT_FALSE(Documents().GetDocument().IsModified());
}

TEST_F(PlandorFrameTest, AboutBoxNamesTheProgramAndItsVersion) {
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    std::string title;
    bool versionShown = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = wxDynamicCast(window, wxDialog);
            if (!dialog || !dialog->IsModal())
                continue;
            title = dialog->GetTitle().utf8_string();
            versionShown = dialog->FindWindowByLabel("Plandor Version 1.3") != nullptr;
            dialog->EndModal(wxID_OK);
        }
    });
    Command(wxID_ABOUT);
    EXPECT_EQ(title, "Info über Plandor");
    EXPECT_TRUE(versionShown);
}

TEST_F(PlandorFrameTest, HelpWithoutAHelpFileSaysWhereItWasLookedFor) {
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    Command(wxID_HELP);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_NE(m_boxes.Shown()[0].text.find(CReportApp::GetHelpFilePath()), std::string::npos);
}

TEST_F(PlandorFrameTest, SaveWritesTheOpenedFileAndClearsTheModifiedState) {
    const std::string path = riz::test::MakeTempFolder() + "/Kopie.rep";
    std::filesystem::copy_file(ExampleLayout("Segler.rep"), path);
    ASSERT_TRUE(wxGetApp().Start({path}));
    riz::test::Pump();
    const size_t elements = Documents().GetDocument().GetLayout().GetCount();
    ChangeLayout();
    Command(wxID_SAVE);
    EXPECT_FALSE(Documents().GetDocument().IsModified());
    EXPECT_TRUE(m_boxes.Shown().empty());

    // "Neu" on an unmodified layout asks nothing; opening the file again
    // shows the saved line.
    Command(wxID_NEW);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_EQ(Frame().GetTitle(), "Layout - Plandor");
    ASSERT_TRUE(Documents().OpenDocument(path));
    EXPECT_EQ(Documents().GetDocument().GetLayout().GetCount(), elements + 1);
}

TEST_F(PlandorFrameTest, MainWindowWithABundledLayoutIsShownWhole) {
    ASSERT_TRUE(wxGetApp().Start({ExampleLayout("Punkte.rep")}));
    Frame().SetSize(wxSize(1100, 800));
    Frame().Raise();
    Frame().Refresh();
    Frame().Update();
    EXPECT_TRUE(riz::test::PumpUntil([&] { return Frame().IsShownOnScreen(); }));
    EXPECT_EQ(Frame().GetSize(), wxSize(1100, 800));

    riz::test::ExpectShownAndSave(Frame(), "plandor_main_frame.png");
}

// The shown value of a row of the property pane, empty without the row.
wxString Shown(CPropertyView& pane, const std::string& label) {
    wxPGProperty* item = pane.FindItem(label);
    return item ? item->GetValueAsString() : wxString();
}

// A point of a row of the property pane on the screen: in its name column
// or in its value column.
wxPoint RowOnScreen(CPropertyView& pane, const std::string& label, bool value) {
    wxPropertyGrid& grid = *pane.GetGrid();
    wxPGProperty* item = pane.FindItem(label);
    if (!item)
        return {};
    const wxRect row = grid.GetPropertyRect(item, item);
    const int x = value ? grid.GetSplitterPosition() + 20 : grid.GetSplitterPosition() / 2;
    return grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(x, row.y + row.height / 2)));
}

void ClickAt(wxUIActionSimulator& input, wxPoint screen) {
    input.MouseMove(screen);
    riz::test::Pump(2);
    input.MouseClick();
}

// Keys and clicks through the X server, as the user gives them: a value
// typed into the pane and committed with Enter, refused or accepted, leaves
// the frame's shortcuts working once a row's name is clicked.
TEST_F(PlandorFrameTest, ShortcutsWorkAfterAValueWasEditedInThePropertyPane) {
    const struct {
        const char* typed;
        const char* shownAfter;
    } cases[] = {{"abc", "50"}, {"120", "120"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(wxGetApp().Start({}));
        Frame().Raise();
        CReportDoc& doc = Documents().GetDocument();
        auto image = std::make_unique<CFormImage>(riz::Point{50, 60}, std::string());
        CFormImage* picture = image.get();
        doc.AddNewElement(std::move(image));
        doc.SelectElement(picture);
        CPropertyView& pane = *Frame().GetPropertyView();
        ASSERT_TRUE(riz::test::PumpUntil([&] { return Shown(pane, "X") == "50"; }));

        wxUIActionSimulator input;
        ClickAt(input, RowOnScreen(pane, "X", true));
        ASSERT_TRUE(riz::test::PumpUntil([&] { return pane.GetGrid()->GetEditorControl(); }));
        wxWindow* editor = pane.GetGrid()->GetEditorControl();
        ASSERT_TRUE(riz::test::PumpUntil([&] { return wxWindow::FindFocus() == editor; }));
        input.Char('a', wxMOD_CONTROL);
        input.Text(c.typed);
        input.Char(WXK_RETURN);
        ASSERT_TRUE(riz::test::PumpUntil(
            [&] { return !pane.IsRebuildPosted() && Shown(pane, "X") == c.shownAfter; }));

        ClickAt(input, RowOnScreen(pane, "Y", false));
        ASSERT_TRUE(riz::test::PumpUntil([&] {
            return pane.GetGrid()->GetSelection() &&
                   pane.GetGrid()->GetSelection()->GetLabel() == "Y";
        }));
        input.Char(WXK_DELETE);
        ASSERT_TRUE(riz::test::PumpUntil([&] { return doc.GetLayout().IsEmpty(); }))
            << "Delete deletes the picture";
        input.Char('z', wxMOD_CONTROL);
        EXPECT_TRUE(riz::test::PumpUntil([&] { return doc.GetLayout().GetCount() == 1; }))
            << "Ctrl+Z brings the picture back";
        Stop();
    }
}

// A font size of 0 typed into the pane is refused: it is no undo step, so
// the menu still offers the change before and Ctrl+Z undoes that one.
TEST_F(PlandorFrameTest, ARefusedValueIsNoStepThatCtrlZWouldUndo) {
    ASSERT_TRUE(wxGetApp().Start({}));
    Frame().Raise();
    CReportDoc& doc = Documents().GetDocument();
    auto text = std::make_unique<CFormText>(riz::Point{50, 60}, "Hallo");
    CFormText* element = text.get();
    doc.AddNewElement(std::move(text));
    doc.SelectElement(element);
    CPropertyView& pane = *Frame().GetPropertyView();
    ASSERT_TRUE(riz::test::PumpUntil([&] { return Shown(pane, "X") == "50"; }));
    const wxString size = Shown(pane, "Schriftgrad (pt)");

    // The text in the value's editor; the rebuild after a commit opens a
    // new editor on the row, showing the value kept.
    const auto editorText = [&] {
        auto* editor = dynamic_cast<wxTextCtrl*>(pane.GetGrid()->GetEditorControl());
        return editor ? editor->GetValue() : wxString("<no editor>");
    };
    wxUIActionSimulator input;
    const auto type = [&](const std::string& label, const char* typed) {
        ClickAt(input, RowOnScreen(pane, label, true));
        ASSERT_TRUE(riz::test::PumpUntil([&] {
            wxPGProperty* selected = pane.GetGrid()->GetSelection();
            return selected && selected->GetLabel() == label &&
                   wxWindow::FindFocus() == pane.GetGrid()->GetEditorControl();
        }));
        input.Char('a', wxMOD_CONTROL);
        input.Text(typed);
        ASSERT_TRUE(riz::test::PumpUntil([&] { return editorText() == typed; }));
        input.Char(WXK_RETURN);
    };
    type("X", "120");
    ASSERT_TRUE(riz::test::PumpUntil([&] { return element->m_ptPosition.x == 120; }));
    ASSERT_TRUE(riz::test::PumpUntil([&] { return Shown(pane, "X") == "120"; }));
    type("Schriftgrad (pt)", "0");
    ASSERT_TRUE(
        riz::test::PumpUntil([&] { return !pane.IsRebuildPosted() && editorText() == size; }));
    EXPECT_EQ(Shown(pane, "Schriftgrad (pt)"), size);

    Frame().GetMenuBar()->UpdateMenus();
    EXPECT_EQ(Frame().GetMenuBar()->FindItem(wxID_UNDO)->GetItemLabel().utf8_string(),
              "&Rückgängig: Eigenschaft X\tCtrl+Z");
    ClickAt(input, RowOnScreen(pane, "Y", false));
    ASSERT_TRUE(riz::test::PumpUntil([&] {
        return pane.GetGrid()->GetSelection() && pane.GetGrid()->GetSelection()->GetLabel() == "Y";
    }));
    input.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(riz::test::PumpUntil([&] { return element->m_ptPosition.x == 50; }))
        << "Ctrl+Z undoes the last real change";
    EXPECT_EQ(doc.GetHistory().GetUndoName(), "Einfügen");
    Stop();
}

// The modal dialog that runs now, null when none runs.
wxDialog* OpenModalDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

// With the desktop's Documents folder and the working folder apart.
class PlandorFileDialogTest : public PlandorFrameTest {
protected:
    // Where Rizazaz looks for its layouts, as GTK's chooser names it.
    std::string LayoutFolder() const { return desktop.documents + "/Rizazaz/Layout"; }

    riz::test::ScopedDesktopFolders desktop;
};

// "Öffnen" and a new layout's "Speichern unter" start in the folder of the
// last opened layout while that exists, else in the folder where Rizazaz
// looks for its layouts (made when missing), never in the working folder.
TEST_F(PlandorFileDialogTest, OpenAndSaveAsStartInTheLastFolderOrTheLayoutFolder) {
    ASSERT_EQ(riz::GetDocumentsFolder(), desktop.documents);
    const std::string opened = riz::test::MakeTempFolder();
    const struct {
        std::string lastDir, startsIn;
    } cases[] = {
        {"", LayoutFolder()}, {opened + "/", opened}, {opened + "/verschwunden/", LayoutFolder()}};
    ASSERT_TRUE(wxGetApp().Start({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastDir);
        std::filesystem::remove_all(LayoutFolder());
        PlandorSettings::SetLastDir(c.lastDir);
        const std::vector<riz::test::ShownFileDialog> shown = riz::test::WatchFileDialogs([&] {
            Command(wxID_OPEN);
            Command(wxID_SAVEAS);
        });
        EXPECT_EQ(shown, (std::vector<riz::test::ShownFileDialog>{
                             {"Öffnen", c.startsIn}, {"Speichern unter", c.startsIn}}));
    }
}

// A picture is chosen in "Bild auswählen", through the picture's dialog or
// the property pane's file item: it starts in the picture's folder while
// that exists, else in the layout's folder, else where Rizazaz looks for
// its layouts.
TEST_F(PlandorFileDialogTest, PictureChoosersStartNearThePictureOrTheLayout) {
    const std::string pictures = riz::test::MakeTempFolder();
    std::filesystem::copy_file(riz::test::TestDataPath("interlaced-gradient.gif"),
                               pictures + "/Logo.gif");
    const std::string layouts = std::string(RIZ_EXAMPLES_FOLDER) + "/Layout";
    const struct {
        std::string layout, picture, startsIn;
    } cases[] = {{"", "", LayoutFolder()},
                 {"", pictures + "/Logo.gif", pictures},
                 {ExampleLayout("Segler.rep"), "", layouts},
                 {ExampleLayout("Segler.rep"), "/verschwunden/Logo.gif", layouts}};
    ASSERT_TRUE(wxGetApp().Start({}));
    CReportDoc& doc = Documents().GetDocument();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout + " / " + c.picture);
        doc.OnNewDocument(); // no save question
        if (c.layout.empty())
            ASSERT_TRUE(Documents().NewDocument());
        else
            ASSERT_TRUE(Documents().OpenDocument(c.layout));
        auto owned = std::make_unique<CFormImage>(riz::Point{10, 10}, c.picture);
        CFormImage* picture = owned.get();
        doc.AddNewElement(std::move(owned));
        doc.DeselectAll();
        doc.SelectElement(picture);
        ASSERT_TRUE(riz::test::PumpUntil([&] {
            return !Frame().GetPropertyView()->IsRebuildPosted() &&
                   Frame().GetPropertyView()->FindItem("Datei");
        }));
        const std::vector<riz::test::ShownFileDialog> expected = {{"Bild auswählen", c.startsIn}};

        // "..." of the picture's dialog.
        const std::vector<riz::test::ShownFileDialog> fromDialog = riz::test::WatchFileDialogs([&] {
            wxTheApp->CallAfter([] {
                wxDialog* dialog = OpenModalDialog();
                ASSERT_NE(dialog, nullptr) << "the picture's dialog did not open";
                riz::test::Click(dialog, "IDC_BROWSE");
                dialog->EndModal(wxID_CANCEL);
            });
            doc.EditSelectedElement();
        });
        EXPECT_EQ(fromDialog, expected) << "the picture's dialog";

        // "..." of the pane's file item.
        wxPropertyGrid& grid = *Frame().GetPropertyView()->GetGrid();
        const std::vector<riz::test::ShownFileDialog> fromPane = riz::test::WatchFileDialogs([&] {
            grid.SelectProperty(Frame().GetPropertyView()->FindItem("Datei"), true);
            wxWindow* button = grid.GetEditorControlSecondary();
            ASSERT_NE(button, nullptr);
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        });
        EXPECT_EQ(fromPane, expected) << "the property pane";
    }
}

// Ends the test binary with a message when the program hangs for longer
// than `limit`: a hung event loop never comes back to fail the test itself.
class HangWatchdog {
public:
    HangWatchdog(std::chrono::seconds limit, std::string what)
        : m_thread([this, limit, what = std::move(what)] {
              std::unique_lock lock(m_mutex);
              if (m_released.wait_for(lock, limit, [this] { return m_done; }))
                  return;
              std::fprintf(stderr, "FAILED: the program hangs: %s\n", what.c_str());
              std::fflush(stderr);
              std::_Exit(1);
          }) {}
    ~HangWatchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_released.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_done = false;
    std::thread m_thread; // last: it uses the members above
};

// GTK's shown window of `type` once it has the keyboard, else null. No
// window manager runs here to give a new window the keyboard, so this asks
// for it as a window manager would.
GtkWindow* FocusedGtkWindow(GType type) {
    GtkWindow* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
        if (G_TYPE_CHECK_INSTANCE_TYPE(item->data, type) &&
            gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            shown = GTK_WINDOW(item->data);
    g_list_free(windows);
    if (!shown || gtk_window_is_active(shown))
        return shown;
    gtk_window_present(shown);
    return nullptr;
}

bool IsAnyGtkWindowShown(GType type) {
    bool shown = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
        shown = shown || (G_TYPE_CHECK_INSTANCE_TYPE(item->data, type) &&
                          gtk_widget_get_visible(GTK_WIDGET(item->data)));
    g_list_free(windows);
    return shown;
}

// Keys through the X server's test extension, as a keyboard gives them.
// Unlike wxUIActionSimulator it runs no event loop after a key, so a dialog
// that GTK runs on a key runs in the program's own loop.
class XKeyboard {
public:
    XKeyboard() : m_display(GDK_DISPLAY_XDISPLAY(gdk_display_get_default())) {}

    // `key` is a keysym: an ASCII character or XK_Return, XK_Escape...
    void Press(KeySym key, bool control = false) {
        const KeyCode code = XKeysymToKeycode(m_display, key);
        const bool shift = XkbKeycodeToKeysym(m_display, code, 0, 0) != key;
        if (control)
            Send(XK_Control_L, true);
        if (shift)
            Send(XK_Shift_L, true);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (shift)
            Send(XK_Shift_L, false);
        if (control)
            Send(XK_Control_L, false);
        XFlush(m_display);
    }

private:
    void Send(KeySym modifier, bool down) {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, modifier), down, CurrentTime);
    }

    Display* m_display;
};

// Types a path into the next file dialog as its user does, a key a tick,
// answers GTK's error box about the missing folder with Enter, then leaves
// the dialog with Escape; from GLib timer ticks in the dialog's own event
// loop (a wxTimer stops ticking once GTK's box has run its own loop). After a
// generous deadline it ends the dialog where it stuck.
class MissingFolderTyper : public wxModalDialogHook {
public:
    // `selectName` brings the keyboard to the name field with Ctrl: 'l' in
    // an open dialog, 'a' over the proposed name in a save dialog.
    MissingFolderTyper(std::string path, char selectName)
        : m_path(std::move(path)), m_selectName(selectName) {
        Register();
    }
    ~MissingFolderTyper() override {
        Unregister();
        if (m_source)
            g_source_remove(m_source);
    }

    enum class Step { ChooserShown, PathTyped, ErrorBoxShown, ErrorBoxClosed, Done };
    Step step = Step::ChooserShown;
    bool errorBoxWasAnError = false;

private:
    int Enter(wxDialog* dialog) override {
        m_dialog = wxDynamicCast(dialog, wxFileDialog);
        if (m_dialog) {
            m_deadline = std::chrono::steady_clock::now() + riz::test::kGenerousWait;
            m_source = g_timeout_add(50, OnTick, this);
        }
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        if (dialog == m_dialog)
            m_dialog = nullptr;
    }
    static gboolean OnTick(gpointer self) {
        auto* typer = static_cast<MissingFolderTyper*>(self);
        if (!typer->m_dialog) {
            typer->m_source = 0;
            return G_SOURCE_REMOVE;
        }
        typer->Tick();
        return G_SOURCE_CONTINUE;
    }
    void Tick() {
        if (std::chrono::steady_clock::now() > m_deadline) {
            m_dialog->EndModal(wxID_CANCEL);
            m_dialog = nullptr;
            return;
        }
        switch (step) {
        case Step::ChooserShown:
            if (FocusedGtkWindow(GTK_TYPE_FILE_CHOOSER_DIALOG)) {
                m_keyboard.Press(m_selectName, true);
                step = Step::PathTyped;
            }
            return;
        case Step::PathTyped:
            if (m_typed < m_path.size()) {
                m_keyboard.Press(static_cast<unsigned char>(m_path[m_typed++]));
            } else {
                m_keyboard.Press(XK_Return);
                step = Step::ErrorBoxShown;
            }
            return;
        case Step::ErrorBoxShown:
            if (GtkWindow* box = FocusedGtkWindow(GTK_TYPE_MESSAGE_DIALOG)) {
                GtkMessageType type = GTK_MESSAGE_OTHER;
                g_object_get(box, "message-type", &type, nullptr);
                errorBoxWasAnError = type == GTK_MESSAGE_ERROR;
                m_keyboard.Press(XK_Return);
                step = Step::ErrorBoxClosed;
            }
            return;
        case Step::ErrorBoxClosed:
            if (!IsAnyGtkWindowShown(GTK_TYPE_MESSAGE_DIALOG) &&
                FocusedGtkWindow(GTK_TYPE_FILE_CHOOSER_DIALOG))
                step = Step::Done;
            return;
        case Step::Done:
            // The first Escape may only close the location field.
            if (++m_ticksDone % 10 == 1)
                m_keyboard.Press(XK_Escape);
            return;
        }
    }

    std::string m_path;
    std::size_t m_typed = 0;
    int m_ticksDone = 0;
    char m_selectName;
    XKeyboard m_keyboard;
    wxFileDialog* m_dialog = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
    guint m_source = 0;
};

// A path in a missing folder typed into "Öffnen" or "Speichern unter" while
// another program holds the clipboard and answers nobody: GTK's error box
// shows, closes with Enter, and the program goes on taking keys (Ctrl+Z).
// The paste state, kept on every update, must not wait for that program.
TEST_F(PlandorFrameTest, GtksErrorAboutAMissingFolderClosesWithEnterAndTheProgramGoesOn) {
    const struct {
        int command;
        const char* file;
        char selectName;
    } cases[] = {{wxID_OPEN, "x.rep", 'l'}, {wxID_SAVEAS, "Neu.rep", 'a'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(wxGetApp().Start({}));
        Frame().Raise();
        ASSERT_TRUE(riz::test::PumpUntil([&] { return Frame().IsShownOnScreen(); }));
        CReportDoc& doc = Documents().GetDocument();
        auto line = std::make_unique<CFormLine>(riz::Point{10, 10}, riz::Point{100, 10});
        CFormLine* copied = line.get();
        doc.AddNewElement(std::move(line));
        doc.SelectElement(copied);
        Command(wxID_COPY);
        ASSERT_TRUE(doc.CanPaste());
        riz::test::OtherProgram owner(std::string(CLIPBOARD_PROBE_PATH) + " copy-text");
        ASSERT_TRUE(riz::test::PumpUntil([&] { return !doc.CanPaste(); }));
        owner.Freeze();

        // The chooser starts in a folder that holds a layout, as a user's does.
        const std::string folder = riz::test::MakeTempFolder();
        std::filesystem::copy_file(ExampleLayout("Punkte.rep"), folder + "/Punkte.rep");
        PlandorSettings::SetLastDir(folder + "/");
        const std::string path = folder + "/gibtsnicht/" + c.file;
        MissingFolderTyper typer(path, c.selectName);
        // GTK's location field completes from a folder it has not read yet
        // when typed into quickly.
        riz::test::ToleratedGtkCritical completing("gtk_tree_model_get_iter_first");
        {
            HangWatchdog watchdog(2 * riz::test::kGenerousWait,
                                  "GTK's error box over the file dialog gets no events");
            Command(c.command);
        }
        EXPECT_EQ(typer.step, MissingFolderTyper::Step::Done);
        EXPECT_TRUE(typer.errorBoxWasAnError);
        EXPECT_FALSE(std::filesystem::exists(path));

        Frame().Raise();
        ASSERT_TRUE(riz::test::PumpUntil([&] { return Frame().IsActive(); }));
        XKeyboard().Press('z', true);
        EXPECT_TRUE(riz::test::PumpUntil([&] { return doc.GetLayout().IsEmpty(); }))
            << "Ctrl+Z undoes after the dialog";
        owner.Thaw();
        Stop();
    }
}

// At the default width the pane's name column shows every name of what is
// shown whole; a width the user dragged the column to is kept.
TEST_F(PlandorFrameTest, PropertyNamesShowWholeAtTheDefaultWidth) {
    ASSERT_TRUE(wxGetApp().Start({}));
    CReportDoc& doc = Documents().GetDocument();
    auto owned = std::make_unique<CFormTable>(riz::Point{10, 10});
    CFormTable* table = owned.get();
    table->m_columns.resize(1);
    doc.AddNewElement(std::move(owned));
    CPropertyView& pane = *Frame().GetPropertyView();
    wxPropertyGrid& grid = *pane.GetGrid();
    auto namesFit = [&] {
        int widest = 0;
        for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd();
             ++it)
            widest = std::max(widest, grid.GetState()->GetColumnFullWidth(*it, 0));
        return widest > 0 && grid.GetMarginWidth() + widest <= grid.GetSplitterPosition() &&
               grid.GetSplitterPosition() < grid.GetClientSize().x;
    };
    const struct {
        const char* caption;
        std::function<void()> select;
    } cases[] = {{"Layout", [&] { doc.DeselectAll(); }},
                 {"Tabelle", [&] { doc.SelectElement(table); }},
                 {"Tabelle, Spalte 1", [&] { doc.SetColumnSelection(table, {0}, 0); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        c.select();
        ASSERT_TRUE(riz::test::PumpUntil(
            [&] { return !pane.IsRebuildPosted() && pane.GetModel().Caption() == c.caption; }));
        EXPECT_EQ(Frame().GetSplitter()->GetRightPaneWidth(), 300);
        EXPECT_TRUE(namesFit()) << "the name column is " << grid.GetSplitterPosition()
                                << " pixels wide";
    }

    // The user drags the column's edge: the grid moves it and says so.
    grid.SetSplitterPosition(grid.GetSplitterPosition() - 60);
    wxPropertyGridEvent dragged(wxEVT_PG_COL_END_DRAG, grid.GetId());
    dragged.SetPropertyGrid(&grid);
    dragged.SetEventObject(&grid);
    grid.GetEventHandler()->ProcessEvent(dragged);
    const int userWidth = grid.GetSplitterPosition();
    doc.DeselectAll();
    ASSERT_TRUE(riz::test::PumpUntil(
        [&] { return !pane.IsRebuildPosted() && pane.GetModel().Caption() == "Layout"; }));
    EXPECT_EQ(grid.GetSplitterPosition(), userWidth);
}

// At zoom 1 the whole page shows without scroll bars, also after the page
// was turned or zoomed and turned back.
TEST_F(PlandorFrameTest, AtZoomOneThePageShowsWithoutScrollBars) {
    ASSERT_TRUE(wxGetApp().Start({}));
    CReportView& view = *Frame().GetLayoutView();
    auto noScrollBars = [&] {
        return view.GetClientSize() == view.GetSize() &&
               view.GetScrollRange(wxHORIZONTAL) <= view.GetScrollThumb(wxHORIZONTAL) &&
               view.GetScrollRange(wxVERTICAL) <= view.GetScrollThumb(wxVERTICAL);
    };
    const std::vector<int> turns[] = {{ID_LANDSCAPE, wxID_UNDO},
                                      {ID_LANDSCAPE, ID_PORTRAIT},
                                      {ID_ZOOM_IN, ID_ZOOM_PAGE},
                                      {ID_ZOOM_IN, ID_LANDSCAPE, ID_ZOOM_OUT, wxID_UNDO}};
    for (const std::vector<int>& commands : turns) {
        SCOPED_TRACE(testing::PrintToString(commands));
        for (int command : commands) {
            Command(command);
            riz::test::Pump();
        }
        ASSERT_DOUBLE_EQ(view.GetZoom(), 1.0);
        EXPECT_TRUE(riz::test::PumpUntil(noScrollBars))
            << "client " << view.GetClientSize().x << "x" << view.GetClientSize().y << " of "
            << view.GetSize().x << "x" << view.GetSize().y;
    }
}

} // namespace
