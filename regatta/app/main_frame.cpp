/*
 * Builds the main window that hosts every regatta window as a page of an AUI notebook, and
 * switches between three ready-made menu bars according to what is open and active. The
 * constructor builds all three bars, registers each bar's recent-files submenu with the document
 * manager, creates the tool and status bars, binds the notebook and menu handlers, and restores
 * the stored placement and bar visibility. Child frames enter through AddRegattaWindow and leave
 * through RemoveRegattaWindow. Those calls and tab changes lead to ActivateRegattaWindow, which
 * marks one view active and refreshes the menu bar and title through UpdateMenuBar. Closing the
 * frame writes placement and bar state to the application's settings before the document framework
 * handles the close.
 */
#include "regatta/app/main_frame.h"

#include "platform/ui/frame_placement.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/app/certificate_view.h"
#include "regatta/app/child_frame.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/menu_bars.h"
#include "regatta/app/regatta_app.h"
#include "regatta/res/rizazaz_strings.h"

#include <set>
#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

namespace {

// Commands that only a regatta window or a later version of the program
// handles: shown, but disabled until a handler of the active view or
// document takes them.
constexpr int kCommandsNotYetAvailable[] = {
    ID_REGATTA_PROPERTIES, ID_REGATTA_START, ID_REGATTA_DELETE_TURN, ID_REGATTA_CHANGE_GROUPS,
    ID_ONLINE_UPLOAD, ID_FILE_PRINT_FINAL, ID_FILE_PRINT_DIRECT,
    wxID_HELP, // no help file belongs to the program
    // The editing commands have no handler anywhere.
    wxID_CUT, wxID_COPY, wxID_PASTE};

} // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY,
                       wxString::FromUTF8(LoadRizazazString(IDS_APP_NAME)), wxDefaultPosition,
                       wxSize(1000, 720)) {
    // Applies the stored placement while the frame is still hidden; ShowWithStoredState shows it
    // later.
    riz::RestoreMainFramePlacement(*this);

    // All three bars are built once and kept in the members. Only one is attached at a time, and
    // UpdateMenuBar swaps between them without rebuilding any.
    RizazazMenuBar program = CreateProgramMenuBar();
    RizazazMenuBar regatta = CreateRegattaMenuBar();
    // UpdateMenuBar replaces these ranking labels with the settings' texts each time a certificate
    // window becomes active.
    RizazazMenuBar certificate = CreateCertificateMenuBar("Rangliste 1", "Rangliste 2");
    m_pProgramMenu = program.bar;
    m_pRegattaMenu = regatta.bar;
    m_pCertificateMenu = certificate.bar;
    // Each bar has its own recent-files submenu; registering all three keeps the list current in
    // whichever bar is attached.
    manager->FileHistoryUseMenu(program.recentFiles);
    manager->FileHistoryUseMenu(regatta.recentFiles);
    manager->FileHistoryUseMenu(certificate.recentFiles);

    // Must run before RestoreBarState, which dereferences GetToolBar and GetStatusBar without a
    // null check.
    CreateBars();
    m_pNotebook = new wxAuiNotebook(this, wxID_ANY);
    m_pNotebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CMainFrame::OnPageChanged, this);
    m_pNotebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &CMainFrame::OnPageClose, this);

    // Bound after the document framework's own close handler, so this one
    // runs first.
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_MENU, &CMainFrame::OnWindowNew, this, ID_WINDOW_NEW);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { TileWindows(); }, ID_WINDOW_TILE);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { CascadeWindows(); }, ID_WINDOW_CASCADE);
    // Tabs have no icons to arrange.
    Bind(
        wxEVT_MENU, [](wxCommandEvent&) {}, ID_WINDOW_ARRANGE);
    // One handler serves the id range from ID_VIEW_TOOLBAR to ID_VIEW_STATUS_BAR. The handlers
    // treat every id in that range other than ID_VIEW_TOOLBAR as the status bar.
    Bind(wxEVT_MENU, &CMainFrame::OnToggleBar, this, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateToggleBar, this, ID_VIEW_TOOLBAR,
         ID_VIEW_STATUS_BAR);
    for (int id : kCommandsNotYetAvailable)
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, id);
    // Passes 1, the first of the three 40-pixel panes made in CreateBars. Skip lets other idle
    // handlers run as well.
    Bind(wxEVT_IDLE, &CMainFrame::OnIdleIndicators, this);

    // Bar visibility is restored once both bars exist. The notebook is still empty here, so
    // UpdateMenuBar attaches the program bar.
    RestoreBarState();
    UpdateMenuBar();
}

