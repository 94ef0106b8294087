/*
 * Runs the regatta's prints through the layout print runner. Each print first loads its layout so
 * that it can stop early on failure. It then passes a builder that makes a fresh
 * RegattaPrintParts, builds and fills its parts and takes the job. The dialog prints take their
 * classes from the settings or from the final-standings dialog. The automatic prints need a
 * default CUPS printer and print slot 0 directly.
 */
#include "regatta/print/ui/regatta_print.h"

#include "platform/string_table.h"
#include "regatta/data/regatta.h"
#include "regatta/document/regatta_view_model.h"
#include "regatta/print/ui/print_final_dlg.h"

#include <wx/docview.h>

#include <dlfcn.h>

wxPrintData& GetProgramPrintData() {
    // The document manager's page-setup data is used so that page-setup choices reach the prints;
    // without a manager, a static object keeps the print data across calls.
    if (wxDocManager* manager = wxDocManager::GetDocumentManager())
        return manager->GetPageSetupDialogData().GetPrintData();
    static wxPrintData fallback;
    return fallback;
}

namespace {

bool CallLayoutSet(const RizazazSettings& settings) {
    // A call layout counts as set whenever its stored name is non-empty; whether its file exists
    // is not checked here.
    return !settings.GetLayoutName(PrintLayout::Calls).empty();
}

// A job builder over a regatta's parts: `build` makes the parts, which are
// filled for the subject.
LayoutPrintout::Builder RegattaJobBuilder(const RegattaPrintServices& services, CRegatta& regatta,
                                          std::function<void(RegattaPrintParts&)> build,
                                          const PrintSubject& subject) {
    // This value is read once, when the builder is made, and every later call of the builder uses
    // it.
    const bool callLayoutSet = CallLayoutSet(services.settings);
    return
        [&layouts = services.layouts, &regatta, build = std::move(build), subject, callLayoutSet] {
            // Each call makes a fresh set of parts, so no rows from an earlier call remain.
            RegattaPrintParts parts(regatta, layouts);
            build(parts);
            parts.FillAll(subject, callLayoutSet);
            return parts.TakeJob();
        };
}

// Runs a print whose parts `build` makes; a layout of `kind` that cannot be
// loaded stops it, after the loader's message.
void RunPrint(wxWindow* parent, const RegattaPrintServices& services, CRegatta& regatta,
              PrintLayout kind, std::function<void(RegattaPrintParts&)> build,
              const PrintSubject& subject, LayoutPrintMode mode) {
    // This load shows the loader's message and stops the print. A LayoutFileLoader keeps the
    // parsed layout, so the builder's later load of an unchanged file does not read it again.
    if (!services.layouts.Load(kind, true))
        return;
    // An empty regatta title gives the job the name "Rizazaz".
    const wxString title = wxString::FromUTF8(regatta.m_strTitle.empty() ? std::string("Rizazaz")
                                                                         : regatta.m_strTitle);
    RunLayoutPrint(parent, GetProgramPrintData(), title,
                   RegattaJobBuilder(services, regatta, std::move(build), subject), mode);
}

// Prints the filled part of all sailors on the chosen printer without a
// dialog; `fill` fills it and says whether there is anything to print.
void PrintAllSailorsDirect(LayoutLoader& layouts, CRegatta& regatta,
                           const std::string& documentName,
                           const std::function<bool(RegattaPrintParts&)>& fill) {
    RunLayoutPrint(
        nullptr, GetProgramPrintData(), wxString::FromUTF8(documentName),
        [&layouts, &regatta, &fill] {
            RegattaPrintParts parts(regatta, layouts);
            parts.BuildAllSailorsPart();
            // When fill reports nothing to print, such as a missing race group or a layout that
            // cannot be loaded, the runner gets an empty job.
            return fill(parts) ? parts.TakeJob() : LayoutPrintJob();
        },
        LayoutPrintMode::Direct);
}

} // namespace

