/*
 * Builds the main window in a fixed order and routes its commands. The constructor creates the
 * menu bar and accelerators, then the tool bars, the status panes and the client, whose sizer
 * holds the tool bars and so needs them first. It binds the handlers and restores the bars'
 * visibility last. Menu and update-UI events pass through TryBefore to the layout view before the
 * frame's own handlers. The property pane's width and the bars' state are read from
 * PlandorSettings while building and written back in OnClose.
 */
#include "editor/app/main_frame.h"

#include "editor/app/app_commands.h"
#include "editor/app/plandor_menu.h"
#include "editor/app/report_doc_manager.h"
#include "editor/app/right_pane_splitter.h"
#include "editor/app/toolbar_images.h"
#include "editor/core/plandor_settings.h"
#include "editor/core/report_commands.h"
#include "editor/dialogs/ui/element_dialogs.h"
#include "editor/properties/ui/property_view.h"
#include "editor/view/report_view.h"
#include "platform/ui/frame_placement.h"
#include "platform/ui/ui_helpers.h"

#include <span>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

namespace {

// Used both as the frame's first title and as the suffix UpdateTitle appends to the layout's name.
constexpr char kProgramName[] = "Plandor";

// Status bar: message, pointer position, zoom, then the three lock keys.
constexpr int kStatusPanes = 6;
// Index of the first of the three lock-key panes, matching the widths order in CreateStatusPanes:
// panes 3, 4 and 5.
constexpr int kFirstLockKeyPane = 3;
// Above wxID_HIGHEST, so the two bars' ids cannot clash with wx's own ids.
constexpr int kFileToolBarId = wxID_HIGHEST + 1;
constexpr int kEditToolBarId = wxID_HIGHEST + 2;

// A zero in the list marks a separator. Any other entry is a command id whose check style, tool
// tip and prompt are looked up. Images are built and Realize is called once, after every button is
// added.
void AddButtons(CIconToolBar& bar, std::span<const int> buttons) {
    for (int command : buttons) {
        if (command == 0)
            bar.AddSeparator();
        else
            bar.AddButton(command, IsCheckCommand(command), GetCommandToolTip(command),
                          GetCommandPrompt(command));
    }
    bar.BuildToolbarImages();
    bar.Realize();
}

} // namespace

CMainFrame::CMainFrame(CReportDocManager& documents, wxPrintData& printData)
    : wxFrame(nullptr, wxID_ANY, kProgramName, wxDefaultPosition, wxSize(1100, 800)),
      m_documents(documents) {
    riz::RestoreMainFramePlacement(*this);

    // The recent-files submenu is handed to the document manager, which fills it.
    PlandorMenuBar menu = CreatePlandorMenuBar();
    SetMenuBar(menu.bar);
    m_documents.UseRecentFilesMenu(menu.recentFiles);
    SetAcceleratorTable(CreateFurtherAccelerators());

    // CreateClient puts m_pFileBar and m_pEditBar into the sizer, so the tool bars must exist
    // before it runs.
    CreateToolBars();
    CreateStatusPanes();
    CreateClient(printData);
    InstallElementDialogs(m_documents.GetDocument(), this);

    // Bound before wx's own close handling, so this one runs first.
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_MENU, &CMainFrame::OnSave, this, wxID_SAVE);
    Bind(wxEVT_MENU, &CMainFrame::OnSaveAs, this, wxID_SAVEAS);
    // A range of ids: OnRecentFile turns the id into a history index.
    Bind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, wxID_FILE1, wxID_FILE9);
    Bind(wxEVT_MENU, &CMainFrame::OnExit, this, wxID_EXIT);
    // ID_VIEW_TOOLBAR (19392) and ID_VIEW_STATUS_BAR (19393) are consecutive, so one range binds
    // both; the handlers tell them apart by id.
    Bind(wxEVT_MENU, &CMainFrame::OnToggleBar, this, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateToggleBar, this, ID_VIEW_TOOLBAR,
         ID_VIEW_STATUS_BAR);
    // ID_NEXT_PANE and ID_PREV_PANE (17680, 17681) share one handler, since with two panes both
    // mean the other pane.
    Bind(wxEVT_MENU, &CMainFrame::OnSwitchPane, this, ID_NEXT_PANE, ID_PREV_PANE);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdleIndicators, this);

    // Needs the tool bars and the status bar, so it runs after they are created.
    RestoreBarState();
    UpdateTitle();
}