// wx deletes the attached bar along with the frame, so only the detached bars are deleted here.
// Deleting the attached one as well would free it twice.
CMainFrame::~CMainFrame() {
    wxMenuBar* attached = GetMenuBar();
    if (m_pProgramMenu != attached)
        delete m_pProgramMenu;
    if (m_pRegattaMenu != attached)
        delete m_pRegattaMenu;
    if (m_pCertificateMenu != attached)
        delete m_pCertificateMenu;
}

void CMainFrame::CreateBars() {
    wxToolBar* toolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    const struct {
        int id;
        wxArtID art;
        const char* tip;
    } tools[] = {{wxID_NEW, wxART_NEW, "Neu"},
                 {wxID_OPEN, wxART_FILE_OPEN, "Öffnen"},
                 {wxID_SAVE, wxART_FILE_SAVE, "Speichern"}};
    // The tip text serves as both the tool's label and its short help.
    for (const auto& tool : tools)
        toolBar->AddTool(tool.id, wxString::FromUTF8(tool.tip),
                         wxArtProvider::GetBitmapBundle(tool.art, wxART_TOOLBAR, wxSize(32, 32)),
                         wxString::FromUTF8(tool.tip));
    toolBar->Realize();

    wxStatusBar* statusBar = CreateStatusBar(4);
    // Pane 0 is -1, so it stretches over the remaining width; panes 1 to 3 are a fixed 40 pixels
    // each for the indicators.
    const int widths[] = {-1, 40, 40, 40};
    statusBar->SetStatusWidths(4, widths);
}

void CMainFrame::ShowWithStoredState() {
    riz::ShowMainFrameAsStored(*this);
}

// The bar state: whether the tool bar and the status bar are shown.
void CMainFrame::RestoreBarState() {
    const RizazazSettings& settings = wxGetApp().GetSettings();
    GetToolBar()->Show(settings.GetToolBarShown());
    GetStatusBar()->Show(settings.GetStatusBarShown());
    // Lays out the client area again so the notebook takes or gives back the space of a bar that
    // was hidden or shown.
    SendSizeEvent();
}

void CMainFrame::SaveBarState() {
    RizazazSettings& settings = wxGetApp().GetSettings();
    settings.SetToolBarShown(GetToolBar()->IsShown());
    settings.SetStatusBarShown(GetStatusBar()->IsShown());
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    // Placement and bar state are saved even if the document framework then vetoes the close, for
    // example when the user cancels a save question.
    riz::SaveMainFramePlacement(*this);
    SaveBarState();
    event.Skip(); // the document framework asks to save, and may veto
}

void CMainFrame::OnToggleBar(wxCommandEvent& event) {
    wxWindow* bar = event.GetId() == ID_VIEW_TOOLBAR ? static_cast<wxWindow*>(GetToolBar())
                                                     : static_cast<wxWindow*>(GetStatusBar());
    // The same check item toggles the bar back; OnUpdateToggleBar then reflects the new state in
    // the menu.
    bar->Show(!bar->IsShown());
    SendSizeEvent();
}

void CMainFrame::OnUpdateToggleBar(wxUpdateUIEvent& event) {
    wxWindow* bar = event.GetId() == ID_VIEW_TOOLBAR ? static_cast<wxWindow*>(GetToolBar())
                                                     : static_cast<wxWindow*>(GetStatusBar());
    event.Check(bar->IsShown());
}

void CMainFrame::OnIdleIndicators(wxIdleEvent& event) {
    riz::UpdateLockKeyPanes(*GetStatusBar(), 1);
    event.Skip();
}

