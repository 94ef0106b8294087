/*
 * Makes each regatta window a notebook page that acts as a document child frame: a vertical sizer
 * holds a tool bar above the view's window, events reach the view first, and closing goes through
 * the view. The public constructor builds the standard tool bar and registers the page with the
 * main frame; windows with their own tool bar use the protected constructor and call SetToolBar
 * themselves. CloseTabView is the views' OnClose path and removes the tab through the main frame.
 */
#include "regatta/app/child_frame.h"

#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/menu_bars.h"
#include "regatta/app/regatta_app.h"
#include "regatta/res/rizazaz_strings.h"

#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

CChildFrame::CChildFrame(wxDocument* document, wxView* view, CMainFrame* mainFrame)
    : CChildFrame(document, view, mainFrame, OwnToolBar{}) {
    // CreateToolBar fills m_pToolBar; SetToolBar then puts it into the sizer the delegated
    // constructor set up.
    CreateToolBar();
    SetToolBar(m_pToolBar);
    Bind(wxEVT_CHOICE, &CChildFrame::OnSelectorChosen, this, ID_VIEW_SELECTOR);
    mainFrame->AddRegattaWindow(this);
}

// The panel is created directly as a page of the main frame's notebook.
CChildFrame::CChildFrame(wxDocument* document, wxView* view, CMainFrame* mainFrame, OwnToolBar)
    : wxPanel(mainFrame->GetNotebook(), wxID_ANY), wxDocChildFrameAnyBase(document, view, this),
      m_pMainFrame(mainFrame) {
    SetSizer(new wxBoxSizer(wxVERTICAL));
    Bind(wxEVT_CLOSE_WINDOW, &CChildFrame::OnCloseWindow, this);
}

void CChildFrame::SetToolBar(wxToolBar* toolBar) {
    m_pToolBar = toolBar;
    // Inserting at 0 keeps the tool bar above a view window that may already be in the sizer.
    GetSizer()->Insert(0, toolBar, 0, wxEXPAND);
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::CreateToolBar() {
    m_pToolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxTB_HORIZONTAL | wxTB_FLAT);

    m_pSelector = new wxChoice(m_pToolBar, ID_VIEW_SELECTOR, wxDefaultPosition, wxSize(150, -1));
    m_pSelector->Append(wxString::FromUTF8(LoadRizazazString(IDS_VIEW_STANDINGS)));
    m_pSelector->Append(wxString::FromUTF8(LoadRizazazString(IDS_VIEW_TURNS)));
    m_pSelector->SetSelection(0);
    m_pToolBar->AddControl(m_pSelector);
    m_pToolBar->AddSeparator();

    auto addLabel = [this](RizazazString textId) {
        wxString text = wxString::FromUTF8(LoadRizazazString(textId)) + " ";
        // Both labels share one id; the fixed 60-pixel width and right alignment put their text
        // next to the buttons that follow.
        m_pToolBar->AddControl(new wxStaticText(m_pToolBar, ID_NAVIGATION_LABEL, text,
                                                wxDefaultPosition, wxSize(60, -1),
                                                wxALIGN_RIGHT | wxST_NO_AUTORESIZE));
    };
    auto addTool = [this](int id, const wxArtID& art) {
        m_pToolBar->AddTool(id, GetCommandToolTip(id),
                            wxArtProvider::GetBitmapBundle(art, wxART_TOOLBAR, wxSize(32, 32)),
                            GetCommandToolTip(id));
        m_pToolBar->SetToolLongHelp(id, GetCommandHelp(id));
    };

    addLabel(IDS_LABEL_TURNS);
    addTool(ID_TURN_PREVIOUS, wxART_GO_BACK);
    addTool(ID_TURN_NEXT, wxART_GO_FORWARD);
    addTool(ID_TURN_LAST, wxART_GOTO_LAST);
    m_pToolBar->AddSeparator();
    addLabel(IDS_LABEL_GROUPS);
    addTool(ID_GROUP_PREVIOUS, wxART_GO_UP);
    addTool(ID_GROUP_NEXT, wxART_GO_DOWN);
    m_pToolBar->AddSeparator();
    addTool(ID_TURN_RESULT, wxART_LIST_VIEW);
    m_pToolBar->AddSeparator();
    addTool(ID_FILE_PRINT_DIRECT, wxART_PRINT);
    m_pToolBar->Realize();
}

void CChildFrame::SetViewWindow(wxWindow* window) {
    // The previous window is only detached, not destroyed; the new one gets proportion 1 so it
    // fills the height left under the tool bar.
    if (m_pViewWindow)
        GetSizer()->Detach(m_pViewWindow);
    m_pViewWindow = window;
    if (window)
        GetSizer()->Add(window, 1, wxEXPAND);
    Layout();
}

void CChildFrame::SetLabel(const wxString& label) {
    wxPanel::SetLabel(label);
    wxAuiNotebook* notebook = m_pMainFrame->GetNotebook();
    int index = notebook->FindPage(this);
    if (index != wxNOT_FOUND) {
        notebook->SetPageText(static_cast<size_t>(index), label);
        // Activating it again refreshes the main frame's title, which follows the active tab.
        if (m_pMainFrame->GetActiveRegattaWindow() == this)
            m_pMainFrame->ActivateRegattaWindow(this); // the main frame's title
    }
}

bool CChildFrame::TryBefore(wxEvent& event) {
    // The document child-frame base offers the event to the view before the panel's own handlers
    // get it.
    return TryProcessEvent(event) || wxPanel::TryBefore(event);
}

void CChildFrame::OnSelectorChosen(wxCommandEvent&) {
    wxView* view = GetView();
    if (!view)
        return;
    wxCommandEvent command(wxEVT_MENU,
                           m_pSelector->GetSelection() == 0 ? ID_VIEW_STANDINGS : ID_VIEW_TURNS);
    view->ProcessEventLocally(command);
}

void CChildFrame::OnCloseWindow(wxCloseEvent& event) {
    // The tab is removed only when the view and its document agreed to close.
    if (CloseView(event))
        m_pMainFrame->RemoveRegattaWindow(this);
}

bool CloseTabView(wxView& view, bool deleteWindow) {
    // Only the document's last view asks it through the base wxView::OnClose; with other views
    // open this view closes without asking.
    if (view.GetDocument()->GetViewsVector().size() <= 1 && !view.wxView::OnClose(deleteWindow))
        return false;
    view.Activate(false);
    // The document closes its views (File > Close, program end): the window
    // leaves its tab through the main frame, which destroys it later; the
    // view and the window forget each other first.
    if (auto* frame = dynamic_cast<CChildFrame*>(view.GetFrame()); frame && deleteWindow) {
        // View and frame drop their links first so that neither reaches the other while the tab is
        // torn down; without a main frame the window is destroyed directly.
        frame->SetView(nullptr);
        view.SetDocChildFrame(nullptr);
        if (CMainFrame* mainFrame = wxGetApp().GetMainFrame())
            mainFrame->RemoveRegattaWindow(frame);
        else
            frame->Destroy();
    }
    return true;
}
