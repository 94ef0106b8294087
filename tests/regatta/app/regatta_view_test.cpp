// The regatta document and view in the running program (Xvfb): windows
// reopened from a file, saving through the document, the hints, the bands
// and screenshots of the standings and of a race for people to look at.
#include "regatta/app/regatta_view.h"

#include "platform/folders.h"
#include "regatta/app/child_frame.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/data/score_system.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/view_hint.h"
#include "tests/regatta/app/running_program_test.h"
#include "tests/regatta/data/archive_bytes.h"
#include "tests/regatta/document/recording_prints.h"
#include "tests/regatta/document/regatta_fixture.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

namespace {

// This suite's windows get a little longer to settle.
constexpr int kPumpRounds = 30;

void Pump(int rounds = kPumpRounds) {
    riz::test::Pump(rounds);
}

// The program started once without a file, in a frame of fixed size; one
// main frame serves all tests, so the screen always shows the frame being
// read back.
class RegattaViewTest : public riz::test::RunningProgramTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(wxGetApp().Start({}));
        wxGetApp().GetMainFrame()->SetSize(1000, 720);
        Pump();
    }

    CRegattaDoc* Open(const std::string& path) {
        auto* doc = dynamic_cast<CRegattaDoc*>(
            wxGetApp().GetDocManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
        Pump();
        return doc;
    }

    // What the documents print when a test hands them these prints.
    std::vector<std::pair<int, int>> printCalls;
    riz::test::RecordingPrints recordingPrints{&printCalls};

    // A regatta file of `regatta` with these window states.
    std::string WriteFile(CRegatta& regatta, std::vector<RegattaViewState> states) {
        const std::string path = riz::test::MakeTempFolder() + "/Pokal.rgt";
        std::string error;
        EXPECT_TRUE(RegattaFile::Write(path, regatta, states, error)) << error;
        return path;
    }

    // The screen rectangle of a window as a picture. GTK paints on its own
    // clock, so callers read it back until it shows what they wait for.
    static wxImage Capture(wxWindow& window) {
        window.Refresh();
        window.Update();
        Pump(1);
        const wxRect rect = window.GetScreenRect();
        wxBitmap bitmap(rect.width, rect.height);
        {
            wxScreenDC screen;
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
        }
        return bitmap.ConvertToImage();
    }
};

} // namespace

TEST_F(RegattaViewTest, FileWithTwoWindowsReopensThemSideBySideInTheirStates) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    const std::string path = WriteFile(regatta, {{1, 0, 0}, {2, 1, 1}});
    CRegattaDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_regatta.m_strTitle, regatta.m_strTitle);

    std::vector<CRegattaView*> views = doc->GetRegattaViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->GetViewState(), (RegattaViewState{1, 0, 0}));
    EXPECT_EQ(views[1]->GetViewState(), (RegattaViewState{2, 1, 1}));
    EXPECT_EQ(Frame().GetRegattaWindows().size(), 2u);
    EXPECT_TRUE(Frame().AreWindowsTiled());
    // Each selector shows its window's picture.
    auto selection = [](CRegattaView* view) {
        return dynamic_cast<CChildFrame*>(view->GetFrame())->GetViewSelector()->GetSelection();
    };
    EXPECT_EQ(selection(views[0]), 0);
    EXPECT_EQ(selection(views[1]), 1);
    riz::test::ExpectShownAndSave(Frame(), "rizazaz_two_windows.png");

    // Saving writes both windows' positions in window order.
    views[1]->RunCommand(ViewCommand::PrevGroup);
    ASSERT_TRUE(doc->Save());
    RegattaFileContent saved = RegattaFile::Load(
        riz::ReadWholeFile(path, RegattaFile::kMaxFileBytes), wxGetApp().GetSettings());
    EXPECT_EQ(saved.windowCount, 2);
    EXPECT_EQ(saved.viewStates, (std::vector<RegattaViewState>{{1, 0, 0}, {2, 0, 1}}));
    EXPECT_FALSE(doc->IsModified());
}

