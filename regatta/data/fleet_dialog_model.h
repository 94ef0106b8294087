// Window-free logic of the fleet system's dialogs: the list texts of the
// seeding table and the promotion and relegation counts, applying a group
// count or manual sizes to the system, the seeding-table editor
// ("Italienisch"), the promotion/relegation editor ("Flottensystem") and the
// copy of the system's groups that the running-groups dialog restores on
// Cancel.
#pragma once

#include "regatta/data/fleet_system.h"
#include "regatta/data/group_dialog_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One "%c = " + the row's cells joined by " + " per row of `table`; empty
// without a table.
std::vector<std::string> SeedingTableItems(const GroupMatrix* table);

// One "%c - %d / %d " (letter, promoted, relegated) per group.
std::vector<std::string> MainRaceCountItems(const std::vector<std::uint32_t>& promoted,
                                            const std::vector<std::uint32_t>& relegated);

// A new group count as the properties dialogs apply it: groups and sizes
// (remainders first with `fillA`), then the seeding table in `seedingMode`,
// then the counts in `mainRaceMode`.
void ApplyFleetGroupCount(CFleetSystem& system, int groups, int sailors, bool fillA,
                          int seedingMode, int mainRaceMode);

// Manually set sizes: the system takes them and, with `rebuildSeeding`, builds
// its seeding table again; the promotion and relegation counts are always
// computed again from the new sizes.
void ApplyFleetGroupSizes(CFleetSystem& system, const std::vector<std::uint32_t>& sizes,
                          bool rebuildSeeding, int seedingMode, int mainRaceMode);

// The seeding-table editor: cell (row, column) is the number of column
// group's finishers who go to the row group. Works on its own copy.
class SeedingTableModel {
public:
    SeedingTableModel(std::vector<std::uint32_t> sizes, const GroupMatrix& table);

    const GroupMatrix& GetTable() const { return table_; }
    int GetGroupCount() const { return table_.GetSize(); }
    std::vector<std::string> GetRowItems() const { return SeedingTableItems(&table_); }
    // "A", "B", ... one per group.
    std::vector<std::string> GetColumnItems() const;
    int GetCell(int row, int column) const { return table_.Get(row, column); }
    // False, with nothing changed, for a negative count or a missing cell.
    bool SetCell(int row, int column, int count);
    // Empty when every row and every column adds up to its group's size,
    // else the stop message of the first row, then column, that does not.
    std::string Check() const;

private:
    std::vector<std::uint32_t> sizes_;
    GroupMatrix table_;
};

// The promotion/relegation editor: promoting g's first finishers into g - 1
// is the same move as relegating g - 1's last into g, so each entered count
// sets both sides.
class PromotionCountsModel {
public:
    PromotionCountsModel(std::vector<std::uint32_t> sizes, std::vector<std::uint32_t> promoted,
                         std::vector<std::uint32_t> relegated);

    const std::vector<std::uint32_t>& GetPromoted() const { return promoted_; }
    const std::vector<std::uint32_t>& GetRelegated() const { return relegated_; }
    int GetGroupCount() const { return static_cast<int>(sizes_.size()); }
    // One "%c - %d/%d" (letter, promoted, relegated) per group.
    std::vector<std::string> GetItems() const;
    int GetPromoted(int group) const;
    int GetRelegated(int group) const;
    // Group A has nobody above it, the last group nobody below it.
    bool CanEditPromoted(int group) const;
    bool CanEditRelegated(int group) const;
    // False, with nothing changed, for a negative count or a group whose
    // count cannot be edited.
    bool SetPromoted(int group, int count);
    bool SetRelegated(int group, int count);
    // Empty when no group moves more sailors than it has, else the stop message.
    std::string CheckSums() const;
    // Groups from B on whose promoted count differs from the relegated count
    // of the group above; each needs the user's confirmation.
    std::vector<int> GetAsymmetricGroups() const;
    static std::string AsymmetryQuestion();

private:
    std::vector<std::uint32_t> sizes_;
    std::vector<std::uint32_t> promoted_;
    std::vector<std::uint32_t> relegated_;
};

// What the fleet running-groups dialog changes, copied when it opens.
class FleetGroupState {
public:
    explicit FleetGroupState(const CFleetSystem& system);
    void RestoreTo(CFleetSystem& system) const;

private:
    BaseGroupState base_;
    std::int32_t seedingMode_;
    std::int32_t mainRaceMode_;
    std::optional<GroupMatrix> seedingTable_;
    std::vector<std::uint32_t> promoted_;
    std::vector<std::uint32_t> relegated_;
};
