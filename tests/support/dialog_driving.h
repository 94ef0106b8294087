// Driving a dialog from a window test as its user would: controls found by
// their XRC name, buttons pressed through events while the dialog runs
// modally, and a list's rows read back.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

namespace riz::test {

// The control named `name` in `dialog`; a failure (and null) when it is
// missing or of another class.
template <class T> T* Control(wxWindow* dialog, const char* name) {
    auto* control = dynamic_cast<T*>(dialog->FindWindow(XRCID(name)));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Presses the button named `name`, as a click does.
inline void Click(wxWindow* dialog, const char* name) {
    wxCommandEvent event(wxEVT_BUTTON, wxXmlResource::GetXRCID(name));
    event.SetEventObject(dialog->FindWindow(wxXmlResource::GetXRCID(name)));
    dialog->GetEventHandler()->ProcessEvent(event);
}

// Shows `dialog` modally and runs `steps` from its event loop; they end it.
inline int RunModal(wxDialog& dialog, const std::function<void()>& steps) {
    dialog.CallAfter([&] { steps(); });
    return dialog.ShowModal();
}

// The first column's text of every row, top to bottom.
inline std::vector<std::string> RowTexts(const wxListCtrl& list) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row).utf8_string());
    return texts;
}

} // namespace riz::test
