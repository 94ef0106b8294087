// CUPDialog: the small modal dialog that shows a worker's status line and
// progress (0 to 100) while the worker runs on a thread of its own, with
// "&Abbrechen". The worker's status, progress and boxes arrive as
// wxThreadEvents and are shown here, on the window thread; what to do with
// them and with a cancel is the UploadController's business, whose 500 ms
// cancel steps run on a wxTimer, so the dialog keeps painting. Closing and
// Escape ask for a cancel and are refused while cancelling is disabled.
#pragma once

#include "regatta/upload/upload_controller.h"

#include <wx/dialog.h>
#include <wx/timer.h>

class wxButton;
class wxGauge;
class wxStaticText;

class CUPDialog : public wxDialog, private UploadProgressView, private UploadEventSink {
public:
    CUPDialog(wxWindow* parent, UploadWorkerFunction worker, const wxString& caption,
              bool allowCancel);
    ~CUPDialog() override;

    // Shows the dialog until the worker ends or a cancel closes it, then runs
    // the cleanup. Returns kUploadWorkerSucceeded, kUploadWorkerFailed,
    // kUploadNoThread or kUploadCancelled.
    int DoModal();
    // Asks the worker to stop, waits for it at most one cancel step and gives
    // it up if it is still busy; nothing of it reaches the dialog afterwards.
    void Cleanup();

    wxStaticText* GetStatusLine() const { return m_status; }
    wxGauge* GetProgressBar() const { return m_progress; }
    wxButton* GetCancelButton() const { return m_cancel; }

private:
    // UploadProgressView
    void ShowStatus(const std::string& text) override;
    void ShowProgress(int value) override;
    void EnableCancel(bool enable) override;
    void StartCancelSteps() override;
    void StopCancelSteps() override;
    void EndDialog(int result) override;
    // UploadEventSink, called on the worker's thread.
    void Post(UploadEvent event) override;

    void OnInitDialog(wxInitDialogEvent& event);
    void OnWorkerEvent(wxThreadEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    UploadController m_controller;
    wxTimer m_cancelTimer;
    wxStaticText* m_status;
    wxGauge* m_progress;
    wxButton* m_cancel;
};
