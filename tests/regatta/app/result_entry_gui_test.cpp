// The result-entry command in the running program (Xvfb): a started regatta
// opened from its file, the command chosen through the main frame, the
// result dialog answered from inside its own modal loop, then the regatta,
// the view's position, the file, the automatic prints and the upload of the
// services the document was handed checked.
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/ui/report_ctrl.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/app/regatta_view.h"
#include "regatta/app/result_entry_host.h"
#include "regatta/data/score_system.h"
#include "regatta/dialogs/ui/result_dlg.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/live_upload.h"
#include "tests/regatta/app/running_program_test.h"
#include "tests/regatta/data/regatta_fixtures.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using riz::test::Pump;

// Runs `script` on the result dialog once it is shown modally: a timer
// looks for it, so the dialog's own loop runs the script.
class WhenResultDialogShown {
public:
    explicit WhenResultDialogShown(std::function<void(CResultDlg&)> script) {
        m_timer.Bind(wxEVT_TIMER, [this, script](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<CResultDlg*>(window); dialog && dialog->IsModal()) {
                    m_timer.Stop();
                    script(*dialog);
                    return;
                }
            if (++m_tries > 3000) {
                m_timer.Stop();
                ADD_FAILURE() << "result dialog not shown";
            }
        });
        m_timer.Start(10);
    }

private:
    wxTimer m_timer;
    int m_tries = 0;
};

riz::CReportCtrl& MemberList(CResultDlg& dialog) {
    return *XRCCTRL(dialog, "IDC_MEMBERS", riz::CReportCtrl);
}

// Places the first member of the member list, as a double click does.
void PlaceFirstMember(CResultDlg& dialog) {
    riz::CReportCtrl& members = MemberList(dialog);
    members.SelectItem(0, false);
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, members.GetId());
    event.SetEventObject(&members);
    members.GetEventHandler()->ProcessEvent(event);
}

void ClickOk(CResultDlg& dialog) {
    wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
    event.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.GetEventHandler()->ProcessEvent(event);
}

// Places every member in the list's order, sets the print box and confirms.
void EnterWholeGroup(CResultDlg& dialog, bool print) {
    while (MemberList(dialog).GetItemCount() > 0)
        PlaceFirstMember(dialog);
    XRCCTRL(dialog, "IDC_PRINT", wxCheckBox)->SetValue(print);
    ClickOk(dialog);
}

struct RecordingPrints : AutomaticPrints {
    std::vector<std::string>* calls;
    explicit RecordingPrints(std::vector<std::string>* c) : calls(c) {}
    void PrintRaceResult(CRegatta&, int race, int group) override {
        calls->push_back(std::to_string(race) + static_cast<char>('A' + group));
    }
    void PrintRacePoints(CRegatta&) override { calls->push_back("standings"); }
};

// Sends nothing; runs `onUpload` where the upload would start.
class CallbackUpload : public LiveUpload {
public:
    explicit CallbackUpload(std::function<void()> onUpload) : m_onUpload(std::move(onUpload)) {}
    void UploadResults(const CRegatta&) override { m_onUpload(); }

private:
    std::function<void()> m_onUpload;
};

class ResultEntryGuiTest : public riz::test::RunningProgramTest {
protected:
    void SetUp() override {
        RizazazSettings& settings = wxGetApp().GetSettings();
        settings.SetAutoSave(false);
        settings.SetAutoUpdate(false);
        settings.SetAutoPrintAll(false);
        settings.SetAutoPrint(true);
        const RegattaServices& program = wxGetApp().GetServices();
        HandServicesToNewDocuments(
            {program.settings, program.scoreSystemEditor, recordingPrints, program.upload});
    }

