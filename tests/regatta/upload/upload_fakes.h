// Stand-ins around the upload's worker and controller: a transport that keeps
// what it is given (or refuses, or hangs like a server that never answers
// until the cancel flag is set and the test lets it end), a view that records what the dialog would
// show, and a sink that queues the worker's events for the test thread,
// which plays the window thread.
#pragma once

#include "platform/folders.h"
#include "regatta/upload/ftp_transport.h"
#include "regatta/upload/upload_controller.h"
#include "tests/support/wait_until.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace riz::test {

class FakeTransport : public FtpTransport {
public:
    explicit FakeTransport(const std::atomic<bool>& cancelled) : m_cancelled(cancelled) {}

    std::string Unavailable() const override { return unavailable; }
    FtpConnectResult Connect(const FtpAccess& access) override {
        std::lock_guard lock(mutex);
        connectedAs = access;
        return connects ? FtpConnectResult::Connected : FtpConnectResult::Failed;
    }
    bool PutFile(const std::string& localPath, const std::string& remoteName) override {
        if (hangInPut)
            hangEnds.wait();
        if (m_cancelled)
            return false;
        std::lock_guard lock(mutex);
        if (refused.count(remoteName))
            return false;
        const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(localPath, 1 << 20);
        files[remoteName] = std::string(bytes.begin(), bytes.end());
        order.push_back(remoteName);
        return true;
    }
    void Disconnect() override { disconnected = true; }

    std::mutex mutex;
    bool connects = true;
    std::string unavailable; // set: the transport's library is missing
    std::atomic<bool> hangInPut = false;
    // A hanging put ends when the test counts this down after its cancel,
    // so the test sees the cancel while the worker is still busy.
    std::latch hangEnds{1};
    std::set<std::string> refused;
    std::optional<FtpAccess> connectedAs;
    std::map<std::string, std::string> files;
    std::vector<std::string> order;
    std::atomic<bool> disconnected = false;

private:
    const std::atomic<bool>& m_cancelled;
};

class RecordingView : public UploadProgressView {
public:
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void ShowProgress(int value) override { progress.push_back(value); }
    void EnableCancel(bool enable) override { cancelEnabled = enable; }
    void StartCancelSteps() override { stepsRunning = true; }
    void StopCancelSteps() override { stepsRunning = false; }
    void EndDialog(int value) override {
        if (!result)
            result = value;
    }

    std::vector<std::string> statuses;
    std::vector<int> progress;
    bool cancelEnabled = true;
    bool stepsRunning = false;
    std::optional<int> result;
};

class QueueSink : public UploadEventSink {
public:
    void Post(UploadEvent event) override {
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(std::move(event));
        }
        m_posted.notify_all();
    }
    // Hands queued events to the controller, waiting up to `timeout` for
    // each, until `done` holds or none came in time. True when `done` held.
    template <class Done>
    bool Pump(UploadController& controller, Done done,
              std::chrono::milliseconds timeout = kGenerousWait) {
        while (!done()) {
            std::unique_lock lock(m_mutex);
            if (!m_posted.wait_for(lock, timeout, [this] { return !m_events.empty(); }))
                return false;
            UploadEvent event = std::move(m_events.front());
            m_events.pop_front();
            lock.unlock();
            controller.OnEvent(event);
        }
        return true;
    }
    std::size_t Pending() {
        std::lock_guard lock(m_mutex);
        return m_events.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<UploadEvent> m_events;
};

} // namespace riz::test
