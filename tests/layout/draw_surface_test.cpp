// Output cut to the area a device shows before it reaches the device, seen
// through the recorder standing for an 800 x 600 device: coordinates from
// anywhere in the int range come out where a device can hold them, on the
// same lines, and what lies wholly outside is dropped.
#include "layout/draw_surface.h"

#include "layout/render/recording_surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every recorder but the last test's is built with this 800 x 600 area as shown, and output is cut
// kOutputReach beyond each side of it.
const riz::Rect kShown{0, 0, 800, 600};
// The edges of what reaches the device.
const int kLeft = -kOutputReach;
// With the shown area starting at 0 the top edge equals kLeft too, and the far edges add the reach
// to 800 and 600.
const int kRight = 800 + kOutputReach;
const int kBottom = 600 + kOutputReach;

std::string Text(int value) {
    return std::to_string(value);
}

// Describe turns each recorded call into one line of text, so each case compares its calls in
// order as strings.
std::vector<std::string> Described(const RecordingSurface& surface) {
    std::vector<std::string> calls;
    for (const RecordedCall& call : surface.Calls())
        calls.push_back(Describe(call));
    return calls;
}

TEST(DrawSurface, OutputIsCutToWhatTheDeviceCanShow) {
    // A 2 x 2 picture: drawn at -10, -10 over 20 units its pixels are 10 units each, so only the
    // pixel from 0 to 10 on each axis reaches the shown area, recorded as a 1 x 1 part.
    const std::vector<std::uint8_t> rgb(2 * 2 * 3, 0);
    const std::vector<std::uint8_t> bytes = MakeDib24(2, 2, rgb);
    const DibView dib = *ParseDib(bytes, kDibInfoHeaderSize);
    // The recorder's width of one character at the font height -32 set below, times the six
    // letters drawn.
    const int wide = 6 * RecordingSurface::CharWidthFor(-32); // "abcdef"

    struct Case {
        const char* what;
        std::function<void(DrawSurface&)> draw;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a line inside",
         [](DrawSurface& s) {
             s.DrawLine({10, 10}, {700, 500});
         },
         {"Line (10,10)-(700,500)"}},
        {"a rule from the low end",
         [](DrawSurface& s) {
             // A line from INT_MIN is cut where it meets the left reach and keeps its y of 100.
             s.DrawLine({INT_MIN, 100}, {400, 100});
         },
         {"Line (" + Text(kLeft) + ",100)-(400,100)"}},
        {"a rule to the high end",
         [](DrawSurface& s) {
             s.DrawLine({30, 100}, {INT_MAX, 100});
         },
         {"Line (30,100)-(" + Text(kRight) + ",100)"}},
        {"a diagonal through the whole range",
         [](DrawSurface& s) {
             // The diagonal y = x meets the bottom reach at kBottom before x comes to kRight,
             // since 600 is less than 800, so the cut line runs from kLeft, kLeft to kBottom,
             // kBottom.
             s.DrawLine({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
         },
         {"Line (" + Text(kLeft) + "," + Text(kLeft) + ")-(" + Text(kBottom) + "," + Text(kBottom) +
          ")"}},
        {"a line far outside",
         [](DrawSurface& s) {
             // Lying wholly above and left of the reach, it records nothing rather than a cut
             // line.
             s.DrawLine({INT_MIN, INT_MIN}, {INT_MIN + 50, INT_MIN});
         },
         {}},
        {"a rectangle inside, as given",
         [](DrawSurface& s) {
             // A rectangle inside keeps its corners as given, even with left after right, while
             // the cut band below comes out ordered, left before right and top before bottom.
             s.DrawRectangle({10, 20, 5, 8});
         },
         {"Rectangle (10,20,5,8)"}},
        {"a band from the low end",
         [](DrawSurface& s) {
             s.DrawRectangle({400, 110, INT_MIN, 90});
         },
         {"Rectangle (" + Text(kLeft) + ",90,400,110)"}},
        {"a rectangle far outside",
         [](DrawSurface& s) {
             s.DrawRectangle({INT_MIN, 0, INT_MIN + 9, 9});
         },
         {}},
        {"a rectangle without width inside, as given",
         [](DrawSurface& s) {
             // A zero-width rectangle on the right reach is kept; one at 10564000, beyond it, is
             // dropped, and one at x 10 spanning every y is dropped too.
             s.DrawRectangle({kRight, 10, kRight, 90});
         },
         {"Rectangle (" + Text(kRight) + ",10," + Text(kRight) + ",90)"}},
        {"a rectangle without width beyond the reach",
         [](DrawSurface& s) {
             s.DrawRectangle({10564000, 10, 10564000, 90});
         },
         {}},
        {"a rectangle without height beyond the reach",
         [](DrawSurface& s) {
             s.DrawRectangle({10, 10566000, 90, 10566000});
         },
         {}},
        {"a rectangle without width across the reach",
         [](DrawSurface& s) {
             s.DrawRectangle({10, INT_MIN, 10, INT_MAX});
         },
         {}},
        {"an ellipse over the edge",
         [](DrawSurface& s) {
             // -6 lies within the reach, so the ellipse passes uncut.
             s.DrawEllipse({-6, -6, 7, 7});
         },
         {"Ellipse (-6,-6,7,7)"}},
        {"an ellipse far outside",
         [](DrawSurface& s) {
             s.DrawEllipse({INT_MAX - 13, 0, INT_MAX, 13});
         },
         {}},
        {"a text inside",
         [](DrawSurface& s) {
             s.DrawText({20, 30}, "abcdef");
         },
         {"Text (20,30) \"abcdef\""}},
        {"a text reaching in from outside",
         [&](DrawSurface& s) {
             // Text is never moved or cut: starting wide units left of the reach it is kept as
             // given, and 2 * 32 + 1 units further left it is dropped.
             s.DrawText({kLeft - wide, 30}, "abcdef");
         },
         {"Text (" + Text(kLeft - wide) + ",30) \"abcdef\""}},
        {"a text just out of reach",
         [&](DrawSurface& s) {
             s.DrawText({kLeft - wide - 2 * 32 - 1, 30}, "abcdef");
         },
         {}},
        {"a text far outside",
         [](DrawSurface& s) {
             s.DrawText({INT_MIN, 30}, "abcdef");
         },
         {}},
        {"a picture over the edge: its part",
         [&](DrawSurface& s) { s.DrawDib(-10, -10, 20, 20, dib); },
         {"Dib (0,0,10,10) 1x1x24"}},
        {"a picture far outside",
         [&](DrawSurface& s) { s.DrawDib(INT_MAX - 20, 5, 20, 20, dib); },
         {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh recorder with the shown area, so its expected list holds that
        // case's calls only; the -32 font matches the height `wide` was measured for.
        RecordingSurface surface({96, 96}, kShown);
        riz::LogFont font;
        font.height = -32;
        surface.SetFont(font);
        c.draw(surface);
        EXPECT_EQ(Described(surface), c.expected) << c.what;
    }
}

// A picture partly shown reaches the device as its part: the pixels that
// reach into the shown area at their own edges where they cover fewer than
// kMaxDeviceStretch units, else one sample per shown unit along that axis
// (and along the other where it shrinks); never mirrored.
TEST(DrawSurface, APicturePartlyShownReachesTheDeviceAsItsPart) {
    // A zero-filled bitmap of the given size; only its size and the drawn position decide what is
    // recorded.
    const auto picture = [](int width, int height) {
        return MakeDib24(width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3));
    };
    const std::vector<std::uint8_t> wide = picture(40, 20);
    const std::vector<std::uint8_t> square = picture(8, 8);
    const std::vector<std::uint8_t> row = picture(16, 1);
    const std::vector<std::uint8_t> longRow = picture(32, 1);
    const std::vector<std::uint8_t> bar = picture(16, 8);
    const std::vector<std::uint8_t> tall = picture(2, 100);
    struct Case {
        const char* what;
        const std::vector<std::uint8_t>& bytes;
        int x, y, width, height;
        std::vector<std::string> expected;
    };
    // Worked through "from the left": 40 pixels over 1400 units are 35 each; unit 0 lies 1000 / 35
    // = 28.57 pixels in, so pixel 28 begins at -1000 + 28 * 35 = -20, and 400 ends pixel 39,
    // giving 12 columns kept as whole pixels.
    const Case cases[] = {
        {"wholly inside, edges included: as given",
         wide,
         0,
         600,
         800,
         -600,
         {"Dib (0,600,800,0) 40x20x24"}},
        {"from the left: pixels 28 to 39, 35 units each",
         wide,
         -1000,
         100,
         1400,
         300,
         {"Dib (-20,100,400,400) 12x20x24"}},
        {"mirrored from the left: pixels 11 to 0",
         wide,
         400,
         100,
         -1400,
         300,
         {"Dib (-20,100,400,400) 12x20x24"}},
        {"past the right and the bottom",
         square,
         700,
         500,
         200,
         200,
         {"Dib (700,500,800,600) 4x4x24"}},
        {"mirrored past the bottom", square, 700, 700, 80, -200, {"Dib (700,500,780,600) 8x4x24"}},
        {"pixel edges between units",
         longRow,
         -1000,
         10,
         1401,
         20,
         {"Dib (-36.8125,10,401,30) 10x1x24"}},
        {"63.94 units a pixel: by pixels",
         row,
         -631,
         0,
         1023,
         8,
         {"Dib (-55.5625,0,392,8) 7x1x24"}},
        {"64 units a pixel: per unit", row, -640, 0, 1024, 8, {"Dib (0,0,384,8) 384x1x24"}},
        {"from 20 million units left: per unit",
         bar,
         -20000000,
         100,
         20000400,
         300,
         {"Dib (0,100,400,400) 400x8x24"}},
        {"from a billion units before to a billion after, both ways: per unit",
         square,
         -1000000000,
         -1000000000,
         2000000000,
         2000000000,
         {"Dib (0,0,800,600) 800x600x24"}},
        {"stretched across, shrunk downwards: per unit both ways",
         tall,
         -1000000000,
         0,
         1000000400,
         50,
         {"Dib (0,0,400,50) 400x50x24"}},
        {"stretched across, enlarged downwards: rows by pixels",
         tall,
         -1000000000,
         550,
         1000000400,
         1000,
         {"Dib (0,550,400,600) 400x5x24"}},
        {"wholly outside", wide, 801, 0, 100, 100, {}},
        {"without width outside", wide, -5, 0, 0, 100, {}},
    };
    for (const Case& c : cases) {
        // In "mirrored past the bottom" 8 rows over y 700 to 500 are 25 units each; 500 to 600
        // holds 4 of them, recorded top before bottom, not mirrored.
        RecordingSurface surface({96, 96}, kShown);
        // 16 pixels over 1023 units are 63.9375 each and are kept by pixels, while over 1024 they
        // are 64 each and go per unit, so kMaxDeviceStretch lies above the first and at most the
        // second.
        surface.DrawDib(c.x, c.y, c.width, c.height, *ParseDib(c.bytes, kDibInfoHeaderSize));
        EXPECT_EQ(Described(surface), c.expected) << c.what;
    }
}

// A clip is never dropped: where a drawn rectangle beyond the reach records nothing, a clip beyond
// it becomes empty on the edge, and a cut clip comes out ordered, as -40 before -20 in the last
// case.
TEST(DrawSurface, ClipRectangleIsCutToWhatTheDeviceCanShow) {
    struct Case {
        riz::Rect clip;
        riz::Rect expected;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{30, 40, 10, 20}, {30, 40, 10, 20}}, // inside: as given
        {{INT_MIN, 90, 400, 110}, {kLeft, 90, 400, 110}},
        {{INT_MIN, 0, INT_MIN + 5, 50}, {kLeft, 0, kLeft, 50}}, // nothing left
        {{2000000, 0, 2000010, 50}, {kRight, 0, kRight, 50}},
        // Without width or height: as given inside, else empty on the edge.
        {{10, 20, 10, 40}, {10, 20, 10, 40}},
        {{10564000, 20, 10564000, 40}, {kRight, 20, kRight, 40}},
        {{10, 10566000, 20, 10566000}, {10, kBottom, 20, kBottom}},
        {{-10564000, -20, -10564000, -40}, {kLeft, -40, kLeft, -20}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface({96, 96}, kShown);
        surface.SetClipRect(c.clip);
        EXPECT_EQ(surface.Clip(), c.expected) << c.clip.left << "," << c.clip.top;
    }
}

TEST(DrawSurface, WithoutAShownAreaEveryCoordinateIsRecordedAsDrawn) {
    // Built without a shown area, the recorder passes every coordinate through uncut, INT_MIN
    // included.
    RecordingSurface surface;
    surface.DrawLine({INT_MIN, 100}, {400, 100});
    surface.DrawText({INT_MIN, 30}, "abc");
    EXPECT_EQ(Described(surface),
              (std::vector<std::string>{"Line (" + Text(INT_MIN) + ",100)-(400,100)",
                                        "Text (" + Text(INT_MIN) + ",30) \"abc\""}));
}

} // namespace
