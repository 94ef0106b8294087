#include "layout/form_element_list.h"

#include "layout/form_image.h"

#include <algorithm>

CFormElement* CFormElementPtrList::AddTail(std::unique_ptr<CFormElement> element) {
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

void CFormElementPtrList::DeleteAll() {
    m_pActiveElement = nullptr;
    m_elements.clear();
}

bool CFormElementPtrList::ClearSelection() {
    for (auto& element : m_elements)
        element->m_bSelected = false;
    m_pActiveElement = nullptr;
    return true;
}

int CFormElementPtrList::GetSelectedCount() const {
    return static_cast<int>(
        std::count_if(m_elements.begin(), m_elements.end(),
                      [](const auto& element) { return element->m_bSelected; }));
}

CFormElement* CFormElementPtrList::FindAt(riz::Point point) {
    // Ordinary elements cover helper pictures wherever both are hit.
    for (bool helperPass : {false, true}) {
        if (helperPass && !m_bShowHelperImages)
            break;
        for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
            CFormElement& element = **it;
            if (IsHelperImage(element) == helperPass && element.HitTest(point))
                return &element;
        }
    }
    return nullptr;
}

bool CFormElementPtrList::SelectAt(riz::Point point, bool extend) {
    CFormElement* hit = FindAt(point);
    if (!hit || !extend)
        ClearSelection();
    if (hit) {
        hit->m_bSelected = true;
        m_pActiveElement = hit;
    }
    return true;
}

void CFormElementPtrList::BeginDragSelected(DrawSurface& surface, const CFormMapper& mapper,
                                            riz::Point point) {
    ForEachSelected([&](CFormElement& element) { element.BeginDrag(surface, mapper, point); });
}

void CFormElementPtrList::DragSelected(DrawSurface& surface, const CFormMapper& mapper,
                                       riz::Point point) {
    ForEachSelected([&](CFormElement& element) { element.Drag(surface, mapper, point); });
}

void CFormElementPtrList::EndDragSelected(DrawSurface& surface, const CFormMapper& mapper,
                                          riz::Point point) {
    ForEachSelected([&](CFormElement& element) { element.EndDrag(surface, mapper, point); });
}
