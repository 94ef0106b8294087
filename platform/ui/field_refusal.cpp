#include "platform/ui/field_refusal.h"

#include "platform/message_box.h"

#include <wx/dialog.h>
#include <wx/utils.h>

#include <utility>

namespace riz {

FieldRefusal::FieldRefusal(wxDialog& dialog, std::string message)
    : m_dialog(dialog), m_message(std::move(message)) {
    m_dialog.Bind(wxEVT_IDLE, &FieldRefusal::OnIdle, this);
}

// The dialog's base destructor destroys the field later and may still send
// it events.
FieldRefusal::~FieldRefusal() {
    m_dialog.Unbind(wxEVT_IDLE, &FieldRefusal::OnIdle, this);
    if (m_field)
        m_field->Unbind(wxEVT_KILL_FOCUS, &FieldRefusal::OnFieldLeft, this);
}

void FieldRefusal::JudgeOnLeaving(wxWindow& field, std::function<void()> judge) {
    m_field = &field;
    m_judge = std::move(judge);
    m_field->Bind(wxEVT_KILL_FOCUS, &FieldRefusal::OnFieldLeft, this);
}

void FieldRefusal::OnFieldLeft(wxFocusEvent& event) {
    event.Skip();
    // When another program or window takes the focus (our own boxes too),
    // the text stays until the user is back; a box now would pull the
    // dialog in front. Whether the dialog is still the active window is
    // known only once the focus change is done. Closing takes the focus
    // too, with nothing left to judge.
    wxWindow* next = event.GetWindow();
    if (m_dialog.IsModal() && (!next || wxGetTopLevelParent(next) == &m_dialog))
        m_dialog.CallAfter([this] {
            if (m_dialog.IsModal() && m_dialog.IsActive())
                m_judge();
        });
}

void FieldRefusal::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (m_due && m_dialog.IsModal() && m_dialog.IsActive() &&
        !wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
        ShowDue();
}

bool FieldRefusal::ShowDue() {
    if (!m_due)
        return false;
    m_due = false;
    ShowMessageBox(m_message, MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}

} // namespace riz
