// The HMS system (ScoreSystemType 3) for 2 to 5 groups. The first race is
// sailed in groups of equal size; from the second race on every race is
// sailed as heats from the last group upwards, the first four of each heat
// but group A's sailing again in the heat above, and the others keeping or
// dropping a group so that each group starts the next race with a fixed
// number of sailors. The sizes come from two distributions computed from the
// group count and the number of sailors. Created, owned and driven by
// CRegatta through the CScoreSystem operations.
//
// Promoted sailors are carried into the heat above as extra entries that
// keep the index of the heat they came from in their group byte; a
// sailor's entries in one race thus form one chain: his own heat, then each
// heat he was promoted into.
#pragma once

#include "regatta/data/score_system.h"

#include <array>
#include <cstdint>
#include <string>

class CHMSSystem : public CScoreSystem {
public:
    // The distributions have room for this many groups; entries of further
    // groups count as 0.
    static constexpr int kDistributionGroups = 5;
    // Places below this one in a heat other than group A's move up.
    static constexpr int kFirstStayingPlace = 5;

    // "%c: %d " for every non-zero entry of a distribution.
    static std::string
    FormatDistribution(const std::array<std::int32_t, kDistributionGroups>& sizes);

    // The base, with the system's own four-row discard table; no groups and
    // both distributions 0. Reads no profile settings (the regatta's start
    // calls LoadDefaults).
    CHMSSystem();
    ~CHMSSystem() override;

    // Type 3, group count, both distributions (5 values each), point scheme
    // (read from file version 8220 on), discard table (read from 8223 on;
    // older files get the constructor's rows), group sizes. Throws
    // riz::ArchiveError for a group count outside 0..255 or a table or array
    // longer than the archive.
    void Serialize(riz::Archive& ar) override;
    // "HMS-System", the group count and both distributions.
    std::string GetDescription() const override;
    // Place or penalty points; from the second race on plus 10 for every
    // sailor who started in a better group, 0 and no next group for a
    // promoted sailor, else the next group that keeps the group below at its
    // later-race size.
    void ScoreResult(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                     int sailorCount, PenaltyAdditions penalties) const override;
    // Race 0 in groups of equal size (the last groups one more), race 1 by
    // the second-race distribution, later races by the later-race one; the
    // groups are filled from `sailors` in list order until it runs out.
    void CreateTurn(CRegatta& regatta, const CSailorPtrList& sailors, int turnNumber) override;
    // Race 1 from the standings by the second-race distribution; later races
    // from the next groups of the last race.
    bool CreateNextTurn(CRegatta& regatta) override;
    // After heat `groupIndex` of `turn` was entered: makes the heat above
    // hold exactly the sailors promoted from it (CarryPromotedInTurn).
    bool CarryPromoted(CTurn& turn, int groupIndex) override;
    // From the second race on a heat may be entered only when the heat
    // below is done.
    bool CanEnterResult(const CTurn& turn, const CTurnGroup& group) const override;
    // Once the regatta has 3 races.
    bool CanChangeGroups(const CRegatta& regatta) const override;
    bool AllowsNoNextGroup() const override;
    // The last group sails first, then the one above it, up to group A.
    int FirstGroupToSail(int turnIndex) const override;
    int NextGroupToSail(int turnIndex, int groupIndex) const override;
    void SaveDefaults(RegattaSettings& settings) override;
    void LoadDefaults(const RegattaSettings& settings) override;

    // Used by the properties dialogs: the group count, the group sizes
    // (`sailors` / `groups`, the last groups one more) and both
    // distributions. Group counts other than 2 to 5 leave the distributions
    // 0; a count of 0 (or less) leaves no groups.
    void SetGroups(int groups, int sailors);

    // Makes heat `groupIndex` - 1 of `turn` hold exactly the sailors promoted
    // from heat `groupIndex` (placed, no next group, 0 points). An unchanged
    // set leaves the heat above untouched. Otherwise sailors no longer
    // promoted leave it (and every heat further up they were carried into)
    // with their results, the placed sailors behind them move up a place,
    // newly promoted sailors join it without a place, and every heat that
    // changed is open again (done flag cleared). True when a heat changed
    // that had been entered (done, or a member placed): it must be entered
    // again. Nothing happens in race 0 or for group A.
    static bool CarryPromotedInTurn(CTurn& turn, int groupIndex);

    // Entry of a distribution; 0 for a group beyond the fifth or below A.
    std::int32_t GetSecondRaceSize(int groupIndex) const;
    std::int32_t GetLaterRaceSize(int groupIndex) const;

    // Sailors drawn into groups A to E for the second race.
    std::array<std::int32_t, kDistributionGroups> m_secondRaceSizes{};
    // Sailors with whom groups A to E start every race from the third on,
    // before promoted sailors join them.
    std::array<std::int32_t, kDistributionGroups> m_laterRaceSizes{};

private:
    // Fills the groups of `turn` from `sailors` in list order, as many per
    // group as `sizeOf(group index)` gives (none for a count below 1).
    template <class SizeOf>
    static void FillGroups(CTurn& turn, const CSailorPtrList& sailors, SizeOf sizeOf);
};
