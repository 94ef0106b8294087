// Device-independent bitmaps held as bytes: a BITMAPINFOHEADER, its colour
// table and the pixel bits, as picture elements keep them and layout files
// store them. This is the one place that checks such bytes; nothing reads a
// pixel before ParseDib has accepted the whole bitmap. No window code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Size of a BITMAPINFOHEADER, the smallest header accepted.
inline constexpr std::size_t kDibInfoHeaderSize = 40;
// biCompression values.
inline constexpr std::uint32_t kDibCompressionRgb = 0;       // BI_RGB
inline constexpr std::uint32_t kDibCompressionBitFields = 3; // BI_BITFIELDS
// Largest picture that is loaded or drawn: 100 megapixels (width × height).
inline constexpr std::uint64_t kMaxPicturePixels = 100'000'000;

// The fields of a BITMAPINFOHEADER, little-endian in the bytes.
struct DibHeader {
    std::uint32_t size = 0; // biSize: header size in bytes
    std::int32_t width = 0;
    std::int32_t height = 0; // positive: bottom-up rows; negative: top-down
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;

    // |height| without overflow.
    std::uint32_t PixelHeight() const {
        return height < 0 ? std::uint32_t(-std::int64_t(height)) : std::uint32_t(height);
    }
    friend bool operator==(const DibHeader&, const DibHeader&) = default;
};

// The header at the start of `bytes`; nullopt when fewer than 40 bytes.
std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> bytes);

// True when the header can describe a picture: bit count 1, 4, 8, 16, 24 or
// 32, width above 0 and height not 0. Layout readers refuse anything else.
bool DescribesPicture(const DibHeader& header);

// Bytes of one row padded to 4 bytes, ((bitCount × width + 31) ÷ 32) × 4, and
// of all rows (× |height|), computed in 64 bits; biSizeImage is ignored.
// Meaningful only for a header that DescribesPicture.
std::uint64_t DibRowBytes(const DibHeader& header);
std::uint64_t DibPixelBytes(const DibHeader& header);

// A bitmap whose header, colour table and pixel bits were checked against its
// bytes. The spans point into the bytes given to ParseDib, which must outlive
// the view.
struct DibView {
    DibHeader header;
    // Up to 256 entries of 4 bytes (blue, green, red, 0) for 1, 4 and 8 bits;
    // three 32-bit masks (red, green, blue) for BI_BITFIELDS; else empty.
    std::span<const std::uint8_t> colourTable;
    std::span<const std::uint8_t> bits; // exactly DibPixelBytes(header)

    int Width() const { return header.width; }
    int Height() const { return int(header.PixelHeight()); }
};

// Checks a whole bitmap held in `bytes` with its pixel bits at `bitsOffset`:
// a header that describes a picture and fits before the bits, a colour table
// (or bit-field masks) that lies between the header and the bits, no more
// than 2^bitCount colours, uncompressed rows (BI_RGB, or BI_BITFIELDS for 16
// and 32 bits), every pixel byte present and at most kMaxPicturePixels.
// nullopt when anything fails; never reads outside `bytes`.
std::optional<DibView> ParseDib(std::span<const std::uint8_t> bytes, std::size_t bitsOffset);

// The pixels of a checked bitmap, top row first, three bytes (red, green,
// blue) per pixel and no row padding: what wxImage takes. A colour index
// beyond the colour table gives black.
std::vector<std::uint8_t> DibToRgb(const DibView& dib);

// A 24-bit bottom-up BI_RGB bitmap (header of 40 bytes, no colour table, rows
// padded with zero bytes to 4 bytes) from top-down RGB pixels; `rgb` holds
// width × height × 3 bytes. The bits start at kDibInfoHeaderSize.
std::vector<std::uint8_t> MakeDib24(int width, int height, std::span<const std::uint8_t> rgb);
