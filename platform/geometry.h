// Integer points, sizes and rectangles in layout or device units, and the
// 0x00BBGGRR colour value the files store. Layout files hold any 32-bit value
// as a coordinate, so the arithmetic here computes in 64 bits and saturates
// at the int range: no value a file can hold overflows.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

namespace riz {

// The value clamped into the int range.
constexpr int SaturateToInt(std::int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}
constexpr int AddSaturated(int a, int b) {
    return SaturateToInt(std::int64_t(a) + b);
}
constexpr int SubtractSaturated(int a, int b) {
    return SaturateToInt(std::int64_t(a) - b);
}
// (a + b) / 2 rounded toward zero, without overflow.
constexpr int Midpoint(int a, int b) {
    return int((std::int64_t(a) + b) / 2);
}
// a - b in 64 bits.
constexpr std::int64_t Difference(int a, int b) {
    return std::int64_t(a) - b;
}
// |a - b| in 64 bits.
constexpr std::int64_t Distance(int a, int b) {
    const std::int64_t d = Difference(a, b);
    return d < 0 ? -d : d;
}

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// An offset between two positions, which an int cannot always hold.
struct WideSize {
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    friend bool operator==(const WideSize&, const WideSize&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Size s) const { return {AddSaturated(x, s.cx), AddSaturated(y, s.cy)}; }
    Point operator-(Size s) const {
        return {SubtractSaturated(x, s.cx), SubtractSaturated(y, s.cy)};
    }
    Size operator-(Point p) const { return {SubtractSaturated(x, p.x), SubtractSaturated(y, p.y)}; }
};

// Edges as stored; right and bottom are exclusive where a rectangle is filled.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect FromPointSize(Point p, Size s) {
        return {p.x, p.y, AddSaturated(p.x, s.cx), AddSaturated(p.y, s.cy)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;

    int Width() const { return SubtractSaturated(right, left); }
    int Height() const { return SubtractSaturated(bottom, top); }
    Point TopLeft() const { return {left, top}; }
    Point BottomRight() const { return {right, bottom}; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // With left <= right and top <= bottom.
    Rect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    // Point inside, right and bottom edges excluded.
    bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // A normalised rectangle wholly inside, edges included (one without
    // width or height too).
    bool Contains(const Rect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    Rect Offset(int dx, int dy) const {
        return {AddSaturated(left, dx), AddSaturated(top, dy), AddSaturated(right, dx),
                AddSaturated(bottom, dy)};
    }
    Rect Inflated(int dx, int dy) const {
        return {SubtractSaturated(left, dx), SubtractSaturated(top, dy), AddSaturated(right, dx),
                AddSaturated(bottom, dy)};
    }
    bool Intersects(const Rect& o) const {
        return std::max(left, o.left) < std::min(right, o.right) &&
               std::max(top, o.top) < std::min(bottom, o.bottom);
    }
};

// The part two normalised rectangles share; empty (of no width or no
// height, never inverted) where they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    return {left, top, std::max(left, std::min(a.right, b.right)),
            std::max(top, std::min(a.bottom, b.bottom))};
}

struct Segment {
    Point from;
    Point to;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The part of the segment inside the area (a normalised rectangle, edges
// included), none when it misses the area. A segment inside comes back as it
// is; a cut end is the nearest whole point to where the segment crosses the
// area's edge, so what remains runs along the original segment.
inline std::optional<Segment> ClipSegment(Point from, Point to, const Rect& area) {
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    double enter = 0.0;
    double leave = 1.0;
    // Narrows [enter, leave] to the t for which from + t * (dx, dy) lies on
    // the inner side of one edge, that is d * t <= distance.
    auto narrow = [&](double d, double distance) {
        if (d == 0.0)
            return distance >= 0.0;
        const double t = distance / d;
        if (d < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!narrow(-dx, double(from.x) - area.left) || !narrow(dx, double(area.right) - from.x) ||
        !narrow(-dy, double(from.y) - area.top) || !narrow(dy, double(area.bottom) - from.y))
        return std::nullopt;
    auto at = [&](double t) -> Point {
        return {int(std::clamp(std::floor(from.x + t * dx + 0.5), double(area.left),
                               double(area.right))),
                int(std::clamp(std::floor(from.y + t * dy + 0.5), double(area.top),
                               double(area.bottom)))};
    };
    return Segment{enter > 0.0 ? at(enter) : from, leave < 1.0 ? at(leave) : to};
}

// A colour as the files store it: 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour MakeColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16);
}
constexpr std::uint8_t RedOf(Colour c) {
    return c & 0xFF;
}
constexpr std::uint8_t GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

} // namespace riz
