/*
 * Loads the certificate layout before any dialog opens, so a layout that cannot be loaded stops
 * the print. The builder then ranks a fresh CertificateList from the captured choice and the
 * shared layout on each call.
 */
#include "regatta/print/ui/certificate_print.h"

#include "layout/ui/layout_print_runner.h"

void PrintCertificates(wxWindow* parent, LayoutLoader& layouts, const wxString& title,
                       const CRegatta& regatta, const CertificateChoice& choice,
                       LayoutPrintMode mode) {
    std::shared_ptr<CFormElementPtrList> layout = layouts.Load(PrintLayout::Certificates, true);
    if (!layout)
        return;
    RunLayoutPrint(
        parent, GetProgramPrintData(), title,
        [&regatta, choice, layout] {
            return CertificateList(regatta, choice).BuildPrintJob(layout);
        },
        mode);
}
