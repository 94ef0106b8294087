/*
 * Reads, checks and converts device-independent bitmaps held as bytes. ParseDib uses ReadDibHeader
 * and DescribesPicture, then places the colour table or masks and the pixel bits inside the bytes.
 * It rejects any size that would reach past them or beyond the pixel limit. DibToRgb trusts a view
 * that ParseDib returned and indexes its spans without further checks. MakeDib24 goes the other
 * way and builds a 24-bit bitmap from RGB pixels.
 */
#include "layout/dib.h"

#include <bit>
#include <cstring>

namespace {

// Little-endian; the caller must guarantee two readable bytes.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Little-endian; the caller must guarantee four readable bytes.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

void WriteU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

// Writes the low byte first, matching ReadU32.
void WriteU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

// One colour channel of a bit-field pixel, scaled to 0..255.
class ChannelMask {
public:
    // The shift is the mask's trailing zero count, and the largest channel value is the mask
    // shifted down. For example, mask 0x03E0 gives shift 5 and maximum 31. A zero mask yields a
    // channel that is always 0.
    explicit ChannelMask(std::uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0),
          max_(mask ? (mask >> shift_) : 0) {}

    std::uint8_t Extract(std::uint32_t pixel) const {
        if (max_ == 0)
            return 0;
        const std::uint64_t value = (pixel & mask_) >> shift_;
        // Scales with rounding: with maximum 31, value 31 gives (7905 + 15) / 31 = 255 and value
        // 16 gives 4095 / 31 = 132. The product is taken in 64 bits because value × 255 can exceed
        // 32 bits for wide masks.
        return std::uint8_t((value * 255 + max_ / 2) / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint32_t max_;
};

} // namespace

// Only the first 40 bytes are read at their fixed offsets. A larger header's extra bytes are left
// for ParseDib, which uses biSize to place what follows.
std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kDibInfoHeaderSize)
        return std::nullopt;
    const std::uint8_t* p = bytes.data();
    DibHeader h;
    h.size = ReadU32(p);
    h.width = std::int32_t(ReadU32(p + 4));
    h.height = std::int32_t(ReadU32(p + 8));
    h.planes = ReadU16(p + 12);
    h.bitCount = ReadU16(p + 14);
    h.compression = ReadU32(p + 16);
    h.sizeImage = ReadU32(p + 20);
    h.xPelsPerMeter = std::int32_t(ReadU32(p + 24));
    h.yPelsPerMeter = std::int32_t(ReadU32(p + 28));
    h.clrUsed = ReadU32(p + 32);
    h.clrImportant = ReadU32(p + 36);
    return h;
}