// Opening a file with one saved window adds a tab to the windows already
// there and leaves their arrangement alone; a file with two saved windows
// puts only its own windows side by side. Every tool bar fits its window.
TEST_F(RegattaViewTest, OpeningAFileKeepsTheArrangementOfTheWindowsThere) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    CRegattaDoc* first = Open(WriteFile(regatta, {{1, 0, 0}}));
    ASSERT_NE(first, nullptr);
    RunCommand(ID_WINDOW_NEW);
    ASSERT_EQ(Frame().GetRegattaWindows().size(), 2u);
    Frame().GetRegattaWindows()[1]->Close();
    Pump();
    ASSERT_NE(Open(WriteFile(regatta, {{1, 0, 0}})), nullptr);
    std::vector<CChildFrame*> windows = Frame().GetRegattaWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(Frame().AreWindowsTiled());
    for (CChildFrame* window : windows)
        EXPECT_LE(window->GetToolBar()->GetBestSize().x, window->GetClientSize().x);

    ASSERT_NE(Open(WriteFile(regatta, {{1, 0, 0}, {2, 0, 0}})), nullptr);
    windows = Frame().GetRegattaWindows();
    ASSERT_EQ(windows.size(), 4u);
    wxAuiNotebook* notebook = Frame().GetNotebook();
    auto stack = [notebook](wxWindow* window) {
        wxAuiTabCtrl* tabs = nullptr;
        int position = 0;
        notebook->FindTab(window, &tabs, &position);
        return tabs;
    };
    EXPECT_EQ(stack(windows[0]), stack(windows[1]));
    EXPECT_EQ(stack(windows[0]), stack(windows[2]));
    EXPECT_NE(stack(windows[2]), stack(windows[3]));
}

// However the picture was chosen, "&Ansicht" marks it and the view selector
// names it.
TEST_F(RegattaViewTest, MenuMarksAndSelectorNameThePictureShown) {
    auto menu = [this](int id) { return [this, id](CChildFrame&) { RunCommand(id); }; };
    auto choose = [](int index) {
        return [index](CChildFrame& window) {
            wxChoice* selector = window.GetViewSelector();
            selector->SetSelection(index);
            wxCommandEvent chosen(wxEVT_CHOICE, ID_VIEW_SELECTOR);
            chosen.SetEventObject(selector);
            selector->ProcessWindowEvent(chosen);
            Pump();
        };
    };
    struct Route {
        const char* name;
        int storedMode;
        std::function<void(CChildFrame&)> change;
        const char* named;
    };
    const Route routes[] = {
        {"opened on the standings", kModeStandings, {}, "Punktestand | Punktestand"},
        {"opened on a race", kModeRaces, {}, "Läufe | Läufe"},
        {"menu to the races", kModeStandings, menu(ID_VIEW_TURNS), "Läufe | Läufe"},
        {"menu to the standings", kModeRaces, menu(ID_VIEW_STANDINGS), "Punktestand | Punktestand"},
        {"selector to the races", kModeStandings, choose(1), "Läufe | Läufe"},
        {"selector to the races, menu back", kModeStandings,
         [&](CChildFrame& window) {
             choose(1)(window);
             RunCommand(ID_VIEW_STANDINGS);
         },
         "Punktestand | Punktestand"},
    };
    CRegatta regatta = riz::test::BuildSmallRegatta();
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        ASSERT_NE(Open(WriteFile(regatta, {{route.storedMode, 1, 1}})), nullptr);
        CChildFrame* window = Frame().GetActiveRegattaWindow();
        ASSERT_NE(window, nullptr);
        if (route.change)
            route.change(*window);
        EXPECT_EQ(NamedPicture(), route.named);
        CloseAllDocuments();
    }
}

TEST_F(RegattaViewTest, OldFileWithACountButNoStatesOpensThatManyWindows) {
    // Version 8216: the regatta (old form, nothing in it), then a count of 3.
    riz::test::ArchiveBytes file;
    file.I32(8216).Str("Alt").Str("").Str("");
    file.I32(1).I32(1).I32(0).I32(0).I32(0).I32(0);
    file.I32(0).I32(0).I32(0).I32(0).I32(0);
    file.Count(0);
    for (int i = 0; i < 5; ++i)
        file.Count(0);
    file.Count(0).I32(3);
    const std::string path = riz::test::MakeTempFolder() + "/Alt.rgt";
    riz::WriteFileAtomically(path, file.Get());

    CRegattaDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    std::vector<CRegattaView*> views = doc->GetRegattaViews();
    ASSERT_EQ(views.size(), 3u);
    for (CRegattaView* view : views)
        EXPECT_EQ(view->GetViewState(), (RegattaViewState{1, 0, 0}));
}

