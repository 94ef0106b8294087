#include "tests/editor/dialogs/ui/gui_driving.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/xrc/xmlres.h>

namespace editor_test {

void Press(wxWindow* dialog, int id) {
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void Press(wxWindow* dialog, const char* name) {
    Press(dialog, static_cast<int>(wxXmlResource::GetXRCID(name)));
}

void WhenShown(std::function<void()> act) {
    // The first idle turn after the call runs inside the modal loop; one more
    // lets the dialog finish showing itself.
    wxTheApp->CallAfter([act] { wxTheApp->CallAfter(act); });
}

} // namespace editor_test
