/*
 * Runs the program's lifetime as a wx application. OnInit sets the display name and message boxes,
 * creates a password store, moves a stored password out of the profile file into it, installs the
 * file profile and hands the command-line arguments to Start. Start builds the settings, layout
 * loader, database files, score-system dialogs, automatic prints and live upload in that order,
 * bundles four of them into RegattaServices, and then creates the document manager, both templates
 * and the main frame. Shutdown takes these down in reverse order, with the document manager first,
 * so no document still holds the services when they go. The menu handlers bound here edit the
 * settings through dialogs and, for the view font, make every open document redraw.
 */
#include "regatta/app/regatta_app.h"

#include "layout/form_element_list.h"
#include "platform/archive.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/string_table.h"
#include "platform/ui/display_start.h"
#include "platform/ui/german_font_dialog.h"
#include "platform/ui/message_box_dialog.h"
#include "platform/ui/recent_files.h"
#include "platform/ui/startup_report.h"
#include "regatta/app/about_dlg.h"
#include "regatta/app/certificate_view.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/app/secret_service_store.h"
#include "regatta/app/view_font.h"
#include "regatta/data/ui/score_system_dialogs.h"
#include "regatta/dialogs/ui/ftp_settings_dlg.h"
#include "regatta/dialogs/ui/options_dlg.h"
#include "regatta/document/regatta_save.h"
#include "regatta/document/view_hint.h"
#include "regatta/print/ui/layout_dlg.h"
#include "regatta/print/ui/regatta_print.h"
#include "regatta/res/rizazaz_strings.h"
#include "regatta/upload/ui/live_upload_service.h"

#include <filesystem>
#include <optional>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>

// The cast holds because the program declares CRegattaApp as its application with wxDECLARE_APP.
CRegattaApp& wxGetApp() {
    return *static_cast<CRegattaApp*>(wxApp::GetInstance());
}

namespace {

constexpr char kProgramName[] = "Rizazaz";
constexpr int kRecentFileCount = 4;

// The document manager with Rizazaz's recent-file list of four entries.
class RegattaDocManager : public wxDocManager {
public:
    // The false argument keeps the base constructor from initializing. Initialize runs here
    // instead, because only from this constructor does the virtual OnCreateFileHistory reach the
    // override below and give a four-entry history.
    RegattaDocManager() : wxDocManager(0, false) { Initialize(); }

    wxFileHistory* OnCreateFileHistory() override { return new wxFileHistory(kRecentFileCount); }

    // New regattas are called "Regatta1", "Regatta2", ...
    wxString MakeNewDocumentName() override {
        // The counter only grows, so numbers are not reused. The third new regatta is "Regatta3"
        // even after "Regatta1" and "Regatta2" were closed.
        return wxString::Format("Regatta%d", ++m_nNewDocuments);
    }

private:
    // Counts the names given out so far by this manager.
    int m_nNewDocuments = 0;
};

} // namespace

CRegattaApp::CRegattaApp() = default;

CRegattaApp::~CRegattaApp() = default;

bool CRegattaApp::Initialize(int& argc, wxChar** argv) {
    // wx's own initialization runs as a callback inside riz::InitializeWithoutGl, and its result
    // decides whether the program goes on.
    return riz::InitializeWithoutGl([&] { return wxApp::Initialize(argc, argv); });
}

bool CRegattaApp::OnInit() {
    // Without a display name wx's dialogs would say "Rizazaz" only through
    // the main frame's title.
    SetAppDisplayName(kProgramName);
    riz::InstallMessageBoxDialogs();
    riz::IgnoreFileSizeSignal();
    auto passwords = CreatePasswordStore();
    // The password is taken from the profile file by its path before a FileProfile for that file
    // is installed below.
    MoveStoredPassword(riz::FileProfile::PathFor(kProgramName), *passwords);
    // Handing the store over here means Start finds m_passwords set and does not create a second
    // one.
    SetPasswordStore(std::move(passwords));
    riz::InstallAppProfile(std::make_unique<riz::FileProfile>(kProgramName));

    std::vector<std::string> args;
    // Skips argv[0], the program itself. Each argument is converted to UTF-8, and Start uses only
    // the first.
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i].utf8_string());
    return Start(args);
}