void CMainFrame::CreateToolBars() {
    m_pFileBar = new CIconToolBar(this, kFileToolBarId);
    AddButtons(*m_pFileBar, FileToolBarButtons());
    m_pEditBar = new CIconToolBar(this, kEditToolBarId);
    AddButtons(*m_pEditBar, EditToolBarButtons());
}

// The position and zoom panes are as wide as their widest texts.
void CMainFrame::CreateStatusPanes() {
    wxStatusBar* statusBar = CreateStatusBar(kStatusPanes);
    wxClientDC dc(statusBar);
    dc.SetFont(statusBar->GetFont());
    constexpr int kPadding = 12;
    const int lockWidth = dc.GetTextExtent("NUM").x + kPadding;
    // The message pane's -1 makes it take the remaining width. The other panes are their sample
    // text's pixel width plus 12.
    const int widths[kStatusPanes] = {-1,
                                      dc.GetTextExtent("X 0000   Y 0000").x + kPadding,
                                      dc.GetTextExtent("Zoom 1000 %").x + kPadding,
                                      lockWidth,
                                      lockWidth,
                                      lockWidth};
    statusBar->SetStatusWidths(kStatusPanes, widths);
    SetStatusText("Bereit", 0);
}

void CMainFrame::CreateClient(wxPrintData& printData) {
    m_pSplitter = new CRightPaneSplitter(this, PlandorSettings::GetPropertyPaneWidth());
    m_pView = new CReportView(m_pSplitter, m_documents.GetDocument());
    m_pView->SetPrintData(printData);
    m_pPropertyView = new CPropertyView(m_pSplitter, m_documents.GetDocument());
    m_pSplitter->SplitPanes(m_pView, m_pPropertyView);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pFileBar, 0, wxEXPAND);
    sizer->Add(m_pEditBar, 0, wxEXPAND);
    sizer->Add(m_pSplitter, 1, wxEXPAND);
    SetSizer(sizer);
}

void CMainFrame::ShowWithStoredState() {
    riz::ShowMainFrameAsStored(*this);
}

void CMainFrame::OnLayoutReplaced() {
    m_pView->OnInitialUpdate();
}

void CMainFrame::UpdateTitle() {
    SetTitle(wxString::FromUTF8(m_documents.GetTitle() + " - " + kProgramName));
}

// Commands reach the layout view first, as its own; what it leaves goes the
// usual way (this frame, then the application).
bool CMainFrame::TryBefore(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    // The Undo and Redo labels get the history's current text plus the shortcut after a tab,
    // before the view sees the event.
    if (type == wxEVT_UPDATE_UI && (event.GetId() == wxID_UNDO || event.GetId() == wxID_REDO)) {
        const ActionHistory& history = m_documents.GetDocument().GetHistory();
        const bool undo = event.GetId() == wxID_UNDO;
        const std::string text =
            undo ? GetUndoMenuText(history) + "\tCtrl+Z" : GetRedoMenuText(history) + "\tCtrl+Y";
        static_cast<wxUpdateUIEvent&>(event).SetText(wxString::FromUTF8(text));
    }
    // m_pView is null until CreateClient runs. m_bRoutingToView stops the event from re-entering
    // here while the view handles it.
    if ((type == wxEVT_MENU || type == wxEVT_UPDATE_UI) && !m_bRoutingToView && m_pView) {
        // The view's unhandled events would come back here through its
        // parents otherwise.
        m_bRoutingToView = true;
        // Keeps the command event from propagating to the view's parents during local processing.
        wxPropagationDisabler noPropagation(static_cast<wxCommandEvent&>(event));
        const bool handled = m_pView->GetEventHandler()->ProcessEventLocally(event);
        m_bRoutingToView = false;
        if (handled)
            return true;
    }
    // Whatever the view left goes through the frame's normal handling.
    return wxFrame::TryBefore(event);
}

