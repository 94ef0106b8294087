/*
 * Checks how FormatExceptionText turns exceptions into user text, then that message boxes reach
 * the recorder installed by the test. A file error with a nonzero system code gives the system's
 * text plus that code. With code 0 it gives the error's own text. Exceptions it does not handle
 * get one fixed text.
 */
#include "platform/errors.h"
#include "platform/message_box.h"
#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>

TEST(Errors, FormatExceptionText) {
    EXPECT_EQ(riz::FormatExceptionText(riz::FileError("/x", 13, "Fehlertext")),
              "Zugriff verweigert. (Systemfehler 13)");
    EXPECT_EQ(riz::FormatExceptionText(riz::FileError("/x", 0, "Fehlertext")), "Fehlertext");
    EXPECT_EQ(riz::FormatExceptionText(riz::ArchiveError(riz::ArchiveError::Cause::EndOfFile)),
              "Beim Lesen wurde das Ende der Datei unerwartet erreicht.");
    EXPECT_EQ(riz::FormatExceptionText(std::runtime_error("x")), "Unbekannter Fehler");
    EXPECT_EQ(riz::FormatExceptionText(riz::UserAbort()), "Unbekannter Fehler");
}

TEST(MessageBoxes, GoThroughTheInstalledHandler) {
    riz::test::MessageBoxRecorder boxes;
    boxes.Answer(riz::MsgResult::Cancel);
    EXPECT_EQ(riz::ShowMessageBox("Speichern?", riz::MsgButtons::YesNoCancel,
                                  riz::MsgIcon::Exclamation),
              riz::MsgResult::Cancel);
    // Only Cancel was given to Answer, yet this second box still gets Yes back from the recorder.
    EXPECT_EQ(riz::ShowMessageBox("Nochmal?", riz::MsgButtons::YesNo, riz::MsgIcon::Question),
              riz::MsgResult::Yes);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "Speichern?");
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Exclamation);
}
