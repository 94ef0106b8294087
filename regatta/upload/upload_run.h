// The state one upload's worker thread and the window thread share. The
// thread co-owns it (std::shared_ptr), so a worker that was given up after a
// cancel still works on live state while the dialog is long gone. The worker
// reaches the window thread only through events posted to a sink, which the
// window side disconnects before it goes away; after a cancel the worker
// posts nothing, its waits end at once and curl's transfer ends from its
// progress callback. Window-free.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

// What the worker sends to the window thread.
struct UploadEvent {
    enum class Kind { Status, Progress, Box, End };
    Kind kind;
    std::string text; // Status, Box
    int value = 0;    // Progress: 0 to 100; End: the dialog's result
};

// Takes events on the worker thread and hands them to the window thread
// (the dialog queues a wxThreadEvent). Must be callable from any thread.
class UploadEventSink {
public:
    virtual ~UploadEventSink() = default;
    virtual void Post(UploadEvent event) = 0;
};

class UploadRun {
public:
    explicit UploadRun(UploadEventSink& sink) : m_sink(&sink) {}

    // Worker side. Status and progress go out only while no cancel was asked.
    void Status(const std::string& text);
    void Progress(int value);
    // Posts a box with an OK button and waits until the window thread has
    // closed it (AnswerBox) or a cancel came; shows nothing after a cancel.
    void ShowBox(const std::string& text);
    // Waits `duration`; false when a cancel ended the wait early.
    bool Wait(std::chrono::milliseconds duration);
    // The worker has returned: busy is cleared and, without a cancel, the
    // end is posted with `result`.
    void Finish(int result);

    // Window side.
    void Cancel();
    void AnswerBox();
    // No event reaches the sink after this returns.
    void Disconnect();
    // Waits up to `timeout` for the worker to finish; true when it has.
    bool WaitUntilIdle(std::chrono::milliseconds timeout);

    bool IsBusy() const { return m_bBusy; }
    bool IsCancelled() const { return m_bCancelled; }
    const std::atomic<bool>& CancelFlag() const { return m_bCancelled; }
    // Set by the one who starts the thread, before it starts.
    void SetBusy() { m_bBusy = true; }

private:
    void Post(UploadEvent event);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    UploadEventSink* m_sink; // null once disconnected
    std::atomic<bool> m_bBusy = false;
    std::atomic<bool> m_bCancelled = false;
    bool m_bBoxOpen = false;
};
