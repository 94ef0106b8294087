// The MMS system ("MSS System", ScoreSystemType 2): every group is scored
// alike, nobody is promoted or relegated, and each next race is formed
// cyclically from the finishing places (the winners of all groups sail
// together in group A, the second-placed in group B, and so on). Created,
// owned and driven by CRegatta through the CScoreSystem operations.
#pragma once

#include "regatta/data/score_system.h"

#include <string>

class CMMSSystem : public CScoreSystem {
public:
    // The base only: the base's eight-row discard table, no groups. Reads no
    // profile settings (the regatta's start calls LoadDefaults).
    CMMSSystem();
    ~CMMSSystem() override;

    // Type 2, group count, point scheme (read from file version 8220 on),
    // discard table (read from 8223 on; older files get four rows), group
    // sizes. Throws riz::ArchiveError for a group count outside 0..255 or a
    // table or array longer than the archive.
    void Serialize(riz::Archive& ar) override;
    // "MSS-System" and the group count.
    std::string GetDescription() const override;
    // Place or penalty points, no group offset; the next group is
    // (place - 1) mod G, none without a place.
    void ScoreResult(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                     int sailorCount, PenaltyAdditions penalties) const override;
    // Every entry of the last race into the group its next group names.
    bool CreateNextTurn(CRegatta& regatta) override;
    // Always (the regatta adds its own conditions).
    bool CanChangeGroups(const CRegatta& regatta) const override;
    void SaveDefaults(RegattaSettings& settings) override;
    void LoadDefaults(const RegattaSettings& settings) override;

    // Used by the properties dialogs: `groups` groups of `sailors` / `groups`,
    // the remainder one each to the first groups with `fillA` (the FillA
    // setting), else to the last ones. A count of 0 (or less) leaves no groups.
    void SetGroups(int groups, int sailors, bool fillA);
};
