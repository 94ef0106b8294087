/*
 * Implements the picture element: creating it loads the named file at once, and copying shares the
 * same picture bytes through the shared pointer. Serialize writes position, file name and extent,
 * then a flag byte telling whether a picture record follows, then, from kLayoutVersionHelperImages
 * on, a helper byte. Reading resets the picture and helper flag before it reads, so nothing from
 * earlier survives. HasPicture is the test for usable bytes.
 */
#include "layout/form_image.h"

#include "layout/dib.h"
#include "layout/layout_file.h"
#include "layout/picture.h"

RIZ_IMPLEMENT_SERIAL(CFormImage, CFormBoxElement, 1)

namespace {
constexpr std::uint8_t kPictureFollows = 1;
constexpr std::uint8_t kNoPicture = 0;
} // namespace

CFormImage::CFormImage(riz::Point position, std::string fileName)
    : CFormBoxElement(position, {50, 50}), m_strFileName(std::move(fileName)) {
    // The result is dropped: a file that cannot be loaded keeps the 50 x 50 extent and no picture.
    LoadImage();
}

bool CFormImage::LoadImage() {
    if (m_strFileName.empty())
        return false;
    std::optional<LoadedPicture> loaded = LoadPictureFile(m_strFileName);
    if (!loaded)
        return false;
    // The extent is fitted only after the picture is set, so a failed load changes neither.
    SetPicture(std::move(loaded->dib), loaded->bitsOffset);
    m_szExtent = FitPictureExtent(loaded->pixelSize);
    return true;
}

void CFormImage::Serialize(riz::Archive& ar) {
    SerializePoint(ar, m_ptPosition);
    SerializeString(ar, m_strFileName);
    SerializeSize(ar, m_szExtent);
    if (ar.IsStoring()) {
        if (HasPicture()) {
            ar << kPictureFollows;
            WritePictureRecord(ar, *m_picture, m_nBitsOffset);
        } else {
            ar << kNoPicture;
        }
        // Older files carry no helper byte and read back with m_bHelper false.
        if (ar.FileVersion() >= kLayoutVersionHelperImages)
            ar << static_cast<std::uint8_t>(m_bHelper ? 1 : 0);
        return;
    }
    std::uint8_t flag = 0;
    ar >> flag;
    // Cleared first, so a flag other than kPictureFollows leaves the element without a picture.
    ClearPicture();
    m_bHelper = false;
    if (flag == kPictureFollows) {
        StoredPicture stored = ReadPictureRecord(ar);
        SetPicture(std::move(stored.bytes), stored.bitsOffset);
    }
    if (ar.FileVersion() >= kLayoutVersionHelperImages) {
        std::uint8_t helper = 0;
        ar >> helper;
        m_bHelper = helper != 0;
    }
}

void CFormImage::CopyFrom(const CFormElement& other) {
    // A reference dynamic_cast throws std::bad_cast when `other` is not a CFormImage.
    const auto& image = dynamic_cast<const CFormImage&>(other);
    m_ptPosition = image.m_ptPosition;
    m_strFileName = image.m_strFileName;
    m_szExtent = image.m_szExtent;
    // Both elements now point at the same const bytes; SetPicture later makes a new vector instead
    // of changing them.
    m_picture = image.m_picture;
    m_nBitsOffset = image.m_nBitsOffset;
    m_bHelper = image.m_bHelper;
}

bool CFormImage::HasPicture() const {
    // With offset 40 and exactly 40 bytes the test fails, because there are no pixel bits after
    // the header.
    return m_picture && m_nBitsOffset >= int(kDibInfoHeaderSize) &&
           m_picture->size() > std::size_t(m_nBitsOffset);
}

void CFormImage::SetPicture(std::vector<std::uint8_t> bytes, int bitsOffset) {
    m_picture = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    m_nBitsOffset = bitsOffset;
}

void CFormImage::ClearPicture() {
    m_picture.reset();
    m_nBitsOffset = 0;
}

bool IsHelperImage(const CFormElement& element) {
    const auto* image = dynamic_cast<const CFormImage*>(&element);
    return image && image->m_bHelper;
}
