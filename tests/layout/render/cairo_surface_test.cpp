// The cairo drawing surface: text as one run, fonts through fontconfig,
// and what reaches the pixels.
#include "layout/dib.h"
#include "layout/render/cairo_surface.h"
#include "tests/layout/font_limit_checks.h"
#include "tests/layout/stretched_picture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

riz::LogFont Font(const char* face, int height, int weight = 400) {
    riz::LogFont font;
    font.faceName = face;
    font.height = height;
    font.weight = weight;
    return font;
}

class CairoDrawing : public testing::Test {
protected:
    CairoDrawing()
        : image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 100)),
          cairo(cairo_create(image)), surface(cairo, {96, 96}) {
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_paint(cairo);
    }
    ~CairoDrawing() override {
        cairo_destroy(cairo);
        cairo_surface_destroy(image);
    }

    std::uint32_t Pixel(int x, int y) {
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        return *reinterpret_cast<const std::uint32_t*>(
                   data + y * cairo_image_surface_get_stride(image) + x * 4) &
               0xFFFFFF;
    }
    // Rows holding any non-white pixel.
    std::pair<int, int> InkRows() {
        int first = -1;
        int last = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (Pixel(x, y) != 0xFFFFFF) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return {first, last};
    }

    // Where the picture of PixelPicture(columns, rows) drawn at (x, y) over
    // (width, height) covers the image, the colour of the pixel the exact
    // nearest-neighbour mapping of the whole picture gives; white elsewhere.
    // The number of pixels that differ.
    int PixelsOffThePicture(int x, int y, int width, int height, int columns, int rows) {
        const riz::Rect target = riz::Rect::FromPointSize({x, y}, {width, height}).Normalized();
        int off = 0;
        for (int py = 0; py < 100; ++py)
            for (int px = 0; px < 200; ++px) {
                const std::uint32_t pixel = Pixel(px, py);
                if (!target.Contains(riz::Point{px, py})) {
                    off += pixel != 0xFFFFFF;
                    continue;
                }
                const auto [column, otherColumn] = layout_test::PixelsUnder(px, x, width, columns);
                const auto [row, otherRow] = layout_test::PixelsUnder(py, y, height, rows);
                bool shown = false;
                for (int c : {column, otherColumn})
                    for (int r : {row, otherRow}) {
                        const layout_test::Rgb colour = layout_test::PixelColour(c, r);
                        shown =
                            shown || pixel == ((std::uint32_t(colour.red) << 16) |
                                               (std::uint32_t(colour.green) << 8) | colour.blue);
                    }
                off += !shown;
            }
        return off;
    }

    cairo_surface_t* image;
    cairo_t* cairo;
    CairoSurface surface;
};

TEST_F(CairoDrawing, TextIsMeasuredAndDrawnAsOneRun) {
    surface.SetFont(Font("Arial", -20));
    const riz::Size plain = surface.MeasureText("ab");
    const riz::Size broken = surface.MeasureText("a\r\nb");
    EXPECT_EQ(broken.cy, plain.cy);
    EXPECT_GT(broken.cx, plain.cx);
    EXPECT_EQ(plain.cy, surface.GetCharHeight());
    EXPECT_GE(plain.cy, 20);
    EXPECT_LE(plain.cy, 26);

    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.DrawText({10, 10}, "Ag\r\nAg\r\nAg");
    const auto [first, last] = InkRows();
    EXPECT_GE(first, 10);
    EXPECT_LT(last, 10 + plain.cy); // one line, never three
}

TEST_F(CairoDrawing, LayoutFontsResolveToMetricCompatibleSubstitutes) {
    const char* pairs[][2] = {{"Arial", "Liberation Sans"},
                              {"Times New Roman", "Liberation Serif"},
                              {"Courier New", "Liberation Mono"}};
    for (auto& pair : pairs) {
        surface.SetFont(Font(pair[0], -40));
        const riz::Size named = surface.MeasureText("Regatta 2024");
        surface.SetFont(Font(pair[1], -40));
        EXPECT_EQ(named, surface.MeasureText("Regatta 2024")) << pair[0];
    }
    surface.SetFont(Font("Arial", -40, 700));
    const int bold = surface.MeasureText("Regatta").cx;
    surface.SetFont(Font("Arial", -40));
    EXPECT_GT(bold, surface.MeasureText("Regatta").cx);
}

TEST_F(CairoDrawing, AlignmentRotationClipAndShapes) {
    surface.SetFont(Font("Liberation Sans", -20));
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetTextAlign({TextAlignX::Right, TextAlignY::Top});
    surface.SetClipRect({0, 0, 100, 100});
    surface.DrawText({150, 10}, "Wort"); // entirely right of the clip
    surface.ResetClip();
    EXPECT_EQ(InkRows().first, -1);

    surface.SetBrush(DrawBrush::Solid(0x0000FF)); // red
    surface.SetPen(DrawPen::None());
    surface.DrawRectangle({10, 60, 20, 70});
    EXPECT_EQ(Pixel(15, 65), 0xFF0000u); // cairo's xRGB
    EXPECT_EQ(Pixel(20, 65), 0xFFFFFFu); // right edge excluded

    const std::uint8_t rgb[] = {0, 0, 255, 0, 255, 0}; // blue, green
    const auto bytes = MakeDib24(2, 1, rgb);
    const auto dib = ParseDib(bytes, 40);
    ASSERT_TRUE(dib);
    surface.DrawDib(40, 60, 20, 10, *dib);
    EXPECT_EQ(Pixel(45, 65), 0x0000FFu);
    EXPECT_EQ(Pixel(55, 65), 0x00FF00u);
    surface.DrawDib(80, 60, -20, 10, *dib); // mirrored: from x 60 to 80
    EXPECT_EQ(Pixel(65, 65), 0x00FF00u);
    EXPECT_EQ(Pixel(75, 65), 0x0000FFu);
}

