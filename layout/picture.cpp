#include "layout/picture.h"

#include "layout/dib.h"
#include "platform/errors.h"
#include "platform/folders.h"

#include <gif_lib.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// An uncompressed BMP must hold the rows its header announces: the decoder
// allocates and clears them all before it notices that the bytes are missing.
// Compressed bitmaps may stop early by design and are left to the decoder.
bool UncompressedBmpBitsFitFile(std::span<const std::uint8_t> b, std::uint64_t width,
                                std::uint64_t height) {
    constexpr std::uint32_t kUncompressed = 0;
    constexpr std::uint32_t kBitFields = 3;
    const bool coreHeader = LittleEndian32(b, 14) == 12;
    if (!coreHeader && b.size() < 34)
        return true; // too short for a full header: the decoder refuses it
    const std::uint32_t bitsPerPixel = LittleEndian16(b, coreHeader ? 24 : 28);
    const std::uint32_t compression = coreHeader ? kUncompressed : LittleEndian32(b, 30);
    if (compression != kUncompressed && compression != kBitFields)
        return true;
    if (bitsPerPixel == 0 || bitsPerPixel > 32)
        return true;
    const std::uint64_t bitsOffset = LittleEndian32(b, 10);
    const std::uint64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (bitsOffset > b.size() || rowBytes > b.size())
        return false;
    return rowBytes * height <= b.size() - bitsOffset;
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
    const std::uint64_t rows = std::uint64_t(std::abs(height));
    if (!UncompressedBmpBitsFitFile(b, std::uint64_t(width), rows))
        return std::nullopt;
    return PictureProbe{wxBITMAP_TYPE_BMP, std::uint64_t(width) * rows};
}

// Every chunk must fit in the file: the decoder allocates a chunk's declared
// length before it reads the chunk, so a few bytes could claim gigabytes.
bool PngChunksFitFile(std::span<const std::uint8_t> b) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kChunkHeaderBytes = 8; // length, type
    constexpr std::size_t kChunkFrameBytes = 12; // length, type, CRC
    std::size_t at = kSignatureBytes;
    while (b.size() - at >= kChunkHeaderBytes) {
        const std::size_t length = BigEndian32(b, at);
        if (b.size() - at < kChunkFrameBytes || length > b.size() - at - kChunkFrameBytes)
            return false;
        if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0)
            return true;
        at += kChunkFrameBytes + length;
    }
    return true;
}

std::optional<PictureProbe> ProbePng(std::span<const std::uint8_t> b) {
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0 || !PngChunksFitFile(b))
        return std::nullopt;
    return PictureProbe{wxBITMAP_TYPE_PNG, std::uint64_t(BigEndian32(b, 16)) * BigEndian32(b, 20)};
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
            // Huffman coding spends at least one bit on each 8 × 8 block: a
            // file with fewer bytes lacks its data, and the decoder would
            // allocate and fill the whole frame before it noticed.
            constexpr std::uint64_t kMostHuffmanPixelsPerByte = 8 * 64;
            const bool huffmanCoded = marker <= 0xC3;
            if (huffmanCoded && width * height > b.size() * kMostHuffmanPixelsPerByte)
                return std::nullopt;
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
    if (StartsWith(b, "\xFF\xD8"))
        return ProbeJpeg(b);
    return std::nullopt;
}

bool IsGif(std::span<const std::uint8_t> b) {
    return StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a");
}

// --- GIF through giflib -------------------------------------------------------

// An LZW code of at least two bits stands for at most 4096 pixels: a frame
// that promises more than the bytes left can hold is refused before its
// pixels are allocated.
constexpr std::uint64_t kMostGifPixelsPerByte = 4096 * 8 / 2;

// The bytes giflib reads from, and how far it has read.
struct GifSource {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int wanted) {
    auto& source = *static_cast<GifSource*>(gif->UserData);
    const std::size_t count =
        std::min(std::size_t(std::max(wanted, 0)), source.bytes.size() - source.at);
    std::memcpy(out, source.bytes.data() + source.at, count);
    source.at += count;
    return int(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// The transparent colour index of a graphic control extension, or -1.
int TransparentIndexOf(const GifByteType* block) {
    // block[0] is the length (4), then flags, delay (2 bytes), index.
    return block && block[0] >= 4 && (block[1] & 1) ? block[4] : -1;
}

// The colour indices of the frame just described, top row first; an
// interlaced frame's rows arrive in four passes.
bool ReadGifIndices(GifFileType* gif, int width, int height, std::vector<GifPixelType>& indices) {
    indices.assign(std::size_t(width) * std::size_t(height), 0);
    auto readRow = [&](int row) {
        return DGifGetLine(gif, indices.data() + std::size_t(row) * std::size_t(width), width) ==
               GIF_OK;
    };
    if (!gif->Image.Interlace) {
        for (int row = 0; row < height; ++row)
            if (!readRow(row))
                return false;
        return true;
    }
    constexpr int kPassStart[] = {0, 4, 2, 1};
    constexpr int kPassStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = kPassStart[pass]; row < height; row += kPassStep[pass])
            if (!readRow(row))
                return false;
    return true;
}

// The first frame of a GIF as top-down RGB with transparent pixels white.
// Its size is checked against kMaxPicturePixels from the image descriptor,
// before any pixel is decoded; later frames are never read.
std::optional<LoadedPicture> DecodeGif(std::span<const std::uint8_t> bytes) {
    GifSource source{bytes};
    int error = 0;
    GifHandle gif(DGifOpen(&source, ReadGifBytes, &error));
    if (!gif)
        return std::nullopt;
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
            return std::nullopt;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK)
                return std::nullopt;
            if (code == GRAPHICS_EXT_FUNC_CODE)
                transparent = TransparentIndexOf(block);
            while (block)
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK)
                    return std::nullopt;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            return std::nullopt; // the end, or garbage, before any picture
        if (DGifGetImageDesc(gif.get()) != GIF_OK)
            return std::nullopt;
        break;
    }
    const int width = gif->Image.Width;
    const int height = gif->Image.Height;
    const std::uint64_t pixels =
        std::uint64_t(std::max(width, 0)) * std::uint64_t(std::max(height, 0));
    if (pixels == 0 || pixels > kMaxPicturePixels ||
        pixels > (bytes.size() - source.at) * kMostGifPixelsPerByte)
        return std::nullopt;
    const ColorMapObject* colours = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    if (!colours || !colours->Colors)
        return std::nullopt;
    std::vector<GifPixelType> indices;
    if (!ReadGifIndices(gif.get(), width, height, indices))
        return std::nullopt;

    std::vector<std::uint8_t> rgb(indices.size() * 3);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        std::uint8_t* out = rgb.data() + i * 3;
        const int index = indices[i];
        if (index == transparent) {
            out[0] = out[1] = out[2] = 255;
        } else if (index < colours->ColorCount) { // beyond the table: black
            out[0] = colours->Colors[index].Red;
            out[1] = colours->Colors[index].Green;
            out[2] = colours->Colors[index].Blue;
        }
    }
    LoadedPicture picture;
    picture.dib = MakeDib24(width, height, rgb);
    picture.bitsOffset = int(kDibInfoHeaderSize);
    picture.pixelSize = {width, height};
    return picture;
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
    if (IsGif(fileBytes))
        return DecodeGif(fileBytes);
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
