// The program's start-up, its two menu bars, the regatta windows as tabs and
// the main frame's close handling, in the running program (Xvfb).
#include "regatta/app/main_frame.h"

#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/window_placement.h"
#include "regatta/app/child_frame.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/app/regatta_view.h"
#include "regatta/data/ui/channel_progress_dlg.h"
#include "regatta/dialogs/ui/sailor_dlg.h"
#include "regatta/document/regatta_file.h"
#include "tests/regatta/data/channel_test_support.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <array>
#include <chrono>

namespace {

// Collects the top-level menu labels with their '&' markers kept, which is why the expected lists
// below contain them.
std::vector<std::string> MenuTitles(wxMenuBar* bar) {
    std::vector<std::string> titles;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(bar->GetMenuLabel(i).utf8_string());
    return titles;
}

// A document that answers the save question with Cancel, as a user would.
class CancellingDoc : public wxDocument {
public:
    // Returning false tells the document manager that the user cancelled, so the frame's close is
    // refused.
    bool OnSaveModified() override { return false; }
};

class MainFrameTest : public testing::Test {
protected:
    // Each test starts with an empty in-memory profile, so no entry from an earlier test or from
    // the real user can affect it.
    void SetUp() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }

    // A test may have ended the program itself or failed before starting it, so Stop runs only
    // while a main frame exists; the second fresh profile drops whatever the test wrote.
    void TearDown() override {
        if (wxGetApp().GetMainFrame())
            Stop();
        riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    }

    // Clears every document's modified flag so CloseDocuments asks no save question, and pumps
    // after Destroy so the frame is gone before Shutdown ends the program.
    void Stop() {
        wxDocManager* manager = wxGetApp().GetDocManager();
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
        Frame().Destroy();
        riz::test::Pump();
        wxGetApp().Shutdown();
    }

    CMainFrame& Frame() { return *wxGetApp().GetMainFrame(); }

    // Sends a menu command through the frame's own event handling, as a menu click would, then
    // pumps so queued follow-up work runs before the test checks anything.
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        Frame().ProcessWindowEvent(event);
        riz::test::Pump();
    }

    // Uses EXPECT rather than ASSERT because ASSERT cannot return from a function that returns a
    // value.
    static std::string WriteRegattaFile() {
        CRegatta regatta;
        regatta.m_strTitle = "Pokal";
        std::string path = riz::test::MakeTempFolder() + "/Pokal.rgt";
        std::string error;
        EXPECT_TRUE(RegattaFile::Write(path, regatta, {}, error)) << error;
        return path;
    }

    // Records message boxes instead of showing them, so a test can check whether any appeared.
    riz::test::MessageBoxRecorder m_boxes;
};

// The program bar is shown while no document is open; the regatta bar is shown with one.
const std::vector<std::string> kProgramMenu = {"&Datei", "Bearbeiten", "&Ansicht", "Online", "&?"};
const std::vector<std::string> kRegattaMenu = {"&Datei",   "&Bearbeiten", "Rizazaz", "&Läufe",
                                               "&Ansicht", "&Fenster",    "Online",  "&?"};

TEST_F(MainFrameTest, StartWithoutFileOpensNothingAndShowsTheProgramMenu) {
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
    EXPECT_TRUE(Frame().GetRegattaWindows().empty());
    EXPECT_EQ(Frame().GetMenuBar(), Frame().GetProgramMenuBar());
    EXPECT_EQ(MenuTitles(Frame().GetProgramMenuBar()), kProgramMenu);
    EXPECT_EQ(MenuTitles(Frame().GetRegattaMenuBar()), kRegattaMenu);
    EXPECT_EQ(Frame().GetStatusBar()->GetFieldsCount(), 4);
    EXPECT_EQ(Frame().GetTitle(), "Rizazaz");
}

