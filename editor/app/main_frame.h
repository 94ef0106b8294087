// Plandor's main window: menu bar, the file and editing tool bars, the
// status bar (message, pointer position, zoom, lock keys) and the splitter
// with the layout view on the left and the property pane on the right.
// The frame handles the file, bar and pane commands; every other command
// goes to the layout view first. Asked to close, it stores its placement,
// the bars' state and the property pane's width, then asks to save.
#pragma once

#include <wx/frame.h>

class CIconToolBar;
class CPropertyView;
class CReportDocManager;
class CReportView;
class CRightPaneSplitter;
class wxPrintData;

class CMainFrame : public wxFrame {
public:
    // Created hidden, with the stored placement applied; the layout view
    // prints with `printData`.
    CMainFrame(CReportDocManager& documents, wxPrintData& printData);

    // Shows the frame, maximised only when it was closed maximised.
    void ShowWithStoredState();

    CIconToolBar* GetFileToolBar() const { return m_pFileBar; }
    CIconToolBar* GetEditToolBar() const { return m_pEditBar; }
    CRightPaneSplitter* GetSplitter() const { return m_pSplitter; }
    CReportView* GetLayoutView() const { return m_pView; }
    CPropertyView* GetPropertyView() const { return m_pPropertyView; }

    // The frame's title: the layout's name and the program's.
    void UpdateTitle();
    // A layout was created or read: the view starts on its whole page.
    void OnLayoutReplaced();

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void CreateToolBars();
    void CreateStatusPanes();
    void CreateClient(wxPrintData& printData);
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
    CReportView* m_pView = nullptr;
    CPropertyView* m_pPropertyView = nullptr;
    bool m_bRoutingToView = false;
};
