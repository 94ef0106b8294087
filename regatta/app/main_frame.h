// Rizazaz's main window: the program menu, tool bar and status bar, and the
// regatta windows (CChildFrame) as tabs of a notebook in its client area.
// The menu bar is the program menu while no regatta window is open and the
// regatta menu while one is. The frame stores its placement and bar state
// when it is asked to close, before the documents are asked to save.
#pragma once

#include <vector>
#include <wx/docview.h>

class CChildFrame;
class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxMenuBar;

class CMainFrame : public wxDocParentFrame {
public:
    // Creates the frame hidden, with its stored placement applied.
    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    // Shows the frame, maximised when it was closed maximised.
    void ShowWithStoredState();

    // The notebook that holds the regatta windows (their parent).
    wxAuiNotebook* GetNotebook() const { return m_pNotebook; }
    // Called by CChildFrame: adds the window as a tab and activates it.
    void AddRegattaWindow(CChildFrame* child);
    // Called by CChildFrame when it closes: takes its tab away.
    void RemoveRegattaWindow(CChildFrame* child);
    std::vector<CChildFrame*> GetRegattaWindows() const;
    CChildFrame* GetActiveRegattaWindow() const;
    void ActivateRegattaWindow(CChildFrame* child);

    // "Nebeneinander": every regatta window side by side.
    void TileWindows();
    // "Überlappend": all regatta windows in one tab stack again.
    void CascadeWindows();
    // Whether the regatta windows are shown side by side.
    bool AreWindowsTiled() const;
    // Opens `count` further regatta windows on `document` once the current
    // event is done and puts that document's windows side by side (used
    // after a file with several saved windows was opened). Nothing happens
    // for a count of 0: the windows already there keep their arrangement.
    void OpenFurtherWindows(wxDocument* document, int count);

    wxMenuBar* GetProgramMenuBar() const { return m_pProgramMenu; }
    wxMenuBar* GetRegattaMenuBar() const { return m_pRegattaMenu; }
    wxMenuBar* GetCertificateMenuBar() const { return m_pCertificateMenu; }

private:
    void CreateBars();
    void RestoreBarState();
    void SaveBarState();
    void UpdateMenuBar();
    void NewWindow(wxDocument* document);
    void PutSideBySide(wxDocument* document);

    void OnClose(wxCloseEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);
    void OnWindowNew(wxCommandEvent& event);
    void OnToggleBar(wxCommandEvent& event);
    void OnUpdateToggleBar(wxUpdateUIEvent& event);
    void OnIdleIndicators(wxIdleEvent& event);

    wxAuiNotebook* m_pNotebook = nullptr;
    wxMenuBar* m_pProgramMenu = nullptr;     // owned here while not attached
    wxMenuBar* m_pRegattaMenu = nullptr;     // owned here while not attached
    wxMenuBar* m_pCertificateMenu = nullptr; // owned here while not attached
};