TEST_F(MainFrameTest, StartWithFileOpensItWithTheUsersViewFont) {
    std::string path = WriteRegattaFile();
    riz::AppProfile().WriteProfileString("Rizazaz", "ViewFontName", "Liberation Mono");
    ASSERT_TRUE(wxGetApp().Start({path}));
    riz::test::Pump();
    ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
    ASSERT_EQ(Frame().GetRegattaWindows().size(), 1u);
    EXPECT_EQ(Frame().GetMenuBar(), Frame().GetRegattaMenuBar());
    auto* view = dynamic_cast<CRegattaView*>(Frame().GetActiveRegattaWindow()->GetView());
    ASSERT_NE(view, nullptr);
    // The face name comes from the Rizazaz/ViewFontName entry written before the start.
    EXPECT_EQ(view->GetScreenFont(ScreenFont::Normal).GetFaceName(), "Liberation Mono");
    EXPECT_EQ(Frame().GetTitle(), "Rizazaz - Pokal.rgt");
}

// A view font height no font can have starts the program with the view
// font at 11 points and the title at twice that.
TEST_F(MainFrameTest, StartWithAnImpossibleViewFontHeightUsesTheDefaultSize) {
    const std::string path = WriteRegattaFile();
    // The largest int, the smallest int and a very large height; each round installs a fresh
    // profile and does a full start and stop, because the font is read when the program starts.
    for (int stored : {2147483647, -2147483647 - 1, 20000000}) {
        SCOPED_TRACE(stored);
        riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
        riz::AppProfile().WriteProfileInt("Rizazaz", "ViewFontHeight", stored);
        ASSERT_TRUE(wxGetApp().Start({path}));
        riz::test::Pump();
        ASSERT_EQ(Frame().GetRegattaWindows().size(), 1u);
        auto* view = dynamic_cast<CRegattaView*>(Frame().GetActiveRegattaWindow()->GetView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetScreenFont(ScreenFont::Normal).GetFractionalPointSize(), 11.0);
        EXPECT_EQ(view->GetScreenFont(ScreenFont::Bold).GetFractionalPointSize(), 11.0);
        EXPECT_EQ(view->GetScreenFont(ScreenFont::Large).GetFractionalPointSize(), 22.0);
        Stop();
    }
}

TEST_F(MainFrameTest, UnreadableFileOnTheCommandLineEndsTheStart) {
    std::string path = riz::test::MakeTempFolder() + "/kaputt.rgt";
    riz::WriteFileAtomically(path, std::string("kein Regatta"));
    // The failed start shows at least one message box and leaves no main frame, so TearDown will
    // not call Stop, and Shutdown is called here instead.
    EXPECT_FALSE(wxGetApp().Start({path}));
    EXPECT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(wxGetApp().GetMainFrame(), nullptr);
    riz::test::Pump();
    wxGetApp().Shutdown();
}

TEST_F(MainFrameTest, ClosingStoresPlacementAndBarStateEvenWhenTheSaveIsCancelled) {
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    // The tool bar is shown after the start, so one toggle hides it.
    Command(ID_VIEW_TOOLBAR); // hide the tool bar
    EXPECT_FALSE(Frame().GetToolBar()->IsShown());
    // Added to the manager directly and marked modified, so the frame's close reaches this
    // document's save question.
    auto* doc = new CancellingDoc;
    wxGetApp().GetDocManager()->AddDocument(doc);
    doc->Modify(true);

    // The refused close returns false, yet the profile entries checked next have been written all
    // the same.
    EXPECT_FALSE(Frame().Close());
    riz::test::Pump();
    EXPECT_TRUE(Frame().IsShown()); // the program keeps running
    riz::WindowPlacement placement;
    EXPECT_TRUE(riz::ReadWindowPlacement("MainFrame", placement));
    // The default -1 tells a missing entry apart from 0 for hidden and 1 for shown.
    EXPECT_EQ(riz::AppProfile().GetProfileInt("MainBar", "ToolBar", -1), 0);
    EXPECT_EQ(riz::AppProfile().GetProfileInt("MainBar", "StatusBar", -1), 1);

    // No view owns this document, so it is removed and deleted by hand before Stop closes the
    // remaining documents.
    wxGetApp().GetDocManager()->RemoveDocument(doc);
    delete doc;
    Stop();

    // The next start shows the bars as they were left.
    ASSERT_TRUE(wxGetApp().Start({}));
    riz::test::Pump();
    EXPECT_FALSE(Frame().GetToolBar()->IsShown());
    EXPECT_TRUE(Frame().GetStatusBar()->IsShown());
}

