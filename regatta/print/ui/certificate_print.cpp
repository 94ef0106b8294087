#include "regatta/print/ui/certificate_print.h"

#include "layout/ui/layout_print_runner.h"
#include "regatta/app/regatta_app.h"

void PrintCertificates(wxWindow* parent, const wxString& title, const CRegatta& regatta,
                       const CertificateChoice& choice, LayoutPrintMode mode) {
    auto layout = std::make_shared<CFormElementPtrList>();
    if (!CRegattaApp::LoadLayout(GetLayoutKey(PrintLayout::Certificates), *layout, true))
        return;
    RunLayoutPrint(
        parent, GetProgramPrintData(), title,
        [&regatta, choice, layout] { return CertificateList(regatta, choice).BuildPrintJob(layout); },
        mode);
}
