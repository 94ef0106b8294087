// The layout file (".rep"): a version number, the page orientation (from
// 4714), the duplex mode (from 4715) and the elements by class name. These
// are the pieces the element serializers share; the layout itself is read
// and written by CFormElementPtrList::SerializeLayout. Everything here throws
// riz::ArchiveError for short or bad data.
#pragma once

#include "layout/layout_build.h"
#include "platform/archive.h"
#include "platform/geometry.h"
#include "platform/log_font.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The version of the layout being read or written is the archive's file
// version (riz::Archive::FileVersion): SerializeLayout sets it from the file
// (before the version test) or to the version it writes; every element and
// column serializer branches on it. An archive without one reads and writes
// as the oldest layouts.
inline constexpr int kLayoutVersionFieldFonts = 4712; // fonts field by field
inline constexpr int kLayoutVersionColours = 4713;    // line, text and column colours
inline constexpr int kLayoutVersionOrientation = 4714;
inline constexpr int kLayoutVersionDuplex = 4715;
inline constexpr int kLayoutVersionHelperImages = 4716;
inline constexpr int kLayoutVersionNewest = kLayoutVersionHelperImages;

// Layout files hold pictures; a larger file is no layout and is not read.
inline constexpr std::size_t kMaxLayoutFileBytes = std::size_t(64) << 20;

// Shown, with the stop icon, for a layout of a newer version.
inline constexpr const char* kNewerLayoutMessage =
    "Dieses Layout wurde mit einer neueren Programmversion erstellt\nund kann mit dieser "
    "Version nicht gelesen werden.\n\nBitte installieren Sie die aktuelle Programmversion.";

// Point and size: two int32 (x then y, width then height).
void SerializePoint(riz::Archive& ar, riz::Point& point);
void SerializeSize(riz::Archive& ar, riz::Size& size);
// A string as the archive stores it (Windows-1252 in the file).
void SerializeString(riz::Archive& ar, std::string& text);
// An int32 field (stored unsigned where the format says so; same bytes).
void SerializeInt(riz::Archive& ar, int& value);
// A BOOL stored as 32 bits: written 1 or 0, read nonzero as true.
void SerializeBool32(riz::Archive& ar, bool& value);
// A colour, present from version 4713; absent before (the value stays).
void SerializeColour(riz::Archive& ar, riz::Colour& colour);
// The text of a text element or a column: in the editor's build it goes
// through the code translation (code stored, translation shown).
void SerializeElementText(riz::Archive& ar, std::string& text);
// A font: from version 4712 field by field, before as the raw 60-byte
// structure (read only). Face names are cut to 31 characters.
void SerializeLogFont(riz::Archive& ar, riz::LogFont& font);
void ReadLogFont(riz::Archive& ar, riz::LogFont& font);
void WriteLogFont(riz::Archive& ar, const riz::LogFont& font);

// The picture record of a picture element: a 14-byte BITMAPFILEHEADER, then
// the bitmap bytes (header, colour table, pixel bits).
struct StoredPicture {
    std::vector<std::uint8_t> bytes;
    int bitsOffset = 0;
};
// Writes a valid picture (the caller checks).
void WritePictureRecord(riz::Archive& ar, const std::vector<std::uint8_t>& bytes, int bitsOffset);
// A short or foreign file header (not "BM", bits offset below 54) and a
// header that cannot describe a picture are the generic archive error; pixel
// bits cut short are the end-of-file error, found before anything is
// allocated.
StoredPicture ReadPictureRecord(riz::Archive& ar);
