/*
 * Every member takes m_mutex. Posts happen only while a sink is set and no cancel was asked, and
 * both are checked under that same lock, so once Disconnect or Cancel returns, no post is still
 * underway. The waits use m_changed, and the state changes notify it after releasing the lock.
 */
#include "regatta/upload/upload_run.h"

void UploadRun::Post(UploadEvent event) {
    std::lock_guard lock(m_mutex);
    if (m_sink && !m_bCancelled)
        m_sink->Post(std::move(event));
}

void UploadRun::Status(const std::string& text) {
    Post({UploadEvent::Kind::Status, text});
}

void UploadRun::Progress(int value) {
    Post({UploadEvent::Kind::Progress, {}, value});
}

void UploadRun::ShowBox(const std::string& text) {
    std::unique_lock lock(m_mutex);
    if (!m_sink || m_bCancelled)
        return;
    m_bBoxOpen = true;
    m_sink->Post({UploadEvent::Kind::Box, text});
    // The wait releases the mutex until AnswerBox or Cancel clears the condition and notifies.
    m_changed.wait(lock, [this] { return !m_bBoxOpen || m_bCancelled; });
    m_bBoxOpen = false;
}

bool UploadRun::Wait(std::chrono::milliseconds duration) {
    std::unique_lock lock(m_mutex);
    // wait_for returns the predicate, which is true on a cancel; so the result is false after a
    // cancel and true when the full duration passed.
    return !m_changed.wait_for(lock, duration, [this] { return m_bCancelled.load(); });
}

void UploadRun::Finish(int result) {
    {
        std::lock_guard lock(m_mutex);
        m_bBusy = false;
        if (m_sink && !m_bCancelled)
            m_sink->Post({UploadEvent::Kind::End, {}, result});
    }
    // This notification wakes WaitUntilIdle once busy has been cleared.
    m_changed.notify_all();
}

void UploadRun::Cancel() {
    {
        std::lock_guard lock(m_mutex);
        m_bCancelled = true;
    }
    m_changed.notify_all();
}

void UploadRun::AnswerBox() {
    {
        std::lock_guard lock(m_mutex);
        m_bBoxOpen = false;
    }
    m_changed.notify_all();
}

void UploadRun::Disconnect() {
    std::lock_guard lock(m_mutex);
    m_sink = nullptr;
}

bool UploadRun::WaitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this] { return !m_bBusy.load(); });
}
