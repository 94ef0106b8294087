// A named rectangular area of a layout. No tool creates one; one that a
// layout file holds is kept, moved, resized, copied and stored like any
// element.
#pragma once

#include "layout/form_element.h"

#include <string>

class CFormAlias : public CFormBoxElement {
    RIZ_DECLARE_SERIAL(CFormAlias)

public:
    CFormAlias() = default;

    void Serialize(riz::Archive& ar) override;
    std::unique_ptr<CFormElement> Clone() const override { return CloneElement(*this); }
    void CopyFrom(const CFormElement& other) override;
    // A frame in the editor's build; nothing in the scoring build, where an
    // area therefore prints nothing either.
    void Draw(DrawSurface& surface, const CFormMapper& mapper) override;
    void DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) override;
    void Print(DrawSurface& surface, int page, const CFormMapper& mapper,
               const CFormEnv& env) override;
#if RIZ_LAYOUT_EDITOR
    CPropertyList GetProperties() const override;
    bool SetProperty(const std::string& label, double number, const std::string& text) override;
#endif

    std::string m_strName;
};
