// Checking DIB bytes before any pixel is read, and reading the pixels of every
// bit count the layout files may hold.
#include "layout/dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, low byte first; bits of v above the low 16 are dropped.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A BITMAPINFOHEADER followed by `table` and `bits`.
Bytes MakeDib(std::int32_t width, std::int32_t height, int bitCount,
              std::initializer_list<std::uint8_t> table, std::initializer_list<std::uint8_t> bits,
              std::uint32_t compression = 0, std::uint32_t clrUsed = 0) {
    // The header is zeroed first, so every field not written below, such as the image size and the
    // resolutions, stays 0; the offsets follow the 40-byte BITMAPINFOHEADER.
    Bytes b(40, 0);
    Put32(b, 0, 40);
    // A negative width or height keeps its two's-complement bits through the cast; a negative
    // height is how a top-down bitmap is stored.
    Put32(b, 4, std::uint32_t(width));
    Put32(b, 8, std::uint32_t(height));
    Put16(b, 12, 1);
    Put16(b, 14, std::uint32_t(bitCount));
    Put32(b, 16, compression);
    // With clrUsed 0 an 8-bit picture needs the full table of 256 entries: the "colour table
    // missing" case with none is refused, while the indexed case with 1024 table bytes is read.
    Put32(b, 32, clrUsed);
    b.insert(b.end(), table);
    b.insert(b.end(), bits);
    return b;
}

// A refused parse fails the calling test through EXPECT_TRUE but still returns an empty result, so
// the comparison that follows reports too and the later checks still run.
Bytes RgbOf(const Bytes& dib, std::size_t bitsOffset) {
    const auto view = ParseDib(dib, bitsOffset);
    EXPECT_TRUE(view.has_value());
    return view ? DibToRgb(*view) : Bytes{};
}

TEST(Dib, HeaderDescribesAPictureOnlyWithSensibleFields) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        // Height -1 is one top-down row; DescribesPicture judges the header alone, so no table or
        // bits are needed here.
        const auto h = ReadDibHeader(MakeDib(1, -1, bits, {}, {}));
        ASSERT_TRUE(h);
        EXPECT_TRUE(DescribesPicture(*h)) << bits;
    }
    for (int bits : {0, 2, 15, 64}) {
        EXPECT_FALSE(DescribesPicture(*ReadDibHeader(MakeDib(1, 1, bits, {}, {})))) << bits;
    }
    EXPECT_FALSE(DescribesPicture(*ReadDibHeader(MakeDib(0, 1, 24, {}, {}))));
    EXPECT_FALSE(DescribesPicture(*ReadDibHeader(MakeDib(-5, 1, 24, {}, {}))));
    EXPECT_FALSE(DescribesPicture(*ReadDibHeader(MakeDib(1, 0, 24, {}, {}))));
    // 39 bytes are one short of the 40-byte header, so no header is read.
    EXPECT_FALSE(ReadDibHeader(Bytes(39, 0)).has_value());
}

// At width 0x7FFFFFFF and 32 bits a row is 4 * 0x7FFFFFFF bytes, and height INT32_MIN counts as
// 0x80000000 rows by its magnitude; the product lies just under 2^64 and would overflow any 32-bit
// step.
TEST(Dib, PixelSizeIsComputedIn64Bits) {
    auto h = *ReadDibHeader(MakeDib(3, 2, 24, {}, {}));
    EXPECT_EQ(DibRowBytes(h), 12u); // 9 bytes of colour, 3 of padding
    EXPECT_EQ(DibPixelBytes(h), 24u);
    h.width = 0x7FFFFFFF;
    h.height = INT32_MIN;
    h.bitCount = 32;
    EXPECT_EQ(DibRowBytes(h), std::uint64_t(0x7FFFFFFF) * 4);
    EXPECT_EQ(DibPixelBytes(h), std::uint64_t(0x7FFFFFFF) * 4 * 0x80000000ull);
    h.width = 1;
    h.bitCount = 1;
    h.height = 3;
    EXPECT_EQ(DibPixelBytes(h), 12u); // 1 bit still takes a 4-byte row
}

