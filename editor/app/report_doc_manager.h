// Plandor's one open layout: the document (reused for every new or opened
// layout), its file name, the save question, saving under a new name and
// the list of the four recent files. Window code (file dialogs); message
// boxes go through riz::ShowMessageBox.
#pragma once

#include "editor/clipboard/layout_clipboard.h"
#include "editor/core/report_doc.h"

#include <functional>
#include <string>
#include <wx/filehistory.h>

class wxMenu;
class wxWindow;

class CReportDocManager {
public:
    // The document's name while it has no file.
    static constexpr char kNewDocumentName[] = "Layout";

    CReportDocManager();

    CReportDoc& GetDocument() { return m_document; }
    // Empty while the layout has no file.
    const std::string& GetPathName() const { return m_document.GetPathName(); }
    // The file's name, or "Layout" for a new layout.
    std::string GetTitle() const;

    // The window that owns the dialogs, and what it is told: a new title,
    // and a layout that was created or read (also a failed read, which may
    // have left an empty layout).
    void SetFrame(wxWindow* frame, std::function<void()> onTitleChanged,
                  std::function<void()> onLayoutReplaced);

    // Each asks to save a modified layout first; false when the user
    // cancelled or the layout could not be read or written.
    bool NewDocument();
    bool OpenDocument(const std::string& path);
    // A layout without a file is saved under a new name.
    bool Save();
    bool SaveAs();
    // Asks whether to save a modified layout: false when the user cancels or
    // the save fails.
    bool SaveModified();

    wxFileHistory& GetFileHistory() { return m_history; }
    void UseRecentFilesMenu(wxMenu* menu);
    // The recent files from and to the profile.
    void LoadRecentFiles();
    void SaveRecentFiles();

private:
    bool SaveTo(const std::string& path);
    void SetPathName(const std::string& path);
    void LayoutReplaced();

    LayoutClipboard m_clipboard;
    CReportDoc m_document;
    wxFileHistory m_history;
    wxWindow* m_pFrame = nullptr;
    std::function<void()> m_onTitleChanged;
    std::function<void()> m_onLayoutReplaced;
};