// Compression and sizes are not looked at here; ParseDib checks those.
bool DescribesPicture(const DibHeader& header) {
    switch (header.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    return header.width > 0 && header.height != 0;
}

// Example: 24 bits × width 5 = 120 bits, (120 + 31) / 32 = 4 words, so 16 bytes, of which one is
// padding.
std::uint64_t DibRowBytes(const DibHeader& header) {
    const std::uint64_t bitsPerRow =
        std::uint64_t(header.bitCount) * std::uint64_t(std::uint32_t(header.width));
    return (bitsPerRow + 31) / 32 * 4;
}

std::uint64_t DibPixelBytes(const DibHeader& header) {
    return DibRowBytes(header) * header.PixelHeight();
}

std::optional<DibView> ParseDib(std::span<const std::uint8_t> bytes, std::size_t bitsOffset) {
    const auto header = ReadDibHeader(bytes);
    if (!header || !DescribesPicture(*header))
        return std::nullopt;
    // The header must end no later than the bits, and the bits must start inside the bytes. This
    // also keeps the subtraction bytes.size() - bitsOffset below from wrapping.
    if (header->size < kDibInfoHeaderSize || header->size > bitsOffset || bitsOffset > bytes.size())
        return std::nullopt;
    // The pixel limit is applied before any table or row size is computed.
    if (std::uint64_t(std::uint32_t(header->width)) * header->PixelHeight() > kMaxPicturePixels)
        return std::nullopt;

    DibView view;
    view.header = *header;
    std::size_t tableStart = header->size;
    std::uint64_t tableBytes = 0;
    // Bit-field masks sit in three 32-bit words right after the 40-byte header, whether the header
    // is longer or not.
    if (header->compression == kDibCompressionBitFields) {
        if (header->bitCount != 16 && header->bitCount != 32)
            return std::nullopt;
        // Headers of 52 bytes and more carry the masks themselves.
        tableStart = kDibInfoHeaderSize;
        tableBytes = 12;
    } else if (header->compression != kDibCompressionRgb) {
        return std::nullopt;
    } else if (header->bitCount <= 8) {
        // For example, 4 bits allow 16 colours. A zero clrUsed means all 16, so 64 table bytes.
        const std::uint32_t maxColours = 1u << header->bitCount;
        if (header->clrUsed > maxColours)
            return std::nullopt;
        tableBytes = std::uint64_t(header->clrUsed ? header->clrUsed : maxColours) * 4;
    }
    // With a longer header the masks lie inside it and must end within biSize. Otherwise the table
    // must end before the bits. For example, a 40-byte bit-field header needs bitsOffset of at
    // least 52.
    const std::size_t tableLimit =
        header->compression == kDibCompressionBitFields && header->size > kDibInfoHeaderSize
            ? header->size
            : bitsOffset;
    if (tableStart + tableBytes > tableLimit)
        return std::nullopt;
    // The bound just checked keeps this subspan inside the bytes.
    view.colourTable = bytes.subspan(tableStart, std::size_t(tableBytes));

    const std::uint64_t pixelBytes = DibPixelBytes(*header);
    // The comparison is made against the remaining length rather than adding to bitsOffset, so a
    // huge pixel size cannot wrap around.
    if (pixelBytes > bytes.size() - bitsOffset)
        return std::nullopt;
    view.bits = bytes.subspan(bitsOffset, std::size_t(pixelBytes));
    return view;
}

std::vector<std::uint8_t> DibToRgb(const DibView& dib) {
    const DibHeader& h = dib.header;
    const std::size_t width = std::size_t(dib.Width());
    const std::size_t height = std::size_t(dib.Height());
    const std::size_t rowBytes = std::size_t(DibRowBytes(h));
    // Index colours past this count become black below, so a short table is never read beyond its
    // end.
    const std::size_t colours = dib.colourTable.size() / 4;
    const bool bitFields = h.compression == kDibCompressionBitFields;
    // Bit-field masks come from the checked 12-byte table. Other 16- and 32-bit pixels use fixed
    // masks of five bits per channel for 16 bits and one byte per channel for 32. For 24 bits and
    // below the masks are built but unused.
    const ChannelMask red(bitFields ? ReadU32(dib.colourTable.data())
                                    : (h.bitCount == 16 ? 0x7C00u : 0x00FF0000u));
    const ChannelMask green(bitFields ? ReadU32(dib.colourTable.data() + 4)
                                      : (h.bitCount == 16 ? 0x03E0u : 0x0000FF00u));
    const ChannelMask blue(bitFields ? ReadU32(dib.colourTable.data() + 8)
                                     : (h.bitCount == 16 ? 0x001Fu : 0x000000FFu));

    std::vector<std::uint8_t> rgb(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        // Bottom-up bitmaps keep the top row last.
        const std::size_t sourceRow = h.height > 0 ? height - 1 - y : y;
        const std::uint8_t* row = dib.bits.data() + sourceRow * rowBytes;
        std::uint8_t* out = rgb.data() + y * width * 3;
        for (std::size_t x = 0; x < width; ++x, out += 3) {
            switch (h.bitCount) {
            case 1:
            case 4:
            case 8: {
                // Pixels pack from the high bits of each byte. At 4 bits, x = 2 gives byte 1 with
                // shift 4, the high nibble, and x = 3 gives shift 0, the low nibble.
                const std::size_t bitPos = x * h.bitCount;
                const unsigned shift = unsigned(8 - h.bitCount - bitPos % 8);
                const std::size_t index = (row[bitPos / 8] >> shift) & ((1u << h.bitCount) - 1);
                if (index < colours) {
                    const std::uint8_t* entry = dib.colourTable.data() + index * 4;
                    // Table entries hold blue, green and red in that order, so they are reversed
                    // into RGB.
                    out[0] = entry[2];
                    out[1] = entry[1];
                    out[2] = entry[0];
                } else {
                    out[0] = out[1] = out[2] = 0;
                }
                break;
            }
            case 24:
                // Stored pixels are blue, green, red; the output swaps them to red, green, blue.
                out[0] = row[x * 3 + 2];
                out[1] = row[x * 3 + 1];
                out[2] = row[x * 3];
                break;
            default: {
                const std::uint32_t pixel =
                    h.bitCount == 16 ? ReadU16(row + x * 2) : ReadU32(row + x * 4);
                out[0] = red.Extract(pixel);
                out[1] = green.Extract(pixel);
                out[2] = blue.Extract(pixel);
                break;
            }
            }
        }
    }
    return rgb;
}

// The caller must pass a positive width and height and exactly width × height × 3 bytes of RGB;
// nothing here checks the span's size.
std::vector<std::uint8_t> MakeDib24(int width, int height, std::span<const std::uint8_t> rgb) {
    DibHeader header;
    header.size = kDibInfoHeaderSize;
    header.width = width;
    header.height = height;
    header.planes = 1;
    header.bitCount = 24;
    header.compression = kDibCompressionRgb;
    const std::size_t rowBytes = std::size_t(DibRowBytes(header));
    const std::size_t w = std::size_t(width);
    const std::size_t h = std::size_t(height);

    // Zero-filled, which gives both the row padding and the header fields that are not written.
    std::vector<std::uint8_t> dib(kDibInfoHeaderSize + rowBytes * h, 0);
    std::uint8_t* p = dib.data();
    WriteU32(p, header.size);
    WriteU32(p + 4, std::uint32_t(header.width));
    WriteU32(p + 8, std::uint32_t(header.height));
    WriteU16(p + 12, header.planes);
    WriteU16(p + 14, header.bitCount);
    // Compression, image size, resolution and colour counts stay 0.

    for (std::size_t r = 0; r < h; ++r) {
        // Rows are written bottom-up: with h = 2, bitmap row 0 takes RGB row 1, the bottom one.
        const std::uint8_t* source = rgb.data() + (h - 1 - r) * w * 3;
        std::uint8_t* target = dib.data() + kDibInfoHeaderSize + r * rowBytes;
        for (std::size_t x = 0; x < w; ++x) {
            // Each pixel is stored in blue, green, red order, the reverse of the RGB input.
            target[x * 3] = source[x * 3 + 2];
            target[x * 3 + 1] = source[x * 3 + 1];
            target[x * 3 + 2] = source[x * 3];
        }
    }
    return dib;
}
