// The logic of the participants dialog, without windows: the displayed order
// of the regatta's sailors and its sorting, new and delete with their
// questions, the draw of the lot numbers, the club list, the text export and
// the values of the participant-list print. Changes go straight into the
// regatta's sailors, as the dialog shows them.
#pragma once

#include "layout/layout_print_job.h"
#include "regatta/data/age_class.h"
#include "regatta/database/sailor_db.h"
#include "regatta/settings/rizazaz_settings.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class CFormEnv;
class CFormEnvRow;
class CRegatta;
class CSailor;

// String-table ids of the participants dialog; each has its German wording
// built in as the default.
enum SailorDialogTextId : unsigned {
    IDS_SAILOR_NEW_RESETS_TURNS = 61601, // "Die Rizazaz wurde bereits gestartet! ... einfügen ..."
    IDS_SAILOR_DELETE_RESETS_TURNS,      // "Die Rizazaz wurde bereits gestartet! ... löschen ..."
    IDS_SAILOR_EXPORT_FILTER,            // "Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*|"
    IDS_SAILOR_EXPORT_CREATE_FAILED,     // "Fehler beim Erzeugen der Datei:"
    IDS_SAILOR_EXPORT_NOT_OPENED,        // "Die Datei konnte nicht geöffnet werden!"
    IDS_SAILOR_PRINT_TITLE,              // "Rizazaz Teilnehmerliste"
    IDS_SAILOR_COLUMN_LOT,               // column heads "LosNr" .. "Kanäle"
    IDS_SAILOR_COLUMN_NAME,
    IDS_SAILOR_COLUMN_VORNAME,
    IDS_SAILOR_COLUMN_CLUB,
    IDS_SAILOR_COLUMN_SAIL,
    IDS_SAILOR_COLUMN_CHANNELS,
    IDS_SAILOR_CLASS_SENIOR, // "Allg. Klasse"
    IDS_SAILOR_CLASS_JUNIOR, // "Jugend"
    IDS_SAILOR_CLASS_ALL,    // "Gesamt"
};

// One part of the participant-list print: its title and which sailors.
struct ParticipantPrintPart {
    std::string title; // "[Altersklasse]"
    AgeClass ageClass;
};

class SailorListModel {
public:
    static constexpr int kColumns = 6;
    // The frequency bands offered, in this order; 2400 has no crystals.
    static constexpr std::array<int, 10> kBands = {0, 27, 35, 40, 41, 72, 75, 433, 434, 2400};

    // The regatta is not owned and must outlive the model. The rows start in
    // the sailor list's order, sorted by lot number.
    explicit SailorListModel(CRegatta& regatta);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The sailor of a row, null outside.
    CSailor* GetSailor(int row) const;
    int FindRow(const CSailor* sailor) const;
    // "LosNr", "Name", "Vorname", "Verein", "Segel Nr.", "Kanäle".
    static std::array<std::string, kColumns> GetRowTexts(const CSailor& sailor);

    // Sorts the rows by a column (stable): 0 lot number, 1 Name, 2 Vorname,
    // 3 club, 4 sail number, 5 band then first crystal.
    void Sort(int column);

    // "&Neu": the row of a new empty sailor appended at the end, or -1 when
    // the user declined the question of a started regatta (whose races are
    // deleted on Yes). When a sailor without Name and Vorname exists already,
    // no second one is made (the list refuses it): that row is answered.
    int AddNewSailor();
    // A sailor from the database: nothing (-1) when one of that name exists
    // or the user declined the question of a started regatta; else the row
    // of the new sailor, appended at the end.
    int TakeSailor(const CSailorDB& record);
    // Deletes the sailor of a row. While the regatta has races (started or
    // not) the user is asked first and the races are deleted on Yes, so no
    // race entry points at the deleted sailor. Returns the row to select
    // next (-1 when none), or -2 when nothing was deleted.
    static constexpr int kNotDeleted = -2;
    int DeleteRow(int row);

    // Gives the sailors, in the sailor list's order, the lot numbers 1..n in
    // the order of a uniform shuffle, then sorts the rows by lot number.
    void DrawLots(std::mt19937_64& generator);
    // A generator seeded from the clock and the system's entropy source.
    static std::mt19937_64 MakeLotGenerator();

    // The clubs of all sailors, each once (case ignored), sorted.
    std::vector<std::string> GetClubs() const;

    // The export in the rows' order: per sailor "lot TAB sail number TAB Name
    // TAB Vorname TAB club TAB first crystal TAB channel text" and CR LF, in
    // Windows-1252 (a character outside it is written as '?').
    std::string GetExportText() const;
    // Writes it atomically; throws riz::FileError.
    void Export(const std::string& path) const;

    // The parts of the print for the chosen age classes, in the order
    // seniors, juniors, all.
    static std::vector<ParticipantPrintPart> GetPrintParts(const PrintClasses& classes);
    // The values of one part: the regatta's page-wide values and the title
    // in `env`, one row per sailor of the class in the rows' order.
    void FillPrintPart(const ParticipantPrintPart& part, CFormEnv& env,
                       std::vector<CFormEnvRow>& rows) const;
    // The whole print on `layout`: one part per entry of GetPrintParts.
    LayoutPrintJob BuildPrintJob(const std::shared_ptr<CFormElementPtrList>& layout,
                                 const PrintClasses& classes) const;

    // Whether the regatta or a sailor was changed through the model.
    bool HasChanged() const { return m_bChanged; }
    void SetChanged() { m_bChanged = true; }

private:
    bool AskResetTurns(unsigned textId, const char* defaultText);

    CRegatta& m_regatta;
    std::vector<CSailor*> m_rows; // displayed order; sailors owned by the regatta
    bool m_bChanged = false;
};
