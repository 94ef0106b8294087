// Dialogs from compiled XRC resources and their controls by name, for the
// dialogs of both programs. Each library compiles its XRC files into one
// function (riz_add_xrc's FUNCTION) and names it when it loads a dialog.
#pragma once

#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include <stdexcept>
#include <string>

class wxDialog;

namespace riz {

// The function wxrc generated for one set of resources.
using XrcResources = void (*)();

// Loads the XRC dialog `name` into `dialog`; `resources` is made available
// on its first use in the program. Its buttons show their labels as written
// (SetPlainButtonLabels). Throws std::logic_error when the resources lack
// the dialog.
void LoadXrcDialog(wxDialog* dialog, wxWindow* parent, const char* name, XrcResources resources);

// Makes `resources` available once per program (for tests and for
// resources that are not dialogs).
void EnsureXrcResources(XrcResources resources);

// The control named `name` in `window`; throws std::logic_error when it is
// missing or of another class (a broken resource).
template <class Control> Control* FindControl(const wxWindow* window, const char* name) {
    auto* control = dynamic_cast<Control*>(window->FindWindow(wxXmlResource::GetXRCID(name)));
    if (!control)
        throw std::logic_error(std::string("dialog resource lacks control ") + name);
    return control;
}

} // namespace riz
