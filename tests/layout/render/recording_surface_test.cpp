// The recorder that the drawing tests rely on: state it records, and text
// measured as one run.
#include "layout/render/recording_surface.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Builds a font with only the height and face set; the tests pass a negative, a zero and a
// positive height.
riz::LogFont FontOfHeight(int height) {
    riz::LogFont font;
    font.height = height;
    font.faceName = "Arial";
    return font;
}

TEST(RecordingSurface, MeasuresTextAsOneRunIncludingLineBreaks) {
    RecordingSurface surface;
    surface.SetFont(FontOfHeight(-32));
    // Each character measures half the font's absolute height: 3 × 16 = 48 wide, and the line is
    // 32 high although the height is -32.
    EXPECT_EQ(surface.MeasureText("abc"), (riz::Size{48, 32}));
    // "\r\n" are two characters of the same line.
    EXPECT_EQ(surface.MeasureText("ab\r\ncd"), (riz::Size{96, 32}));
    // "Größe" is five code points but seven UTF-8 bytes, so 5 × 16 = 80.
    EXPECT_EQ(surface.MeasureText("Größe"), (riz::Size{80, 32})); // code points
    EXPECT_EQ(surface.MeasureText(""), (riz::Size{0, 32}));
    EXPECT_EQ(surface.GetCharHeight(), 32);

    // Height 0 measures as a 16-unit line of 8-unit characters; height 7 gives characters 4 wide,
    // half of 7 rounded up.
    surface.SetFont(FontOfHeight(0));
    EXPECT_EQ(surface.MeasureText("a"), (riz::Size{8, 16}));
    surface.SetFont(FontOfHeight(7));
    EXPECT_EQ(surface.MeasureText("a"), (riz::Size{4, 7}));
}

TEST(RecordingSurface, RecordsEachCallWithTheStateInEffect) {
    RecordingSurface surface({600, 300});
    EXPECT_EQ(surface.GetResolution(), (riz::Size{600, 300}));
    surface.SetPen(DrawPen::Dashed(0x808080));
    surface.SetBrush(DrawBrush::None());
    surface.SetRasterOp(RasterOp::Xor);
    surface.DrawRectangle({1, 2, 3, 4});

    // What is set after the save (font, colour, background, alignment, clip) is undone by the
    // restore; pen, brush and raster operation set before it carry on.
    surface.SaveState();
    surface.SetFont(FontOfHeight(-20));
    surface.SetTextColour(0xFF);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetTextAlign({TextAlignX::Right, TextAlignY::Bottom});
    surface.SetClipRect({0, 0, 50, 50});
    surface.DrawText({5, 6}, "a\r\nb");
    surface.ResetClip();
    surface.RestoreState();
    EXPECT_EQ(surface.SavedStates(), 0u);
    surface.DrawEllipse({0, 0, 13, 13});
    surface.DrawLine({0, 0}, {10, 5});

    const auto& calls = surface.Calls();
    // Only the drawing calls are recorded, each with a copy of the state then in effect; setters
    // and save or restore add no entry.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(Describe(calls[0]), "Rectangle (1,2,3,4)");
    EXPECT_EQ(calls[0].pen, DrawPen::Dashed(0x808080));
    EXPECT_EQ(calls[0].brush, DrawBrush::None());
    EXPECT_EQ(calls[0].rasterOp, RasterOp::Xor);
    EXPECT_FALSE(calls[0].clip);

    EXPECT_EQ(Describe(calls[1]), "Text (5,6) \"a\r\nb\"");
    EXPECT_EQ(calls[1].font.height, -20);
    EXPECT_EQ(calls[1].textColour, 0xFFu);
    EXPECT_EQ(calls[1].background, BackgroundMode::Transparent);
    EXPECT_EQ(calls[1].align, (TextAlign{TextAlignX::Right, TextAlignY::Bottom}));
    EXPECT_EQ(calls[1].clip, (riz::Rect{0, 0, 50, 50}));

    // Restored: the text state is back, pen and raster operation stayed.
    EXPECT_EQ(Describe(calls[2]), "Ellipse (0,0,13,13)");
    EXPECT_EQ(calls[2].font.height, 0);
    EXPECT_EQ(calls[2].align, TextAlign{});
    EXPECT_EQ(calls[2].rasterOp, RasterOp::Xor);
    EXPECT_FALSE(calls[2].clip);
    EXPECT_EQ(Describe(calls[3]), "Line (0,0)-(10,5)");

    // The stack is empty again, so an unmatched restore throws.
    EXPECT_THROW(surface.RestoreState(), std::logic_error);
}

} // namespace