// The program closed while the channel search of the participants dialog
// runs: the close is refused at first, cancels the search (whose band stays
// as it was), the dialogs end, and then the program closes.
TEST_F(MainFrameTest, ClosingDuringTheChannelSearchCancelsItAndThenCloses) {
    CRegatta regatta;
    // A finished search would give B crystal 62 in slot 0.
    riz::test::AddChannelSailors(regatta.m_sailors, {{"A", 0, {61}}, {"B", 0, {61, 62}}});
    const std::string path = riz::test::MakeTempFolder() + "/Kanal.rgt";
    std::string error;
    ASSERT_TRUE(RegattaFile::Write(path, regatta, {}, error)) << error;
    ASSERT_TRUE(wxGetApp().Start({path}));
    riz::test::Pump();
    auto* doc = dynamic_cast<CRegattaDoc*>(wxGetApp().GetDocManager()->GetCurrentDocument());
    ASSERT_NE(doc, nullptr);

    // What the program holds when its close goes through; the save question
    // is answered "No".
    bool closed = false, modified = false;
    // One array of channel slots per sailor, captured when the close goes through, to compare with
    // the slots as written to the file.
    std::vector<std::array<std::int32_t, CSailor::kChannelSlots>> slotsAtClose;
    // Records the modified flag and the slots, then clears the flag so the close asks no save
    // question, and Skip lets the frame's own close handling run.
    Frame().Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        closed = true;
        modified = doc->IsModified();
        slotsAtClose = riz::test::AllSlots(doc->m_regatta.m_sailors);
        doc->Modify(false);
        event.Skip();
    });
    bool runWasOn = false, closeRefused = false;
    wxTimer watcher;
    // Command below blocks inside the participants dialog's modal loop, so a 10 ms timer is how
    // the test acts while that dialog is open.
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* participants = dynamic_cast<CSailorDlg*>(window);
                participants && participants->IsModal()) {
                // Stopped first so the timer does not fire again while the click below runs its
                // own nested loops.
                watcher.Stop();
                // Queued now, so the close is asked for while the search,
                // which the progress dialog starts from its own loop, runs.
                Frame().CallAfter([&] {
                    // Just before asking for the close, the inner call notes whether a progress
                    // dialog is running, so runWasOn shows that the close was asked for during the
                    // search.
                    Frame().CallAfter([&] {
                        for (wxWindow* other : wxTopLevelWindows)
                            if (auto* progress = dynamic_cast<CChannelProgress*>(other))
                                runWasOn = progress->IsRunning();
                        closeRefused = !Frame().Close();
                    });
                });
                // The click goes straight to the button's handler, as a user's click would; the
                // calls queued above then run inside the loops it opens.
                wxWindow* button = participants->FindWindow(XRCID("IDC_ASSIGN_CHANNELS"));
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
                return;
            }
    });
    watcher.Start(10);
    // The weak reference becomes null when the frame is destroyed, so the loop can see that the
    // program closed without touching a deleted frame.
    const wxWeakRef<CMainFrame> frame(&Frame());
    Command(ID_REGATTA_SAILORS); // returns when the participants dialog has ended
    // Pumps for up to 60 seconds, stopping early once the frame is gone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (frame && std::chrono::steady_clock::now() < deadline)
        riz::test::Pump(1);

    EXPECT_TRUE(runWasOn);
    EXPECT_TRUE(closeRefused) << "refused while the search runs";
    EXPECT_FALSE(frame) << "the program closes after the search";
    EXPECT_TRUE(closed);
    EXPECT_TRUE(modified) << "the dialog's changes stay for the save question";
    // Equal to the slots written to the file, so the cancelled search changed no sailor's
    // channels.
    EXPECT_EQ(slotsAtClose, riz::test::AllSlots(regatta.m_sailors)) << "the band is unchanged";
    EXPECT_TRUE(m_boxes.Shown().empty());
    // Shutdown is needed only when the frame went away; otherwise TearDown's Stop ends the
    // program.
    if (!frame)
        wxGetApp().Shutdown();
}

