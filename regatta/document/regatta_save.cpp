#include "regatta/document/regatta_save.h"

#include "platform/message_box.h"
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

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
    std::string name = path;
    if (name.empty() && !promptName(name))
        return false;
    for (;;) {
        std::string error;
        if (write(name, error)) {
            path = name;
            return true;
        }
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

namespace {

bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

} // namespace

std::string GetFileDialogFolder(const std::string& lastDir, const std::string& documentsFolder) {
    return IsFolder(lastDir) ? lastDir : documentsFolder;
}

SaveAsStart GetSaveAsStart(const std::string& currentPath, const std::string& lastDir,
                           const std::string& documentsFolder) {
    SaveAsStart start;
    if (!currentPath.empty()) {
        start.fileName = riz::GetFileNameFromPath(currentPath);
        start.folder = riz::GetFolderFromPath(currentPath);
        if (!IsFolder(start.folder))
            start.folder.clear();
    }
    if (start.folder.empty())
        start.folder = GetFileDialogFolder(lastDir, documentsFolder);
    return start;
}
