/*
 * Connects a wxDialog to UploadController. The dialog serves as the controller's view, and its
 * button, keys, close box and timer call the controller. Post relays worker events from the
 * worker's thread to OnWorkerEvent on the window thread. The worker starts when the dialog
 * initialises, and both DoModal and the destructor run Cleanup.
 */
#include "regatta/upload/ui/upload_dlg.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

wxDEFINE_EVENT(EVT_UPLOAD_WORKER, wxThreadEvent);

} // namespace

CUPDialog::CUPDialog(wxWindow* parent, UploadWorkerFunction worker, const wxString& caption,
                     bool allowCancel)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_controller(*this, std::move(worker), allowCancel), m_cancelTimer(this) {
    m_status = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition,
                                wxSize(FromDIP(300), -1), wxST_NO_AUTORESIZE);
    m_progress = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(FromDIP(300), -1));
    m_cancel = new wxButton(this, wxID_CANCEL, "&Abbrechen");

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_status, 0, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(m_progress, 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(10));
    sizer->Add(m_cancel, 0, wxALIGN_RIGHT | wxALL, FromDIP(10));
    SetSizerAndFit(sizer);
    CentreOnParent();

    Bind(wxEVT_INIT_DIALOG, &CUPDialog::OnInitDialog, this);
    Bind(EVT_UPLOAD_WORKER, &CUPDialog::OnWorkerEvent, this);
    Bind(wxEVT_CLOSE_WINDOW, &CUPDialog::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CUPDialog::OnCharHook, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_controller.RequestCancel(); }, wxID_CANCEL);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { m_controller.OnCancelStep(); }, m_cancelTimer.GetId());
}

CUPDialog::~CUPDialog() {
    // Before the window goes: no worker event may be queued to it afterwards.
    Cleanup();
}

int CUPDialog::DoModal() {
    const int result = ShowModal();
    Cleanup();
    return result;
}

void CUPDialog::Cleanup() {
    // The timer stops first, so no cancel step fires during the controller's cleanup.
    m_cancelTimer.Stop();
    m_controller.Cleanup();
}

void CUPDialog::OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    // event.Skip lets wx's own initialisation run; the worker is started only now, as the dialog
    // is about to show.
    m_controller.Start(*this);
}

void CUPDialog::Post(UploadEvent event) {
    auto* threadEvent = new wxThreadEvent(EVT_UPLOAD_WORKER);
    threadEvent->SetPayload(std::move(event));
    // wxQueueEvent may be called from another thread, and it takes ownership of the event.
    wxQueueEvent(this, threadEvent);
}

void CUPDialog::OnWorkerEvent(wxThreadEvent& event) {
    m_controller.OnEvent(event.GetPayload<UploadEvent>());
}

void CUPDialog::OnClose(wxCloseEvent& event) {
    // The close box asks for a cancel; the dialog ends through the
    // controller only.
    if (event.CanVeto())
        event.Veto();
    m_controller.RequestCancel();
}

void CUPDialog::OnCharHook(wxKeyEvent& event) {
    // Escape is not skipped, so the dialog's default Escape handling cannot close it around the
    // controller.
    if (event.GetKeyCode() == WXK_ESCAPE)
        m_controller.RequestCancel();
    else
        event.Skip();
}

void CUPDialog::ShowStatus(const std::string& text) {
    m_status->SetLabel(wxString::FromUTF8(text));
}

void CUPDialog::ShowProgress(int value) {
    // The gauge's range is 0 to 100, so, for example, 130 shows as 100.
    m_progress->SetValue(std::clamp(value, 0, 100));
}

void CUPDialog::EnableCancel(bool enable) {
    m_cancel->Enable(enable);
    // The close box follows the button, so closing is refused as well while cancelling is off.
    EnableCloseButton(enable);
}

void CUPDialog::StartCancelSteps() {
    // A repeating timer: each tick is one cancel step and calls OnCancelStep.
    m_cancelTimer.Start(static_cast<int>(UploadController::kCancelStep.count()));
}

void CUPDialog::StopCancelSteps() {
    m_cancelTimer.Stop();
}

void CUPDialog::EndDialog(int result) {
    m_cancelTimer.Stop();
    // EndModal applies only while the dialog runs modally; otherwise only the timer is stopped.
    if (IsModal())
        EndModal(result);
}