    // Eight sailors started with the fleet system in two groups, opened from
    // a file with one window on race 1, group A, showing picture `mode`.
    CRegattaDoc* OpenStartedRegatta(int mode = kModeRaces) {
        CRegatta regatta;
        riz::test::AddSailors(regatta, 8);
        {
            riz::test::FleetEditor editor;
            EXPECT_TRUE(regatta.Start(ScoreSystemFleet, editor, wxGetApp().GetSettings()));
        }
        path = riz::test::MakeTempFolder() + "/Pokal.rgt";
        std::string error;
        const RegattaViewState position{mode, 0, 0};
        EXPECT_TRUE(RegattaFile::Write(path, regatta, {&position, 1}, error)) << error;
        auto* doc = dynamic_cast<CRegattaDoc*>(
            wxGetApp().GetDocManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
        Pump();
        return doc;
    }

    RegattaFileContent LoadSavedFile() const {
        return RegattaFile::Load(riz::ReadWholeFile(path, RegattaFile::kMaxFileBytes),
                                 wxGetApp().GetSettings());
    }

    riz::test::MessageBoxRecorder boxes;
    std::vector<std::string> prints;
    RecordingPrints recordingPrints{&prints};
    std::string path;
};

TEST_F(ResultEntryGuiTest, EnteringBothGroupsFormsTheNextRaceSavesAndShowsItsFirstGroup) {
    RizazazSettings& settings = wxGetApp().GetSettings();
    settings.SetAutoSave(true);
    CRegattaDoc* doc = OpenStartedRegatta();
    ASSERT_NE(doc, nullptr);
    CRegattaView* view = doc->GetRegattaViews().at(0);
    ASSERT_EQ(view->GetViewState(), (RegattaViewState{2, 0, 0}));
    EXPECT_TRUE(IsEnabled(ID_TURN_RESULT));

    // Group A with the print box checked: printed, saved, on to group B.
    WhenResultDialogShown first([](CResultDlg& dialog) {
        EXPECT_TRUE(XRCCTRL(dialog, "IDC_PRINT", wxCheckBox)->GetValue());
        EnterWholeGroup(dialog, true);
    });
    RunCommand(ID_TURN_RESULT);
    CRegatta& regatta = doc->m_regatta;
    EXPECT_TRUE(regatta.GetGroup(0, 0)->m_bDone);
    EXPECT_EQ(view->GetViewState(), (RegattaViewState{2, 1, 0}));
    EXPECT_EQ(prints, (std::vector<std::string>{"0A"}));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(LoadSavedFile().regatta.GetGroup(0, 0)->m_bDone);

    // Group B with the print box cleared and AutoPrintAll: the group's
    // result, the new race's calls and the standings.
    settings.SetAutoPrintAll(true);
    prints.clear();
    WhenResultDialogShown second([](CResultDlg& dialog) { EnterWholeGroup(dialog, false); });
    RunCommand(ID_TURN_RESULT);
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    EXPECT_TRUE(regatta.GetTurn(0)->IsComplete());
    EXPECT_EQ(view->GetViewState(), (RegattaViewState{2, regatta.GetFirstGroupToSail(1), 1}));
    EXPECT_EQ(prints, (std::vector<std::string>{"0B", "1A", "1B", "standings"}));
    EXPECT_FALSE(settings.GetAutoPrint());
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Rizazaz", "AutoPrint", 1), 0);
    int places = 0;
    for (const auto& group : regatta.GetTurn(0)->m_groups)
        for (const auto& member : group->m_members)
            places += member->m_nPlace > 0;
    EXPECT_EQ(places, 8);
    EXPECT_EQ(LoadSavedFile().regatta.m_turns.GetCount(), 2);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ResultEntryGuiTest, CancelAfterChangesMarksTheDocumentButDoesNotSave) {
    wxGetApp().GetSettings().SetAutoSave(true);
    CRegattaDoc* doc = OpenStartedRegatta();
    ASSERT_NE(doc, nullptr);
    WhenResultDialogShown shown([](CResultDlg& dialog) {
        PlaceFirstMember(dialog);
        dialog.EndModal(wxID_CANCEL);
    });
    RunCommand(ID_TURN_RESULT);
    const CTurnGroup& group = *doc->m_regatta.GetGroup(0, 0);
    EXPECT_FALSE(group.m_bDone);
    int placed = 0;
    for (const auto& member : group.m_members)
        placed += member->m_nPlace > 0;
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetRegattaViews().at(0)->GetViewState(), (RegattaViewState{2, 0, 0}));
    EXPECT_TRUE(prints.empty());
    // The file is as it was opened.
    const RegattaFileContent saved = LoadSavedFile();
    for (const auto& member : saved.regatta.GetGroup(0, 0)->m_members)
        EXPECT_EQ(member->m_nPlace, 0);
}

