/*
 * Checks bitmap and picture decoding against their promises. Accepted sizes stay within
 * kMaxPicturePixels, and conversion yields three bytes per pixel. An accepted bitmap draws, and a
 * decoded picture parses as a bitmap of its own size.
 */
#include "fuzz/workouts.h"
#include "layout/dib.h"
#include "layout/picture.h"
#include "layout/render/recording_surface.h"

namespace workout {

void Bitmap(Input bytes) {
    if (bytes.size() < 2)
        return;
    // The first two input bytes give the offset of the pixel bits, low byte first: bytes 0x36 0x00
    // give 54. The rest of the input is the bitmap.
    const std::size_t bitsOffset = bytes[0] | (std::size_t(bytes[1]) << 8);
    const Input bitmap = bytes.subspan(2);
    const auto dib = ParseDib(bitmap, bitsOffset);
    if (!dib)
        return;
    CheckInputHandling(std::uint64_t(dib->Width()) * std::uint64_t(dib->Height()) <=
                           kMaxPicturePixels,
                       "a bitmap beyond the pixel limit was accepted");
    const std::vector<std::uint8_t> rgb = DibToRgb(*dib);
    // For example, a 2 × 3 bitmap must give 18 bytes, whatever its bit count or row order.
    CheckInputHandling(rgb.size() == std::size_t(dib->Width()) * std::size_t(dib->Height()) * 3,
                       "converted pixels of the wrong size");
    RecordingSurface surface;
    // The target has a negative height and starts at a negative x, so drawing is tried with
    // unusual placements too.
    CheckInputHandling(DrawDib(surface, -5, 7, 640, -480, bitmap, int(bitsOffset)),
                       "an accepted bitmap is not drawn");
}

void Picture(Input bytes) {
    const auto picture = DecodePicture(bytes);
    if (!picture)
        return;
    const riz::Size size = picture->pixelSize;
    CheckInputHandling(size.cx > 0 && size.cy > 0 &&
                           std::uint64_t(size.cx) * std::uint64_t(size.cy) <= kMaxPicturePixels,
                       "a decoded picture beyond the pixel limit");
    // The decoded bytes must themselves pass ParseDib, with the dimensions the decoder reported.
    const auto dib = ParseDib(picture->dib, std::size_t(picture->bitsOffset));
    CheckInputHandling(dib && dib->Width() == size.cx && dib->Height() == size.cy,
                       "a decoded picture is no bitmap of its size");
    FitPictureExtent(size);
    RecordingSurface surface;
    DrawDib(surface, 0, 0, 100, 100, picture->dib, picture->bitsOffset);
}

} // namespace workout