int CRegattaApp::OnExit() {
    // Shutdown runs before wx's own exit processing, so documents and services are released first.
    Shutdown();
    return wxApp::OnExit();
}

void CRegattaApp::SetPasswordStore(std::unique_ptr<PasswordStore> store) {
    m_passwords = std::move(store);
}

bool CRegattaApp::Start(const std::vector<std::string>& args) {
    InstallRizazazStrings();
    InstallCommandPrompts();
    // Tests may install their own store through SetPasswordStore before calling Start; otherwise
    // one is created here.
    if (!m_passwords)
        m_passwords = CreatePasswordStore();
    // The settings keep the store by reference. m_passwords is declared before m_settings, so it
    // is destroyed after them.
    m_settings = std::make_unique<RizazazSettings>(*m_passwords);
    m_settings->ApplyBundledLayouts(GetLayoutFolder());
    // The bundled layouts are applied before the loader is created over the same folder.
    m_layouts = std::make_unique<LayoutFileLoader>(*m_settings, GetLayoutFolder());
    m_databaseFiles = std::make_unique<SailorDatabaseFiles>(*m_settings, GetDocumentsFolder());
    // Read before any document opens, so a file named on the command line
    // gets the user's view font as well.
    m_settings->Load();
    // The scoring systems' dialogs at the start and for changing groups.
    m_scoreSystemDialogs = std::make_unique<ScoreSystemDialogs>(*m_settings);
    // GetPrintServices dereferences m_settings and m_layouts, so both must exist before this line.
    m_prints = std::make_unique<LayoutAutomaticPrints>(GetPrintServices());
    // The lambda reads server, user name and password at each call, not once here. A change made
    // later in the FTP settings dialog therefore reaches the next upload.
    m_upload = std::make_unique<FtpLiveUpload>([this] {
        return FtpAccess{m_settings->GetServer(), m_settings->GetUserName(),
                         m_settings->GetPassword()};
    });
    // RegattaServices refers to the four objects above, so it is built only after all of them
    // exist. Every document gets these services through the template.
    m_services.emplace(RegattaServices{*m_settings, *m_scoreSystemDialogs, *m_prints, *m_upload});

    m_docManager = std::make_unique<RegattaDocManager>();
    // Bound on the document manager, so this handler runs instead of wxDocManager's own open
    // command: dynamic bindings are tried before its event table, and this handler does not skip.
    m_docManager->Bind(wxEVT_MENU, &CRegattaApp::OnFileOpen, this, wxID_OPEN);
    // The template registers with the document manager, which owns it; the pointer here does not
    // own it.
    m_pRegattaTemplate = new CRegattaDocTemplate(m_docManager.get(), *m_services);

    // Certificate windows on open documents only: never offered by "new" or
    // "open" (CRegattaApp::OpenCertificateFrame).
    m_pCertificateTemplate = new wxDocTemplate(
        m_docManager.get(), "Urkunden", "*.rgt", wxString(), "rgt", "Regatta.Document", "Urkunden",
        CLASSINFO(CRegattaDoc), CLASSINFO(CUrkundenView), wxTEMPLATE_INVISIBLE);

    m_pMainFrame = new CMainFrame(m_docManager.get());
    // A frame without a native window cannot host anything. The message and false end the
    // start-up.
    if (!m_pMainFrame->GetHandle()) {
        riz::ShowMessageBox(LoadRizazazString(IDS_MAIN_FRAME_FAILED), riz::MsgButtons::Ok,
                            riz::MsgIcon::Stop);
        return false;
    }
    SetTopWindow(m_pMainFrame);
    LoadRecentFiles();

    // These commands need no open document, so they are handled on the application object.
    Bind(wxEVT_MENU, &CRegattaApp::OnViewFont, this, ID_VIEW_FONT);
    Bind(wxEVT_MENU, &CRegattaApp::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &CRegattaApp::OnOptions, this, ID_EDIT_OPTIONS);
    Bind(wxEVT_MENU, &CRegattaApp::OnFtpSettings, this, ID_ONLINE_SETTINGS);
    Bind(wxEVT_MENU, &CRegattaApp::OnLayouts, this, ID_FILE_LAYOUTS);

    // Only a file named on the command line is opened; no empty document.
    if (!args.empty() && !m_docManager->CreateDocument(wxString::FromUTF8(args.front()))) {
        // A named file that cannot be opened ends the start-up. The frame is destroyed and the
        // pointer cleared so nothing uses it afterwards.
        m_pMainFrame->Destroy();
        m_pMainFrame = nullptr;
        return false;
    }
    riz::ReportStartupWhenMapped(*m_pMainFrame);
    m_pMainFrame->ShowWithStoredState();
    return true;
}