TEST_F(RegattaViewTest, RefusedFilesLeaveNoWindow) {
    riz::test::MessageBoxRecorder boxes;
    const std::string folder = riz::test::MakeTempFolder();
    riz::WriteFileAtomically(folder + "/Neu.rgt", riz::test::ArchiveBytes().I32(8224).Get());
    riz::WriteFileAtomically(folder + "/Layout.rgt", riz::test::ArchiveBytes().I32(4714).Get());
    const std::vector<std::uint8_t> cut = [] {
        CRegatta regatta = riz::test::BuildSmallRegatta();
        std::vector<std::uint8_t> bytes = RegattaFile::Store(regatta, {});
        bytes.resize(bytes.size() / 2);
        return bytes;
    }();
    riz::WriteFileAtomically(folder + "/Kaputt.rgt", cut);

    EXPECT_EQ(Open(folder + "/Neu.rgt"), nullptr);
    EXPECT_EQ(Open(folder + "/Layout.rgt"), nullptr);
    EXPECT_EQ(Open(folder + "/Kaputt.rgt"), nullptr);
    EXPECT_TRUE(Frame().GetRegattaWindows().empty());
    EXPECT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "Diese Datei wurde mit einer neueren\nProgramversion "
                                     "erstellt und kann\nmit dieser Version nicht gelesen werden!");
    EXPECT_NE(boxes.Shown()[1].text.find("keine Regatta-Datei"), std::string::npos);
    EXPECT_NE(boxes.Shown()[2].text.find("Kaputt.rgt"), std::string::npos);
    for (const riz::MessageBoxRequest& box : boxes.Shown())
        EXPECT_EQ(box.icon, riz::MsgIcon::Stop);
}

TEST_F(RegattaViewTest, FailedSaveShowsTheRetryBoxAndKeepsTheDocumentModified) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    const std::string path = WriteFile(regatta, {});
    CRegattaDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    const std::vector<std::uint8_t> before = riz::ReadWholeFile(path, RegattaFile::kMaxFileBytes);
    doc->Modify(true);

    // The stick was pulled: its folder is gone.
    riz::test::MessageBoxRecorder boxes;
    boxes.Answer(riz::MsgResult::Cancel);
    const std::string gone = riz::test::MakeTempFolder() + "/Stick/Pokal.rgt";
    EXPECT_FALSE(doc->DoSave(gone));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("Datei:\t" + gone), std::string::npos);
    EXPECT_NE(boxes.Shown()[0].text.find("(Systemfehler 2)"), std::string::npos);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Exclamation);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetFilename().utf8_string(), path);

    // Yes after the stick is back saves to it.
    const std::string stick = riz::test::MakeTempFolder();
    bool createdOnRetry = false;
    riz::SetMessageBoxHandler([&](const riz::MessageBoxRequest&) {
        createdOnRetry = std::filesystem::create_directory(stick + "/Stick");
        return riz::MsgResult::Yes;
    });
    EXPECT_TRUE(doc->DoSave(stick + "/Stick/Pokal.rgt"));
    EXPECT_TRUE(createdOnRetry);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetFilename().utf8_string(), stick + "/Stick/Pokal.rgt");
    EXPECT_EQ(riz::ReadWholeFile(path, RegattaFile::kMaxFileBytes), before);
}

