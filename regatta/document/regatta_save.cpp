/*
 * Saves through a writer the caller supplies, retrying or renaming as the user chooses when a
 * write fails.
 */
#include "regatta/document/regatta_save.h"

#include "platform/message_box.h"

namespace {

std::string RetryText(const std::string& path, const std::string& error) {
    return "Die Rizazaz konnte nicht gespeichert werden.\n\nDatei:\t" + path + "\nFehler:\t" +
           error +
           "\n\nJa\t= nochmals versuchen (z.B. nachdem der Stick wieder angesteckt ist)"
           "\nNein\t= unter einem anderen Namen speichern"
           "\nAbbrechen\t= jetzt nicht speichern";
}

} // namespace

bool SaveRegattaWithRetry(std::string& path, const RegattaFileWriter& write,
                          const RegattaFileNamePrompt& promptName) {
    // Works on a copy, so `path` changes only once a write has succeeded.
    std::string name = path;
    if (name.empty() && !promptName(name))
        return false;
    for (;;) {
        std::string error;
        if (write(name, error)) {
            path = name;
            return true;
        }
        // Yes retries the same name, and No asks for a new one, proposing the failed name. Cancel
        // or any other answer gives up with `path` unchanged.
        switch (riz::ShowMessageBox(RetryText(name, error), riz::MsgButtons::YesNoCancel,
                                    riz::MsgIcon::Exclamation)) {
        case riz::MsgResult::Yes:
            break;
        case riz::MsgResult::No:
            if (!promptName(name))
                return false;
            break;
        default:
            return false;
        }
    }
}
