// Rizazaz's prints through layouts from a regatta window: the standings or
// the shown race group with the print dialog, without it, in the print
// preview; the final standings ("Endstand drucken ..."); and the automatic
// prints on the default printer. Window code: RegattaPrintParts' jobs through
// the layout library's print runner.
#pragma once

#include "layout/ui/layout_print_runner.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/regatta_file.h"
#include "regatta/print/print_parts.h"

class wxPrintData;
class wxWindow;

// What the prints are handed: the program's settings and its layout loader
// (neither owned; both must outlive the prints).
struct RegattaPrintServices {
    RizazazSettings& settings;
    LayoutLoader& layouts;
};

// The program's printer settings (those of the print set-up command).
wxPrintData& GetProgramPrintData();

// The print commands of a regatta window: the standings, or in the race
// picture the shown group (its call while it is not done), by the age-class
// settings. Nothing is printed when the layout cannot be loaded (its loader
// has said why), when the print has no page, or when the dialog is
// cancelled.
void PrintRegattaView(wxWindow* parent, const RegattaPrintServices& services, CRegatta& regatta,
                      const RegattaViewState& state, LayoutPrintMode mode);

// "Endstand drucken ...": asks for the classes and lists (kept in section
// "PrintFinal" and the age classes of section "Layout"), then prints the
// chosen parts with the layout "Endstand" through the print dialog.
void PrintFinalStandings(wxWindow* parent, const RegattaPrintServices& services, CRegatta& regatta);

// Whether the system has a default printer (CUPS's default destination).
bool HasDefaultPrinter();

// The automatic prints on the default printer: the part of all sailors only;
// without a default printer, or when the layout cannot be loaded, nothing is
// printed (the loader still names a missing layout).
class LayoutAutomaticPrints : public AutomaticPrints {
public:
    explicit LayoutAutomaticPrints(const RegattaPrintServices& services) : m_services(services) {}

    void PrintRaceResult(CRegatta& regatta, int race, int group) override;
    void PrintRacePoints(CRegatta& regatta) override;

private:
    RegattaPrintServices m_services;
};
