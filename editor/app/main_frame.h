// Plandor's main window: menu bar, the file and editing tool bars, the
// status bar (message, pointer position, zoom, lock keys) and the splitter
// with the layout view on the left and the property pane on the right.
// The frame handles the file, bar and pane commands; every other command
// goes to the layout view first. Asked to close, it stores its placement,
// the bars' state and the property pane's width, then asks to save.
#pragma once

#include <wx/frame.h>

class CIconToolBar;
class CReportDocManager;
class CRightPaneSplitter;

class CMainFrame : public wxFrame {
public:
    // Created hidden, with the stored placement applied.
    explicit CMainFrame(CReportDocManager& documents);

    // Shows the frame, maximised only when it was closed maximised.
    void ShowWithStoredState();

    // Status bar panes 1 and 2, set by the layout view.
    void SetPositionText(const wxString& text);
    void SetZoomText(const wxString& text);

    CIconToolBar* GetFileToolBar() const { return m_pFileBar; }
    CIconToolBar* GetEditToolBar() const { return m_pEditBar; }
    CRightPaneSplitter* GetSplitter() const { return m_pSplitter; }
    wxWindow* GetLayoutPane() const { return m_pLayoutPane; }
    wxWindow* GetPropertyPane() const { return m_pPropertyPane; }

    // The frame's title: the layout's name and the program's.
    void UpdateTitle();

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void CreateToolBars();
    void CreateStatusPanes();
    void CreateClient();
    void RestoreBarState();
    void SaveBarState();
    bool AreToolBarsShown() const;

    void OnClose(wxCloseEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnToggleBar(wxCommandEvent& event);
    void OnUpdateToggleBar(wxUpdateUIEvent& event);
    void OnSwitchPane(wxCommandEvent& event);
    void OnIdleIndicators(wxIdleEvent& event);

    CReportDocManager& m_documents;
    CIconToolBar* m_pFileBar = nullptr;
    CIconToolBar* m_pEditBar = nullptr;
    CRightPaneSplitter* m_pSplitter = nullptr;
    wxWindow* m_pLayoutPane = nullptr;
    wxWindow* m_pPropertyPane = nullptr;
    bool m_bRoutingToView = false;
};
