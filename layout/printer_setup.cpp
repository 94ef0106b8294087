#include "layout/printer_setup.h"

#include <wx/cmndata.h>

namespace {

// wx's duplex names follow GTK's, whose "horizontal" reaches CUPS as
// DuplexNoTumble (sides=two-sided-long-edge) and "vertical" as DuplexTumble
// (two-sided-short-edge), whatever the orientation. The Windows names are the
// other way round, so the layout's choice maps to the paper edge directly.
wxDuplexMode DuplexModeFor(int duplex) {
    switch (duplex) {
    case 2:
        return wxDUPLEX_HORIZONTAL; // bound on the long edge
    case 3:
        return wxDUPLEX_VERTICAL; // bound on the short edge
    default:
        return wxDUPLEX_SIMPLEX;
    }
}

} // namespace

void SetupPrinter(wxPrintData& printData, bool portrait, int duplex) {
    if (!printData.IsOk())
        return;
    printData.SetNoCopies(1);
    printData.SetOrientation(portrait ? wxPORTRAIT : wxLANDSCAPE);
    if (duplex != 0)
        printData.SetDuplex(DuplexModeFor(duplex));
}
