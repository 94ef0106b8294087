// The tool bars' images, drawn when the tool bar is built and again when the
// system colours change: each button gets a glyph of the icon font or a
// drawn shape (toolbar_icons.h) in its colour, and a disabled twin of the
// same drawing in the system's grey text colour. Anti-aliased, with alpha.
#pragma once

#include "editor/app/toolbar_icons.h"

#include <wx/image.h>
#include <wx/toolbar.h>

class wxColour;
class wxGraphicsContext;

// The image of `icon`, size × size pixels with alpha, in `colour`. A glyph is
// drawn from `fontFace`, or from the system's sans-serif font when no font of
// that name is installed.
wxImage RenderToolbarIcon(const ToolbarIcon& icon, int size, const wxColour& colour,
                          const wxString& fontFace = kToolbarIconFont);
// Draws `shape` into a square of side `side` (ToolbarShape::None draws nothing).
void DrawToolbarShape(wxGraphicsContext& context, ToolbarShape shape, double side,
                      const wxColour& colour);
// The colour an icon is drawn in when its button is enabled.
wxColour ToolbarIconColour(const ToolbarIcon& icon);

class CIconToolBar : public wxToolBar {
public:
    CIconToolBar(wxWindow* parent, wxWindowID id);

    // Adds a button (its image comes from BuildToolbarImages); `check` for a
    // button that shows a pressed state.
    void AddButton(int command, bool check, const wxString& toolTip, const wxString& prompt);
    // Draws every button's normal and disabled image anew at the size the
    // screen's resolution asks for.
    void BuildToolbarImages();

private:
    void OnSysColourChanged(wxSysColourChangedEvent& event);
};
