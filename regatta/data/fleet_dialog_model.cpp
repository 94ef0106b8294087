/*
 * Holds the window-free logic behind the fleet system's dialogs. The two list builders turn a
 * seeding table and the promotion/relegation vectors into display lines. ApplyFleetGroupCount and
 * ApplyFleetGroupSizes push a dialog's choices into a CFleetSystem in a fixed order.
 * SeedingTableModel and PromotionCountsModel edit private copies and validate them before the
 * caller writes them back. FleetGroupState copies the system's groups when the dialog opens and
 * writes them back on Cancel.
 */
#include "regatta/data/fleet_dialog_model.h"

#include "platform/numbers.h"

#include <numeric>

namespace {

// An index outside the vector gives 0, so the lists and checks still work when a vector is shorter
// than the group count.
std::uint32_t At(const std::vector<std::uint32_t>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size())
               ? values[static_cast<std::size_t>(index)]
               : 0;
}

} // namespace

std::vector<std::string> SeedingTableItems(const GroupMatrix* table) {
    std::vector<std::string> items;
    if (!table)
        return items;
    // One line per table row, built by GroupMatrix::FormatRow; a 2-group table {{4,3},{3,3}} gives
    // "A = 4 + 3" and "B = 3 + 3".
    for (int row = 0; row < table->GetSize(); ++row)
        items.push_back(GroupLetterText(row) + " = " + table->FormatRow(row));
    return items;
}

std::vector<std::string> MainRaceCountItems(const std::vector<std::uint32_t>& promoted,
                                            const std::vector<std::uint32_t>& relegated) {
    std::vector<std::string> items;
    // The line count follows the promoted vector; a shorter relegated vector shows 0 for the
    // groups it lacks.
    for (int g = 0; g < static_cast<int>(promoted.size()); ++g)
        items.push_back(GroupLetterText(g) + " - " + riz::FormatInt(At(promoted, g)) + " / " +
                        riz::FormatInt(At(relegated, g)) + " ");
    return items;
}

void ApplyFleetGroupCount(CFleetSystem& system, int groups, int sailors, bool fillA,
                          int seedingMode, int mainRaceMode) {
    // SetGroups drops the seeding table and clears the counts, so the two mode setters must run
    // after it to rebuild them for the new group count.
    system.SetGroups(groups, sailors, fillA);
    system.SetSeedingMode(seedingMode);
    system.SetMainRaceMode(mainRaceMode);
}

void ApplyFleetGroupSizes(CFleetSystem& system, const std::vector<std::uint32_t>& sizes,
                          bool rebuildSeeding, int seedingMode, int mainRaceMode) {
    // The sizes are taken as given; SetMainRaceMode then recomputes the counts from them through
    // GetGroupSize, while the seeding table is rebuilt only on request.
    system.m_groupSizes = sizes;
    if (rebuildSeeding)
        system.SetSeedingMode(seedingMode);
    system.SetMainRaceMode(mainRaceMode);
}

// --- SeedingTableModel ---

SeedingTableModel::SeedingTableModel(std::vector<std::uint32_t> sizes, const GroupMatrix& table)
    : sizes_(std::move(sizes)), table_(table) {}

std::vector<std::string> SeedingTableModel::GetColumnItems() const {
    std::vector<std::string> items;
    for (int g = 0; g < GetGroupCount(); ++g)
        items.push_back(GroupLetterText(g));
    return items;
}

bool SeedingTableModel::SetCell(int row, int column, int count) {
    const int size = GetGroupCount();
    // Indexes are checked against the table's own size, so a cell outside it is refused instead of
    // being ignored by GroupMatrix::Set.
    if (count < 0 || row < 0 || column < 0 || row >= size || column >= size)
        return false;
    table_.Set(row, column, count);
    return true;
}

// Sums are taken in long long and compared with sizes_ through At. For sizes {6,6}, the table
// {{3,3},{3,3}} passes, while {{4,3},{2,3}} fails on row A, which adds up to 7.
std::string SeedingTableModel::Check() const {
    const int size = GetGroupCount();
    for (int row = 0; row < size; ++row) {
        long long sum = 0;
        for (int column = 0; column < size; ++column)
            sum += table_.Get(row, column);
        if (sum != At(sizes_, row))
            return "Eine Gruppe erhält mehr\nneue Teilnehmer als die\nGruppenstärke angiebt!";
    }
    for (int column = 0; column < size; ++column) {
        long long sum = 0;
        for (int row = 0; row < size; ++row)
            sum += table_.Get(row, column);
        if (sum != At(sizes_, column))
            return "Eine Gruppe verteilt mehr\nTeilnehmer als die\nGruppenstärke angiebt!";
    }
    return {};
}

