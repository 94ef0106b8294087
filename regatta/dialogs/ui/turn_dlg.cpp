/*
 * Shows the race overview as a report list and prints it. The constructor builds the dialog from
 * its XRC resource, adds one column per model heading, fills the rows and restores the saved
 * widths and placement; EndModal stores them again. A click on a column heading sorts the
 * TurnOverviewModel and refills the list, keeping the same sailor selected. Print builds its job
 * from the model when the print runs, so the paper follows the order currently shown.
 */
#include "regatta/dialogs/ui/turn_dlg.h"

#include "layout/ui/layout_print_runner.h"
#include "platform/string_table.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"
#include "regatta/print/ui/regatta_print.h"
#include "regatta/settings/rizazaz_settings.h"

#include <memory>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

void InitTurnDialogResources();

namespace {

// Only the columns before the races keep their widths: the race count varies.
constexpr int kFixedColumns = kTurnColumnFirstRace;
constexpr char kColumnSection[] = "Turns";
constexpr char kColumnKey[] = "Col";

} // namespace

CTurnDlg::CTurnDlg(wxWindow* parent, const CRegatta& regatta, LayoutLoader& layouts)
    : m_model(regatta), m_layouts(layouts) {
    // The XRC dialog has to be loaded first: the list control and the sizer used below exist only
    // after it.
    riz::LoadXrcDialog(this, parent, "CTurnDlg", InitTurnDialogResources);
    m_list = riz::FindControl<riz::CReportCtrl>(this, "IDC_TURNS");

    const std::vector<std::string> headings = m_model.GetHeadings();
    for (int column = 0; column < m_model.GetColumnCount(); ++column) {
        // Rank and points are numbers, so they are right-aligned; every other column is
        // left-aligned.
        const bool right = column == kTurnColumnRank || column == kTurnColumnPoints;
        m_list->InsertColumn(column, wxString::FromUTF8(headings[static_cast<std::size_t>(column)]),
                             right ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT);
    }
    FillList(nullptr);
    // Widths are restored only after the columns exist, and only for the first kFixedColumns of
    // them.
    m_list->RestoreColumnWidths(kColumnSection, kColumnKey, kFixedColumns);

    m_list->Bind(wxEVT_LIST_COL_CLICK, &CTurnDlg::OnColumnClick, this);
    Bind(wxEVT_BUTTON, &CTurnDlg::OnPrint, this, XRCID("IDC_PRINT"));
    GetSizer()->SetSizeHints(this);
    riz::RestoreWindowPlacement("TurnDialog", this);
}

void CTurnDlg::EndModal(int retCode) {
    // Saved before the base call ends the dialog, while the list still holds the user's widths.
    m_list->SaveColumnWidths(kColumnSection, kColumnKey, kFixedColumns);
    riz::SaveWindowPlacement("TurnDialog", this);
    wxDialog::EndModal(retCode);
}

void CTurnDlg::FillList(const CSailor* select) {
    // Freeze and Thaw keep the list from redrawing once per inserted cell.
    m_list->Freeze();
    m_list->DeleteAllItems();
    int selectRow = -1;
    for (int row = 0; row < m_model.GetLineCount(); ++row) {
        m_list->InsertItem(row, wxString::FromUTF8(m_model.GetText(row, 0)));
        for (int column = 1; column < m_model.GetColumnCount(); ++column)
            m_list->SetItem(row, column, wxString::FromUTF8(m_model.GetText(row, column)));
        // The row to select is found by sailor pointer, because a sort moves each sailor to a new
        // row.
        if (select && m_model.GetLine(row).m_pSailor == select)
            selectRow = row;
    }
    m_list->Thaw();
    if (selectRow >= 0)
        m_list->SelectItem(selectRow, true);
}

void CTurnDlg::SortByColumn(int column) {
    wxBusyCursor wait;
    // The selected sailor is taken before sorting; after the sort the same row index would point
    // at another line.
    const int selected = m_list->GetSelectedItem();
    const CSailor* sailor = selected >= 0 ? m_model.GetLine(selected).m_pSailor : nullptr;
    m_model.Sort(column);
    FillList(sailor);
}

void CTurnDlg::OnColumnClick(wxListEvent& event) {
    // A negative column is not a heading, so nothing is sorted.
    if (event.GetColumn() >= 0)
        SortByColumn(event.GetColumn());
}

void CTurnDlg::OnPrint(wxCommandEvent&) {
    std::shared_ptr<CFormElementPtrList> layout = m_layouts.Load(PrintLayout::TurnOverview, true);
    // A layout that does not load ends the print without a message.
    if (!layout)
        return;
    // The lambda holds the shared layout and builds the job from the model's current order, as the
    // list shows it.
    RunLayoutPrint(
        this, GetProgramPrintData(),
        wxString::FromUTF8(riz::LoadStringWithDefault(IDS_TURN_PRINT_TITLE, "Rizazaz Lauf\xC3\xBC"
                                                                            "bersicht")),
        [this, layout] { return m_model.BuildPrintJob(layout); }, LayoutPrintMode::Dialog);
}