TEST(Dib, RefusesBitmapsThatDoNotMatchTheirBytes) {
    // A 2 x 2 picture at 8 bits with a table of 2: 8 table bytes and rows of 2 index bytes padded
    // to 4, so its bits begin at 40 + 8 = 48.
    const Bytes good = MakeDib(2, 2, 8, {}, {}, 0, 2);
    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t bitsOffset;
    };
    Bytes bigHeader = MakeDib(1, 1, 24, {}, {0, 0, 0, 0});
    // A header size of 41 would run one byte past the bits offset of 40 into the pixels.
    Put32(bigHeader, 0, 41);
    Bytes smallHeader = MakeDib(1, 1, 24, {}, {0, 0, 0, 0});
    Put32(smallHeader, 0, 12);
    // In "pixel bits cut short" 2 pixels of 3 bytes make 6, padded to 8 a row, so 2 rows need 16
    // bytes and only 8 are given; "more than 100 megapixels" is 100000 * 1001 = 100.1 million
    // pixels.
    const Case cases[] = {
        {"too short for a header", Bytes(30, 0), 30},
        {"bits offset beyond the bytes", MakeDib(1, 1, 24, {}, {1, 2, 3, 0}), 45},
        {"header larger than the bits offset", bigHeader, 40},
        {"header smaller than 40", smallHeader, 40},
        {"bad bit count", MakeDib(1, 1, 7, {}, {0, 0, 0, 0}), 40},
        {"zero width", MakeDib(0, 1, 24, {}, {0, 0, 0, 0}), 40},
        {"pixel bits cut short", MakeDib(2, 2, 24, {}, {0, 0, 0, 0, 0, 0, 0, 0}), 40},
        {"colour table missing", MakeDib(1, 1, 8, {}, {0, 0, 0, 0}), 40},
        {"more colours than the bit count allows",
         MakeDib(1, 1, 1, {0, 0, 0, 0, 1, 1, 1, 0, 2, 2, 2, 0}, {0, 0, 0, 0}, 0, 3), 52},
        {"compressed rows", MakeDib(1, 1, 8, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 1), 44},
        {"bit fields on 24 bits", MakeDib(1, 1, 24, {}, {0, 0, 0, 0}, 3), 40},
        {"bit-field masks missing", MakeDib(1, 1, 32, {}, {0, 0, 0, 0}, 3), 40},
        {"more than 100 megapixels", MakeDib(100000, 1001, 1, {0, 0, 0, 0, 0, 0, 0, 0}, {}), 48},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseDib(c.bytes, c.bitsOffset).has_value()) << c.what;

    // The same as the last but with every byte present is still refused.
    Bytes huge = MakeDib(100000, 1001, 1, {0, 0, 0, 0, 0, 0, 0, 0}, {});
    // At 1 bit a row of 100000 pixels is 12500 bytes, already a multiple of 4, so after the 48
    // bytes of header and table this supplies every row and the pixel limit alone refuses it.
    huge.resize(48 + 12500 * 1001);
    EXPECT_FALSE(ParseDib(huge, 48).has_value());

    Bytes withBits = good;
    withBits.insert(withBits.end(), 8 + 8, 0); // table of 2, then 2 rows of 4
    const auto view = ParseDib(withBits, 48);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->colourTable.size(), 8u);
    EXPECT_EQ(view->bits.size(), 8u);
    // The view points into the given bytes rather than holding its own copy: its bits begin at
    // offset 48 of withBits.
    EXPECT_EQ(view->bits.data(), withBits.data() + 48);
}