bool CMainFrame::AreToolBarsShown() const {
    // The file bar's state stands for both bars, since they are shown and hidden together.
    return m_pFileBar->IsShown();
}

// Whether the tool bars and the status bar are shown.
void CMainFrame::RestoreBarState() {
    const bool toolBars = PlandorSettings::GetToolBarShown();
    m_pFileBar->Show(toolBars);
    m_pEditBar->Show(toolBars);
    GetStatusBar()->Show(PlandorSettings::GetStatusBarShown());
    // Makes the sizer lay the client out again after bars appear or disappear.
    SendSizeEvent();
}

void CMainFrame::SaveBarState() {
    PlandorSettings::SetToolBarShown(AreToolBarsShown());
    PlandorSettings::SetStatusBarShown(GetStatusBar()->IsShown());
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    // Stored also when the save question is cancelled.
    riz::SaveMainFramePlacement(*this);
    SaveBarState();
    PlandorSettings::SetPropertyPaneWidth(m_pSplitter->GetRightPaneWidth());
    // A false return from SaveModified keeps the frame open, but only when the close can be
    // vetoed; otherwise the frame is destroyed anyway.
    if (!m_documents.SaveModified() && event.CanVeto()) {
        event.Veto();
        return;
    }
    Destroy();
}

void CMainFrame::OnSave(wxCommandEvent&) {
    m_documents.Save();
}

void CMainFrame::OnSaveAs(wxCommandEvent&) {
    m_documents.SaveAs();
}

void CMainFrame::OnRecentFile(wxCommandEvent& event) {
    wxFileHistory& history = m_documents.GetFileHistory();
    // wxID_FILE3 gives index 2; ids beyond the history's current count are ignored.
    const auto index = static_cast<size_t>(event.GetId() - wxID_FILE1);
    if (index >= history.GetCount())
        return;
    const wxString path = history.GetHistoryFile(index);
    // The entry is dropped only when opening failed and the file no longer exists. A file that
    // exists but fails to open stays in the list.
    if (!m_documents.OpenDocument(path.utf8_string()) && !wxFileExists(path))
        history.RemoveFileFromHistory(index);
}

void CMainFrame::OnExit(wxCommandEvent&) {
    Close();
}

void CMainFrame::OnToggleBar(wxCommandEvent& event) {
    if (event.GetId() == ID_VIEW_TOOLBAR) {
        const bool show = !AreToolBarsShown();
        m_pFileBar->Show(show);
        m_pEditBar->Show(show);
    } else {
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
    }
    SendSizeEvent();
}

void CMainFrame::OnUpdateToggleBar(wxUpdateUIEvent& event) {
    event.Check(event.GetId() == ID_VIEW_TOOLBAR ? AreToolBarsShown() : GetStatusBar()->IsShown());
}

// Two panes: the next and the previous one are the other one.
void CMainFrame::OnSwitchPane(wxCommandEvent&) {
    wxWindow* focus = FindFocus();
    // FindFocus may return null. IsDescendant also catches focus inside the grid or other children
    // of the pane.
    const bool inPropertyPane =
        focus && (focus == m_pPropertyView || m_pPropertyView->IsDescendant(focus));
    if (inPropertyPane)
        m_pView->SetFocus();
    else
        m_pPropertyView->GetGrid()->SetFocus();
}

void CMainFrame::OnIdleIndicators(wxIdleEvent& event) {
    riz::UpdateLockKeyPanes(*GetStatusBar(), kFirstLockKeyPane);
    // Skipped so other idle handlers still run.
    event.Skip();
}
