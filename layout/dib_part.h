// The part of a picture that a device shows when the picture reaches beyond
// it: a picture drawn over a target (its pixels dropped or repeated to fill
// it, COLORONCOLOR) is cut to an area inside the target, and the part comes
// out as a small 24-bit DIB with the target where a device shows it as it
// would show the same pixels of the whole picture. Its size follows the
// picture and the area, never the target's coordinates. No window code.
#pragma once

#include "layout/dib.h"
#include "platform/geometry.h"

#include <cstdint>
#include <vector>

// How many units one pixel of a picture may cover along an axis before the
// part is sampled unit by unit along it. Devices keep a picture's scale with
// 16 fraction bits (pixman, behind cairo and wx's DCs); up to 64 units per
// pixel that places the pixels of a part 2048 units long within half a
// unit, while a larger stretch (a picture drawn millions of units wide)
// would put them anywhere, or nowhere.
inline constexpr double kMaxDeviceStretch = 64;

// One axis of a picture of `count` pixels (a picture's side, at most
// kMaxPicturePixels) drawn from `origin` over `extent` units (a negative
// extent mirrors it), cut to the units [from, to), which lie within it.
struct DibPartAxis {
    std::vector<int> pixels; // the picture's pixels as they are shown, in order
    double start = 0;        // where the first of them begins
    double length = 0;       // the units all of them cover, above 0
};

// Per unit: the pixel under each unit's centre (the pixel i covering source
// positions [i, i + 1)), exactly, from `from` over to - from units. Else
// the picture's pixels that reach into [from, to), at their own edges,
// which may lie between units and beyond [from, to).
DibPartAxis CutDibAxis(int origin, int extent, int count, int from, int to, bool perUnit);

struct DibPart {
    std::vector<std::uint8_t> bytes; // a 24-bit DIB, its bits after the header
    double x = 0;                    // the target of the whole DIB, never mirrored
    double y = 0;
    double width = 0;
    double height = 0;
};

// The part of `dib`, drawn at (x, y) over (width, height), that lies in
// `area`, a non-empty normalised rectangle inside that target. Along an axis
// whose pixels cover kMaxDeviceStretch units or more it is sampled per unit,
// and then so is the other axis where the picture shrinks, so that the part
// holds no more pixels than the picture's part or, give or take a pixel at
// each end, the area.
DibPart CutDib(const DibView& dib, int x, int y, int width, int height, const riz::Rect& area);
