#include "layout/ui/layout_print_runner.h"

#include "layout/printer_setup.h"
#include "platform/message_box.h"
#include "platform/numbers.h"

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

// wx 3.2's GTK printer tells GTK the number of pages chosen in the dialog
// as the print's page count, and GTK then picks the chosen pages out of that
// many: of pages 2-3 of three it prints page 2 only, of page 3 nothing. So
// once the pages are counted on the printer, GTK is told all of them (its
// "paginate" follows wx's "begin-print") and picks the chosen pages out of
// the whole print; wx numbers GTK's pages as ours, so each prints as itself.
class PrinterPrintout final : public LayoutPrintout {
public:
    // `printData` is the data wx prints with (its copies share the native
    // data that holds GTK's print operation while wx prints).
    template <class JobOrBuilder>
    PrinterPrintout(const wxString& title, JobOrBuilder job, const wxPrintData& printData)
        : LayoutPrintout(title, std::move(job)),
          native_(dynamic_cast<wxGtkPrintNativeData*>(printData.GetNativeData())) {}

    void OnBeginPrinting() override {
        LayoutPrintout::OnBeginPrinting();
        began_ = true;
        printed_ = 0;
        if (GtkPrintOperation* operation = native_ ? native_->GetPrintJob() : nullptr)
            g_signal_connect(operation, "paginate", G_CALLBACK(&PrinterPrintout::CountAllPages),
                             this);
    }

    bool OnPrintPage(int page) override {
        ++printed_;
        return LayoutPrintout::OnPrintPage(page);
    }

    // Whether the last print took the dialog's choice but printed no page
    // (GTK drops pages the print does not have without a word); asks once.
    bool TakeNoPagePrinted() {
        const bool none = began_ && printed_ == 0;
        began_ = false;
        return none;
    }

private:
    static gboolean CountAllPages(GtkPrintOperation* operation, GtkPrintContext*, gpointer self) {
        const int total = static_cast<PrinterPrintout*>(self)->GetPageTotal();
        if (total > 0)
            gtk_print_operation_set_n_pages(operation, total);
        return TRUE;
    }

    wxGtkPrintNativeData* native_;
    bool began_ = false;
    int printed_ = 0;
};

// Tells the user when the chosen pages are none of the print's; returns
// whether it did.
bool ReportNoPagePrinted(PrinterPrintout& printout) {
    if (!printout.TakeNoPagePrinted())
        return false;
    const int total = printout.GetPageTotal();
    riz::ShowMessageBox("Die gewählten Seiten gibt es nicht: der Druck hat " +
                            riz::FormatInt(total) + (total == 1 ? " Seite." : " Seiten."),
                        riz::MsgButtons::Ok, riz::MsgIcon::Exclamation);
    return true;
}

// Printing from the preview goes through wx's GTK printer as well.
class LayoutPrintPreview final : public wxPrintPreview {
public:
    LayoutPrintPreview(LayoutPrintout* shown, PrinterPrintout* printed, wxPrintData* printData)
        : wxPrintPreview(shown, printed, printData), printed_(printed) {}

    bool Print(bool interactive) override {
        const bool started = wxPrintPreview::Print(interactive);
        return !ReportNoPagePrinted(*printed_) && started;
    }

private:
    PrinterPrintout* printed_;
};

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
        auto* preview =
            new LayoutPrintPreview(new LayoutPrintout(title, std::move(job)),
                                   new PrinterPrintout(title, build, printData), &printData);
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
    PrinterPrintout printout(title, std::move(job), dialogData.GetPrintData());
    const bool started = printer.Print(parent, &printout, mode == LayoutPrintMode::Dialog);
    if (ReportNoPagePrinted(printout))
        return false;
    if (started) {
        printData = printer.GetPrintDialogData().GetPrintData();
        return true;
    }
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        riz::ShowMessageBox("Der Druck konnte nicht gestartet werden.", riz::MsgButtons::Ok,
                            riz::MsgIcon::Stop);
    return false;
}