void CMainFrame::UpdateMenuBar() {
    // Picks the bar: the program bar with no tabs, the regatta bar with any tab, and the
    // certificate bar when the active tab is a CUrkundenFrame. For example, with two tabs and a
    // certificate window selected, the certificate bar is chosen with fresh ranking labels.
    wxMenuBar* wanted = m_pNotebook->GetPageCount() == 0 ? m_pProgramMenu : m_pRegattaMenu;
    if (dynamic_cast<CUrkundenFrame*>(GetActiveRegattaWindow())) {
        // The ranking lists' names may have changed in the settings.
        const RizazazSettings& settings = wxGetApp().GetSettings();
        m_pCertificateMenu->SetLabel(ID_CERT_RANKING1, wxString::FromUTF8(settings.GetRank1Text()));
        m_pCertificateMenu->SetLabel(ID_CERT_RANKING2, wxString::FromUTF8(settings.GetRank2Text()));
        wanted = m_pCertificateMenu;
    }
    // A bar is attached only when it changes, so repeated calls leave the current bar in place.
    if (GetMenuBar() != wanted)
        SetMenuBar(wanted);
    wxString title = wxString::FromUTF8(LoadRizazazString(IDS_APP_NAME));
    // With an active regatta window, the title becomes the program name, then " - ", then that
    // tab's text.
    if (CChildFrame* active = GetActiveRegattaWindow())
        title += " - " + m_pNotebook->GetPageText(m_pNotebook->FindPage(active));
    SetTitle(title);
}

void CMainFrame::AddRegattaWindow(CChildFrame* child) {
    // Passing true selects the new page; ActivateRegattaWindow then deactivates the other views.
    m_pNotebook->AddPage(child, child->GetLabel(), true);
    ActivateRegattaWindow(child);
}

void CMainFrame::RemoveRegattaWindow(CChildFrame* child) {
    // RemovePage detaches the page without destroying it, so the child frame survives until the
    // deferred Destroy runs.
    int index = m_pNotebook->FindPage(child);
    if (index != wxNOT_FOUND)
        m_pNotebook->RemovePage(static_cast<size_t>(index));
    child->Hide();
    // Deleted once the close event that got here has finished with it; a
    // frame destroyed before that takes the window with it.
    CallAfter([child] { child->Destroy(); });
    // After the removal the notebook may have selected another page, which is then activated. With
    // no pages left, UpdateMenuBar falls back to the program bar.
    if (CChildFrame* active = GetActiveRegattaWindow())
        ActivateRegattaWindow(active);
    UpdateMenuBar();
}

std::vector<CChildFrame*> CMainFrame::GetRegattaWindows() const {
    std::vector<CChildFrame*> windows;
    // Pages that are not CChildFrame are skipped, so the result can be shorter than the page
    // count.
    for (size_t i = 0; i < m_pNotebook->GetPageCount(); ++i)
        if (auto* child = dynamic_cast<CChildFrame*>(m_pNotebook->GetPage(i)))
            windows.push_back(child);
    return windows;
}

CChildFrame* CMainFrame::GetActiveRegattaWindow() const {
    // Returns null when nothing is selected or the selected page is not a CChildFrame.
    int selection = m_pNotebook->GetSelection();
    if (selection == wxNOT_FOUND)
        return nullptr;
    return dynamic_cast<CChildFrame*>(m_pNotebook->GetPage(static_cast<size_t>(selection)));
}

void CMainFrame::ActivateRegattaWindow(CChildFrame* child) {
    // A window that is not in the notebook is ignored, and no view changes state.
    int index = m_pNotebook->FindPage(child);
    if (index == wxNOT_FOUND)
        return;
    if (m_pNotebook->GetSelection() != index)
        m_pNotebook->SetSelection(static_cast<size_t>(index));
    // Every other view is deactivated before this one is activated, so only one view of all
    // windows is active afterwards.
    for (CChildFrame* other : GetRegattaWindows())
        if (other != child && other->GetView())
            other->GetView()->Activate(false);
    if (child->GetView())
        child->GetView()->Activate(true);
    UpdateMenuBar();
}

void CMainFrame::OnPageChanged(wxAuiNotebookEvent& event) {
    // A tab click takes this path, so the view and menu bar follow the selected tab.
    if (CChildFrame* active = GetActiveRegattaWindow())
        ActivateRegattaWindow(active);
    event.Skip();
}

// The tab's close button closes the window the way its frame would be
// closed: the view may refuse (the save question of its last view).
void CMainFrame::OnPageClose(wxAuiNotebookEvent& event) {
    // The veto stops the notebook from deleting the page itself. Close then runs the child frame's
    // own close handling, which may refuse and otherwise ends in RemoveRegattaWindow.
    event.Veto();
    int index = event.GetSelection();
    if (index >= 0)
        m_pNotebook->GetPage(static_cast<size_t>(index))->Close();
}

