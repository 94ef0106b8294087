// The MMS system ("MSS System", ScoreSystemType 2): every group is scored
// alike, nobody is promoted or relegated, and each next race is formed
// cyclically from the finishing places (the winners of all groups sail
// together in group A, the second-placed in group B, and so on). Created,
// owned and driven by CRegatta through the CScoreSystem operations.
//
// The free functions below the class are the rules the MMS and the HMS
// system share (place and penalty points, even group sizes, forming a race
// from the next groups, the bounded group count of a file); the fleet system
// uses the even group sizes too.
#pragma once

#include "regatta/data/score_system.h"

#include <cstdint>
#include <string>
#include <vector>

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
    void CreateNextTurn(CRegatta& regatta) override;
    // Always (the regatta adds its own conditions).
    bool CanChangeGroups(const CRegatta& regatta) const override;
    void SaveDefaults() override;
    void LoadDefaults() override;

    // Used by the properties dialogs: `groups` groups of `sailors` / `groups`,
    // the remainder one each to the first groups with the FillA setting, else
    // to the last ones. A count of 0 (or less) leaves no groups.
    void SetGroups(int groups, int sailors);
};

// --- rules shared by the scoring systems ---

// Points (tenths) of an entry: DNS, DNF and FIDRO replace the place points
// by 10 x (members of the group + addition), DSQ and DND by 10 x (sailors of
// the regatta + addition); without a penalty the place points stand.
// Computed in 64 bits so that hostile additions cannot overflow.
std::int64_t PenaltyOrPlacePoints(const CTurnMember& entry, const CTurnGroup& group,
                                  int sailorCount, PenaltyAdditions penalties,
                                  std::int64_t placePoints);

// Points as the entry stores them (32 bits, wrapping like the file's values).
std::int32_t StoredPoints(std::int64_t tenths);

// `groups` sizes of `sailors` / `groups`; the remainder adds one sailor each
// to the first groups (`toFirstGroups`) or to the last ones. Empty for a
// group count of 0 or less.
std::vector<std::uint32_t> EvenGroupSizes(int groups, int sailors, bool toFirstGroups);

// Appends, for every entry of `last` (groups and entries in list order) that
// has a next group, an entry for the same sailor to that group of `next`.
// A next group that names no group of `next` (a file from elsewhere) puts
// the sailor into the last group, so that nobody drops out of the regatta.
void PlaceByNextGroup(const CTurn& last, CTurn& next);

// A group count as a file holds it; throws riz::ArchiveError outside 0..255.
std::int32_t ReadGroupCount(riz::Archive& ar);
