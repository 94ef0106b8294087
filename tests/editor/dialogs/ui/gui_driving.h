// Driving Plandor's windows in window tests as a user would: the modal
// dialog that a command opens, its buttons and fields.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace editor_test {

// A button click: the command event the button sends.
void Press(wxWindow* dialog, int id);
void Press(wxWindow* dialog, const char* name);

// The modal dialog of class T that opened last, null when none is open.
template <class T> T* OpenDialog() {
    T* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(window); dialog && dialog->IsModal())
            found = dialog;
    return found;
}

// Lets `act` drive the modal dialog of class T that the next call opens,
// from within the dialog's own event loop once it is shown; the act must
// close it. Records a failure when no such dialog opened.
void WhenShown(std::function<void()> act);
template <class T> void WhenOpen(std::function<void(T&)> act) {
    WhenShown([act] {
        T* dialog = OpenDialog<T>();
        if (!dialog) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << "the dialog did not open";
            return;
        }
        act(*dialog);
    });
}

} // namespace editor_test
