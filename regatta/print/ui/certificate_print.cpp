#include "regatta/print/ui/certificate_print.h"

#include "layout/printer_setup.h"
#include "layout/ui/layout_printout.h"
#include "regatta/app/regatta_app.h"

#include <wx/printdlg.h>

void PrintCertificates(wxWindow* parent, const wxString& title, const CRegatta& regatta,
                       const CertificateChoice& choice, PrintCommand command) {
    auto layout = std::make_shared<CFormElementPtrList>();
    if (!CRegattaApp::LoadLayout(GetLayoutKey(PrintLayout::Certificates), *layout, true))
        return;
    wxPrintData& printData = GetProgramPrintData();
    SetupPrinter(printData, layout->Portrait, layout->Duplex);
    auto build = [&regatta, choice, layout] {
        return CertificateList(regatta, choice).BuildPrintJob(layout);
    };
    if (command == PrintCommand::Preview) {
        auto* preview = new wxPrintPreview(new LayoutPrintout(title, build),
                                           new LayoutPrintout(title, build), &printData);
        if (!preview->IsOk()) {
            delete preview;
            return;
        }
        auto* frame = new wxPreviewFrame(preview, parent, "Seitenansicht");
        frame->Initialize();
        frame->Show();
        return;
    }
    wxPrintDialogData dialogData(printData);
    dialogData.SetNoCopies(1);
    wxPrinter printer(&dialogData);
    LayoutPrintout printout(title, build);
    if (printer.Print(parent, &printout, command == PrintCommand::Dialog))
        printData = printer.GetPrintDialogData().GetPrintData();
}
