/*
 * Reads and writes the layout file and the field encodings that the element serializers share.
 * Each Serialize helper moves one value in whichever direction the archive runs, so one element
 * routine serves both loading and saving. Fonts and pictures have separate read and write paths
 * because older files store them differently. SerializeLayout sets the archive's file version
 * before any element is touched, since colours, fonts and element fields branch on it, and it
 * reads each element through ReadElement.
 */
#include "layout/layout_file.h"

#include "layout/code_translation.h"
#include "layout/dib.h"
#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/message_box.h"
#include "platform/win1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

using riz::ArchiveError;

constexpr std::uint16_t kBitmapFileType = 0x4D42; // "BM"
constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kOldLogFontSize = 60;
constexpr std::size_t kOldFaceNameSize = 32;
// Every element record starts with at least a two-byte class tag.
constexpr std::size_t kMinElementBytes = 2;

// Writes or reads the same field depending on the archive's direction, so each serializer lists
// its fields once and the byte order is identical both ways.
template <class T> void Exchange(riz::Archive& ar, T& value) {
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

std::uint32_t ReadLE32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The font as the oldest files hold it: the 60 bytes of the structure in
// memory, five int32, eight bytes and a zero-padded 32-byte face name.
void ReadRawLogFont(riz::Archive& ar, riz::LogFont& font) {
    std::array<std::uint8_t, kOldLogFontSize> raw;
    ar.ReadExact(raw.data(), raw.size());
    const std::uint8_t* p = raw.data();
    // The five int32 come first, each little-endian, so p advances four bytes per field and ends
    // at offset 20.
    std::int32_t* ints[] = {&font.height, &font.width, &font.escapement, &font.orientation,
                            &font.weight};
    for (std::int32_t* field : ints) {
        *field = static_cast<std::int32_t>(ReadLE32(p));
        p += 4;
    }
    // The eight single bytes follow, leaving p at offset 28, where the face name starts; 28 + 32 =
    // 60, the whole structure.
    std::uint8_t* bytes[] = {&font.italic,  &font.underline,     &font.strikeOut,
                             &font.charSet, &font.outPrecision,  &font.clipPrecision,
                             &font.quality, &font.pitchAndFamily};
    for (std::uint8_t* field : bytes)
        *field = *p++;
    const auto* face = reinterpret_cast<const char*>(p);
    // strnlen stops at the first zero or after 32 bytes, so an unterminated name that fills the
    // field still ends inside the buffer.
    font.faceName = riz::win1252::ToUtf8(std::string_view(face, strnlen(face, kOldFaceNameSize)));
    riz::CutFaceName(font.faceName);
}

// The element at the archive's position, owned by the caller. A null element,
// a reference to an element read before and any class other than the five
// element classes are refused as a bad class.
std::unique_ptr<CFormElement> ReadElement(riz::Archive& ar) {
    // The objects handed over by TakeUnownedObjects are owned by `created`. Each one not released
    // below is destroyed when this function returns or throws.
    CFormElement* element = ar.ReadReference<CFormElement>();
    std::vector<std::unique_ptr<riz::Serializable>> created = ar.TakeUnownedObjects();
    if (!element)
        throw ArchiveError(ArchiveError::Cause::BadClass, "null element in a layout");
    // If the element is not the last object just created, it is a reference to one read before,
    // and accepting it would put one element into the list twice.
    if (created.empty() || created.back().get() != element)
        throw ArchiveError(ArchiveError::Cause::BadClass, "element stored twice in a layout");
    const riz::ClassInfo* info = element->GetClassInfo();
    if (info != &CFormLine::classInfo && info != &CFormText::classInfo &&
        info != &CFormAlias::classInfo && info != &CFormImage::classInfo &&
        info != &CFormTable::classInfo)
        throw ArchiveError(ArchiveError::Cause::BadClass,
                           std::string(info->name) + " is not a layout element");
    // Only the element leaves `created`; ownership passes to the returned pointer.
    created.back().release();
    return std::unique_ptr<CFormElement>(element);
}

} // namespace

