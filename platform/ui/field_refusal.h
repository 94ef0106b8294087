// When a modal dialog refuses what was typed into one of its edit fields.
// While the text is no value the dialog stores nothing; the text is judged
// when the user leaves the field for another control of the same dialog (and
// the dialog's own actions judge it first). A focus loss to another program
// or window judges nothing: the text stays until the user is back. The
// refusal's box waits until the click that left the field is done (a box
// during it would swallow the click) and the dialog is the active window
// (not while another program or one of our own boxes is in front).
#pragma once

#include <functional>
#include <string>

class wxDialog;
class wxFocusEvent;
class wxIdleEvent;
class wxWindow;

namespace riz {

class FieldRefusal {
public:
    // `message` is the refusal's text, shown with the exclamation icon.
    // `dialog` must outlive this object (make it a member of the dialog).
    FieldRefusal(wxDialog& dialog, std::string message);
    ~FieldRefusal();
    FieldRefusal(const FieldRefusal&) = delete;
    FieldRefusal& operator=(const FieldRefusal&) = delete;

    // `judge` runs from the event loop once `field`, a control of the
    // dialog, was left within the dialog; it calls Refuse() for a text it
    // does not take. One field per refusal.
    void JudgeOnLeaving(wxWindow& field, std::function<void()> judge);

    // The box is due; it comes once, when the dialog is ready for it.
    void Refuse() { m_due = true; }
    // Shows the box that is due at once (for the buttons that end the
    // dialog, which then stays open); false when none was due.
    bool ShowDue();

private:
    void OnFieldLeft(wxFocusEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxDialog& m_dialog;
    std::string m_message;
    wxWindow* m_field = nullptr;
    std::function<void()> m_judge;
    bool m_due = false;
};

} // namespace riz