TEST_F(RegattaViewTest, StartHintPrintsTheCallsOncePerDocument) {
    CRegatta regatta = riz::test::BuildSmallRegatta();
    regatta.GetScoreSystem().m_nGroups = 2;
    const RegattaServices& program = wxGetApp().GetServices();
    HandServicesToNewDocuments(
        {program.settings, program.scoreSystemEditor, recordingPrints, program.upload});
    CRegattaDoc* doc = Open(WriteFile(regatta, {{2, 1, 1}, {1, 0, 1}}));
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetRegattaViews().size(), 2u);
    ASSERT_TRUE(wxGetApp().GetSettings().GetAutoPrintAll());

    ViewHint started(kHintStarted);
    doc->UpdateAllViews(nullptr, &started);
    EXPECT_EQ(printCalls, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
    for (CRegattaView* view : doc->GetRegattaViews())
        EXPECT_EQ(view->GetViewState().race, 0);

    // Race 2 (index 1) deleted: the view on it moves back, the other stays.
    doc->GetRegattaViews()[0]->RunCommand(ViewCommand::NextRace);
    ViewHint deleted(kHintTurnDeleted, 1);
    doc->UpdateAllViews(nullptr, &deleted);
    EXPECT_EQ(doc->GetRegattaViews()[0]->GetViewState(), (RegattaViewState{2, 0, 0}));
}

TEST_F(RegattaViewTest, BandsCoverTheWholeVisibleArea) {
    // More lines than the two hundred bands the old screen painted.
    CRegatta regatta;
    regatta.m_strTitle = "Viele";
    for (int i = 0; i < 260; ++i)
        riz::test::AddSailor(regatta, "Segler" + std::to_string(i), "X", std::to_string(i), i + 1);
    CRegattaDoc* doc = Open(WriteFile(regatta, {}));
    ASSERT_NE(doc, nullptr);
    CRegattaView* view = doc->GetRegattaViews().front();
    wxScrolledWindow* canvas = view->GetCanvas();
    canvas->Scroll(0, 100000); // to the end
    Pump();
    const int lineHeight = view->GetLineHeight();
    int viewY = 0;
    canvas->GetViewStart(nullptr, &viewY);
    EXPECT_GT(viewY + canvas->GetClientSize().y / lineHeight, 200);

    // Down the left margin (no text there) the picture alternates between
    // the two band colours all the way to the bottom of the window, once it
    // is on the screen.
    const int clientTop = canvas->ClientToScreen(wxPoint(0, 0)).y - canvas->GetScreenPosition().y;
    const int height = canvas->GetClientSize().y;
    std::vector<int> bands; // the colour of each run of equal rows
    std::string otherRow;
    riz::test::PumpUntil([&] {
        const wxImage shot = Capture(*canvas);
        bands.clear();
        otherRow.clear();
        for (int y = clientTop; y < clientTop + height && otherRow.empty(); ++y) {
            const int red = shot.GetRed(2, y);
            if ((red != 240 && red != 255) || shot.GetGreen(2, y) != red)
                otherRow = "row " + std::to_string(y) + ": " + std::to_string(red);
            else if (bands.empty() || bands.back() != red)
                bands.push_back(red);
        }
        const int checked = static_cast<int>(bands.size());
        return otherRow.empty() && checked >= height / lineHeight && checked > 10;
    });
    EXPECT_TRUE(otherRow.empty()) << otherRow;
    const int checked = static_cast<int>(bands.size());
    EXPECT_GE(checked, height / lineHeight);
    EXPECT_GT(checked, 10);
}

// The main window with the bundled sample regatta showing its standings or
// a race. One picture per test: ctest runs every test in a process of its
// own, and the screen is read back reliably once per process.
class RegattaScreenshotTest : public RegattaViewTest {
protected:
    void Shoot(ViewCommand picture, const std::string& name) {
        CRegattaDoc* doc = Open(RIZ_EXAMPLES_FOLDER "/Beispielregatta.rgt");
        ASSERT_NE(doc, nullptr);
        ASSERT_FALSE(doc->m_regatta.m_turns.IsEmpty()) << "the sample has its races";
        doc->GetRegattaViews().front()->RunCommand(picture);
        riz::test::ExpectShownAndSave(Frame(), name);
    }
};

TEST_F(RegattaScreenshotTest, Standings) {
    Shoot(ViewCommand::Standings, "rizazaz_standings.png");
}

TEST_F(RegattaScreenshotTest, Race) {
    Shoot(ViewCommand::Races, "rizazaz_race.png");
}