void SerializePoint(riz::Archive& ar, riz::Point& point) {
    Exchange(ar, point.x);
    Exchange(ar, point.y);
}

void SerializeSize(riz::Archive& ar, riz::Size& size) {
    Exchange(ar, size.cx);
    Exchange(ar, size.cy);
}

void SerializeString(riz::Archive& ar, std::string& text) {
    Exchange(ar, text);
}

// Goes through an int32 so that the stored field has four bytes, whatever the size of int.
void SerializeInt(riz::Archive& ar, int& value) {
    std::int32_t stored = value;
    Exchange(ar, stored);
    value = stored;
}

// A stored 2 reads back as true and is written again as 1.
void SerializeBool32(riz::Archive& ar, bool& value) {
    std::uint32_t stored = value ? 1 : 0;
    Exchange(ar, stored);
    value = stored != 0;
}

// Older files have no colour field, so nothing is read or written and the caller's initial value
// stands.
void SerializeColour(riz::Archive& ar, riz::Colour& colour) {
    if (ar.FileVersion() >= kLayoutVersionColours)
        Exchange(ar, colour);
}

void SerializeElementText(riz::Archive& ar, std::string& text) {
#if RIZ_LAYOUT_EDITOR
    const CodeTranslation* translation = GetCodeTranslation();
    if (ar.IsStoring()) {
        ar << (translation ? translation->TranslationToCode(text) : text);
    } else {
        ar >> text;
        if (translation)
            text = translation->CodeToTranslation(text);
    }
#else
    Exchange(ar, text);
#endif
}

// Writing always uses the field-by-field form, whatever the version. On reading, files older than
// 4712 take the raw path.
void SerializeLogFont(riz::Archive& ar, riz::LogFont& font) {
    if (ar.IsStoring())
        WriteLogFont(ar, font);
    else if (ar.FileVersion() >= kLayoutVersionFieldFonts)
        ReadLogFont(ar, font);
    else
        ReadRawLogFont(ar, font);
}

void ReadLogFont(riz::Archive& ar, riz::LogFont& font) {
    ar >> font.height >> font.width >> font.escapement >> font.orientation >> font.weight;
    ar >> font.italic >> font.underline >> font.strikeOut >> font.charSet >> font.outPrecision >>
        font.clipPrecision >> font.quality >> font.pitchAndFamily;
    ar >> font.faceName;
    riz::CutFaceName(font.faceName);
}

void WriteLogFont(riz::Archive& ar, const riz::LogFont& font) {
    ar << font.height << font.width << font.escapement << font.orientation << font.weight;
    ar << font.italic << font.underline << font.strikeOut << font.charSet << font.outPrecision
       << font.clipPrecision << font.quality << font.pitchAndFamily;
    ar << font.faceName;
}

// Prepends the 14-byte file header: type, file size, two zero reserved words and the bits offset
// counted from the file start. For 1,000 DIB bytes with bits at 40, it writes size 1,014 and
// offset 54.
void WritePictureRecord(riz::Archive& ar, const std::vector<std::uint8_t>& bytes, int bitsOffset) {
    ar << kBitmapFileType;
    ar << static_cast<std::uint32_t>(bytes.size() + kBitmapFileHeaderSize);
    ar << std::uint16_t{0} << std::uint16_t{0};
    ar << static_cast<std::uint32_t>(bitsOffset + kBitmapFileHeaderSize);
    ar.Write(bytes.data(), bytes.size());
}

