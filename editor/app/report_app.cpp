/*
 * Runs Plandor's application object: start-up, the handlers for commands that need no open layout,
 * and shutdown. OnInit sets the display name, message boxes and profile, then hands the command
 * line to Start. Start builds the code table, page set-up data, document manager and main frame in
 * that order and opens the first layout. Shutdown, called from OnExit, unbinds the handlers, saves
 * the recent files and releases the document, code table and page set-up data.
 */
#include "editor/app/report_app.h"

#include "editor/app/about_dlg.h"
#include "editor/app/main_frame.h"
#include "editor/app/plandor_menu.h"
#include "editor/app/report_doc_manager.h"
#include "editor/core/code_table.h"
#include "editor/core/code_translation_file.h"
#include "editor/core/plandor_settings.h"
#include "editor/tools/new_element_ops.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/ui/display_start.h"
#include "platform/ui/message_box_dialog.h"
#include "platform/ui/startup_report.h"

#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

// Valid only while the running wxApp instance is a CReportApp; the cast is not checked.
CReportApp& wxGetApp() {
    return *static_cast<CReportApp*>(wxApp::GetInstance());
}

namespace {

constexpr char kProgramName[] = "Plandor";
constexpr char kOpenFilter[] = "Rizazaz Report (*.rep)|*.rep|Alle Dateien (*.*)|*.*";

} // namespace

CReportApp::CReportApp() = default;

CReportApp::~CReportApp() = default;

bool CReportApp::Initialize(int& argc, wxChar** argv) {
    return riz::InitializeWithoutGl([&] { return wxApp::Initialize(argc, argv); });
}

// The profile is installed before Start because Start loads the recent files and settings through
// it. Arguments start at index 1, skipping the program name, and are passed on as UTF-8.
bool CReportApp::OnInit() {
    SetAppDisplayName(kProgramName);
    riz::InstallMessageBoxDialogs();
    riz::IgnoreFileSizeSignal();
    riz::InstallAppProfile(std::make_unique<riz::FileProfile>(kProgramName));

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i].utf8_string());
    return Start(args);
}

int CReportApp::OnExit() {
    Shutdown();
    return wxApp::OnExit();
}

// The command prompts go into the string table before the main frame is created. The page set-up
// data exists before the frame is handed its print data.
bool CReportApp::Start(const std::vector<std::string>& args) {
    InstallPlandorCommandPrompts();
    m_codeTable = std::make_unique<CCodeTable>();
    LoadTranslationsAtStart(*m_codeTable);
    InstallCodeTable(m_codeTable.get());
    m_pageSetup = std::make_unique<wxPageSetupDialogData>();

    m_documents = std::make_unique<CReportDocManager>();
    InstallEditingTools(m_documents->GetDocument());
    m_documents->LoadRecentFiles();
    m_pMainFrame = new CMainFrame(*m_documents, m_pageSetup->GetPrintData());
    // The callbacks are registered before the first layout is created or opened, so the frame
    // already hears about that layout's title and contents.
    m_documents->SetFrame(
        m_pMainFrame, [this] { m_pMainFrame->UpdateTitle(); },
        [this] { m_pMainFrame->OnLayoutReplaced(); });
    SetTopWindow(m_pMainFrame);

    // Menu commands the frame does not handle travel up to the application object, where these
    // five are caught.
    Bind(wxEVT_MENU, &CReportApp::OnFileNew, this, wxID_NEW);
    Bind(wxEVT_MENU, &CReportApp::OnFileOpen, this, wxID_OPEN);
    Bind(wxEVT_MENU, &CReportApp::OnPrintSetup, this, wxID_PRINT_SETUP);
    Bind(wxEVT_MENU, &CReportApp::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &CReportApp::OnHelp, this, wxID_HELP);

    // Only the first argument is used; without one, a new layout is created.
    const bool opened =
        args.empty() ? m_documents->NewDocument() : m_documents->OpenDocument(args.front());
    // Returning false from here makes OnInit fail, and wx then ends the program.
    if (!opened) {
        // Ends without a window; the reader has said why.
        m_pMainFrame->Destroy();
        m_pMainFrame = nullptr;
        return false;
    }
    riz::ReportStartupWhenMapped(*m_pMainFrame);
    m_pMainFrame->ShowWithStoredState();
    return true;
}

// After the first call m_documents is empty, so a second call skips saving the recent files.
void CReportApp::Shutdown() {
    Unbind(wxEVT_MENU, &CReportApp::OnFileNew, this, wxID_NEW);
    Unbind(wxEVT_MENU, &CReportApp::OnFileOpen, this, wxID_OPEN);
    Unbind(wxEVT_MENU, &CReportApp::OnPrintSetup, this, wxID_PRINT_SETUP);
    Unbind(wxEVT_MENU, &CReportApp::OnAbout, this, wxID_ABOUT);
    Unbind(wxEVT_MENU, &CReportApp::OnHelp, this, wxID_HELP);
    if (m_documents) {
        m_documents->SaveRecentFiles();
        m_documents.reset();
    }
    // The code table goes before the recent files would in the old program;
    // the translations file is never written at exit.
    InstallCodeTable(nullptr);
    // The installed code table is cleared first, so no pointer to the destroyed table stays
    // installed.
    m_codeTable.reset();
    m_pageSetup.reset();
    m_pMainFrame = nullptr;
}

// A cancelled save question or a failed save makes NewDocument return false before touching the
// layout, so the current layout simply stays.
void CReportApp::OnFileNew(wxCommandEvent&) {
    m_documents->NewDocument();
}

// The chosen file's folder is remembered before the file is read, so a file
// that then fails to load still changes it.
void CReportApp::OnFileOpen(wxCommandEvent&) {
    const riz::FileDialogStart start =
        riz::MakeFileDialogStart({}, PlandorSettings::GetLastDir(), riz::GetRizazazLayoutFolder());
    wxFileDialog dialog(m_pMainFrame, wxString::FromUTF8("Öffnen"),
                        wxString::FromUTF8(start.folder), wxString(), kOpenFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Index 0 selects the *.rep filter of kOpenFilter.
    dialog.SetFilterIndex(0);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string path = dialog.GetPath().utf8_string();
    PlandorSettings::SetLastDir(riz::GetFolderFromPath(path));
    m_documents->OpenDocument(path);
}

// m_pageSetup is overwritten with the dialog's data only when the user confirms with OK.
void CReportApp::OnPrintSetup(wxCommandEvent&) {
    wxPageSetupDialog dialog(m_pMainFrame, m_pageSetup.get());
    if (dialog.ShowModal() == wxID_OK)
        *m_pageSetup = dialog.GetPageSetupDialogData();
}

void CReportApp::OnAbout(wxCommandEvent&) {
    CAboutDlg dialog(m_pMainFrame);
    dialog.ShowModal();
}

// The program folder's path and "Plandor.chm" are joined directly, with nothing inserted between
// them.
std::string CReportApp::GetHelpFilePath() {
    return riz::GetProgramFolder() + kProgramName + ".chm";
}

void CReportApp::OnHelp(wxCommandEvent&) {
    const std::string path = GetHelpFilePath();
    // A missing file produces a message naming the full path instead of a launch attempt; an
    // existing file opens in the application the system associates with it.
    if (!wxFileName::FileExists(wxString::FromUTF8(path))) {
        riz::ShowMessageBox("Die Hilfedatei\n" + path + "\nist nicht vorhanden.",
                            riz::MsgButtons::Ok, riz::MsgIcon::Information);
        return;
    }
    wxLaunchDefaultApplication(wxString::FromUTF8(path));
}
