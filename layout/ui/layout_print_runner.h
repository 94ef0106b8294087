// The one way both programs print a layout print job: with the print dialog,
// directly on the chosen printer, or in the print preview. Window code.
#pragma once

#include "layout/ui/layout_printout.h"

class wxPrintData;
class wxWindow;

enum class LayoutPrintMode {
    Dialog,  // with the print dialog
    Direct,  // on the chosen printer without a dialog
    Preview, // in the print preview ("Seitenansicht")
};

// Builds the job once; a job without parts starts nothing. The first part's
// layout sets up `printData` (orientation, duplex, one copy; a direct print
// also hands the duplex mode to the print system), then the job is printed
// as `mode` says, every page of it: the dialog always opens with all pages.
// After a print the chosen printer stays in `printData`. A job that fails to
// start gets one message box; a cancelled one none. The preview frame is
// modal to the program and builds the job again (`build`) for printing from
// it, so what `build` reads must outlive the frame. Returns whether the job
// was started (or the preview shown).
bool RunLayoutPrint(wxWindow* parent, wxPrintData& printData, const wxString& title,
                    const LayoutPrintout::Builder& build, LayoutPrintMode mode);
