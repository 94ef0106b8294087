#include "regatta/print/ui/regatta_print.h"

#include "layout/printer_setup.h"
#include "layout/ui/dc_surface.h"
#include "platform/string_table.h"
#include "regatta/app/regatta_app.h"
#include "regatta/data/regatta.h"
#include "regatta/document/regatta_view_model.h"
#include "regatta/print/ui/print_final_dlg.h"

#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/printdlg.h>

#include <dlfcn.h>

CRegattaPrintout::CRegattaPrintout(const wxString& title, Builder build)
    : wxPrintout(title), m_build(std::move(build)) {}

void CRegattaPrintout::OnPreparePrinting() {
    if (m_parts)
        return;
    m_parts = m_build();
    // Page counts measure the tables' rows in the fonts of the device that
    // prints; before wx hands one over (the preview), a memory DC measures
    // the same pixel-sized fonts.
    wxBitmap measuringBitmap(1, 1);
    wxMemoryDC measuringDc(measuringBitmap);
    DcSurface surface(GetDC() ? *GetDC() : measuringDc);
    m_parts->CountPages(surface, PrintableArea());
}

void CRegattaPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    OnPreparePrinting();
    *minPage = 1;
    *maxPage = GetPageTotal();
    *pageFrom = 1;
    *pageTo = GetPageTotal();
}

bool CRegattaPrintout::HasPage(int page) {
    return page >= 1 && page <= GetPageTotal();
}

bool CRegattaPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !m_parts)
        return false;
    DcSurface surface(*dc);
    return m_parts->PrintPage(surface, PrintableArea(), page);
}

riz::Size CRegattaPrintout::PrintableArea() {
    int width = 0;
    int height = 0;
    GetPageSizePixels(&width, &height);
    return {width, height};
}

wxPrintData& GetProgramPrintData() {
    if (wxDocManager* manager = wxDocManager::GetDocumentManager())
        return manager->GetPageSetupDialogData().GetPrintData();
    static wxPrintData fallback;
    return fallback;
}