// In 5-5-5 the pixel 0x7C00 sets all five red bits, so the 31 it holds reads as 255; the 5-6-5
// pixel 0x07E0 fills the green mask 0x07E0 likewise, and its three 4-byte masks after the header
// put the bits at 52.
TEST(Dib, ReadsEveryBitCountTopRowFirst) {
    // 1 bit, 3 x 2, bottom-up: bottom row 1,0,1, top row 0,1,1.
    const Bytes mono = MakeDib(3, 2, 1, {0, 0, 0xFF, 0, 0xFF, 0, 0, 0}, // red, blue
                               {0xA0, 0, 0, 0, 0x60, 0, 0, 0});
    // The bottom row 0xA0 holds bits 1,0,1 and the top row 0x60 bits 0,1,1; entry 0 stores blue,
    // green, red as 0,0,255 and reads red, entry 1 reads blue, so the top row comes out first as
    // red, blue, blue.
    EXPECT_EQ(RgbOf(mono, 48),
              (Bytes{255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0, 255}));

    // 4 bits, top-down, index 2 lies beyond a table of 2 and reads black.
    const Bytes nibbles = MakeDib(2, -1, 4, {10, 20, 30, 0, 40, 50, 60, 0}, {0x12, 0, 0, 0}, 0, 2);
    // The high nibble of 0x12 gives the first pixel index 1, stored as 40,50,60 and read as
    // 60,50,40; the low nibble gives the second index 2.
    EXPECT_EQ(RgbOf(nibbles, 48), (Bytes{60, 50, 40, 0, 0, 0}));

    // 8 bits with the full table of 256.
    Bytes table(256 * 4, 0);
    table[200 * 4] = 1;
    table[200 * 4 + 1] = 2;
    table[200 * 4 + 2] = 3;
    Bytes indexed = MakeDib(1, 1, 8, {}, {});
    indexed.insert(indexed.end(), table.begin(), table.end());
    indexed.insert(indexed.end(), {200, 0, 0, 0});
    // The bits start after the 40-byte header and 256 * 4 table bytes; entry 200 stores 1,2,3 as
    // blue, green, red.
    EXPECT_EQ(RgbOf(indexed, 40 + 1024), (Bytes{3, 2, 1}));

    // 16 bits 5-5-5: pure red and pure blue.
    EXPECT_EQ(RgbOf(MakeDib(2, 1, 16, {}, {0x00, 0x7C, 0x1F, 0x00}), 40),
              (Bytes{255, 0, 0, 0, 0, 255}));
    // 16 bits with 5-6-5 bit fields after the header.
    EXPECT_EQ(RgbOf(MakeDib(1, 1, 16, {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0},
                            {0xE0, 0x07, 0, 0}, 3),
                    52),
              (Bytes{0, 255, 0}));
    // 24 bits: blue, green, red in the bytes.
    EXPECT_EQ(RgbOf(MakeDib(1, 1, 24, {}, {1, 2, 3, 0}), 40), (Bytes{3, 2, 1}));
    // 32 bits: the fourth byte is ignored.
    EXPECT_EQ(RgbOf(MakeDib(1, 1, 32, {}, {1, 2, 3, 99}), 40), (Bytes{3, 2, 1}));
}

TEST(Dib, MakesTheBottomUpTwentyFourBitForm) {
    // 3 x 2: rows of 9 colour bytes padded to 12, the top row stored last.
    const Bytes rgb{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // MakeDib24 takes RGB rows top first and writes them bottom-up in blue, green, red order, each
    // padded to a multiple of 4.
    const Bytes dib = MakeDib24(3, 2, rgb);
    ASSERT_EQ(dib.size(), 40u + 24u);
    const auto header = ReadDibHeader(dib);
    ASSERT_TRUE(header);
    // Fields not set here keep DibHeader's defaults, so the written header is expected to hold
    // only these five values.
    DibHeader expected;
    expected.size = 40;
    expected.width = 3;
    expected.height = 2;
    expected.planes = 1;
    expected.bitCount = 24;
    EXPECT_EQ(*header, expected);
    EXPECT_EQ(Bytes(dib.begin() + 40, dib.end()),
              (Bytes{13, 12, 11, 16, 15, 14, 19, 18, 17, 0, 0, 0, //
                     3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0}));
    EXPECT_EQ(RgbOf(dib, 40), rgb);
    // One pixel is 3 colour bytes padded to 4, after the 40-byte header.
    EXPECT_EQ(MakeDib24(1, 1, Bytes{1, 2, 3}).size(), 44u);
}

} // namespace
