#include "layout/ui/layout_print_runner.h"

#include "layout/printer_setup.h"
#include "platform/message_box.h"

#include <wx/gtk/print.h>
#include <wx/printdlg.h>

#include <gtk/gtk.h>

namespace {

// GTK keeps the last page range and hands the duplex mode of its dialog
// only, so both go into the native settings the print operation takes.
void PrepareNativeSettings(wxPrintData& printData, int duplex, bool direct) {
    printData.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(printData.GetNativeData());
    if (!native)
        return;
    GtkPrintSettings* settings = native->GetPrintConfig();
    if (!settings)
        return;
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
    if (!direct || duplex == 0)
        return;
    // The CUPS option names of the layout's choice (see SetupPrinter).
    const char* value = duplex == 2 ? "DuplexNoTumble" : duplex == 3 ? "DuplexTumble" : "None";
    gtk_print_settings_set(settings, "cups-Duplex", value);
}

} // namespace

bool RunLayoutPrint(wxWindow* parent, wxPrintData& printData, const wxString& title,
                    const LayoutPrintout::Builder& build, LayoutPrintMode mode) {
    LayoutPrintJob job = build();
    if (job.empty())
        return false; // no page: no job
    const CFormElementPtrList& first = *job.front()->layout;
    SetupPrinter(printData, first.Portrait, first.Duplex);
    PrepareNativeSettings(printData, first.Duplex, mode == LayoutPrintMode::Direct);

    if (mode == LayoutPrintMode::Preview) {
        auto* preview = new wxPrintPreview(new LayoutPrintout(title, std::move(job)),
                                           new LayoutPrintout(title, build), &printData);
        if (!preview->IsOk()) {
            delete preview;
            riz::ShowMessageBox("Der Druck konnte nicht gestartet werden.", riz::MsgButtons::Ok,
                                riz::MsgIcon::Stop);
            return false;
        }
        auto* frame = new wxPreviewFrame(preview, parent, "Seitenansicht");
        frame->Initialize();
        frame->Show();
        return true;
    }

    wxPrintDialogData dialogData(printData);
    dialogData.SetNoCopies(1);
    dialogData.SetAllPages(true);
    wxPrinter printer(&dialogData);
    LayoutPrintout printout(title, std::move(job));
    if (printer.Print(parent, &printout, mode == LayoutPrintMode::Dialog)) {
        printData = printer.GetPrintDialogData().GetPrintData();
        return true;
    }
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        riz::ShowMessageBox("Der Druck konnte nicht gestartet werden.", riz::MsgButtons::Ok,
                            riz::MsgIcon::Stop);
    return false;
}
