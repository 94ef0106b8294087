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
#include "tests/support/gui_test_runner.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/native_dialog_watch.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_environment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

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

// A click on the dialog's button `id`: the command event the button sends.
void PressButton(wxDialog& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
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
                PressButton(*dialog, XRCID("IDC_BROWSE"));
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
