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

const riz::Rect kShown{0, 0, 800, 600};
// The edges of what reaches the device.
const int kLeft = -kOutputReach;
const int kRight = 800 + kOutputReach;
const int kBottom = 600 + kOutputReach;

std::string Text(int value) {
    return std::to_string(value);
}

std::vector<std::string> Described(const RecordingSurface& surface) {
    std::vector<std::string> calls;
    for (const RecordedCall& call : surface.Calls())
        calls.push_back(Describe(call));
    return calls;
}

TEST(DrawSurface, OutputIsCutToWhatTheDeviceCanShow) {
    const std::vector<std::uint8_t> rgb(2 * 2 * 3, 0);
    const std::vector<std::uint8_t> bytes = MakeDib24(2, 2, rgb);
    const DibView dib = *ParseDib(bytes, kDibInfoHeaderSize);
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
             s.DrawLine({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
         },
         {"Line (" + Text(kLeft) + "," + Text(kLeft) + ")-(" + Text(kBottom) + "," + Text(kBottom) +
          ")"}},
        {"a line far outside",
         [](DrawSurface& s) {
             s.DrawLine({INT_MIN, INT_MIN}, {INT_MIN + 50, INT_MIN});
         },
         {}},
        {"a rectangle inside, as given",
         [](DrawSurface& s) {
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
        {"an ellipse over the edge",
         [](DrawSurface& s) {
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
        {"a picture over the edge",
         [&](DrawSurface& s) { s.DrawDib(-10, -10, 20, 20, dib); },
         {"Dib (-10,-10,10,10) 2x2x24"}},
        {"a picture far outside",
         [&](DrawSurface& s) { s.DrawDib(INT_MAX - 20, 5, 20, 20, dib); },
         {}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface({96, 96}, kShown);
        riz::LogFont font;
        font.height = -32;
        surface.SetFont(font);
        c.draw(surface);
        EXPECT_EQ(Described(surface), c.expected) << c.what;
    }
}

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
    };
    for (const Case& c : cases) {
        RecordingSurface surface({96, 96}, kShown);
        surface.SetClipRect(c.clip);
        EXPECT_EQ(surface.Clip(), c.expected) << c.clip.left << "," << c.clip.top;
    }
}

TEST(DrawSurface, WithoutAShownAreaEveryCoordinateIsRecordedAsDrawn) {
    RecordingSurface surface;
    surface.DrawLine({INT_MIN, 100}, {400, 100});
    surface.DrawText({INT_MIN, 30}, "abc");
    EXPECT_EQ(Described(surface),
              (std::vector<std::string>{"Line (" + Text(INT_MIN) + ",100)-(400,100)",
                                        "Text (" + Text(INT_MIN) + ",30) \"abc\""}));
}

} // namespace
