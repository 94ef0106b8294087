// Rizazaz's application object: start-up and shutdown, the program-wide
// settings, the regatta document template, the commands that need no open
// document, and the services other parts call (the program's Documents
// folder, print layouts by key, the sailor database's file). It owns the
// services handed to every regatta document (regatta_services.h).
#pragma once

#include "regatta/database/sailor_database_files.h"
#include "regatta/dialogs/ui/sailor_dlg.h"
#include "regatta/document/regatta_services.h"
#include "regatta/print/layout_loader.h"
#include "regatta/print/ui/regatta_print.h"
#include "regatta/settings/rizazaz_settings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <wx/app.h>

class AutomaticPrints;
class CMainFrame;
class CRegattaDoc;
class CRegattaDocTemplate;
class CUrkundenView;
class LiveUpload;
class PasswordStore;
class ScoreSystemDialogs;
class wxDocManager;
class wxDocTemplate;

class CRegattaApp : public wxApp {
public:
    CRegattaApp();
    ~CRegattaApp() override;

    // Opens the profile file, takes an FTP password out of it, installs the
    // message boxes and the German texts, then runs Start with the command
    // line. False ends the program.
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    // Shutdown, then wx's own exit processing.
    int OnExit() override;

    // Start-up on the installed profile and message-box handler: document
    // manager with a recent-file list of 4, the regatta template, the
    // settings, the main frame, then the file named in `args` (no document
    // without one). False when the main frame or the named file cannot be
    // opened. Tests call it directly.
    bool Start(const std::vector<std::string>& args);
    // Saves the recent-file list and releases the document manager (the main
    // frame must be closed already).
    void Shutdown();

    // Valid from Start to Shutdown.
    RizazazSettings& GetSettings() { return *m_settings; }
    // The print layouts by kind, handed to the prints and dialogs.
    LayoutFileLoader& GetLayouts() { return *m_layouts; }
    RegattaPrintServices GetPrintServices() { return {*m_settings, *m_layouts}; }
    // The program's own services, handed to every document it opens; valid
    // from Start to Shutdown.
    const RegattaServices& GetServices() const { return *m_services; }
    // What the participants dialog is handed.
    SailorDialogServices GetSailorDialogServices() {
        return {*m_layouts, *m_databaseFiles, *m_settings};
    }
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    wxDocManager* GetDocManager() const { return m_docManager.get(); }
    // The template of regatta windows (CRegattaDoc, CChildFrame, CRegattaView).
    CRegattaDocTemplate* GetRegattaTemplate() const { return m_pRegattaTemplate; }
    // The password store the settings use; tests may install their own
    // before Start (null: the secret service, else the session store).
    void SetPasswordStore(std::unique_ptr<PasswordStore> store);

    // Sends a view hint (view_hint.h) to every view of every open document.
    void UpdateAllDocuments(int hint);

    // The user's Documents folder followed by "Rizazaz/" (not created): where
    // the file dialogs start before "LastDir" is known.
    static std::string GetDocumentsFolder();
    // GetDocumentsFolder() + "Layout/": where relative layout names point.
    static std::string GetLayoutFolder();
    // Opens a certificate window on the open document as a new tab; its
    // view, or null when it cannot be created.
    CUrkundenView* OpenCertificateFrame(CRegattaDoc* document);

private:
    void LoadRecentFiles();
    void SaveRecentFiles();

    void OnFileOpen(wxCommandEvent& event);
    void OnViewFont(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);
    void OnFtpSettings(wxCommandEvent& event);
    void OnLayouts(wxCommandEvent& event);

    std::unique_ptr<PasswordStore> m_passwords;
    std::unique_ptr<RizazazSettings> m_settings;
    std::unique_ptr<LayoutFileLoader> m_layouts;
    std::unique_ptr<SailorDatabaseFiles> m_databaseFiles;
    std::unique_ptr<ScoreSystemDialogs> m_scoreSystemDialogs;
    std::unique_ptr<AutomaticPrints> m_prints; // uses the settings and the layouts
    std::unique_ptr<LiveUpload> m_upload;
    std::optional<RegattaServices> m_services;
    std::unique_ptr<wxDocManager> m_docManager;
    CRegattaDocTemplate* m_pRegattaTemplate = nullptr; // owned by the document manager
    wxDocTemplate* m_pCertificateTemplate = nullptr;   // owned by the document manager
    CMainFrame* m_pMainFrame = nullptr;                // owned by wx
};

wxDECLARE_APP(CRegattaApp);
