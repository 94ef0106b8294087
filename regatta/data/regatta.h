// The root of a regatta's data: its texts and officials, the sailors, the
// races, the penalty table, the started flag and the one scoring system.
// CRegatta owns all of them and is the only code that creates or replaces a
// scoring system. The document holds one regatta and stores it in place.
#pragma once

#include "regatta/data/age_class.h"
#include "regatta/data/sailor.h"
#include "regatta/data/turn.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CFormEnvRow;
class CScoreSystem;
class RegattaSettings;
class ScoreSystemEditor;

// String-table ids of the regatta's and the race progression's messages; each
// has its German wording built in as the default.
enum RegattaTextId : unsigned {
    IDS_LOT_NUMBER_MISSING = 61101, // "Einige Teilnehmer haben keine Losnummer! ..."
    IDS_LOT_NUMBER_INVALID,         // "Mindestens 1 Teilnehmer hat eine ungültige Losnummer! ..."
    IDS_REBUILD_LAST_TURN,          // "Sie haben am Ergebnis des vorletzen Laufes ..."
    IDS_CHANGE_NO_LONGER_AFFECTS,   // "Ihre Veränderungen wirken sich ..."
    IDS_ENTER_GROUP_AGAIN,          // "Die Aufsteiger in Gruppe %s haben sich geändert. ..."
};

// Sailors with a total of this many tenths or more (compared unsigned) are
// left out of every standings list.
constexpr std::uint32_t kExcludedTotal = 50000;

class CRegatta {
public:
    // A new regatta: not started, no races, a fleet system with its defaults.
    CRegatta();
    ~CRegatta();
    // A moved-from regatta has no scoring system: only destroy or assign it.
    CRegatta(CRegatta&&) noexcept;
    CRegatta& operator=(CRegatta&&) noexcept;

    // Selections in the order of m_sailors. A sailor is taken when `all` is
    // set, or a set ranking flag matches his; sailors with a total of 50000
    // tenths or more (unsigned) are always left out.
    CSailorPtrList GetSailors(bool all, bool ranking1, bool ranking2) const;
    CSailorPtrList GetJuniorSailors(bool all, bool ranking1, bool ranking2) const;
    CSailorPtrList GetSeniorSailors(bool all, bool ranking1, bool ranking2) const;
    // The same for the sailors of one age class.
    CSailorPtrList GetClassSailors(AgeClass ageClass, bool all, bool ranking1, bool ranking2) const;

    // Totals and discards of every sailor from the done groups, then the
    // ranks of the listed sailors (below 50000 tenths) among all of them.
    void CalculatePoints();
    // Sorts `list` into standings order (net, total, with `provisional` the
    // largest single result, draw number; all unsigned) and writes the ranks;
    // equal net points share a rank.
    void RankSailors(bool provisional, CSailorPtrList& list) const;
    // Lets the system set the entry's points and next group.
    void ScoreResult(CTurnMember& member, CTurn& turn, CTurnGroup& group);

    // Starts (or restarts) with a new system of `type`: its properties dialog
    // runs on a system built aside; only after OK does it replace the old
    // system and the races. False (and nothing changed) on Cancel or for a
    // number of no scoring system. The dialog runs through `editor`; the
    // point scheme and the discard table start from `settings`, which keep
    // the confirmed ones.
    bool Start(int type, ScoreSystemEditor& editor, RegattaSettings& settings);
    // Every sailor has a draw number other than 0 and no two share one;
    // otherwise shows the stop box of the first failing rule and answers false.
    bool CheckLotNumbers() const;
    // Deletes all races and clears the started flag.
    void ResetTurns();
    // Deletes the last race; nothing without races. The caller recalculates.
    void DeleteLastTurn();
    // Runs the system's groups dialog through `editor` and rebuilds the last
    // race from the race before it; true when rebuilt. Asks nothing and
    // keeps the races when the last race cannot be formed anew.
    bool ChangeGroups(ScoreSystemEditor& editor);
    bool CanChangeGroups() const;
    // Whether the last race can be formed anew: there is a race before it,
    // and that one is not numbered the largest number a race can store.
    bool CanRebuildLastTurn() const;

    // The race at 0-based index t, null outside.
    CTurn* GetTurn(int t) const;
    // Group g of race t, null when either is missing.
    CTurnGroup* GetGroup(int t, int g) const;

    // Forwarders to the scoring system. CarryPromoted is true when a group
    // that had been entered changed and must be entered again.
    // CreateNextTurn is false when no race was appended (the last race has
    // the largest number, or there is none).
    bool CreateNextTurn();
    bool CarryPromoted(int turn, int group);
    int GetFirstGroupToSail(int turn) const;
    int GetNextGroupToSail(int turn, int group) const;
    bool CanEnterResult(CTurn* turn, CTurnGroup* group) const;

    CScoreSystem& GetScoreSystem() const { return *m_pScoreSystem; }

    // Appends the regatta's 17 page-wide placeholder values of a print to
    // `row` (title, organiser, class, counts, start place, observers, jury,
    // the system's promotion and seeding texts), without looking for names
    // already there (regatta_aliases.cpp).
    void FillAliases(CFormEnvRow& row) const;

    // The regatta part of a regatta file, by the archive's file version (8215
    // to 8223 when loading; 8223 is stored). Loading builds a fresh regatta
    // and replaces this one only when everything was read; throws
    // riz::ArchiveError for bad or truncated data. Files before 8219 hold no
    // discard table: their fleet system takes the one `settings` keep.
    void Store(riz::Archive& ar);
    void Load(riz::Archive& ar, const RegattaSettings& settings);

    std::string m_strTitle;
    std::string m_strOrganizer;
    std::string m_strClass;
    std::string m_strStartPlace;
    std::array<std::string, 4> m_strObserver;
    std::array<std::string, 3> m_strJury;
    CSailorList m_sailors;
    CTurnList m_turns;
    // Penalty additions in PenaltyCode order (index = code - 1).
    std::array<std::int32_t, kPenaltyCount> m_nPenalties{};
    bool m_bStarted = false;
    std::int32_t m_nReserved1 = 0; // kept only for the file
    std::int32_t m_nReserved2 = 0;

private:
    void Read(riz::Archive& ar, const RegattaSettings& settings);

    std::unique_ptr<CScoreSystem> m_pScoreSystem; // never null
};
