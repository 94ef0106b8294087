// The file chooser of the layouts dialog ("Datei auswählen"): the layout
// files of a folder with their date and size; the line whose name equals the
// current file name exactly is selected at the start. After OK the chosen
// name, empty when no line was selected.
#pragma once

#include "regatta/print/layout_files.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

namespace riz {
class CReportCtrl;
}

// String-table ids of the file chooser; each has its German wording built in.
enum SelectFileTextId : unsigned {
    IDS_SELECT_FILE_TITLE = 61851, // "Datei auswählen"
    IDS_SELECT_FILE_COLUMN_NAME,   // "Name"
    IDS_SELECT_FILE_COLUMN_DATE,   // "Änderungsdatum"
    IDS_SELECT_FILE_COLUMN_SIZE,   // "Größe"
};

class CSelectFileDlg : public wxDialog {
public:
    CSelectFileDlg(wxWindow* parent, std::string folder, std::string fileName);

    const std::string& GetFileName() const { return m_strFileName; }
    riz::CReportCtrl& GetList() { return *m_list; }

    bool TransferDataFromWindow() override;
    // Stores the column widths and the placement, then ends the dialog.
    void EndModal(int retCode) override;

private:
    std::string m_strFolder;
    std::string m_strFileName;
    std::vector<LayoutFileEntry> m_files;
    riz::CReportCtrl* m_list = nullptr;
};
