/*
 * For as long as the recorder lives, installs a handler that records each request and answers it
 * from the front of the scripted queue. With the queue empty, it answers Yes for yes/no boxes and
 * Ok otherwise. The destructor puts back the handler it replaced.
 */
#include "tests/support/message_box_recorder.h"

namespace riz::test {

MessageBoxRecorder::MessageBoxRecorder() {
    previous_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        shown_.push_back(request);
        if (!answers_.empty()) {
            MsgResult answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        switch (request.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::Yes;
        default:
            return MsgResult::Ok;
        }
    });
}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxHandler(previous_); }

} // namespace riz::test
