#include "tests/editor/dialogs/ui/gui_driving.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

namespace editor_test {

void Screenshot(wxWindow* window, const std::string& name) {
    // Give the X server time to map and paint the window.
    for (int i = 0; i < 30; ++i) {
        window->Update();
        wxYield();
        wxMilliSleep(10);
    }
    if (!wxFileName::FileExists("/usr/bin/import"))
        return;
    wxFileName::Mkdir("screenshots", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxRect rect = window->GetScreenRect();
    const std::string command = "/usr/bin/import -window root -crop " + std::to_string(rect.width) +
                                "x" + std::to_string(rect.height) + "+" + std::to_string(rect.x) +
                                "+" + std::to_string(rect.y) + " screenshots/" + name + ".png";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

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