StoredPicture ReadPictureRecord(riz::Archive& ar) {
    std::array<std::uint8_t, kBitmapFileHeaderSize> fileHeader;
    if (ar.Read(fileHeader.data(), fileHeader.size()) != fileHeader.size())
        throw ArchiveError(ArchiveError::Cause::Generic, "picture file header cut short");
    const std::uint16_t type = std::uint16_t(fileHeader[0] | fileHeader[1] << 8);
    const std::uint32_t offBits = ReadLE32(fileHeader.data() + 10);
    // offBits counts from the file start, so an offset of 54 leaves 40 bytes for the DIB header.
    // Any value below 14 plus the info-header size cannot hold one.
    if (type != kBitmapFileType || offBits < kBitmapFileHeaderSize + kDibInfoHeaderSize)
        throw ArchiveError(ArchiveError::Cause::Generic, "not a bitmap file header");

    const std::size_t headerBytes = offBits - kBitmapFileHeaderSize;
    // Checked before the buffer is sized, so a large offset in a short file allocates nothing.
    if (headerBytes > ar.Remaining())
        throw ArchiveError(ArchiveError::Cause::EndOfFile, "bitmap header cut short");
    if (headerBytes > std::size_t(std::numeric_limits<int>::max()))
        throw ArchiveError(ArchiveError::Cause::Generic, "bitmap header too large");
    StoredPicture picture;
    picture.bytes.resize(headerBytes);
    ar.ReadExact(picture.bytes.data(), headerBytes);
    picture.bitsOffset = static_cast<int>(headerBytes);

    const DibHeader header = *ReadDibHeader(picture.bytes);
    if (!DescribesPicture(header))
        throw ArchiveError(ArchiveError::Cause::Generic, "bitmap header describes no picture");
    // Rows times height only once both are known to fit what remains, so
    // nothing overflows and nothing is allocated for bits that are not there.
    const std::uint64_t rowBytes = DibRowBytes(header);
    if (header.PixelHeight() > ar.Remaining() / rowBytes)
        throw ArchiveError(ArchiveError::Cause::EndOfFile, "bitmap bits cut short");
    // With 400 bytes per row and 300 rows, this reads 120,000 bytes, appended after the header,
    // whose length is bitsOffset.
    const std::size_t pixelBytes = static_cast<std::size_t>(rowBytes * header.PixelHeight());
    picture.bytes.resize(headerBytes + pixelBytes);
    ar.ReadExact(picture.bytes.data() + headerBytes, pixelBytes);
    return picture;
}

// Storing picks the lowest version that holds the layout: 4714 without duplex, 4715 with it, and
// 4716 if any element is a helper image. At 4716 the duplex field is written as well.
void CFormElementPtrList::SerializeLayout(riz::Archive& ar) {
    if (ar.IsStoring()) {
        int version = Duplex == 0 ? kLayoutVersionOrientation : kLayoutVersionDuplex;
        if (std::any_of(m_elements.begin(), m_elements.end(),
                        [](const auto& element) { return IsHelperImage(*element); }))
            version = kLayoutVersionHelperImages;
        ar.SetFileVersion(version);
        ar << static_cast<std::int32_t>(version);
        ar << static_cast<std::uint32_t>(Portrait ? 1 : 0);
        if (version >= kLayoutVersionDuplex)
            ar << static_cast<std::uint32_t>(Duplex);
        ar.WriteCount(static_cast<std::uint32_t>(m_elements.size()));
        for (const auto& element : m_elements)
            ar.WriteObject(element.get());
        return;
    }

    std::int32_t version = 0;
    ar >> version;
    // Set before the version test and before any element is read, so that each element reads the
    // fields of its file's version.
    ar.SetFileVersion(version);
    if (version > kLayoutVersionNewest) {
        riz::ShowMessageBox(kNewerLayoutMessage, riz::MsgButtons::Ok, riz::MsgIcon::Stop);
        throw riz::UserAbort();
    }
    Portrait = true;
    Duplex = 0;
    if (version >= kLayoutVersionOrientation) {
        std::uint32_t portrait = 0;
        ar >> portrait;
        Portrait = portrait != 0;
    }
    if (version >= kLayoutVersionDuplex) {
        std::uint32_t duplex = 0;
        ar >> duplex;
        // Only 0 to 3 are kept; a stored 7 reads as 0, and a stored 2 stays 2.
        Duplex = duplex > 3 ? 0 : static_cast<int>(duplex);
    }
    const std::uint32_t count = ar.ReadCount(kMinElementBytes);
    for (std::uint32_t i = 0; i < count; ++i)
        AddTail(ReadElement(ar));
}
