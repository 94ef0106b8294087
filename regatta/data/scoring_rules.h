// The rules the three scoring systems share: place and penalty points, the
// points an entry stores, even group sizes, forming a race from the next
// groups of the last one, and the bounded group count of a file. MMS and
// HMS use all of them, the fleet system the points and the group sizes.
#pragma once

#include "regatta/data/score_system.h"

#include <cstdint>
#include <vector>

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
