// The print parts of Rizazaz's standings and race prints: up to nine parts,
// one per list (complete standings, ranking list 1, ranking list 2) and age
// class (all sailors, seniors, juniors), each a layout of its own with its
// page-wide placeholder values and its table rows. RegattaPrintParts builds
// and fills them and hands them over as a layout print job. Window-free: the
// layouts come through the loader the caller gives.
#pragma once

#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/layout_print_job.h"
#include "regatta/data/age_class.h"
#include "regatta/data/sailor.h"
#include "regatta/print/layout_loader.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CRegatta;
class CTurnGroup;

// String-table ids of the document names of the automatic prints.
enum PrintPartsTextId : unsigned {
    IDS_PRINT_RACE_POINTS = 61201, // "Rizazaz Laufergebnis Punkte"
    IDS_PRINT_RACE_RESULT = 61202, // "Rizazaz Laufergebnis"
};

// Standings lists (the list part of a slot; the age class is the class part).
enum PrintList { kListComplete = 0, kListRanking1 = 1, kListRanking2 = 2 };
constexpr int kPrintSlots = 9;
constexpr int PrintSlot(int list, AgeClass ageClass) {
    return 3 * list + static_cast<int>(ageClass);
}

// The race that a race index shows: -1 (no race chosen yet) is race 0, as
// the screen shows it.
constexpr int ShownRaceIndex(int race) {
    return race < 0 ? 0 : race;
}

// "Gesamt", "Allg. Klasse" or "Junioren".
std::string_view GetAgeClassText(AgeClass ageClass);

// One part: the layout (shared with the loader; empty until loaded), the
// page-wide values and the table rows they point to once filled, and the
// sailors of a standings part (not owned). Never moved, so m_env's row
// pointer stays valid.
class CPrintPart {
public:
    CPrintPart() = default;
    CPrintPart(const CPrintPart&) = delete;
    CPrintPart& operator=(const CPrintPart&) = delete;

    std::shared_ptr<CFormElementPtrList> m_layout = std::make_shared<CFormElementPtrList>();
    std::vector<CFormEnvRow> m_rows;
    CFormEnv m_env;
    CSailorPtrList m_sailors;
};

// The layout of a race group's print: the call ("Aufruf") for a group given
// and not done while a call layout is set (`callLayoutSet`), else the
// results ("Läufe").
PrintLayout GetRaceLayoutKey(const CTurnGroup* group, bool callLayoutSet);

// The choice of the final standings print (dialog "Endstand drucken ...").
struct FinalPrintChoice {
    bool all = true;
    bool senior = false;
    bool junior = false;
    bool complete = true;
    bool ranking1 = false;
    bool ranking2 = false;
};

// What one print shows: the standings with their layout (the standings, or
// the final standings for the final print) or one race group.
struct PrintSubject {
    static PrintSubject Standings(PrintLayout pointsLayout = PrintLayout::Points) {
        return {false, pointsLayout, 0, 0};
    }
    static PrintSubject Race(int race, int group) {
        return {true, PrintLayout::Points, race, group};
    }

    bool race = false;
    PrintLayout pointsLayout = PrintLayout::Points;
    int raceIndex = 0;
    int groupIndex = 0;
};

// The parts of one print over a regatta (not owned; must outlive this, and
// the race prints sort the printed group's entries by place in it). The
// layouts come from `layouts` (not owned; must outlive this), messages on.
class RegattaPrintParts {
public:
    RegattaPrintParts(CRegatta& regatta, LayoutLoader& layouts);
    ~RegattaPrintParts();
    RegattaPrintParts(const RegattaPrintParts&) = delete;
    RegattaPrintParts& operator=(const RegattaPrintParts&) = delete;

    // The parts of an ordinary print: slots 0 to 2 by the age classes, but
    // only slot 0 for the call of a race group that exists and is not done.
    void BuildPrintParts(const PrintClasses& classes, const PrintSubject& subject);
    // The parts of the final standings print: slot 3 x list + class for
    // every chosen class and list, each list filtered to its sailors.
    void BuildFinalPrintParts(const FinalPrintChoice& choice);
    // The automatic prints' one part: all sailors, whatever the settings say.
    void BuildAllSailorsPart();

    // Loads the standings layout (`pointsLayout`) into the slot's part and
    // gives it one row per ranked sailor; false when the layout cannot be
    // loaded or the slot is empty.
    bool FillStandingsAliases(int slot, PrintLayout pointsLayout);
    // Loads the race layout into the slot's part and gives it the race's
    // values and one row per member of the group that the slot's class
    // takes; false (nothing loaded) without that race or group, or when the
    // layout cannot be loaded. Race -1 is race 0, as the screen shows it.
    bool FillRaceAliases(int race, int group, int slot, bool callLayoutSet);
    // Fills every part for the subject (results ignored: a part whose layout
    // could not be loaded prints one empty page).
    void FillAll(const PrintSubject& subject, bool callLayoutSet);

    CPrintPart* GetPart(int slot) const;
    int GetPartCount() const;
    // Deletes every part.
    void FreePrintParts();

    // Hands the filled parts over as a print job, in slot order: their
    // pages are counted and printed by the layout library, as every print's.
    // Leaves no part behind.
    LayoutPrintJob TakeJob();

private:
    CPrintPart& AddPart(int slot, AgeClass ageClass, CSailorPtrList sailors);

    // Loads the part's layout; false (the part left empty) when it cannot be
    // loaded.
    bool LoadLayout(CPrintPart& part, PrintLayout kind);

    CRegatta& m_regatta;
    LayoutLoader& m_layouts;
    std::array<std::unique_ptr<CPrintPart>, kPrintSlots> m_pPrintParts;
};
