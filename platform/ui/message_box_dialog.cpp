#include "platform/ui/message_box_dialog.h"

#include "platform/message_box.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>

namespace riz {

namespace {

long ButtonStyle(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OkCancel:
        return wxOK | wxCANCEL;
    case MsgButtons::YesNo:
        return wxYES_NO;
    case MsgButtons::YesNoCancel:
        return wxYES_NO | wxCANCEL;
    case MsgButtons::Ok:
        break;
    }
    return wxOK;
}

long IconStyle(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Stop:
        return wxICON_ERROR;
    case MsgIcon::Question:
        return wxICON_QUESTION;
    case MsgIcon::Exclamation:
        return wxICON_EXCLAMATION;
    case MsgIcon::Information:
        return wxICON_INFORMATION;
    case MsgIcon::None:
        break;
    }
    return wxICON_NONE;
}

// A dialog closed without a button (Escape, window manager) answers with the
// box's way out: Cancel where it has one, else No, else OK.
MsgResult ResultOf(int id, MsgButtons buttons) {
    switch (id) {
    case wxID_OK:
        return MsgResult::Ok;
    case wxID_YES:
        return MsgResult::Yes;
    case wxID_NO:
        return MsgResult::No;
    default:
        break;
    }
    switch (buttons) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
        return MsgResult::Cancel;
    case MsgButtons::YesNo:
        return MsgResult::No;
    case MsgButtons::Ok:
        break;
    }
    return MsgResult::Ok;
}

// The active window of the program: the one with the keyboard focus, else
// the main window.
wxWindow* DialogParent() {
    if (wxWindow* focus = wxWindow::FindFocus())
        return wxGetTopLevelParent(focus);
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

MsgResult ShowMessageDialog(const MessageBoxRequest& request) {
    wxString caption = request.caption.empty() ? wxTheApp->GetAppDisplayName()
                                               : wxString::FromUTF8(request.caption);
    wxMessageDialog dialog(DialogParent(), wxString::FromUTF8(request.text), caption,
                           ButtonStyle(request.buttons) | IconStyle(request.icon));
    // The stock labels through wx's own catalog, so that they follow the
    // program's language rather than the toolkit's.
    dialog.SetYesNoCancelLabels(wxGetStockLabel(wxID_YES), wxGetStockLabel(wxID_NO),
                                wxGetStockLabel(wxID_CANCEL));
    dialog.SetOKCancelLabels(wxGetStockLabel(wxID_OK), wxGetStockLabel(wxID_CANCEL));
    return ResultOf(dialog.ShowModal(), request.buttons);
}

} // namespace

void InstallMessageBoxDialogs() {
    SetMessageBoxHandler(ShowMessageDialog);
}

} // namespace riz
