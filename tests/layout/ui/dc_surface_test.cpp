// The wxDC drawing surface on a memory bitmap: text as one run, rotated
// column labels, clipping, shapes and pictures as they reach the pixels,
// also from far outside the DC.
#include "layout/dib.h"
#include "layout/ui/dc_surface.h"
#include "layout/ui/wx_font.h"
#include "tests/layout/font_limit_checks.h"
#include "tests/layout/stretched_picture.h"
#include "tests/support/dialog_checks.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include <climits>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

riz::LogFont Font(const char* face, int height) {
    riz::LogFont font;
    font.faceName = face;
    font.height = height;
    font.weight = 400;
    return font;
}

class DcDrawing : public testing::Test {
protected:
    DcDrawing() : bitmap(200, 200, 24), dc(bitmap) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }

    wxImage Pixels() {
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    }
    // The box of all non-white pixels: left, top, right, bottom (inclusive).
    wxRect Ink() {
        const wxImage image = Pixels();
        int left = 1000, top = 1000, right = -1, bottom = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 ||
                    image.GetBlue(x, y) < 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return wxRect(wxPoint(left, top), wxPoint(right, bottom));
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
};

TEST_F(DcDrawing, TextIsMeasuredAndDrawnAsOneRun) {
    DcSurface surface(dc);
    surface.SetFont(Font("Arial", -20));
    const riz::Size plain = surface.MeasureText("ab");
    const riz::Size broken = surface.MeasureText("a\r\nb");
    EXPECT_EQ(broken.cy, plain.cy);
    EXPECT_GT(broken.cx, plain.cx);
    EXPECT_EQ(surface.GetCharHeight(), plain.cy);

    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.DrawText({10, 10}, "Ag\r\nAg\r\nAg");
    const wxRect ink = Ink();
    EXPECT_GE(ink.GetTop(), 10);
    EXPECT_LT(ink.GetBottom(), 10 + plain.cy); // one line, never three
}

TEST_F(DcDrawing, LayoutFontsResolveToMetricCompatibleSubstitutes) {
    DcSurface surface(dc);
    surface.SetFont(Font("Arial", -40));
    const riz::Size arial = surface.MeasureText("Regatta 2024");
    surface.SetFont(Font("Liberation Sans", -40));
    EXPECT_EQ(arial, surface.MeasureText("Regatta 2024"));
}

TEST_F(DcDrawing, DownwardLabelHangsBelowItsReference) {
    DcSurface surface(dc);
    riz::LogFont font = Font("Liberation Sans", -16);
    font.escapement = -900;
    surface.SetFont(font);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetTextAlign({TextAlignX::Left, TextAlignY::Bottom});
    surface.DrawText({100, 20}, "Spaltentitel");
    const wxRect ink = Ink();
    // Running downward from the reference, the glyphs right of it.
    EXPECT_GE(ink.GetTop(), 18);
    EXPECT_GT(ink.GetHeight(), 3 * ink.GetWidth());
    EXPECT_GE(ink.GetLeft(), 98);
    EXPECT_LE(ink.GetRight(), 100 + 22);
}

TEST_F(DcDrawing, ClippedShapesAndMirroredPictures) {
    DcSurface surface(dc);
    surface.SetPen(DrawPen::None());
    surface.SetBrush(DrawBrush::Solid(0x0000FF));
    surface.SetClipRect({0, 0, 50, 50});
    surface.DrawRectangle({40, 40, 80, 80});
    surface.ResetClip();
    wxImage image = Pixels();
    EXPECT_EQ(image.GetRed(45, 45), 255);
    EXPECT_EQ(image.GetGreen(45, 45), 0);
    EXPECT_EQ(image.GetRed(60, 60), 255);
    EXPECT_EQ(image.GetGreen(60, 60), 255); // clipped away

    const std::uint8_t rgb[] = {0, 0, 255, 0, 255, 0}; // blue, green
    const auto bytes = MakeDib24(2, 1, rgb);
    const auto dib = ParseDib(bytes, 40);
    ASSERT_TRUE(dib);
    surface.DrawDib(100, 100, 40, 20, *dib);
    surface.DrawDib(180, 130, -40, 20, *dib); // mirrored: from x 140 to 180
    image = Pixels();
    EXPECT_EQ(image.GetBlue(105, 110), 255);
    EXPECT_EQ(image.GetGreen(135, 110), 255);
    EXPECT_EQ(image.GetGreen(145, 140), 255);
    EXPECT_EQ(image.GetBlue(175, 140), 255);
}

