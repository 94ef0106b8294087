// What the upload progress dialog does, without the window: starts the worker
// on a thread of its own, passes its status, progress and boxes on, ends with
// the worker's result, and runs the cancel sequence ("Wird abgebrochen ...",
// after one step "Abgebrochen, wird beendet ...", after the second step the
// end). The dialog only shows what this decides and drives its steps from a
// timer, so tests drive them by hand. Lives on the window thread.
//
// A worker still busy after the cancel sequence and the cleanup's wait is
// given up: it keeps its own state (UploadRun, co-owned by its thread),
// posts nothing and touches no window; WaitForAbandonedUploads collects it.
// Window-free.
#pragma once

#include "regatta/upload/upload_run.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// The dialog's side, called by the controller on the window thread.
class UploadProgressView {
public:
    virtual ~UploadProgressView() = default;
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void ShowProgress(int value) = 0;
    // The cancel button and the window's close box.
    virtual void EnableCancel(bool enable) = 0;
    // Calls UploadController::OnCancelStep every cancel step until stopped.
    virtual void StartCancelSteps() = 0;
    virtual void StopCancelSteps() = 0;
    // Closes the dialog with that result.
    virtual void EndDialog(int result) = 0;
};

// The dialog's results.
enum UploadDialogResult : int {
    kUploadWorkerSucceeded = 1,
    kUploadWorkerFailed = 2,
    kUploadNoThread = 3,
    kUploadCancelled = 0x10002,
};

// The worker, called on its thread; true counts as success.
using UploadWorkerFunction = std::function<bool(UploadRun&)>;

class UploadController {
public:
    // Milliseconds of one cancel step and of the cleanup's wait.
    static constexpr std::chrono::milliseconds kCancelStep{500};

    UploadController(UploadProgressView& view, UploadWorkerFunction worker, bool allowCancel,
                     std::chrono::milliseconds cleanupWait = kCancelStep);
    ~UploadController();
    UploadController(const UploadController&) = delete;
    UploadController& operator=(const UploadController&) = delete;

    // The dialog's initialisation: empty status, progress 0, cancel disabled
    // unless allowed, then the worker's thread; ends with kUploadNoThread
    // when no thread can be made. `sink` takes the worker's events until
    // Cleanup (it hands them to OnEvent on the window thread).
    void Start(UploadEventSink& sink);
    // An event of the worker, on the window thread.
    void OnEvent(const UploadEvent& event);
    // The cancel button, the close box or Escape; ignored while cancelling is
    // disabled.
    void RequestCancel();
    void OnCancelStep();
    bool IsCancelEnabled() const { return m_bCancelEnabled; }

    // Asks the worker to stop, waits up to the cleanup wait for it, and then
    // joins it or gives it up. No event reaches the sink afterwards. Runs
    // once; the destructor calls it.
    void Cleanup();

private:
    void SetCancelEnabled(bool enable);

    UploadProgressView& m_view;
    UploadWorkerFunction m_worker;
    const bool m_bAllowCancel;
    const std::chrono::milliseconds m_cleanupWait;
    std::shared_ptr<UploadRun> m_run;
    std::thread m_thread;
    bool m_bCancelEnabled = true;
    bool m_bCancelling = false;
    int m_nCancelSteps = 0;
};

// Waits up to `timeout` for workers given up by earlier uploads; those still
// running then are left to end on their own. The next upload and the
// program's exit call it. True when none is left running.
bool WaitForAbandonedUploads(std::chrono::milliseconds timeout);