void CMainFrame::CascadeWindows() {
    // Gathers every page into the tab control of page 0. For example, three pages in three panes:
    // pages 1 and 2 are taken out and reinserted at the same index, ending in one stack.
    size_t count = m_pNotebook->GetPageCount();
    if (count < 2)
        return;
    // The selected page is remembered so that it can be selected again after the pages have moved.
    wxWindow* active = m_pNotebook->GetPage(static_cast<size_t>(m_pNotebook->GetSelection()));
    m_pNotebook->SetSelection(0);
    wxAuiTabCtrl* target = nullptr;
    int position = 0;
    m_pNotebook->FindTab(m_pNotebook->GetPage(0), &target, &position);
    Freeze();
    for (size_t i = 1; i < count; ++i) {
        wxWindow* page = m_pNotebook->GetPage(i);
        wxAuiTabCtrl* ctrl = nullptr;
        m_pNotebook->FindTab(page, &ctrl, &position);
        // Pages already in the target stack keep their place.
        if (ctrl == target)
            continue;
        // Taken out and put back, a page joins the tab stack of the
        // selected page (the first one).
        wxString text = m_pNotebook->GetPageText(i);
        m_pNotebook->RemovePage(i);
        m_pNotebook->InsertPage(i, page, text, false);
    }
    Thaw();
    m_pNotebook->SetSelection(static_cast<size_t>(m_pNotebook->FindPage(active)));
}

void CMainFrame::TileWindows() {
    // Cascading first puts every page into one stack. Each page from index 1 on is then split into
    // a pane of its own to the right; three pages give three panes.
    size_t count = m_pNotebook->GetPageCount();
    if (count < 2)
        return;
    CascadeWindows();
    Freeze();
    for (size_t i = 1; i < count; ++i)
        m_pNotebook->Split(i, wxRIGHT);
    Thaw();
}

bool CMainFrame::AreWindowsTiled() const {
    // Counts the distinct tab controls. The windows are tiled only when each page has one of its
    // own and there is more than one page. Three pages in three controls gives true; three pages
    // in two controls gives false.
    std::set<wxAuiTabCtrl*> stacks;
    size_t count = m_pNotebook->GetPageCount();
    for (size_t i = 0; i < count; ++i) {
        wxAuiTabCtrl* ctrl = nullptr;
        int position = 0;
        if (m_pNotebook->FindTab(m_pNotebook->GetPage(i), &ctrl, &position))
            stacks.insert(ctrl);
    }
    return count > 1 && stacks.size() == count;
}

void CMainFrame::NewWindow(wxDocument* document) {
    // Does nothing without a document or a template. Otherwise the template creates another view,
    // and so another window, on the same document.
    if (!document || !document->GetDocumentTemplate())
        return;
    if (wxView* view = document->GetDocumentTemplate()->CreateView(document))
        view->OnChangeFilename(); // the tab's text
}

void CMainFrame::OnWindowNew(wxCommandEvent&) {
    // With no active regatta window the command does nothing.
    CChildFrame* active = GetActiveRegattaWindow();
    if (active)
        NewWindow(active->GetDocument());
}

void CMainFrame::OpenFurtherWindows(wxDocument* document, int count) {
    if (count < 1)
        return; // one window: a tab like any other, the arrangement stays
    // Deferred until the current event is done. The document is checked against the manager's list
    // before any window is opened.
    CallAfter([this, document, count] {
        // The document may have been closed meanwhile.
        const wxList& documents = m_docManager->GetDocuments();
        if (!documents.Member(document))
            return;
        for (int i = 0; i < count; ++i)
            NewWindow(document);
        PutSideBySide(document);
    });
}

// Each further window of `document` gets a pane of its own beside its first
// window; the windows of other documents stay where they are.
void CMainFrame::PutSideBySide(wxDocument* document) {
    // Collects this document's windows in tab order. The first one stays in place and each later
    // one is split to the right; a document with three windows among five tabs gets two new panes.
    std::vector<CChildFrame*> windows;
    for (CChildFrame* child : GetRegattaWindows())
        if (child->GetDocument() == document)
            windows.push_back(child);
    Freeze();
    for (std::size_t i = 1; i < windows.size(); ++i)
        m_pNotebook->Split(static_cast<size_t>(m_pNotebook->FindPage(windows[i])), wxRIGHT);
    Thaw();
}