TEST_F(MainFrameTest, WindowCommandsPutTabsSideBySideAndBack) {
    ASSERT_TRUE(wxGetApp().Start({WriteRegattaFile()}));
    riz::test::Pump();
    // Two more windows on the same document make three, and the first and third must share that
    // document.
    Command(ID_WINDOW_NEW);
    Command(ID_WINDOW_NEW);
    std::vector<CChildFrame*> windows = Frame().GetRegattaWindows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0]->GetDocument(), windows[2]->GetDocument());
    EXPECT_FALSE(Frame().AreWindowsTiled());

    Command(ID_WINDOW_TILE);
    EXPECT_TRUE(Frame().AreWindowsTiled());
    Command(ID_WINDOW_ARRANGE); // tabs have no icons to arrange
    EXPECT_TRUE(Frame().AreWindowsTiled());
    Command(ID_WINDOW_CASCADE);
    EXPECT_FALSE(Frame().AreWindowsTiled());
    EXPECT_EQ(Frame().GetRegattaWindows().size(), 3u);

    // Closing one window leaves the document open in the others.
    windows[1]->Close();
    riz::test::Pump();
    // Two windows remain, and the document stays open because windows on it are still open.
    EXPECT_EQ(Frame().GetRegattaWindows().size(), 2u);
    EXPECT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
}

TEST_F(MainFrameTest, CommandsOfLaterDialogsAreDisabledAndTheSelectorSwitchesTheView) {
    ASSERT_TRUE(wxGetApp().Start({WriteRegattaFile()}));
    riz::test::Pump();
    wxMenuBar* bar = Frame().GetMenuBar();
    // Runs the update-UI handlers so the menu items' enabled states match the current program
    // state before they are read.
    Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    bar->UpdateMenus();
    // Copy and help are expected to be disabled here, while every command in the next list is
    // expected to be enabled.
    for (int id : std::initializer_list<int>{int(wxID_COPY), int(wxID_HELP)})
        EXPECT_FALSE(bar->IsEnabled(id)) << id;
    for (int id : std::initializer_list<int>{
             int(wxID_OPEN), ID_VIEW_FONT, int(wxID_ABOUT), ID_WINDOW_TILE, ID_EDIT_OPTIONS,
             ID_ONLINE_SETTINGS, ID_REGATTA_START, ID_REGATTA_PROPERTIES, int(wxID_PRINT),
             int(wxID_PREVIEW), ID_FILE_PRINT_FINAL, ID_ONLINE_UPLOAD, ID_FILE_LAYOUTS,
             ID_FILE_EXPORT, ID_REGATTA_TURN_OVERVIEW, ID_REGATTA_CERTIFICATES})
        EXPECT_TRUE(bar->IsEnabled(id)) << id;

    CChildFrame* window = Frame().GetActiveRegattaWindow();
    auto* view = dynamic_cast<CRegattaView*>(window->GetView());
    ASSERT_NE(view, nullptr);
    // SetSelection sends no event, so the test builds the wxEVT_CHOICE itself and sends it to the
    // selector.
    window->GetViewSelector()->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, ID_VIEW_SELECTOR);
    chosen.SetEventObject(window->GetViewSelector());
    window->GetViewSelector()->ProcessWindowEvent(chosen);
    // The view's mode is one above the selector's index: index 1 gives mode 2, and the later check
    // shows that mode 1 goes back to index 0.
    EXPECT_EQ(view->GetViewState().mode, 2); // races

    // The menu switches back, and the selector follows it.
    Command(ID_VIEW_STANDINGS);
    EXPECT_EQ(view->GetViewState().mode, 1);
    EXPECT_EQ(window->GetViewSelector()->GetSelection(), 0);
}

} // namespace