// --- PromotionCountsModel ---

PromotionCountsModel::PromotionCountsModel(std::vector<std::uint32_t> sizes,
                                           std::vector<std::uint32_t> promoted,
                                           std::vector<std::uint32_t> relegated)
    : sizes_(std::move(sizes)), promoted_(std::move(promoted)), relegated_(std::move(relegated)) {
    // Pads or cuts both vectors to one entry per group, so the setters can index them directly
    // once the CanEdit checks pass.
    promoted_.resize(sizes_.size(), 0);
    relegated_.resize(sizes_.size(), 0);
}

std::vector<std::string> PromotionCountsModel::GetItems() const {
    std::vector<std::string> items;
    for (int g = 0; g < GetGroupCount(); ++g)
        items.push_back(GroupLetterText(g) + " - " + riz::FormatInt(GetPromoted(g)) + "/" +
                        riz::FormatInt(GetRelegated(g)));
    return items;
}

int PromotionCountsModel::GetPromoted(int group) const {
    return static_cast<int>(At(promoted_, group));
}

int PromotionCountsModel::GetRelegated(int group) const {
    return static_cast<int>(At(relegated_, group));
}

bool PromotionCountsModel::CanEditPromoted(int group) const {
    // Group 0 has no group above it to be promoted into.
    return group > 0 && group < GetGroupCount();
}

bool PromotionCountsModel::CanEditRelegated(int group) const {
    // The last group has no group below it to be relegated into.
    return group >= 0 && group + 1 < GetGroupCount();
}

bool PromotionCountsModel::SetPromoted(int group, int count) {
    if (count < 0 || !CanEditPromoted(group))
        return false;
    const auto value = static_cast<std::uint32_t>(count);
    promoted_[static_cast<std::size_t>(group)] = value;
    // CanEditPromoted ensures group - 1 exists. SetPromoted(2, 3) sets promoted_[2] and
    // relegated_[1] to 3.
    relegated_[static_cast<std::size_t>(group - 1)] = value;
    return true;
}

bool PromotionCountsModel::SetRelegated(int group, int count) {
    if (count < 0 || !CanEditRelegated(group))
        return false;
    const auto value = static_cast<std::uint32_t>(count);
    relegated_[static_cast<std::size_t>(group)] = value;
    // CanEditRelegated ensures group + 1 exists. SetRelegated(0, 4) sets relegated_[0] and
    // promoted_[1] to 4.
    promoted_[static_cast<std::size_t>(group + 1)] = value;
    return true;
}

std::string PromotionCountsModel::CheckSums() const {
    for (int g = 0; g < GetGroupCount(); ++g)
        if (static_cast<long long>(At(promoted_, g)) + At(relegated_, g) > At(sizes_, g))
            return "Die Summe der Aufsteiger/Absteiger übersteigt\ndie Anzahl der Starter!";
    return {};
}

// Both setters keep the two sides equal, so a mismatch can only come from the vectors passed to
// the constructor.
std::vector<int> PromotionCountsModel::GetAsymmetricGroups() const {
    std::vector<int> groups;
    for (int g = 1; g < GetGroupCount(); ++g)
        if (At(promoted_, g) != At(relegated_, g - 1))
            groups.push_back(g);
    return groups;
}

std::string PromotionCountsModel::AsymmetryQuestion() {
    return "Sind Sie sicher, daß Sie die Aufsteiger/Absteiger\nasymetrisch festlegen möchten?";
}

// --- FleetGroupState ---

FleetGroupState::FleetGroupState(const CFleetSystem& system)
    : base_(system), seedingMode_(system.m_nSeedingMode), mainRaceMode_(system.m_nMainRaceMode),
      promoted_(system.m_promoted), relegated_(system.m_relegated) {
    // Without a seeding table the optional stays empty, and RestoreTo then clears the system's
    // table.
    if (system.m_pSeedingMatrix)
        seedingTable_ = *system.m_pSeedingMatrix;
}

void FleetGroupState::RestoreTo(CFleetSystem& system) const {
    base_.RestoreTo(system);
    system.m_nSeedingMode = seedingMode_;
    system.m_nMainRaceMode = mainRaceMode_;
    // Builds a fresh copy so that the system does not share the table with this state, and the
    // state can be restored again.
    system.m_pSeedingMatrix =
        seedingTable_ ? std::make_unique<GroupMatrix>(*seedingTable_) : nullptr;
    system.m_promoted = promoted_;
    system.m_relegated = relegated_;
}