void PrintRegattaView(wxWindow* parent, const RegattaPrintServices& services, CRegatta& regatta,
                      const RegattaViewState& state, LayoutPrintMode mode) {
    const RizazazSettings& settings = services.settings;
    const PrintClasses classes = settings.GetPrintClasses();
    const PrintSubject subject = state.mode == kModeRaces
                                     ? PrintSubject::Race(state.race, state.group)
                                     : PrintSubject::Standings();
    // The kind checked up front follows the same GetRaceLayoutKey rule that FillRaceAliases uses
    // for that group.
    PrintLayout kind = subject.pointsLayout;
    if (subject.race)
        kind = GetRaceLayoutKey(
            regatta.GetGroup(ShownRaceIndex(subject.raceIndex), subject.groupIndex),
            CallLayoutSet(settings));
    RunPrint(
        parent, services, regatta, kind,
        [classes, subject](RegattaPrintParts& parts) { parts.BuildPrintParts(classes, subject); },
        subject, mode);
}

void PrintFinalStandings(wxWindow* parent, const RegattaPrintServices& services,
                         CRegatta& regatta) {
    RizazazSettings& settings = services.settings;
    CPrintFinalDlg dialog(parent, settings.GetRank1Text(), settings.GetRank2Text());
    dialog.m_bAll = settings.GetPrintAll();
    dialog.m_bSenior = settings.GetPrintSenior();
    dialog.m_bJunior = settings.GetPrintJunior();
    dialog.m_bComplete = settings.GetPrintFinalComplete();
    dialog.m_bRanking1 = settings.GetPrintFinalRanking1();
    dialog.m_bRanking2 = settings.GetPrintFinalRanking2();
    // Cancel returns before any setting changes.
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The choices are stored before printing, so they are kept even if the layout then fails to
    // load.
    settings.SetPrintAll(dialog.m_bAll);
    settings.SetPrintSenior(dialog.m_bSenior);
    settings.SetPrintJunior(dialog.m_bJunior);
    settings.SetPrintFinalComplete(dialog.m_bComplete);
    settings.SetPrintFinalRanking1(dialog.m_bRanking1);
    settings.SetPrintFinalRanking2(dialog.m_bRanking2);

    const FinalPrintChoice choice{dialog.m_bAll,      dialog.m_bSenior,   dialog.m_bJunior,
                                  dialog.m_bComplete, dialog.m_bRanking1, dialog.m_bRanking2};
    const PrintSubject subject = PrintSubject::Standings(PrintLayout::FinalStanding);
    RunPrint(
        parent, services, regatta, subject.pointsLayout,
        [choice](RegattaPrintParts& parts) { parts.BuildFinalPrintParts(choice); }, subject,
        LayoutPrintMode::Dialog);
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
    // The library is opened once per process. A failed open is kept as well, so every later call
    // returns false without trying again.
    static void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!cups)
        return false;
    // Both CUPS functions are looked up by name. CupsDest must match cups_dest_t's field layout
    // for dests[i] to step through the array correctly.
    auto getDests = reinterpret_cast<GetDests>(dlsym(cups, "cupsGetDests"));
    auto freeDests = reinterpret_cast<FreeDests>(dlsym(cups, "cupsFreeDests"));
    if (!getDests || !freeDests)
        return false;
    CupsDest* dests = nullptr;
    const int count = getDests(&dests);
    bool found = false;
    // One destination flagged as default is enough; with none, or a count of 0, the answer is
    // false.
    for (int i = 0; i < count; ++i)
        found = found || dests[i].isDefault != 0;
    freeDests(count, dests);
    return found;
}

void LayoutAutomaticPrints::PrintRaceResult(CRegatta& regatta, int race, int group) {
    // Without a default printer, the automatic print is skipped without a message.
    if (!HasDefaultPrinter())
        return;
    const bool callLayoutSet = CallLayoutSet(m_services.settings);
    PrintAllSailorsDirect(m_services.layouts, regatta,
                          riz::LoadStringWithDefault(IDS_PRINT_RACE_RESULT, "Rizazaz Laufergebnis"),
                          [race, group, callLayoutSet](RegattaPrintParts& parts) {
                              // Slot 0 is the all-sailors part that BuildAllSailorsPart made.
                              return parts.FillRaceAliases(race, group, 0, callLayoutSet);
                          });
}

void LayoutAutomaticPrints::PrintRacePoints(CRegatta& regatta) {
    if (!HasDefaultPrinter())
        return;
    PrintAllSailorsDirect(
        m_services.layouts, regatta,
        riz::LoadStringWithDefault(IDS_PRINT_RACE_POINTS, "Rizazaz Laufergebnis Punkte"),
        [](RegattaPrintParts& parts) {
            // This fills the same slot-0 part with the standings under the points layout.
            return parts.FillStandingsAliases(0, PrintLayout::Points);
        });
}