TEST_F(ResultEntryGuiTest, TheCommandIsOfferedOnlyOnTheRacePicture) {
    CRegattaDoc* doc = OpenStartedRegatta();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(IsEnabled(ID_TURN_RESULT));
    doc->GetRegattaViews().at(0)->RunCommand(ViewCommand::Standings);
    EXPECT_FALSE(IsEnabled(ID_TURN_RESULT));
}

// The race picture chosen through the menu stays marked and named while
// result entry moves the view to the next group and on to the next race.
TEST_F(ResultEntryGuiTest, ThePictureStaysNamedWhileResultEntryMovesTheView) {
    CRegattaDoc* doc = OpenStartedRegatta(kModeStandings);
    ASSERT_NE(doc, nullptr);
    CRegattaView* view = doc->GetRegattaViews().at(0);
    RunCommand(ID_VIEW_TURNS);
    auto enterGroup = [this] {
        WhenResultDialogShown shown([](CResultDlg& dialog) { EnterWholeGroup(dialog, false); });
        RunCommand(ID_TURN_RESULT);
    };

    enterGroup();
    EXPECT_EQ(view->GetViewState(), (RegattaViewState{kModeRaces, 1, 0}));
    EXPECT_EQ(NamedPicture(), "Läufe | Läufe");

    enterGroup();
    ASSERT_EQ(doc->m_regatta.m_turns.GetCount(), 2);
    EXPECT_EQ(view->GetViewState(),
              (RegattaViewState{kModeRaces, doc->m_regatta.GetFirstGroupToSail(1), 1}));
    EXPECT_EQ(NamedPicture(), "Läufe | Läufe");
}

// A document keeps the services it was opened with: a later document handed
// others changes nothing about where its result is printed and uploaded,
// and the upload sees the file saved already.
TEST_F(ResultEntryGuiTest, ADocumentPrintsAndUploadsThroughTheServicesItWasOpenedWith) {
    RizazazSettings& settings = wxGetApp().GetSettings();
    settings.SetAutoSave(true);
    settings.SetAutoUpdate(true);
    std::vector<std::string> uploads;
    std::string firstPath;
    CallbackUpload firstUpload([&] {
        const RegattaFileContent saved = RegattaFile::Load(
            riz::ReadWholeFile(firstPath, RegattaFile::kMaxFileBytes), wxGetApp().GetSettings());
        uploads.push_back(saved.regatta.GetGroup(0, 0)->m_bDone ? "first, saved" : "first");
    });
    const RegattaServices& program = wxGetApp().GetServices();
    HandServicesToNewDocuments(
        {program.settings, program.scoreSystemEditor, recordingPrints, firstUpload});
    CRegattaDoc* first = OpenStartedRegatta();
    ASSERT_NE(first, nullptr);
    firstPath = path;

    std::vector<std::string> otherPrints;
    RecordingPrints otherRecorder(&otherPrints);
    CallbackUpload otherUpload([&] { uploads.push_back("other"); });
    HandServicesToNewDocuments(
        {program.settings, program.scoreSystemEditor, otherRecorder, otherUpload});
    CRegattaDoc* second = OpenStartedRegatta();
    ASSERT_NE(second, nullptr);

    WhenResultDialogShown shown([](CResultDlg& dialog) { EnterWholeGroup(dialog, true); });
    ResultEntryViewHost(*first->GetRegattaViews().at(0)).Run();
    EXPECT_TRUE(first->m_regatta.GetGroup(0, 0)->m_bDone);
    EXPECT_EQ(prints, (std::vector<std::string>{"0A"}));
    EXPECT_EQ(uploads, (std::vector<std::string>{"first, saved"}));
    EXPECT_TRUE(otherPrints.empty());
    EXPECT_FALSE(second->IsModified());
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
