// The document of a regatta window: one regatta, read from and written to a
// regatta file (RegattaFile), the queue of window states that a file brings
// along for the windows opened on it, and the save path with its retry box.
// Every save writes the whole file through a temporary file, so a failed
// save never touches the old file. The regatta commands (regatta_commands.h)
// run on the document, which gives them its dialogs, its steps and the
// services it was created with. CRegattaDocTemplate creates the documents.
#pragma once

#include "regatta/data/regatta.h"
#include "regatta/document/regatta_commands.h"
#include "regatta/document/regatta_file.h"
#include "regatta/document/regatta_services.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>
#include <wx/docview.h>

class CRegattaView;
class CUrkundenView;

class CRegattaDoc : public wxDocument, private RegattaCommandHost {
public:
    using CViewState = RegattaViewState;

    // The services are not owned and must outlive the document.
    explicit CRegattaDoc(const RegattaServices& services);
    ~CRegattaDoc() override;

    // What the document's commands, result entry and views use.
    const RegattaServices& GetServices() const { return m_services; }

    // The document's certificate window, null while none is open (the view
    // sets and clears it).
    CUrkundenView* GetCertificateView() const { return m_pCertificateView; }
    void SetCertificateView(CUrkundenView* view) { m_pCertificateView = view; }

    // Takes the first of the saved window states; false when none is left.
    bool PopViewState(CViewState& state);
    // The document's regatta views in view order.
    std::vector<CRegattaView*> GetRegattaViews() const;

    // The save command, the save question on closing and the automatic
    // saves: DoSave with the document's file (none for a new document).
    bool Save() override;
    // The save-as command: DoSave without a name.
    bool SaveAs() override;
    // Writes the file; on failure keeps the error text (GetLastError) and
    // answers false without showing anything.
    bool OnSaveDocument(const wxString& path) override;
    // Reads the file whole into a fresh regatta, which replaces the
    // document's only when everything was read; reports a refused or broken
    // file with a German message box.
    bool DoOpenDocument(const wxString& path) override;

    // The save path: OnSaveDocument, and after a failure the retry box
    // (retry, another name, not now). An empty path asks for a name first.
    // On success the file becomes the document's file.
    bool DoSave(const std::string& path);
    // The save-as dialog, starting in the folder of `name` (or "LastDir")
    // and proposing its file name; on OK `name` holds the chosen path, whose
    // folder becomes "LastDir".
    bool PromptSaveFileName(std::string& name);
    // The error text of the last failed save.
    const std::string& GetLastError() const { return m_strLastError; }

    // The new-regatta dialog; false on cancel, and wx then discards the new
    // document with its window.
    bool OnNewDocument() override;

    // The steps on this document (mark, save, update views) for the
    // commands of its views.
    DocumentSteps& GetSteps() { return *this; }

    CRegatta m_regatta;

private:
    // RegattaCommandHost: the dialogs have no parent, as the commands run
    // them; the steps work on this document.
    CRegatta& GetRegatta() override { return m_regatta; }
    RegattaDialogResult EditNewRegatta() override;
    RegattaDialogResult EditProperties() override;
    RegattaDialogResult EditSailors() override;
    bool ChooseScoreSystem(int& type) override;
    void MarkModified() override;
    void UpdateViews(int hint, long value) override;
    void SaveDocument() override;

    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    RegattaServices m_services;
    std::deque<CViewState> m_viewStates;
    CUrkundenView* m_pCertificateView = nullptr; // owned by the document framework
    std::string m_strLastError;

    wxDECLARE_CLASS(CRegattaDoc);
};

// The template of regatta windows: each document it creates is handed the
// services the template holds at that moment.
class CRegattaDocTemplate : public wxDocTemplate {
public:
    CRegattaDocTemplate(wxDocManager* manager, const RegattaServices& services);

    // The services documents created from now on are handed (documents
    // created before keep theirs); not owned, they must outlive those
    // documents. Tests hand in recorders.
    void SetServices(const RegattaServices& services) { m_services.emplace(services); }

protected:
    wxDocument* DoCreateDocument() override;

private:
    std::optional<RegattaServices> m_services;
};
