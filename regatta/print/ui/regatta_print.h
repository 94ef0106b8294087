// Rizazaz's prints through layouts from a regatta window: the standings or
// the shown race group with the print dialog, without it, in the print
// preview; the final standings ("Endstand drucken ..."); and the automatic
// prints on the default printer. Window code around RegattaPrintParts.
#pragma once

#include "regatta/document/automatic_prints.h"
#include "regatta/document/regatta_file.h"
#include "regatta/print/print_parts.h"

#include <wx/print.h>

#include <functional>
#include <memory>

class wxPrintData;
class wxWindow;

// A print of regatta parts through wx's print loop. The parts belong to the
// printout: built and filled once, when wx prepares it (before it asks for
// the page info), and freed with it. wx's preview makes a second printout
// for printing from the preview; each builds its own parts. Every page is
// fitted to the page of its layout's orientation (MakePrintMapper).
class CRegattaPrintout : public wxPrintout {
public:
    using Builder = std::function<std::unique_ptr<RegattaPrintParts>()>;

    CRegattaPrintout(const wxString& title, Builder build);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // Pages of the whole print (after OnPreparePrinting).
    int GetPageTotal() const { return m_parts ? m_parts->GetPageTotal() : 0; }

private:
    riz::Size PrintableArea();

    Builder m_build;
    std::unique_ptr<RegattaPrintParts> m_parts;
};

// How a print command prints.
enum class PrintCommand {
    Dialog,  // with the print dialog
    Direct,  // on the chosen printer without a dialog
    Preview, // in the print preview
};

// The program's printer settings (those of the print set-up command).
wxPrintData& GetProgramPrintData();

// The print commands of a regatta window: the standings, or in the race
// picture the shown group (its call while it is not done), by the age-class
// settings. Nothing is printed when the layout cannot be loaded (its loader
// has said why), when the print has no page, or when the dialog is
// cancelled.
void PrintRegattaView(wxWindow* parent, CRegatta& regatta, const RegattaViewState& state,
                      PrintCommand command);

// "Endstand drucken ...": asks for the classes and lists (kept in section
// "PrintFinal" and the age classes of section "Layout"), then prints the
// chosen parts with the layout "Endstand" through the print dialog.
void PrintFinalStandings(wxWindow* parent, CRegatta& regatta);

// Whether the system has a default printer (CUPS's default destination).
bool HasDefaultPrinter();

// The automatic prints on the default printer: the part of all sailors only;
// without a default printer, or when the layout cannot be loaded, nothing is
// printed (the loader still names a missing layout).
class LayoutAutomaticPrints : public AutomaticPrints {
public:
    void PrintRaceResult(CRegatta& regatta, int race, int group) override;
    void PrintRacePoints(CRegatta& regatta) override;
};