// Rules reaching to the ends of the int range, on DCs moved and scaled as
// the view and the preview move and scale them: the ink lies along the rule's
// data, never wrapped around by the device.
TEST_F(DcDrawing, RulesReachingTheEndsOfTheIntRangeInkWhereTheyLie) {
    struct Case {
        int originX;
        double scale;
    };
    const Case cases[] = {{0, 1.0}, {50, 1.0}, {187, 1.0}, {30, 0.5}, {-40, 0.25}, {10, 2.0}};
    // On the device: the rules meet at x 120 on row 100.
    for (const Case& c : cases) {
        for (const bool toTheLeft : {true, false}) {
            SCOPED_TRACE(testing::Message() << "origin " << c.originX << ", scale " << c.scale
                                            << (toTheLeft ? ", to the left" : ", to the right"));
            dc.Clear();
            dc.SetDeviceOrigin(c.originX, 0);
            dc.SetUserScale(c.scale, c.scale);
            {
                DcSurface surface(dc);
                surface.SetPen(DrawPen::Solid(0, int(2 / c.scale))); // two device pixels
                const int meet = int((120 - c.originX) / c.scale);
                const int row = int(100 / c.scale);
                if (toTheLeft)
                    surface.DrawLine({INT_MIN, row}, {meet, row});
                else
                    surface.DrawLine({meet, row}, {INT_MAX, row});
            }
            dc.SetDeviceOrigin(0, 0);
            dc.SetUserScale(1, 1);
            const wxImage image = Pixels();
            for (int x : {2, 60, 115, 125, 180, 197}) {
                bool inked = false;
                for (int y = 98; y <= 102; ++y)
                    inked = inked || image.GetRed(x, y) < 128;
                EXPECT_EQ(inked, toTheLeft == (x < 120)) << "x " << x;
            }
        }
    }
}

// wx takes weights from 1 to 1000 (it asserts beyond) and no size whose
// pango units leave the int range: a stored weight beyond is handed on as
// 1000, one of 0 or less as none (normal), a size beyond kMaxFontPoints as
// that size.
TEST(WxFontInfoTest, WeightsAndSizesWithinWhatWxTakes) {
    const struct {
        int stored;
        int shown;
    } weights[] = {{INT_MIN, 400}, {-768, 400},  {0, 400},     {1, 1},
                   {700, 700},     {1000, 1000}, {1001, 1000}, {INT_MAX, 1000}};
    for (const auto& c : weights) {
        riz::LogFont font = Font("Liberation Sans", -20);
        font.weight = c.stored;
        EXPECT_EQ(wxFont(WxFontInfo(font, 10)).GetNumericWeight(), c.shown)
            << "weight " << c.stored;
    }
    const struct {
        double points;
        double shown;
    } sizes[] = {{10, 10},
                 {kMaxFontPoints - 1, kMaxFontPoints - 1},
                 {kMaxFontPoints, kMaxFontPoints},
                 {kMaxFontPoints + 1, kMaxFontPoints},
                 {2.3e8, kMaxFontPoints}};
    for (const auto& c : sizes)
        EXPECT_EQ(
            wxFont(WxFontInfo(Font("Liberation Sans", -20), c.points)).GetFractionalPointSize(),
            c.shown)
            << c.points << " pt";
}

