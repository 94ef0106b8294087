// The logic of the sailor database dialog, without windows: reading and
// saving the file, the rows in their displayed order and their sorting, new
// and delete, storing a record's fields, the club list and taking in the
// regatta's sailors. The records live here while the dialog is open.
#pragma once

#include "regatta/database/sailor_db.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CSailorList;

// String-table ids of the sailor database dialog; each has its German
// wording built in as the default.
enum SailorDatabaseTextId : unsigned {
    IDS_SAILDB_SAVE_FAILED = 61801, // "Die Seglerdatenbank konnte nicht gespeichert werden."
    IDS_SAILDB_DAMAGED,             // "Die Seglerdatenbank ist beschädigt. ..."
    IDS_SAILDB_UNREADABLE,          // "Die Seglerdatenbank konnte nicht gelesen werden. ..."
    IDS_SAILDB_KEPT_AS_BACKUP,      // "Vor dem nächsten Speichern wird sie als ... aufbewahrt."
    IDS_SAILDB_TEXTS_REPLACED,      // "Zeichen, die die Seglerdatenbank nicht speichern kann, ..."
    IDS_SAILDB_COLUMN_NAME,         // column heads "Name" .. "Verein"
    IDS_SAILDB_COLUMN_VORNAME,
    IDS_SAILDB_COLUMN_SAIL,
    IDS_SAILDB_COLUMN_CLUB,
};

class SailorDatabaseModel {
public:
    static constexpr int kColumns = 4;
    // Files larger than this are not read (they count as damaged).
    static constexpr std::size_t kMaxFileBytes = 256u << 20;

    // Replaces the records with those of the file at `path` and sorts the
    // rows by Name. A missing file is an empty database, without a message.
    // A damaged or unreadable file keeps the records read before the damage
    // and tells the user once; the next Save to the same path first keeps
    // the file as "<path>.bak".
    void Load(const std::string& path);
    // Writes every record atomically to `path` (creating its folder, one
    // level). On failure the user is told, the old file stays whole and the
    // result is false.
    bool Save(const std::string& path);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The record of a row, null outside.
    CSailorDB* GetRecord(int row) const;
    int FindRow(const CSailorDB* record) const;
    // "Name", "Vorname", "Segel Nr.", "Verein".
    static std::array<std::string, kColumns> GetRowTexts(const CSailorDB& record);

    // Sorts the rows by a column (stable, Windows-1252 order): 0 Name,
    // 1 Vorname, 2 sail number, 3 club. The texts are compared once per
    // column and change; sorting again by it only places the rows.
    void Sort(int column);
    // The column the rows are sorted by; kUnsorted after "Neu" appended one.
    static constexpr int kUnsorted = -1;
    int GetSortColumn() const { return m_sortColumn; }

    // "Neu": the row of a new empty record appended at the end; when a
    // record without Name and Vorname exists already, that one's row.
    int AddNew();
    // Deletes the record of a row; the row to select next (the same index,
    // or the one before when the last row went), -1 when none is left.
    int DeleteRow(int row);
    // Gives the record of `row` the names, sail number, club, flags, band
    // and channels of `values`, then sorts the rows by Name again. Returns
    // the record's new row. While the rows are sorted by Name only this
    // record moves.
    int StoreRecord(int row, const CSailorDB& values);
    // "aufnehmen": the regatta's sailors into the database (see
    // AddRegattaSailors); the rows are then sorted by Name.
    void AddRegattaSailors(const CSailorList& sailors);

    // The clubs of all records, each once (case ignored), sorted.
    std::vector<std::string> GetClubs() const;

    const CSailorDBList& GetRecords() const { return m_records; }

private:
    void ResetRows();
    // Gives every shown entry its rank in a column.
    void RankColumn(int column);
    bool KeepBackup(const std::string& path);

    CSailorDBList m_records;
    // The entries the rows show: each entry's record and, per column, the
    // record's place in the order of that column's texts (equal texts share
    // one), so that sorting by a column again places the rows without
    // comparing texts. An entry stays until the rows are rebuilt.
    std::vector<CSailorDB*> m_entries; // records owned by m_records
    std::array<std::vector<std::uint32_t>, kColumns> m_ranks;
    // Whether the ranks in a column are current: a change of a text in the
    // column, or a new entry, makes them stale until the next Sort by it.
    std::array<bool, kColumns> m_ranked{};
    std::array<std::uint32_t, kColumns> m_rankCount{}; // ranks are below this
    std::vector<std::uint32_t> m_rows;                 // the entries in displayed order
    int m_sortColumn = 0;
    std::vector<std::uint32_t> m_sortedRows; // Sort's work space, kept for its capacity
    std::vector<std::uint32_t> m_rankStarts; // likewise
    std::string m_damagedPath;               // the damaged file read last, until saved over
};
