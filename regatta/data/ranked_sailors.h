// Copies of a selection of sailors, ranked among themselves: prints, exports
// and the race overview show ranks within their own list through these, so
// no rank stored in the regatta changes.
#pragma once

#include "regatta/data/sailor.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CRegatta;

class RankedSailors {
public:
    // Copies the sailors of `selection` and ranks the copies
    // (CRegatta::RankSailors without the provisional flag).
    RankedSailors(const CRegatta& regatta, const CSailorPtrList& selection);
    RankedSailors(const RankedSailors&) = delete;
    RankedSailors& operator=(const RankedSailors&) = delete;

    // The copies in standings order, ranks set.
    const CSailorPtrList& GetList() const { return m_ranked; }
    // The rank of the copy of a sailor of the selection; 0 for any other.
    std::int32_t GetRank(const CSailor* original) const;

private:
    std::vector<CSailor> m_copies; // never resized after construction
    CSailorPtrList m_ranked;
    std::unordered_map<const CSailor*, const CSailor*> m_copyOf;
};
