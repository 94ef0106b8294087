#include "editor/dialogs/ui/element_dialogs.h"

#include "editor/core/report_doc.h"
#include "editor/dialogs/ui/code_translations_dlg.h"
#include "editor/dialogs/ui/form_image_dlg.h"
#include "editor/dialogs/ui/form_line_dlg.h"
#include "editor/dialogs/ui/form_table_dlg.h"
#include "editor/dialogs/ui/form_text_dlg.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"

#include <string>

namespace {

// The dialog of the element's class; a named area has none.
bool EditElement(wxWindow* parent, CFormElement& element, const std::string& layoutPath) {
    if (auto* text = dynamic_cast<CFormText*>(&element))
        return CFormTextDlg::Edit(parent, *text);
    if (auto* line = dynamic_cast<CFormLine*>(&element))
        return CFormLineDlg::Edit(parent, *line);
    if (auto* image = dynamic_cast<CFormImage*>(&element))
        return CFormImageDlg::Edit(parent, *image, layoutPath);
    if (auto* table = dynamic_cast<CFormTable*>(&element))
        return CFormTableDlg::Edit(parent, *table);
    return false;
}

// After OK every text shown under a translation that changed follows it, in
// the layout and in every state the history keeps, so no old translation is
// ever stored as plain text. Neither an undo step nor a modification.
void EditTranslations(CReportDoc& doc, wxWindow* parent) {
    if (!g_pCodeTable)
        return;
    CCodeTranslations dialog(parent, *g_pCodeTable);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const CodeTranslationsModel& model = dialog.GetModel();
    model.RemapLayout(doc.GetLayout());
    doc.GetHistory().ForEachHeldElement(
        [&model](CFormElement& element) { model.RemapElement(element); });
    doc.UpdateAllViews();
}

} // namespace

void InstallElementDialogs(CReportDoc& doc, wxWindow* parent) {
    doc.SetEditHook([&doc, parent](CFormElement& clone) {
        return EditElement(parent, clone, doc.GetPathName());
    });
    doc.SetTranslationsHook([&doc, parent] { EditTranslations(doc, parent); });
}
