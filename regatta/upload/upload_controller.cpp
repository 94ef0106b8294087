/*
 * Runs an upload worker on its own thread and turns the worker's events into view calls. Start
 * creates a shared UploadRun and the thread, and OnEvent handles what the worker posts.
 * RequestCancel and OnCancelStep end the dialog at once or within two timer steps. Cleanup stops
 * the worker and either joins it or, when it stays busy, moves it to a process-wide list that
 * WaitForAbandonedUploads later joins or detaches.
 */
#include "regatta/upload/upload_controller.h"

#include "platform/message_box.h"

#include <mutex>
#include <system_error>
#include <vector>

namespace {

struct AbandonedUpload {
    std::shared_ptr<UploadRun> run;
    std::thread thread;
};

// The list of given-up workers, shared by every controller and guarded by the mutex.
std::mutex g_abandonedMutex;
std::vector<AbandonedUpload> g_abandoned;

void Abandon(std::shared_ptr<UploadRun> run, std::thread thread) {
    std::lock_guard lock(g_abandonedMutex);
    g_abandoned.push_back({std::move(run), std::move(thread)});
}

} // namespace

bool WaitForAbandonedUploads(std::chrono::milliseconds timeout) {
    std::vector<AbandonedUpload> waiting;
    {
        std::lock_guard lock(g_abandonedMutex);
        // Swapped out under the lock so the waiting happens unlocked; workers abandoned in the
        // meantime land in a fresh list.
        waiting.swap(g_abandoned);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool allEnded = true;
    for (AbandonedUpload& upload : waiting) {
        // All workers share one deadline. With 20 s in total, a worker ending after 15 s leaves 5
        // s for the next one, and an expired deadline gives 0, which is just a check.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (upload.run->WaitUntilIdle(std::max(left, std::chrono::milliseconds(0)))) {
            upload.thread.join();
        } else {
            // It owns everything it touches; let it end on its own.
            upload.thread.detach();
            // A detached worker leaves the list and is never waited for again.
            allEnded = false;
        }
    }
    return allEnded;
}

UploadController::UploadController(UploadProgressView& view, UploadWorkerFunction worker,
                                   bool allowCancel, std::chrono::milliseconds cleanupWait)
    : m_view(view), m_worker(std::move(worker)), m_bAllowCancel(allowCancel),
      m_cleanupWait(cleanupWait) {}

UploadController::~UploadController() {
    Cleanup();
}

void UploadController::SetCancelEnabled(bool enable) {
    m_bCancelEnabled = enable;
    m_view.EnableCancel(enable);
}

void UploadController::Start(UploadEventSink& sink) {
    if (!m_bAllowCancel)
        SetCancelEnabled(false);
    m_view.ShowStatus("");
    m_view.ShowProgress(0);
    m_run = std::make_shared<UploadRun>(sink);
    // Busy before the thread runs, so a cancel at once waits for it.
    m_run->SetBusy();
    try {
        // The thread holds its own copies of the run and the worker, so it can outlive the
        // controller. A cancel before it starts skips the worker and reports failure.
        m_thread = std::thread([run = m_run, worker = m_worker] {
            int result = kUploadWorkerFailed;
            if (!run->IsCancelled())
                result = worker(*run) ? kUploadWorkerSucceeded : kUploadWorkerFailed;
            run->Finish(result);
        });
    } catch (const std::system_error&) {
        m_run->Disconnect();
        m_run->Finish(kUploadNoThread);
        m_view.EndDialog(kUploadNoThread);
    }
}

void UploadController::OnEvent(const UploadEvent& event) {
    // While cancelling, status, progress and end events are dropped, and the dialog ends through
    // the cancel steps.
    if (m_bCancelling) {
        // A box the worker may still wait for is closed unseen.
        if (event.kind == UploadEvent::Kind::Box)
            m_run->AnswerBox();
        return;
    }
    switch (event.kind) {
    case UploadEvent::Kind::Status:
        m_view.ShowStatus(event.text);
        break;
    case UploadEvent::Kind::Progress:
        m_view.ShowProgress(event.value);
        break;
    case UploadEvent::Kind::Box:
        riz::ShowMessageBox(event.text, riz::MsgButtons::Ok, riz::MsgIcon::None);
        // Answered only after the box has closed, so the worker waits for the user.
        m_run->AnswerBox();
        break;
    case UploadEvent::Kind::End:
        m_view.EndDialog(event.value);
        break;
    }
}

void UploadController::RequestCancel() {
    if (!m_bCancelEnabled || m_bCancelling || !m_run)
        return;
    m_bCancelling = true;
    m_run->Cancel();
    m_view.ShowStatus("Wird abgebrochen ...");
    SetCancelEnabled(false);
    // A run that is no longer busy has nothing to wait for, so the dialog ends at once.
    if (!m_run->IsBusy()) {
        m_view.EndDialog(kUploadCancelled);
        return;
    }
    m_nCancelSteps = 0;
    m_view.StartCancelSteps();
}

void UploadController::OnCancelStep() {
    if (!m_bCancelling)
        return;
    ++m_nCancelSteps;
    // The first step while busy only updates the status. The second step, or any step once the run
    // is idle, ends the dialog even if the worker still runs; Cleanup then deals with it.
    if (m_run->IsBusy() && m_nCancelSteps < 2) {
        m_view.ShowStatus("Abgebrochen, wird beendet ...");
        return;
    }
    m_view.StopCancelSteps();
    m_view.EndDialog(kUploadCancelled);
}

void UploadController::Cleanup() {
    if (!m_run)
        return;
    m_run->Cancel();
    // Waits at most m_cleanupWait before disconnecting the run from the view.
    if (m_run->IsBusy())
        m_run->WaitUntilIdle(m_cleanupWait);
    m_run->Disconnect();
    if (m_thread.joinable()) {
        // Still busy after the wait: joining would block the window thread, so the thread goes to
        // the abandoned list instead.
        if (m_run->IsBusy())
            Abandon(m_run, std::move(m_thread));
        else
            m_thread.join();
    }
    // Reset so that a second Cleanup, such as the destructor's after DoModal, returns at once.
    m_run.reset();
}
