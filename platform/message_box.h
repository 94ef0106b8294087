// Every message box of the programs goes through ShowMessageBox, whose
// handler the programs set to a real dialog and tests to a recorder.
#pragma once

#include <functional>
#include <string>

namespace riz {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Stop, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string caption; // empty: the program's name
    MsgButtons buttons;
    MsgIcon icon;
};

using MessageBoxHandler = std::function<MsgResult(const MessageBoxRequest&)>;

MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                         MsgIcon icon = MsgIcon::None, const std::string& caption = {});

// Installs a handler and returns the one it replaces. Without a handler the
// box is written to standard error and answered with its first button.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace riz