void CRegattaApp::Shutdown() {
    // m_docManager is null when Start stopped before creating it or Shutdown already ran. The
    // recent files are saved only while there is a history to save.
    if (m_docManager) {
        SaveRecentFiles();
        // Releasing the manager deletes its documents and both templates with it.
        m_docManager.reset();
    }
    Unbind(wxEVT_MENU, &CRegattaApp::OnViewFont, this, ID_VIEW_FONT);
    Unbind(wxEVT_MENU, &CRegattaApp::OnAbout, this, wxID_ABOUT);
    Unbind(wxEVT_MENU, &CRegattaApp::OnOptions, this, ID_EDIT_OPTIONS);
    Unbind(wxEVT_MENU, &CRegattaApp::OnFtpSettings, this, ID_ONLINE_SETTINGS);
    Unbind(wxEVT_MENU, &CRegattaApp::OnLayouts, this, ID_FILE_LAYOUTS);
    // The documents that used them are gone with the document manager.
    m_services.reset();
    // Released after m_services, which refers to them, in the reverse order of their creation in
    // Start.
    m_upload.reset();
    m_prints.reset();
    m_scoreSystemDialogs.reset();
    // Waits for abandoned uploads, bounded by kAbandonedUploadWait, after the upload object is
    // gone.
    WaitForAbandonedUploads(kAbandonedUploadWait);
    // These objects belonged to wx and the document manager; only the pointers are cleared here.
    m_pMainFrame = nullptr;
    m_pRegattaTemplate = nullptr;
    m_pCertificateTemplate = nullptr;
}

void CRegattaApp::LoadRecentFiles() {
    riz::LoadRecentFiles(*m_docManager->GetFileHistory(), kRecentFileCount);
}

void CRegattaApp::SaveRecentFiles() {
    riz::SaveRecentFiles(*m_docManager->GetFileHistory(), kRecentFileCount);
}

void CRegattaApp::UpdateAllDocuments(int hint) {
    // Wraps the hint in a ViewHint. A null sender means no view is skipped.
    ViewHint object(hint);
    for (wxDocument* document : m_docManager->GetDocumentsVector())
        document->UpdateAllViews(nullptr, &object);
}

