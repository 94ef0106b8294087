// Puts a layout's page settings into the program's printer settings before a
// print dialog, a print preview or a direct print uses them. wxPrintData is a
// non-window class: this needs no display.
#pragma once

class wxPrintData;

// Sets one copy and the orientation (portrait upright, else landscape) and,
// when `duplex` is not 0, the duplex mode so that the paper comes out as the
// layout asks: 1 one-sided, 2 two-sided bound on the paper's long edge, 3
// bound on its short edge, in either orientation (any other value one-sided).
// With `duplex` 0 the duplex mode stays as the settings hold it. Does nothing
// when the print data is not usable (no printer).
//
// GTK hands the duplex mode on to CUPS only through its print dialog (as the
// PPD option Duplex=DuplexNoTumble or DuplexTumble); a print without the
// dialog must also put "cups-Duplex" into the native GtkPrintSettings, which
// is the printing window code's part.
void SetupPrinter(wxPrintData& printData, bool portrait, int duplex);
