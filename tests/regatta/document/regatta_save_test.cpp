/*
 * Checks SaveRegattaWithRetry against a scripted writer, a scripted save-as prompt and a recorder
 * that answers the message boxes. After a failed write the box answer decides the next step: Yes
 * writes the same path again, No offers the path to the prompt and writes the new name, and Cancel
 * gives up. An empty path goes to the prompt before any write. Each case compares the result, the
 * final path, every attempted path, every path offered to the prompt and the number of boxes
 * shown.
 */
#include "regatta/document/regatta_save.h"

#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <deque>

using riz::MsgResult;

namespace {

// A writer that fails as often as it is told and records every attempt.
struct ScriptedWriter {
    // Attempts still to fail; at 0 every further attempt succeeds, and each attempt is recorded
    // first, so failed ones count too.
    int failuresLeft = 0;
    std::vector<std::string> attempts;

    RegattaFileWriter Get() {
        // The lambda captures this, so the struct must outlive every call of the returned
        // function, as it does within each test.
        return [this](const std::string& path, std::string& error) {
            attempts.push_back(path);
            if (failuresLeft == 0)
                return true;
            --failuresLeft;
            // The text the box later shows after its error label.
            error = "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden. "
                    "(Systemfehler 28)";
            return false;
        };
    }
};

// A save-as dialog answering from a script (an empty answer is Cancel).
struct ScriptedPrompt {
    // Answers are taken from the front; once none is left, every call answers Cancel.
    std::deque<std::string> answers;
    std::vector<std::string> proposed;

    RegattaFileNamePrompt Get() {
        return [this](std::string& path) {
            // Recorded before it is overwritten, so `proposed` holds the path the dialog opened
            // with, an empty one when there was no path.
            proposed.push_back(path);
            std::string answer = answers.empty() ? std::string() : answers.front();
            if (!answers.empty())
                answers.pop_front();
            if (answer.empty())
                return false;
            path = answer;
            return true;
        };
    }
};

} // namespace

// In the last case the prompt names /h/c.rgt, the first failure is answered Yes and the second
// Cancel: two attempts, and the path goes back to empty, so a name chosen for an abandoned save is
// not kept.
TEST(RegattaSaveTest, RetryBoxStateMachine) {
    struct Case {
        const char* name;
        std::string path;
        int failures;
        std::vector<MsgResult> boxAnswers;
        std::deque<std::string> promptAnswers;
        bool saved;
        std::string finalPath;
        std::vector<std::string> attempts;
        std::vector<std::string> proposed;
    } cases[] = {
        {"first try", "/m/a.rgt", 0, {}, {}, true, "/m/a.rgt", {"/m/a.rgt"}, {}},
        {"yes retries the same file",
         "/m/a.rgt",
         2,
         {MsgResult::Yes, MsgResult::Yes},
         {},
         true,
         "/m/a.rgt",
         {"/m/a.rgt", "/m/a.rgt", "/m/a.rgt"},
         {}},
        {"no asks for another name",
         "/m/a.rgt",
         1,
         {MsgResult::No},
         {"/h/b.rgt"},
         true,
         "/h/b.rgt",
         {"/m/a.rgt", "/h/b.rgt"},
         {"/m/a.rgt"}},
        {"no, then the dialog cancelled",
         "/m/a.rgt",
         1,
         {MsgResult::No},
         {""},
         false,
         "/m/a.rgt",
         {"/m/a.rgt"},
         {"/m/a.rgt"}},
        {"cancel gives up",
         "/m/a.rgt",
         1,
         {MsgResult::Cancel},
         {},
         false,
         "/m/a.rgt",
         {"/m/a.rgt"},
         {}},
        {"no name asks first", "", 0, {}, {"/h/c.rgt"}, true, "/h/c.rgt", {"/h/c.rgt"}, {""}},
        {"no name, dialog cancelled", "", 0, {}, {""}, false, "", {}, {""}},
        {"failing new name, yes, then cancel",
         "",
         5,
         {MsgResult::Yes, MsgResult::Cancel},
         {"/h/c.rgt"},
         false,
         "",
         {"/h/c.rgt", "/h/c.rgt"},
         {""}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        riz::test::MessageBoxRecorder boxes;
        for (MsgResult answer : c.boxAnswers)
            boxes.Answer(answer);
        ScriptedWriter writer{c.failures, {}};
        ScriptedPrompt prompt{c.promptAnswers, {}};
        std::string path = c.path;
        EXPECT_EQ(SaveRegattaWithRetry(path, writer.Get(), prompt.Get()), c.saved);
        EXPECT_EQ(path, c.finalPath);
        EXPECT_EQ(writer.attempts, c.attempts);
        EXPECT_EQ(prompt.proposed, c.proposed);
        // One box per scripted answer: every answer is used and no box appears beyond them.
        EXPECT_EQ(boxes.Shown().size(), c.boxAnswers.size());
    }
}

// The box names the path and the writer's own error text and offers Yes, No and Cancel with an
// exclamation icon.
TEST(RegattaSaveTest, RetryBoxTextAndIcon) {
    riz::test::MessageBoxRecorder boxes;
    boxes.Answer(MsgResult::Cancel);
    ScriptedWriter writer{1, {}};
    ScriptedPrompt prompt;
    std::string path = "/media/stick/Pokal.rgt";
    EXPECT_FALSE(SaveRegattaWithRetry(path, writer.Get(), prompt.Get()));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const riz::MessageBoxRequest& box = boxes.Shown()[0];
    EXPECT_EQ(box.text, "Die Rizazaz konnte nicht gespeichert werden.\n\n"
                        "Datei:\t/media/stick/Pokal.rgt\n"
                        "Fehler:\tAuf dem Datenträger ist nicht genügend Speicherplatz "
                        "vorhanden. (Systemfehler 28)\n\n"
                        "Ja\t= nochmals versuchen (z.B. nachdem der Stick wieder angesteckt "
                        "ist)\n"
                        "Nein\t= unter einem anderen Namen speichern\n"
                        "Abbrechen\t= jetzt nicht speichern");
    EXPECT_EQ(box.buttons, riz::MsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, riz::MsgIcon::Exclamation);
}
