// Loading real picture files into the element's DIB, fitting the extent, and
// drawing a held DIB onto a surface only after it was checked.
#include "layout/picture.h"
#include "layout/render/recording_surface.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class PictureFileTest : public testing::Test {
protected:
    static void SetUpTestSuite() { wxInitAllImageHandlers(); }

    std::string Save(const wxImage& image, const std::string& name, wxBitmapType type) {
        const std::string path = folder_ + "/" + name;
        EXPECT_TRUE(image.SaveFile(path, type)) << name;
        return path;
    }

    std::string Write(const std::string& name, const Bytes& bytes) {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    static Bytes ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::string folder_ = riz::test::MakeTempFolder();
};

// Pixel (x, y) of a loaded picture's DIB as red, green, blue.
Bytes PixelOf(const LoadedPicture& p, int x, int y) {
    const std::size_t stride = (std::size_t(p.pixelSize.cx) * 3 + 3) / 4 * 4;
    const std::uint8_t* px =
        p.dib.data() + 40 + std::size_t(p.pixelSize.cy - 1 - y) * stride + std::size_t(x) * 3;
    return {px[2], px[1], px[0]};
}

TEST_F(PictureFileTest, PngWithTransparencyBecomesTheExactBottomUpDib) {
    wxImage image(3, 2);
    image.SetAlpha();
    const unsigned char pixels[2][3][4] = {
        {{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 128}},
        {{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}},
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const unsigned char* p = pixels[y][x];
            image.SetRGB(x, y, p[0], p[1], p[2]);
            image.SetAlpha(x, y, p[3]);
        }
    }
    const auto picture = LoadPictureFile(Save(image, "a.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bitsOffset, 40);
    EXPECT_EQ(picture->pixelSize, (riz::Size{3, 2}));

    Bytes expected = {40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
    expected.resize(40, 0);
    // Bottom row first, blue-green-red, each row padded from 9 to 12 bytes;
    // the transparent pixel is white, the half transparent one half white.
    const Bytes rows = {30, 20, 10,  60,  50,  40,  90,  80,  70,  0, 0, 0, //
                        0,  0,  255, 255, 255, 255, 255, 127, 127, 0, 0, 0};
    expected.insert(expected.end(), rows.begin(), rows.end());
    EXPECT_EQ(picture->dib, expected);
}

TEST_F(PictureFileTest, BmpJpegAndGifLoadWithTheirSizes) {
    wxImage wide(300, 200);
    wide.SetRGB(wxRect(0, 0, 300, 200), 200, 100, 50);
    const auto bmp = LoadPictureFile(Save(wide, "wide.bmp", wxBITMAP_TYPE_BMP));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->pixelSize, (riz::Size{300, 200}));
    EXPECT_EQ(bmp->dib.size(), 40u + 200u * 900u);
    EXPECT_EQ(PixelOf(*bmp, 299, 0), (Bytes{200, 100, 50}));
    EXPECT_EQ(FitPictureExtent(bmp->pixelSize), (riz::Size{100, 66}));

    wxImage tall(20, 30);
    tall.SetRGB(wxRect(0, 0, 20, 30), 128, 128, 128);
    const auto jpeg = LoadPictureFile(Save(tall, "tall.jpg", wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->pixelSize, (riz::Size{20, 30}));
    EXPECT_EQ(jpeg->dib.size(), 40u + 30u * 60u);
    for (const std::uint8_t channel : PixelOf(*jpeg, 10, 10))
        EXPECT_NEAR(channel, 128, 3);

    // A GIF's transparent colour becomes white: 2 x 1 pixels, colour 0 blue,
    // colour 1 (1, 2, 3) transparent; LZW codes clear, 0, 1, end in 3 bits.
    const Bytes gif = {'G',  'I',  'F',  '8',  '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, // screen
                       0,    0,    255,  1,    2,   3,                           // colours
                       0x21, 0xF9, 4,    1,    0,   0,   1, 0,                   // transparent 1
                       0x2C, 0,    0,    0,    0,   2,   0, 1, 0, 0,             // image
                       2,    2,    0x44, 0x0A, 0,   0x3B};
    const auto loaded = LoadPictureFile(Write("mask.gif", gif));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixelSize, (riz::Size{2, 1}));
    EXPECT_EQ(PixelOf(*loaded, 0, 0), (Bytes{0, 0, 255}));
    EXPECT_EQ(PixelOf(*loaded, 1, 0), (Bytes{255, 255, 255}));

    wxImage dot(1, 1);
    EXPECT_EQ(LoadPictureFile(Save(dot, "dot.png", wxBITMAP_TYPE_PNG))->dib.size(), 44u);
}

TEST_F(PictureFileTest, FailuresAnswerNothing) {
    wxLogNull quiet;
    EXPECT_FALSE(LoadPictureFile(""));
    EXPECT_FALSE(LoadPictureFile(folder_ + "/missing.png"));
    EXPECT_FALSE(LoadPictureFile(folder_)); // a folder
    EXPECT_FALSE(LoadPictureFile(Write("garbage.png", Bytes(100, 0x42))));

    // A format wx reads but the editor does not offer.
    wxImage image(4, 4);
    EXPECT_FALSE(LoadPictureFile(Save(image, "x.tif", wxBITMAP_TYPE_TIFF)));

    // A real PNG cut short after its header.
    Bytes png = ReadFile(Save(image, "cut.png", wxBITMAP_TYPE_PNG));
    png.resize(40);
    EXPECT_FALSE(DecodePicture(png));
    EXPECT_FALSE(DecodePicture({}));
}

// Headers that promise more than 100 megapixels are refused before decoding;
// none of these could be decoded in the memory they would ask for.
TEST(PictureDecoding, RefusesPicturesAbove100MegapixelsFromTheirHeaders) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes png = {
        0x89, 'P', 'N', 'G',  '\r', '\n', 0x1A, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
        'R',  0,   0,   0x27, 0x11, 0,    0,    0x27, 0x11, 8, 2, 0,  0,   0}; // 10001 x 10001
    Bytes bmp(54, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[14] = 40;
    bmp[18] = 0x11; // width 10001
    bmp[19] = 0x27;
    bmp[22] = 0xEF; // height -10001 (top-down)
    bmp[23] = 0xD8;
    bmp[24] = bmp[25] = 0xFF;
    Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4,    0,    0, // an APP0 segment
                  0xFF, 0xC2, 0,    11,   8, 0x27, 0x11, 0x27, 0x11, 1, 1, 0x11, 0};
    // A GIF whose screen is 1 x 1 but whose first frame is 10001 x 10001.
    const Bytes gif = {'G',  'I',  'F',  '8',  '9', 'a', 1, 0,    1,    0, 0x80, 0,
                       0,    0,    0,    0,    9,   9,   9, 0x2C, 0,    0, 0,    0,
                       0x11, 0x27, 0x11, 0x27, 0,   2,   2, 0x44, 0x0A, 0, 0x3B};

    for (const Case& c : {Case{"png", png}, Case{"bmp", bmp}, Case{"jpeg", jpeg}, Case{"gif", gif}})
        EXPECT_FALSE(DecodePicture(c.bytes)) << c.what;
}

