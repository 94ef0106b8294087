#include "editor/app/right_pane_splitter.h"

#include "editor/app/pane_widths.h"

CRightPaneSplitter::CRightPaneSplitter(wxWindow* parent, int rightPaneWidth)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxSP_LIVE_UPDATE | wxSP_3DSASH | wxSP_NO_XP_THEME),
      m_nRightPaneWidth(rightPaneWidth) {
    SetMinimumPaneSize(10);
    // Our own size handler replaces wx's, whose sash gravity would share a
    // resize between the panes.
    Bind(wxEVT_SIZE, &CRightPaneSplitter::OnSize, this);
    Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &CRightPaneSplitter::OnSashChanged, this);
    // A double click on the bar would take a pane away.
    Bind(wxEVT_SPLITTER_DOUBLECLICKED, [](wxSplitterEvent& event) { event.Veto(); });
}

void CRightPaneSplitter::SplitPanes(wxWindow* left, wxWindow* right) {
    SplitVertically(left, right, LeftPaneWidth(GetClientSize().x, m_nRightPaneWidth));
}

void CRightPaneSplitter::RecalcLayout() {
    if (!IsSplit())
        return;
    SetSashPosition(LeftPaneWidth(GetClientSize().x, m_nRightPaneWidth), true);
}

void CRightPaneSplitter::OnSize(wxSizeEvent&) {
    RecalcLayout();
}

// Sent when the user lets go of the bar (our own moves do not notify).
void CRightPaneSplitter::OnSashChanged(wxSplitterEvent& event) {
    m_nRightPaneWidth = RightPaneWidthAfterDrag(GetClientSize().x, event.GetSashPosition());
    CallAfter([this] { RecalcLayout(); });
}
