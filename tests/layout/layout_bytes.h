// Builds layout file bytes by hand for the layout tests, field by field as
// the file format lays them out.
#pragma once

#include "layout/form_element_list.h"
#include "platform/log_font.h"

#include <cstdint>
#include <string>
#include <vector>

namespace layout_test {

using Bytes = std::vector<std::uint8_t>;

class ByteWriter {
public:
    ByteWriter& U8(std::uint8_t v) { return bytes_.push_back(v), *this; }
    ByteWriter& U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    ByteWriter& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    ByteWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    ByteWriter& Point(int x, int y) { return I32(x).I32(y); }
    // A string shorter than 255 characters (Windows-1252 bytes).
    ByteWriter& Str(const std::string& s) {
        U8(static_cast<std::uint8_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    ByteWriter& Raw(const Bytes& b) {
        bytes_.insert(bytes_.end(), b.begin(), b.end());
        return *this;
    }
    // The first object of a class: new-class tag, schema 1, name.
    ByteWriter& NewClass(const std::string& name) {
        U16(0xFFFF).U16(1).U16(static_cast<std::uint16_t>(name.size()));
        bytes_.insert(bytes_.end(), name.begin(), name.end());
        return *this;
    }
    // A further object of the class with archive index `index`.
    ByteWriter& ClassRef(std::uint16_t index) { return U16(0x8000 | index); }
    // A font record field by field (version 4712 and later).
    ByteWriter& Font(const riz::LogFont& f) {
        I32(f.height).I32(f.width).I32(f.escapement).I32(f.orientation).I32(f.weight);
        U8(f.italic).U8(f.underline).U8(f.strikeOut).U8(f.charSet).U8(f.outPrecision);
        U8(f.clipPrecision).U8(f.quality).U8(f.pitchAndFamily);
        return Str(f.faceName);
    }
    // The raw 60-byte font of versions before 4712; `face` at most 32 bytes.
    ByteWriter& RawFont(const riz::LogFont& f, const std::string& face) {
        I32(f.height).I32(f.width).I32(f.escapement).I32(f.orientation).I32(f.weight);
        U8(f.italic).U8(f.underline).U8(f.strikeOut).U8(f.charSet).U8(f.outPrecision);
        U8(f.clipPrecision).U8(f.quality).U8(f.pitchAndFamily);
        std::string padded = face;
        padded.resize(32, '\0');
        bytes_.insert(bytes_.end(), padded.begin(), padded.end());
        return *this;
    }
    // Layout header of the given version with the fields it has.
    ByteWriter& Header(int version, std::uint32_t portrait, std::uint32_t duplex,
                       std::uint16_t count) {
        I32(version);
        if (version >= 4714)
            U32(portrait);
        if (version >= 4715)
            U32(duplex);
        return U16(count);
    }
    const Bytes& Get() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    Bytes bytes_;
};

// The bytes SerializeLayout writes for the layout.
Bytes StoreLayout(CFormElementPtrList& layout);
// The file version SerializeLayout leaves in the archive it stores the layout into.
int StoringArchiveVersion(CFormElementPtrList& layout);
// Reads bytes into the layout with SerializeLayout; throws what it throws.
void LoadLayout(const Bytes& bytes, CFormElementPtrList& layout);

// A 24-bit bottom-up DIB of width x height with a recognisable pattern.
Bytes MakeTestDib(int width, int height);

} // namespace layout_test
