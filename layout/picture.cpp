#include "layout/picture.h"

#include "layout/dib.h"
#include "platform/errors.h"
#include "platform/folders.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Larger files are not read: a 100-megapixel BMP of 32 bits fits well below.
constexpr std::size_t kMaxPictureFileBytes = std::size_t(512) << 20;

// A picture file's format and the most pixels its decoding allocates, read
// from its headers before anything is decoded.
struct PictureProbe {
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    std::uint64_t pixels = 0;
};

std::uint32_t LittleEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8);
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return LittleEndian16(b, at) | (LittleEndian16(b, at + 2) << 16);
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t(b[at]) << 8) | std::uint32_t(b[at + 1]);
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return (BigEndian16(b, at) << 16) | BigEndian16(b, at + 2);
}

bool StartsWith(std::span<const std::uint8_t> b, std::string_view magic) {
    return b.size() >= magic.size() && std::memcmp(b.data(), magic.data(), magic.size()) == 0;
}

std::optional<PictureProbe> ProbeBmp(std::span<const std::uint8_t> b) {
    if (b.size() < 26)
        return std::nullopt;
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (LittleEndian32(b, 14) == 12) { // OS/2 core header: 16-bit sizes
        width = LittleEndian16(b, 18);
        height = LittleEndian16(b, 20);
    } else {
        width = std::int32_t(LittleEndian32(b, 18));
        height = std::int32_t(LittleEndian32(b, 22));
    }
    if (width <= 0 || height == 0)
        return std::nullopt;
    return PictureProbe{wxBITMAP_TYPE_BMP, std::uint64_t(width) * std::uint64_t(std::abs(height))};
}

std::optional<PictureProbe> ProbePng(std::span<const std::uint8_t> b) {
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PictureProbe{wxBITMAP_TYPE_PNG, std::uint64_t(BigEndian32(b, 16)) * BigEndian32(b, 20)};
}

// Skips a chain of GIF data sub-blocks at `at`; the position after the
// terminator, or nullopt when the data ends first.
std::optional<std::size_t> SkipGifSubBlocks(std::span<const std::uint8_t> b, std::size_t at) {
    while (at < b.size()) {
        const std::size_t length = b[at];
        at += 1 + length;
        if (length == 0)
            return at;
    }
    return std::nullopt;
}

// A GIF decoder keeps every frame: the count is the sum of all frames, and at
// least the logical screen.
std::optional<PictureProbe> ProbeGif(std::span<const std::uint8_t> b) {
    if (b.size() < 13)
        return std::nullopt;
    std::uint64_t pixels = std::uint64_t(LittleEndian16(b, 6)) * LittleEndian16(b, 8);
    std::uint64_t frames = 0;
    std::size_t at = 13;
    if (b[10] & 0x80)
        at += 3u << ((b[10] & 7) + 1);
    while (at < b.size()) {
        const std::uint8_t block = b[at];
        if (block == 0x21) { // extension: label, then sub-blocks
            const auto next = SkipGifSubBlocks(b, at + 2);
            if (!next)
                break;
            at = *next;
        } else if (block == 0x2C) { // image descriptor
            if (at + 10 > b.size())
                break;
            frames += std::uint64_t(LittleEndian16(b, at + 5)) * LittleEndian16(b, at + 7);
            const std::uint8_t flags = b[at + 9];
            at += 10;
            if (flags & 0x80)
                at += 3u << ((flags & 7) + 1);
            const auto next = SkipGifSubBlocks(b, at + 1); // after the LZW code size
            if (!next)
                break;
            at = *next;
        } else { // trailer or garbage: the decoder stops here too
            break;
        }
    }
    pixels = std::max(pixels, frames);
    if (pixels == 0)
        return std::nullopt;
    return PictureProbe{wxBITMAP_TYPE_GIF, pixels};
}

