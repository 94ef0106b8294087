// Records every message box shown while it lives and answers them from a
// script (the first button when the script is empty).
#pragma once

#include "platform/message_box.h"

#include <deque>
#include <vector>

namespace riz::test {

class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // Answers for the next boxes, in order.
    void Answer(MsgResult result) { answers_.push_back(result); }

    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); }

private:
    MessageBoxHandler previous_;
    std::deque<MsgResult> answers_;
    std::vector<MessageBoxRequest> shown_;
};

} // namespace riz::test