void CRegattaApp::OnFileOpen(wxCommandEvent&) {
    wxString filter = wxString::FromUTF8(LoadRizazazString(IDS_FILE_FILTER));
    // Drops one trailing '|' from the Windows-style filter string.
    filter.RemoveLast(filter.EndsWith("|") ? 1 : 0);
    const riz::FileDialogStart start =
        riz::MakeFileDialogStart({}, m_settings->GetLastDir(), GetDocumentsFolder());
    wxFileDialog dialog(m_pMainFrame, wxString::FromUTF8("Öffnen"),
                        wxString::FromUTF8(start.folder), wxString(), filter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    std::string path = dialog.GetPath().utf8_string();
    // The folder is remembered before the open, so it is kept even when the file then fails to
    // load.
    m_settings->SetLastDir(riz::GetFolderFromPath(path));
    // wxDOC_SILENT suppresses wx's own prompts; a refused or unreadable file is reported by
    // CRegattaDoc::DoOpenDocument.
    m_docManager->CreateDocument(dialog.GetPath(), wxDOC_SILENT);
}

// The view font is kept in tenths of a point; the dialog works in points. It
// lists installed families only, so a face that is not installed is shown as
// the family the views draw in its place, and stays stored while that family
// is kept.
void CRegattaApp::OnViewFont(wxCommandEvent&) {
    const std::string& stored = m_settings->GetViewFontName();
    const wxFont shown =
        CreateViewFont(stored, m_settings->GetViewFontHeight(), wxFONTWEIGHT_NORMAL);
    const wxString family = shown.GetFaceName();
    const std::optional<riz::ChosenFont> chosen = riz::ChooseFont(m_pMainFrame, shown);
    if (!chosen)
        return;
    // Say the stored face X is not installed and the views draw family Y. The dialog then shows Y,
    // and answering Y keeps X stored, while choosing Z stores Z.
    const std::string face = chosen->family == family ? stored : chosen->family.utf8_string();
    m_settings->SetViewFont(face, chosen->tenthsOfPoint);
    // Each regatta view recreates its fonts and line sizes on this hint.
    UpdateAllDocuments(kHintViewFont);
}

// "Einstellungen": the values in, and back after OK.
void CRegattaApp::OnOptions(wxCommandEvent&) {
    COptionsDlg dialog(m_pMainFrame);
    dialog.m_bAutoSave = m_settings->GetAutoSave();
    dialog.m_bAutoPrintAll = m_settings->GetAutoPrintAll();
    dialog.m_bFillA = m_settings->GetFillA();
    dialog.m_strRank1Text = m_settings->GetRank1Text();
    dialog.m_strRank2Text = m_settings->GetRank2Text();
    // A cancel leaves every setting as it was.
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_settings->SetAutoSave(dialog.m_bAutoSave);
    m_settings->SetAutoPrintAll(dialog.m_bAutoPrintAll);
    m_settings->SetFillA(dialog.m_bFillA);
    m_settings->SetRank1Text(dialog.m_strRank1Text);
    m_settings->SetRank2Text(dialog.m_strRank2Text);
}

// "Layouts...": the twelve values in, and all of them back after OK.
void CRegattaApp::OnLayouts(wxCommandEvent&) {
    CLayoutDlg dialog(m_pMainFrame, m_settings->GetLayoutChoice(), GetLayoutFolder());
    // Only an OK stores the layout choice.
    if (dialog.ShowModal() == wxID_OK)
        m_settings->SetLayoutChoice(dialog.GetChoice());
}

// "FTP Einstellungen": the password goes to the settings' password store,
// never into the profile.
void CRegattaApp::OnFtpSettings(wxCommandEvent&) {
    // The dialog is told whether the store keeps passwords beyond the session.
    CFtpSettingsDlg dialog(m_pMainFrame, m_passwords->KeepsPasswordsBeyondSession());
    dialog.m_strServer = m_settings->GetServer();
    dialog.m_strUserName = m_settings->GetUserName();
    dialog.m_strPassword = m_settings->GetPassword();
    dialog.m_bAutoUpdate = m_settings->GetAutoUpdate();
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Server, user name and password are stored together; the upload's lambda reads them at its
    // next upload.
    m_settings->SetFtpAccess(dialog.m_strServer, dialog.m_strUserName, dialog.m_strPassword);
    m_settings->SetAutoUpdate(dialog.m_bAutoUpdate);
}

void CRegattaApp::OnAbout(wxCommandEvent&) {
    // The dialog has no parent window.
    CAboutDlg dialog(nullptr);
    dialog.ShowModal();
}

std::string CRegattaApp::GetDocumentsFolder() {
    return riz::GetRizazazFolder();
}

std::string CRegattaApp::GetLayoutFolder() {
    return riz::GetRizazazLayoutFolder();
}

CUrkundenView* CRegattaApp::OpenCertificateFrame(CRegattaDoc* document) {
    // The template pointer is null before Start and after Shutdown.
    if (!m_pCertificateTemplate || !document)
        return nullptr;
    // The certificate template is invisible, so it is reached only through this call, never
    // through the new or open commands.
    wxView* view = m_pCertificateTemplate->CreateView(document);
    if (!view)
        return nullptr;
    view->OnChangeFilename(); // the tab's text
    // Null when the created view is not a CUrkundenView.
    return dynamic_cast<CUrkundenView*>(view);
}
