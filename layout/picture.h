// Pictures of picture elements: loading a picture file (BMP, JPEG and PNG
// through wxImage, GIF through giflib, first frame only) into the 24-bit
// bottom-up DIB the element holds, fitting
// the element's extent to the picture, and drawing a held DIB scaled. No
// window code: decoding works without a display.
#pragma once

#include "layout/draw_surface.h"
#include "platform/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the element dialog says when a picture cannot be loaded.
inline constexpr const char* kPictureLoadFailedText = "Das Bild konnte nicht geladen werden.";

// A decoded picture: a 24-bit BI_RGB bottom-up DIB (40-byte header, no colour
// table, rows padded to 4 bytes) with transparent areas turned white.
struct LoadedPicture {
    std::vector<std::uint8_t> dib;
    int bitsOffset = 0;  // always 40
    riz::Size pixelSize; // width and height in pixels
};

// Loads a BMP, JPEG, PNG or GIF file (recognised by its content). nullopt when
// the name is empty, the file cannot be read, its format is none of those, it
// cannot be decoded, has no pixels or has more than kMaxPicturePixels (checked
// from its headers before anything is decoded); the caller says
// kPictureLoadFailedText.
std::optional<LoadedPicture> LoadPictureFile(const std::string& path);
// The same from the bytes of a picture file.
std::optional<LoadedPicture> DecodePicture(std::span<const std::uint8_t> fileBytes);

// The extent of a picture element for a picture of that many pixels: the
// longer side 100 layout units, the other in proportion (integer division);
// a square picture 100 x 100.
riz::Size FitPictureExtent(riz::Size pixelSize);

// Draws the DIB held in `picture` (pixel bits at `bitsOffset`) scaled into
// x, y, width, height device units (negative sizes mirror); draws nothing and
// answers false unless ParseDib accepts the bytes.
bool DrawDib(DrawSurface& surface, int x, int y, int width, int height,
             std::span<const std::uint8_t> picture, int bitsOffset);