std::optional<PictureProbe> ProbeJpeg(std::span<const std::uint8_t> b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const std::size_t length = BigEndian16(b, at + 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (length < 7 || at + 9 > b.size())
                return std::nullopt;
            const std::uint64_t height = BigEndian16(b, at + 5);
            const std::uint64_t width = BigEndian16(b, at + 7);
            return PictureProbe{wxBITMAP_TYPE_JPEG, width * height};
        }
        if (marker == 0xDA || marker == 0xD9 || length < 2) // scan data before any frame
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureProbe> ProbePicture(std::span<const std::uint8_t> b) {
    if (StartsWith(b, "BM"))
        return ProbeBmp(b);
    if (StartsWith(b, "\x89PNG\r\n\x1A\n"))
        return ProbePng(b);
    if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a"))
        return ProbeGif(b);
    if (StartsWith(b, "\xFF\xD8"))
        return ProbeJpeg(b);
    return std::nullopt;
}

// The program may have added the handlers itself; adding them twice only
// logs complaints.
void InitImageHandlersOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
    });
}

// Lays every pixel over opaque white: partly transparent pixels are blended,
// masked ones become white.
void FlattenOntoWhite(wxImage& image) {
    unsigned char* rgb = image.GetData();
    const std::size_t count = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
    if (const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr) {
        for (std::size_t i = 0; i < count * 3; ++i) {
            const unsigned a = alpha[i / 3];
            rgb[i] = static_cast<unsigned char>((rgb[i] * a + 255 * (255 - a) + 127) / 255);
        }
    }
    if (image.HasMask()) {
        const std::array<unsigned char, 3> mask{image.GetMaskRed(), image.GetMaskGreen(),
                                                image.GetMaskBlue()};
        for (std::size_t i = 0; i < count; ++i) {
            unsigned char* p = rgb + i * 3;
            if (p[0] == mask[0] && p[1] == mask[1] && p[2] == mask[2])
                p[0] = p[1] = p[2] = 255;
        }
    }
}

} // namespace

std::optional<LoadedPicture> DecodePicture(std::span<const std::uint8_t> fileBytes) {
    const auto probe = ProbePicture(fileBytes);
    if (!probe || probe->pixels == 0 || probe->pixels > kMaxPicturePixels)
        return std::nullopt;

    InitImageHandlersOnce();
    wxLogNull quiet; // a broken file is the caller's message, not a log window
    wxMemoryInputStream stream(fileBytes.data(), fileBytes.size());
    wxImage image;
    if (!image.LoadFile(stream, probe->type) || !image.IsOk())
        return std::nullopt;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width <= 0 || height <= 0 ||
        std::uint64_t(width) * std::uint64_t(height) > kMaxPicturePixels)
        return std::nullopt;

    FlattenOntoWhite(image);
    LoadedPicture picture;
    picture.dib =
        MakeDib24(width, height, {image.GetData(), std::size_t(width) * std::size_t(height) * 3});
    picture.bitsOffset = int(kDibInfoHeaderSize);
    picture.pixelSize = {width, height};
    return picture;
}

std::optional<LoadedPicture> LoadPictureFile(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = riz::ReadWholeFile(path, kMaxPictureFileBytes);
    } catch (const riz::FileError&) {
        return std::nullopt;
    }
    return DecodePicture(bytes);
}

riz::Size FitPictureExtent(riz::Size pixelSize) {
    const std::int64_t w = pixelSize.cx;
    const std::int64_t h = pixelSize.cy;
    if (w <= 0 || h <= 0)
        return {100, 100};
    if (h < w)
        return {100, int(h * 100 / w)};
    return {int(w * 100 / h), 100};
}

bool DrawDib(DrawSurface& surface, int x, int y, int width, int height,
             std::span<const std::uint8_t> picture, int bitsOffset) {
    if (bitsOffset < 0)
        return false;
    const auto dib = ParseDib(picture, std::size_t(bitsOffset));
    if (!dib)
        return false;
    surface.DrawDib(x, y, width, height, *dib);
    return true;
}
