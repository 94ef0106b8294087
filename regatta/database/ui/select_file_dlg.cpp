/*
 * Lists the layout files of a folder with name, modification date and size, and preselects the
 * file it was given. When the dialog is accepted, the selected row's name becomes m_strFileName.
 * Column widths and the placement are restored in the constructor and saved in EndModal for OK and
 * cancel alike.
 */
#include "regatta/database/ui/select_file_dlg.h"

#include "platform/string_table.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"
#include "regatta/database/ui/database_dialog_resources.h"

#include <wx/textctrl.h>

namespace {

constexpr char kPlacementKey[] = "SelectFileDlg";
constexpr char kColumnSection[] = "SelectFileDlg";
constexpr char kColumnKey[] = "FilesColWidth";

} // namespace

CSelectFileDlg::CSelectFileDlg(wxWindow* parent, std::string folder, std::string fileName)
    : m_strFolder(std::move(folder)), m_strFileName(std::move(fileName)) {
    database_dialogs::LoadDialog(this, parent, "CSelectFileDlg");
    SetTitle(
        wxString::FromUTF8(riz::LoadStringWithDefault(IDS_SELECT_FILE_TITLE, "Datei auswählen")));
    riz::FindControl<wxTextCtrl>(this, "IDC_FOLDER")->ChangeValue(wxString::FromUTF8(m_strFolder));
    m_list = riz::FindControl<riz::CReportCtrl>(this, "IDC_FILES");
    database_dialogs::InsertColumns(*m_list, {{IDS_SELECT_FILE_COLUMN_NAME, "Name"},
                                              {IDS_SELECT_FILE_COLUMN_DATE, "Änderungsdatum"},
                                              {IDS_SELECT_FILE_COLUMN_SIZE, "Größe", true}});
    // Row i of the list is m_files[i]; TransferDataFromWindow maps the selection back by that
    // index, so the list must not be reordered without m_files.
    m_files = ListLayoutFiles(m_strFolder);
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const long row =
            m_list->InsertItem(static_cast<long>(i), wxString::FromUTF8(m_files[i].name));
        m_list->SetItem(row, 1, wxString::FromUTF8(m_files[i].dateText));
        m_list->SetItem(row, 2, wxString::FromUTF8(m_files[i].sizeText));
    }
    m_list->RestoreColumnWidths(kColumnSection, kColumnKey);
    m_list->SelectItem(FindLayoutFile(m_files, m_strFileName), false);
    // The size comes from the sizer first; a stored placement restored afterwards then overrides
    // it.
    GetSizer()->SetSizeHints(this);
    riz::RestoreWindowPlacement(kPlacementKey, this);
}

bool CSelectFileDlg::TransferDataFromWindow() {
    const int row = m_list->GetSelectedItem();
    // With no row selected the name becomes empty, and the dialog is still accepted, since this
    // always returns true.
    m_strFileName = row >= 0 ? m_files[static_cast<std::size_t>(row)].name : std::string();
    return true;
}

void CSelectFileDlg::EndModal(int retCode) {
    // Runs on every way out, so widths and placement are stored even when the dialog is cancelled.
    m_list->SaveColumnWidths(kColumnSection, kColumnKey);
    riz::SaveWindowPlacement(kPlacementKey, this);
    wxDialog::EndModal(retCode);
}