// A picture stretched from millions of units outside: its part shows every
// pixel the exact mapping of the whole picture gives, wherever the part
// lies, mirrored too; pixels 100 units wide, edge on the image, too.
TEST_F(CairoDrawing, APictureFromFarOutsideShowsItsPartToThePixel) {
    struct Case {
        int x, y, width, height;
    };
    const Case cases[] = {
        {-20000000, 10, 20000150, 80}, {-1000000, 10, 1000150, 80},      {150, 10, -20000150, 80},
        {30, 90, 20000000, -80},       {INT_MIN + 150, 10, INT_MAX, 80}, {INT_MAX, 10, INT_MIN, 80},
        {-1450, 10, 1600, 80},         {40, -20000000, 120, 20000090}};
    const std::vector<std::uint8_t> bytes = layout_test::PixelPicture(16, 8);
    const DibView dib = *ParseDib(bytes, kDibInfoHeaderSize);
    for (const Case& c : cases) {
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_paint(cairo);
        surface.DrawDib(c.x, c.y, c.width, c.height, dib);
        EXPECT_EQ(PixelsOffThePicture(c.x, c.y, c.width, c.height, 16, 8), 0)
            << c.x << "," << c.y << " over " << c.width << "," << c.height;
    }
}

// A picture partly outside whose pixels cover fewer than 64 units: its part
// is drawn pixel for pixel as the whole picture is drawn where the image
// holds it whole (here on a wider image, moved to hold it), mirrored too.
TEST_F(CairoDrawing, APicturePartlyOutsideIsDrawnAsTheWholeWouldBe) {
    struct Case {
        int x, y, width, height;
    };
    const Case cases[] = {
        {-1000, 60, 1150, 80}, {150, 60, -1150, 80}, {-1000, 140, 1150, -80}, {170, -7, 64, 60}};
    const std::vector<std::uint8_t> bytes = layout_test::PixelPicture(32, 20);
    const DibView dib = *ParseDib(bytes, kDibInfoHeaderSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << "," << c.y << " over " << c.width << "," << c.height);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_paint(cairo);
        surface.DrawDib(c.x, c.y, c.width, c.height, dib);
        EXPECT_EQ(PixelsOffThePicture(c.x, c.y, c.width, c.height, 32, 20), 0);

        // The whole picture on an image 1000 units wider and 100 higher each
        // way, moved so that this image's units lie at the same places.
        cairo_surface_t* wide = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1400, 300);
        cairo_t* wideCairo = cairo_create(wide);
        cairo_set_source_rgb(wideCairo, 1, 1, 1);
        cairo_paint(wideCairo);
        cairo_translate(wideCairo, 1100, 100);
        {
            CairoSurface whole(wideCairo, {96, 96});
            whole.DrawDib(c.x, c.y, c.width, c.height, dib);
        }
        cairo_surface_flush(wide);
        const unsigned char* data = cairo_image_surface_get_data(wide);
        const int stride = cairo_image_surface_get_stride(wide);
        int differing = 0;
        for (int py = 0; py < 100; ++py)
            for (int px = 0; px < 200; ++px) {
                const std::uint32_t uncut = *reinterpret_cast<const std::uint32_t*>(
                                                data + (py + 100) * stride + (px + 1100) * 4) &
                                            0xFFFFFF;
                differing += uncut != Pixel(px, py);
            }
        EXPECT_EQ(differing, 0);
        cairo_destroy(wideCairo);
        cairo_surface_destroy(wide);
    }
}

TEST_F(CairoDrawing, StateIsSavedAndRestoredInPairs) {
    surface.SetTextColour(0x112233);
    surface.SaveState();
    surface.SetTextColour(0x445566);
    surface.RestoreState();
    EXPECT_EQ(surface.GetTextColour(), 0x112233u);
    EXPECT_THROW(surface.RestoreState(), std::logic_error);
}

// On a picture (a unit a pixel, as the PNG target), a PDF page at 1200 dots
// per inch and a context scaled up twice: an em up to MaxFontEm is drawn as
// asked, one beyond (also as a cell height) at that em; cairo makes every
// font, so the context stays usable and draws what follows.
TEST(CairoFontLimit, FontsBeyondTheLimitAreDrawnAtTheLimit) {
    for (const double scale : {1.0, 72.0 / 1200, 2.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100);
        cairo_t* cairo = cairo_create(image);
        cairo_scale(cairo, scale, scale);
        {
            CairoSurface surface(cairo, {96, 96});
            layout_test::ExpectFontsBeyondTheLimitDrawnAtIt(surface, scale);
            EXPECT_EQ(cairo_status(cairo), CAIRO_STATUS_SUCCESS)
                << cairo_status_to_string(cairo_status(cairo));

            surface.SetPen(DrawPen::None());
            surface.SetBrush(DrawBrush::Solid(0x0000FF)); // red
            surface.DrawRectangle({0, 0, int(100 / scale), int(100 / scale)});
        }
        cairo_surface_flush(image);
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(
            cairo_image_surface_get_data(image) + 50 * cairo_image_surface_get_stride(image));
        EXPECT_EQ(pixel[50] & 0xFFFFFF, 0xFF0000u) << "the rectangle after the texts";
        cairo_destroy(cairo);
        cairo_surface_destroy(image);
    }
}

} // namespace
