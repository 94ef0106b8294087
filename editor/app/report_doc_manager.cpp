/*
 * Keeps Plandor's single layout document and the file operations around it. NewDocument and
 * OpenDocument call SaveModified first, then reuse the one CReportDoc, set its path and report the
 * change through the two callbacks given to SetFrame. Save falls back to SaveAs while the path is
 * empty. Each successful open or save enters the file in the recent-file history.
 */
#include "editor/app/report_doc_manager.h"

#include "editor/core/plandor_settings.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/recent_files.h"

#include <wx/filedlg.h>

namespace {

constexpr char kLayoutFilter[] = "Layout Datei (*.rep)|*.rep";
constexpr char kLayoutExtension[] = ".rep";

} // namespace

// m_clipboard is declared before m_document, so it is constructed first and can be handed to the
// document. The history holds PlandorSettings::kRecentFileCount entries.
CReportDocManager::CReportDocManager()
    : m_document(m_clipboard), m_history(PlandorSettings::kRecentFileCount) {}

// An empty path gives kNewDocumentName; otherwise only the file name is used, so a file at
// folder/plan.rep gives "plan.rep".
std::string CReportDocManager::GetTitle() const {
    return GetPathName().empty() ? std::string(kNewDocumentName)
                                 : riz::GetFileNameFromPath(GetPathName());
}

void CReportDocManager::SetFrame(wxWindow* frame, std::function<void()> onTitleChanged,
                                 std::function<void()> onLayoutReplaced) {
    m_pFrame = frame;
    m_onTitleChanged = std::move(onTitleChanged);
    m_onLayoutReplaced = std::move(onLayoutReplaced);
}

void CReportDocManager::LayoutReplaced() {
    if (m_onLayoutReplaced)
        m_onLayoutReplaced();
}

void CReportDocManager::SetPathName(const std::string& path) {
    m_document.SetPathName(path);
    if (m_onTitleChanged)
        m_onTitleChanged();
}

// The reset happens only after the save question succeeds. Clearing the path makes the next Save
// go to SaveAs.
bool CReportDocManager::NewDocument() {
    if (!SaveModified())
        return false;
    m_document.OnNewDocument();
    SetPathName({});
    LayoutReplaced();
    return true;
}

// Only a successful read enters the file in the history.
bool CReportDocManager::OpenDocument(const std::string& path) {
    if (!SaveModified())
        return false;
    if (!m_document.OnOpenDocument(path)) {
        // What is shown now may be an empty layout: never save it over
        // another file by accident.
        SetPathName({});
        LayoutReplaced();
        return false;
    }
    SetPathName(path);
    LayoutReplaced();
    m_history.AddFileToHistory(wxString::FromUTF8(path));
    return true;
}

bool CReportDocManager::Save() {
    return GetPathName().empty() ? SaveAs() : SaveTo(GetPathName());
}

// A new layout starts in the folder last opened from, else where Rizazaz
// looks for layouts.
bool CReportDocManager::SaveAs() {
    const riz::FileDialogStart start = riz::MakeFileDialogStart(
        GetPathName(), PlandorSettings::GetLastDir(), riz::GetRizazazLayoutFolder());
    wxFileDialog dialog(m_pFrame, wxString::FromUTF8("Speichern unter"),
                        wxString::FromUTF8(start.folder), wxString::FromUTF8(GetTitle()),
                        wxString::FromUTF8(kLayoutFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    std::string path = dialog.GetPath().utf8_string();
    // The extension is added only when the chosen file name has no dot, so "plan" becomes
    // "plan.rep" while "plan.alt" stays as typed.
    if (riz::GetFileNameFromPath(path).find('.') == std::string::npos)
        path += kLayoutExtension;
    return SaveTo(path);
}

bool CReportDocManager::SaveTo(const std::string& path) {
    if (!m_document.OnSaveDocument(path))
        return false;
    // The title callback runs only when the path really changes, while the history is updated on
    // every successful save.
    if (path != GetPathName())
        SetPathName(path);
    m_history.AddFileToHistory(wxString::FromUTF8(path));
    return true;
}

bool CReportDocManager::SaveModified() {
    if (!m_document.IsModified())
        return true;
    // Any answer other than Yes or No, such as Cancel, returns false and stops the action that
    // asked.
    switch (riz::ShowMessageBox("Änderungen in " + GetTitle() + " speichern?",
                                riz::MsgButtons::YesNoCancel, riz::MsgIcon::Exclamation)) {
    case riz::MsgResult::Yes:
        return Save();
    case riz::MsgResult::No:
        return true;
    default:
        return false;
    }
}

// Fills the menu with the files already in the history, so LoadRecentFiles has to run first for
// them to appear.
void CReportDocManager::UseRecentFilesMenu(wxMenu* menu) {
    m_history.UseMenu(menu);
    m_history.AddFilesToMenu(menu);
}

void CReportDocManager::LoadRecentFiles() {
    riz::LoadRecentFiles(m_history, PlandorSettings::kRecentFileCount);
}

void CReportDocManager::SaveRecentFiles() {
    riz::SaveRecentFiles(m_history, PlandorSettings::kRecentFileCount);
}
