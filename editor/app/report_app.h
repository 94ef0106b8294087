// Plandor's application object: start-up and shutdown, the program's code
// table, the one layout document with its file commands, the main frame,
// and the commands that need no layout (open, print set-up, about, help).
#pragma once

#include <memory>
#include <string>
#include <vector>
#include <wx/app.h>

class CCodeTable;
class CMainFrame;
class CReportDocManager;
class wxPageSetupDialogData;

class CReportApp : public wxApp {
public:
    CReportApp();
    ~CReportApp() override;

    // Opens the profile file, installs the message boxes and the German
    // texts, then runs Start with the command line. False ends the program.
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;

    // Start-up on the installed profile and message-box handler: the code
    // table with the user's translations, the document, the main frame and
    // the recent files; then the file named in `args` (a new layout without
    // one). False when that file cannot be read: the frame is gone again and
    // the reader has told the user why. Tests call it directly.
    bool Start(const std::vector<std::string>& args);
    // Saves the recent files and releases the document and the code table
    // (the main frame must be closed already).
    void Shutdown();

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    CReportDocManager& GetDocuments() { return *m_documents; }
    // The printer settings of print set-up and of the prints.
    wxPageSetupDialogData& GetPageSetupData() { return *m_pageSetup; }
    // Where F1 looks for the help file: beside the program.
    static std::string GetHelpFilePath();

private:
    void OnFileNew(wxCommandEvent& event);
    void OnFileOpen(wxCommandEvent& event);
    void OnPrintSetup(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    std::unique_ptr<CCodeTable> m_codeTable;
    std::unique_ptr<CReportDocManager> m_documents;
    std::unique_ptr<wxPageSetupDialogData> m_pageSetup;
    CMainFrame* m_pMainFrame = nullptr; // owned by wx
};

wxDECLARE_APP(CReportApp);