namespace {

LayoutLoader ProgramLayoutLoader() {
    return [](std::string_view key, CFormElementPtrList& layout) {
        return CRegattaApp::LoadLayout(key, layout, true);
    };
}

bool CallLayoutSet() {
    return !wxGetApp().GetSettings().GetLayoutName(PrintLayout::Calls).empty();
}

// Runs a print whose parts `build` makes: first the layout of `layoutKey`
// sets up the printer (a layout that cannot be loaded stops here, after the
// loader's message), a print without parts starts no job, then wx's print
// loop, its preview or a print without dialog.
void RunPrint(wxWindow* parent, CRegatta& regatta, const std::string& layoutKey,
              const std::function<void(RegattaPrintParts&)>& build, const PrintSubject& subject,
              PrintCommand command) {
    CFormElementPtrList layout;
    if (!CRegattaApp::LoadLayout(layoutKey, layout, true))
        return;
    RegattaPrintParts probe(regatta, ProgramLayoutLoader());
    build(probe);
    if (probe.GetPartCount() == 0)
        return; // no page: no job

    wxPrintData& printData = GetProgramPrintData();
    SetupPrinter(printData, layout.Portrait, layout.Duplex);
    const bool callLayoutSet = CallLayoutSet();
    auto builder = [&regatta, build, subject, callLayoutSet] {
        auto parts = std::make_unique<RegattaPrintParts>(regatta, ProgramLayoutLoader());
        build(*parts);
        parts->FillAll(subject, callLayoutSet);
        return parts;
    };
    const wxString title = wxString::FromUTF8(regatta.m_strTitle.empty() ? std::string("Rizazaz")
                                                                         : regatta.m_strTitle);

    if (command == PrintCommand::Preview) {
        // The preview owns both printouts; its frame is modal to the program,
        // so the regatta outlives it.
        auto* preview = new wxPrintPreview(new CRegattaPrintout(title, builder),
                                           new CRegattaPrintout(title, builder), &printData);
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
    CRegattaPrintout printout(title, builder);
    // A job that fails or is cancelled stops here; wx has said why.
    if (printer.Print(parent, &printout, command == PrintCommand::Dialog))
        printData = printer.GetPrintDialogData().GetPrintData();
}

// Prints the filled part of slot 0 on the default printer without a dialog.
void PrintPartsDirect(std::unique_ptr<RegattaPrintParts> parts, const std::string& documentName) {
    const CPrintPart& part = *parts->GetPart(0);
    wxPrintData& printData = GetProgramPrintData();
    SetupPrinter(printData, part.Portrait, part.Duplex);
    wxPrintDialogData dialogData(printData);
    wxPrinter printer(&dialogData);
    CRegattaPrintout printout(wxString::FromUTF8(documentName),
                              [&parts] { return std::move(parts); });
    printer.Print(nullptr, &printout, false);
}

} // namespace

void PrintRegattaView(wxWindow* parent, CRegatta& regatta, const RegattaViewState& state,
                      PrintCommand command) {
    const RizazazSettings& settings = wxGetApp().GetSettings();
    const PrintClasses classes{settings.GetPrintAll(), settings.GetPrintSenior(),
                               settings.GetPrintJunior()};
    const PrintSubject subject = state.mode == kModeRaces
                                     ? PrintSubject::Race(state.race, state.group)
                                     : PrintSubject::Standings();
    std::string key = subject.pointsKey;
    if (subject.race)
        key = GetRaceLayoutKey(
            regatta.GetGroup(ShownRaceIndex(subject.raceIndex), subject.groupIndex),
            CallLayoutSet());
    RunPrint(
        parent, regatta, key,
        [classes, subject](RegattaPrintParts& parts) { parts.BuildPrintParts(classes, subject); },
        subject, command);
}

void PrintFinalStandings(wxWindow* parent, CRegatta& regatta) {
    RizazazSettings& settings = wxGetApp().GetSettings();
    CPrintFinalDlg dialog(parent, settings.GetRank1Text(), settings.GetRank2Text());
    dialog.m_bAll = settings.GetPrintAll();
    dialog.m_bSenior = settings.GetPrintSenior();
    dialog.m_bJunior = settings.GetPrintJunior();
    dialog.m_bComplete = settings.GetPrintFinalComplete();
    dialog.m_bRanking1 = settings.GetPrintFinalRanking1();
    dialog.m_bRanking2 = settings.GetPrintFinalRanking2();
    if (dialog.ShowModal() != wxID_OK)
        return;
    settings.SetPrintAll(dialog.m_bAll);
    settings.SetPrintSenior(dialog.m_bSenior);
    settings.SetPrintJunior(dialog.m_bJunior);
    settings.SetPrintFinalComplete(dialog.m_bComplete);
    settings.SetPrintFinalRanking1(dialog.m_bRanking1);
    settings.SetPrintFinalRanking2(dialog.m_bRanking2);

    const FinalPrintChoice choice{dialog.m_bAll,      dialog.m_bSenior,   dialog.m_bJunior,
                                  dialog.m_bComplete, dialog.m_bRanking1, dialog.m_bRanking2};
    const PrintSubject subject = PrintSubject::Standings("Endstand");
    RunPrint(
        parent, regatta, subject.pointsKey,
        [choice](RegattaPrintParts& parts) { parts.BuildFinalPrintParts(choice); }, subject,
        PrintCommand::Dialog);
}

bool HasDefaultPrinter() {
    // CUPS's own answer, loaded at run time: GTK prints through CUPS, and
    // without a running spooler there is no destination at all.
    struct CupsDest {
        char* name;
        char* instance;
        int isDefault;
        int optionCount;
        void* options;
    };
    using GetDests = int (*)(CupsDest**);
    using FreeDests = void (*)(int, CupsDest*);
    static void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!cups)
        return false;
    auto getDests = reinterpret_cast<GetDests>(dlsym(cups, "cupsGetDests"));
    auto freeDests = reinterpret_cast<FreeDests>(dlsym(cups, "cupsFreeDests"));
    if (!getDests || !freeDests)
        return false;
    CupsDest* dests = nullptr;
    const int count = getDests(&dests);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || dests[i].isDefault != 0;
    freeDests(count, dests);
    return found;
}

void LayoutAutomaticPrints::PrintRaceResult(CRegatta& regatta, int race, int group) {
    if (!HasDefaultPrinter())
        return;
    auto parts = std::make_unique<RegattaPrintParts>(regatta, ProgramLayoutLoader());
    parts->BuildAllSailorsPart();
    if (!parts->FillRaceAliases(race, group, 0, CallLayoutSet()))
        return;
    PrintPartsDirect(std::move(parts),
                     riz::LoadStringWithDefault(IDS_PRINT_RACE_RESULT, "Rizazaz Laufergebnis"));
}

void LayoutAutomaticPrints::PrintRacePoints(CRegatta& regatta) {
    if (!HasDefaultPrinter())
        return;
    auto parts = std::make_unique<RegattaPrintParts>(regatta, ProgramLayoutLoader());
    parts->BuildAllSailorsPart();
    if (!parts->FillStandingsAliases(0, "Punkte"))
        return;
    PrintPartsDirect(std::move(parts), riz::LoadStringWithDefault(IDS_PRINT_RACE_POINTS,
                                                                  "Rizazaz Laufergebnis Punkte"));
}
