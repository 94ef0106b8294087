// Printing the certificates of a choice through the layout "Urkunden": one
// page per sailor, with the print dialog or in the print preview. The list
// is ranked once per printout.
#pragma once

#include "regatta/print/certificates.h"
#include "regatta/print/ui/regatta_print.h"

// The job is named `title` (the document's). Nothing is printed when the
// layout cannot be loaded (its loader has said why) or the dialog is
// cancelled. The regatta must outlive a preview.
void PrintCertificates(wxWindow* parent, LayoutLoader& layouts, const wxString& title,
                       const CRegatta& regatta, const CertificateChoice& choice,
                       LayoutPrintMode mode);
