// The main window's client: the layout view on the left and the property
// pane on the right. A resize of the window changes the left pane only; the
// property pane's width changes only when the user drags the bar, and is
// what the frame stores ("Eigenschaften"/"Breite").
#pragma once

#include <wx/splitter.h>

class CRightPaneSplitter : public wxSplitterWindow {
public:
    CRightPaneSplitter(wxWindow* parent, int rightPaneWidth);

    // Puts the two panes in, side by side.
    void SplitPanes(wxWindow* left, wxWindow* right);

    int GetRightPaneWidth() const { return m_nRightPaneWidth; }
    // Moves the bar so that the left pane takes the rest of the client.
    void RecalcLayout();

private:
    void OnSize(wxSizeEvent& event);
    void OnSashChanged(wxSplitterEvent& event);

    int m_nRightPaneWidth;
};