// On DCs scaled by a quarter (the preview), 1 (the screen) and 2 (the
// preview of a coarse printer, zoomed): an em up to MaxFontEm is drawn as
// asked, one beyond (also as a cell height) at that em, and pango makes
// every font without a warning.
TEST_F(DcDrawing, FontsBeyondTheLimitAreDrawnAtTheLimit) {
    for (const double scale : {0.25, 1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        riz::test::GlibWarningRecorder warnings("Pango");
        dc.SetUserScale(scale, scale);
        {
            DcSurface surface(dc);
            surface.SetBackgroundMode(BackgroundMode::Transparent);
            layout_test::ExpectFontsBeyondTheLimitDrawnAtIt(surface, scale);
        }
        dc.SetUserScale(1, 1);
        EXPECT_EQ(warnings.Text(), "");
    }
}

// A picture stretched from millions of units outside, on DCs moved as the
// view moves them: its part shows every pixel the exact mapping of the whole
// picture gives, mirrored too.
TEST_F(DcDrawing, APictureFromFarOutsideShowsItsPartToThePixel) {
    struct Case {
        int x, y, width, height;
    };
    const Case cases[] = {{-20000000, 10, 20000150, 80}, {-1000000, 10, 1000150, 80},
                          {150, 90, -20000150, -80},     {INT_MIN + 150, 10, INT_MAX, 80},
                          {-1450, 10, 1600, 80},         {40, -20000000, 120, 20000190}};
    const std::vector<std::uint8_t> bytes = layout_test::PixelPicture(16, 8);
    const DibView dib = *ParseDib(bytes, kDibInfoHeaderSize);
    for (const int originX : {0, 37}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " over " << c.width << ","
                                            << c.height << ", origin " << originX);
            dc.Clear();
            dc.SetDeviceOrigin(originX, 0);
            {
                DcSurface surface(dc);
                surface.DrawDib(c.x, c.y, c.width, c.height, dib);
            }
            dc.SetDeviceOrigin(0, 0);
            const wxImage image = Pixels();
            const riz::Rect target =
                riz::Rect::FromPointSize({c.x, c.y}, {c.width, c.height}).Normalized();
            int off = 0;
            for (int py = 0; py < 200; ++py)
                for (int px = 0; px < 200; ++px) {
                    const layout_test::Rgb shown{image.GetRed(px, py), image.GetGreen(px, py),
                                                 image.GetBlue(px, py)};
                    const riz::Point unit{px - originX, py};
                    if (!target.Contains(unit)) {
                        off += shown != layout_test::Rgb{255, 255, 255};
                        continue;
                    }
                    const auto columns = layout_test::PixelsUnder(unit.x, c.x, c.width, 16);
                    const auto rows = layout_test::PixelsUnder(unit.y, c.y, c.height, 8);
                    off += shown != layout_test::PixelColour(columns.first, rows.first) &&
                           shown != layout_test::PixelColour(columns.second, rows.first) &&
                           shown != layout_test::PixelColour(columns.first, rows.second) &&
                           shown != layout_test::PixelColour(columns.second, rows.second);
                }
            EXPECT_EQ(off, 0);
        }
    }
}

// A picture partly outside whose pixels cover fewer than 64 units, their
// edges between units: its part is drawn pixel for pixel as the whole
// picture is drawn on a DC that holds it whole (a wider one, moved to hold
// it), mirrored too, on DCs moved and scaled as the view and the preview
// move and scale them.
TEST_F(DcDrawing, APicturePartlyOutsideIsDrawnAsTheWholeWouldBe) {
    struct Case {
        int x, y, width, height;
    };
    const Case cases[] = {
        {-1000, 60, 1143, 200}, {143, 60, -1143, 200}, {-1000, 260, 1143, -200}, {140, -8, 64, 80}};
    struct Placement {
        int originX;
        double scale;
    };
    const Placement placements[] = {{0, 1.0}, {37, 1.0}, {20, 0.5}};
    const std::vector<std::uint8_t> bytes = layout_test::PixelPicture(32, 20);
    const DibView dib = *ParseDib(bytes, kDibInfoHeaderSize);
    wxBitmap wideBitmap(1400, 600, 24);
    wxMemoryDC wide(wideBitmap);
    for (const Placement& placement : placements) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.x << "," << c.y << " over " << c.width << "," << c.height
                         << ", origin " << placement.originX << ", scale " << placement.scale);
            for (wxMemoryDC* target : {&dc, &wide}) {
                const int shift = target == &wide ? 1100 : 0;
                target->SetBackground(*wxWHITE_BRUSH);
                target->Clear();
                target->SetDeviceOrigin(placement.originX + shift, shift / 4);
                target->SetUserScale(placement.scale, placement.scale);
                {
                    DcSurface surface(*target);
                    surface.DrawDib(c.x, c.y, c.width, c.height, dib);
                }
                target->SetDeviceOrigin(0, 0);
                target->SetUserScale(1, 1);
            }
            wide.SelectObject(wxNullBitmap);
            const wxImage whole = wideBitmap.ConvertToImage();
            wide.SelectObject(wideBitmap);
            const wxImage part = Pixels();
            int differing = 0;
            int inked = 0;
            for (int py = 0; py < 200; ++py)
                for (int px = 0; px < 200; ++px) {
                    const int wx = px + 1100;
                    const int wy = py + 275;
                    differing += part.GetRed(px, py) != whole.GetRed(wx, wy) ||
                                 part.GetGreen(px, py) != whole.GetGreen(wx, wy) ||
                                 part.GetBlue(px, py) != whole.GetBlue(wx, wy);
                    inked += part.GetBlue(px, py) == 200;
                }
            EXPECT_EQ(differing, 0);
            EXPECT_GT(inked, 1000);
        }
    }
}

} // namespace
