// The widths of the main window's two panes: the property pane on the right
// keeps its width when the window is resized, the layout view on the left
// takes the rest but never less than kMinimumPaneWidth. Only dragging the
// bar between them changes the property pane's width. Window-free.
#pragma once

inline constexpr int kMinimumPaneWidth = 50;
// The property pane's width on a first start.
inline constexpr int kDefaultPropertyPaneWidth = 300;

// The left pane's width in a client area `clientWidth` pixels wide.
int LeftPaneWidth(int clientWidth, int rightPaneWidth);
// The property pane's width after the user dragged the bar so that the left
// pane is `leftPaneWidth` wide.
int RightPaneWidthAfterDrag(int clientWidth, int leftPaneWidth);