// GIFs decode through a decoder made for the format: the first frame only,
// whatever follows it, and interlaced rows in their places.
TEST(PictureDecoding, GifGivesItsFirstFrameWithInterlacedRowsInPlace) {
    // One 2 x 1 frame (colours 0 and 1), then a frame of 10001 x 10001 that
    // is never looked at.
    Bytes gif = {'G', 'I', 'F',  '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 10, 20,   30,   40,
                 50,  60,  0x2C, 0,   0,   0,   0, 2, 0, 1, 0,    0, 2, 2,  0x44, 0x0A, 0};
    gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 0x11, 0x27, 0x11, 0x27, 0, 2, 2, 0x44, 0x0A, 0, 0x3B});
    const auto first = DecodePicture(gif);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixelSize, (riz::Size{2, 1}));
    EXPECT_EQ(PixelOf(*first, 0, 0), (Bytes{10, 20, 30}));
    EXPECT_EQ(PixelOf(*first, 1, 0), (Bytes{40, 50, 60}));

    // 9 x 9, white at the top to black at the bottom, stored in four passes.
    const auto interlaced = LoadPictureFile(riz::test::TestDataPath("interlaced-gradient.gif"));
    ASSERT_TRUE(interlaced);
    ASSERT_EQ(interlaced->pixelSize, (riz::Size{9, 9}));
    int previous = 256;
    for (int row = 0; row < 9; ++row) {
        const int grey = PixelOf(*interlaced, 4, row)[0];
        EXPECT_LT(grey, previous) << "row " << row;
        previous = grey;
    }
}

TEST(PictureExtent, LongerSideIs100) {
    EXPECT_EQ(FitPictureExtent({300, 200}), (riz::Size{100, 66}));
    EXPECT_EQ(FitPictureExtent({200, 300}), (riz::Size{66, 100}));
    EXPECT_EQ(FitPictureExtent({7, 7}), (riz::Size{100, 100}));
    EXPECT_EQ(FitPictureExtent({1, 0x7FFFFFFF}), (riz::Size{0, 100})); // no overflow
}

TEST(DrawDib, DrawsACheckedDibScaledAndMirrored) {
    const Bytes dib = MakeDib24(4, 2, Bytes(4 * 2 * 3, 0x80));
    RecordingSurface surface;
    EXPECT_TRUE(DrawDib(surface, 10, 20, 100, -50, dib, 40));
    ASSERT_EQ(surface.Calls().size(), 1u);
    const RecordedCall& call = surface.Calls()[0];
    EXPECT_EQ(Describe(call), "Dib (10,20,110,-30) 4x2x24");
    EXPECT_EQ(call.dibBits, dib.data() + 40); // the element's own bytes, not a copy
    EXPECT_EQ(call.dibBitsSize, 24u);
}

TEST(DrawDib, DrawsNothingForBytesThatFailTheChecks) {
    const Bytes good = MakeDib24(4, 2, Bytes(4 * 2 * 3, 0x80));
    Bytes badBitCount = good;
    badBitCount[14] = 7;
    Bytes hugeWidth = good;
    hugeWidth[7] = 0x7F; // width far beyond the bytes
    const struct {
        const char* what;
        Bytes bytes;
        int bitsOffset;
    } cases[] = {
        {"bits cut short", Bytes(good.begin(), good.end() - 1), 40},
        {"bits offset inside the header", good, 30},
        {"negative bits offset", good, -1},
        {"bad bit count", badBitCount, 40},
        {"width beyond the bytes", hugeWidth, 40},
        {"nothing", {}, 40},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        EXPECT_FALSE(DrawDib(surface, 0, 0, 10, 10, c.bytes, c.bitsOffset)) << c.what;
        EXPECT_TRUE(surface.Calls().empty()) << c.what;
    }
}

} // namespace
