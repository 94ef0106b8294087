/*
 * Sends every message box to one replaceable handler held in a function-local static; with none
 * installed, the text goes to standard error and the box is answered with its first button.
 */
#include "platform/message_box.h"

#include <iostream>

namespace riz {

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

MsgResult FirstButton(MsgButtons buttons) {
    // Yes for YesNo and YesNoCancel; Ok for the rest, OkCancel included.
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                              : MsgResult::Ok;
}

} // namespace

MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& caption) {
    MessageBoxRequest request{text, caption, buttons, icon};
    if (Handler())
        return Handler()(request);
    std::cerr << (caption.empty() ? std::string() : caption + ": ") << text << '\n';
    return FirstButton(buttons);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    // Moving out leaves Handler() with an unspecified value, which the next line overwrites.
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

} // namespace riz
