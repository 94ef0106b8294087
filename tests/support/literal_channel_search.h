// The channel search in its literal, exponential form: a depth-first search
// over the band's work list with back-jumping, giving up the entry entered
// last after each failed search. Kept as the yardstick that the program's
// search is checked and timed against; only small bands finish.
#pragma once

#include "regatta/data/channel_assignment.h"

namespace riz::test {

struct LiteralBandResult {
    CSailorPtrList givenUp; // in work-list order
    long long steps = 0;    // examined assignments over all searches of the band
};

// Assigns the band's crystals in place. Sailors with all 20 slots filled
// are left out of the work list, as in the literal form.
LiteralBandResult LiteralAssignBand(const CSailorList& sailors, int band);

} // namespace riz::test
