// One regatta window: a tab of the main frame with the regatta window's tool
// bar (view selector, race and group labels, navigation and print buttons)
// above the view's window. It connects the view with wx's document framework
// as a child frame does: events reach the view first, and closing the window
// closes the view. The view creates it in its OnCreate.
#pragma once

#include <wx/docview.h>
#include <wx/panel.h>

class CMainFrame;
class wxChoice;
class wxToolBar;

class CChildFrame : public wxPanel, public wxDocChildFrameAnyBase {
public:
    // Creates the window for `view` of `document` as a new tab of
    // `mainFrame` and makes it the active regatta window.
    CChildFrame(wxDocument* document, wxView* view, CMainFrame* mainFrame);
    ~CChildFrame() override;

    // Places the view's window (created by the view as a child of this
    // frame) below the tool bar.
    void SetViewWindow(wxWindow* window);
    wxWindow* GetViewWindow() const { return m_pViewWindow; }

    wxToolBar* GetToolBar() const { return m_pToolBar; }
    // The drop-down list "Punktestand" / "Läufe".
    wxChoice* GetViewSelector() const { return m_pSelector; }

    // The document framework sets the window title through this: it becomes
    // the tab's text.
    void SetLabel(const wxString& label) override;

protected:
    // A window of another kind with a tool bar of its own (SetToolBar).
    struct OwnToolBar {};
    CChildFrame(wxDocument* document, wxView* view, CMainFrame* mainFrame, OwnToolBar);
    // Places the tool bar above the view's window.
    void SetToolBar(wxToolBar* toolBar);

    bool TryBefore(wxEvent& event) override;

private:
    void CreateToolBar();
    void OnSelectorChosen(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    CMainFrame* m_pMainFrame;
    wxToolBar* m_pToolBar = nullptr;
    wxChoice* m_pSelector = nullptr;
    wxWindow* m_pViewWindow = nullptr;
};

// A tab's view closing (wxView::OnClose of the regatta and certificate
// views): the document is asked first when it is the document's last view;
// with `deleteWindow` the window leaves its tab. False when the document
// refuses.
bool CloseTabView(wxView& view, bool deleteWindow);
