/*
 * Stores, restores and copies a named area's position, name and extent.
 */
#include "layout/form_alias.h"

#include "layout/layout_file.h"

RIZ_IMPLEMENT_SERIAL(CFormAlias, CFormBoxElement, 1)

void CFormAlias::Serialize(riz::Archive& ar) {
    SerializePoint(ar, m_ptPosition);
    SerializeString(ar, m_strName);
    SerializeSize(ar, m_szExtent);
}

void CFormAlias::CopyFrom(const CFormElement& other) {
    // A reference dynamic_cast throws std::bad_cast when other is not a CFormAlias.
    const auto& alias = dynamic_cast<const CFormAlias&>(other);
    m_ptPosition = alias.m_ptPosition;
    m_strName = alias.m_strName;
    m_szExtent = alias.m_szExtent;
}
