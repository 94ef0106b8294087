// A picture element. The picture is a device-independent bitmap in memory
// (a BITMAPINFOHEADER, any colour table, then the pixel bits), shared by
// reference count between an element and its clones and never changed in
// place, only replaced, so a clone that loads another file leaves the
// original's picture alone.
#pragma once

#include "layout/form_element.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFormImage : public CFormBoxElement {
    RIZ_DECLARE_SERIAL(CFormImage)

public:
    // As created when reading a file: extent 0 x 0, no picture.
    CFormImage() = default;
    // A new picture element: extent 50 x 50, then the file is loaded at once
    // (LoadImage); a file that cannot be loaded leaves it without a picture.
    CFormImage(riz::Point position, std::string fileName);

    void Serialize(riz::Archive& ar) override;
    std::unique_ptr<CFormElement> Clone() const override { return CloneElement(*this); }
    void CopyFrom(const CFormElement& other) override;
    // The picture scaled into the element's rectangle (a plain rectangle
    // without one); a helper picture gets a dashed grey frame on the screen.
    void Draw(DrawSurface& surface, const CFormMapper& mapper) override;
    void DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) override;
    void Print(DrawSurface& surface, int page, const CFormMapper& mapper,
               const CFormEnv& env) override;
#if RIZ_LAYOUT_EDITOR
    CPropertyList GetProperties() const override;
    bool SetProperty(const std::string& label, double number, const std::string& text) override;
#endif
#if RIZ_LAYOUT_EDITOR
    // The picture's size in pixels (height as a positive number); 0 without
    // a picture.
    int GetPictureWidth() const;
    int GetPictureHeight() const;
#endif

    // A picture is there when the bytes exist, the bits offset is at least a
    // BITMAPINFOHEADER (40) and the bytes go beyond the bits offset. Drawing,
    // printing and storing test this first.
    bool HasPicture() const;
    // Loads m_strFileName (BMP, JPEG, PNG or GIF) as the picture and fits the
    // extent to its proportions, the longer side 100 units. False, with the
    // element unchanged, when the name is empty or the file cannot be loaded;
    // the caller tells the user (kPictureLoadFailedText).
    bool LoadImage();
    // Replaces the picture (shared with nobody until cloned).
    void SetPicture(std::vector<std::uint8_t> bytes, int bitsOffset);
    void ClearPicture();

    std::string m_strFileName; // the file the picture was loaded from
    std::shared_ptr<const std::vector<std::uint8_t>> m_picture;
    int m_nBitsOffset = 0; // offset of the pixel bits in m_picture (header size)
    // A helper picture is shown in the editor when helper pictures are shown
    // and never printed.
    bool m_bHelper = false;
};

// True when the element is a picture marked as a helper picture.
bool IsHelperImage(const CFormElement& element);
