/*
 * Owns the layout's elements in a vector of unique pointers and keeps a selection flag on each,
 * plus one active-element pointer to the element selected last. Hit testing walks the vector from
 * the end, so later elements, which are drawn later, win over earlier ones. Dragging fans out to
 * each selected element in the sequence BeginDragSelected, DragSelected, EndDragSelected. The
 * editor build adds rectangle selection and batch removal, insertion and reordering; these locate
 * many elements through one PositionIndex. The insert and reorder calls check their whole argument
 * before moving any ownership, so a rejected call leaves the list as it was.
 */
#include "layout/form_element_list.h"

#include "layout/form_image.h"

#include <algorithm>
#include <cstdint>
#include <limits>

CFormElement* CFormElementPtrList::AddTail(std::unique_ptr<CFormElement> element) {
    // The list keeps ownership. The returned pointer stays valid until the element is removed or
    // the list is cleared.
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

void CFormElementPtrList::DeleteAll() {
    // The active pointer is dropped before the elements are destroyed so it never points at freed
    // memory.
    m_pActiveElement = nullptr;
    m_elements.clear();
}

bool CFormElementPtrList::ClearSelection() {
    for (auto& element : m_elements)
        element->m_bSelected = false;
    m_pActiveElement = nullptr;
    // Always true.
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
        // Walking from the end finds the element drawn last, which is the one on top.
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
    // A click on empty space clears the selection even when extending.
    if (!hit || !extend)
        ClearSelection();
    if (hit) {
        hit->m_bSelected = true;
        // The hit element becomes active even if it was already selected.
        m_pActiveElement = hit;
    }
    // Always true.
    return true;
}

void CFormElementPtrList::BeginDragSelected(DrawSurface& surface, const CFormMapper& mapper,
                                            riz::Point point) {
    // Each element records the start point here, which its Drag calls then measure from.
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

#if RIZ_LAYOUT_EDITOR

namespace {

// Used both as an empty marker and as the "not found" answer.
constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();

// The positions of the list's elements in an open-addressing table keyed by
// address, so that many elements are found in one pass over the list
// without a node per element.
class PositionIndex {
public:
    explicit PositionIndex(const std::vector<std::unique_ptr<CFormElement>>& elements) {
        // The capacity is a power of two, at least 16 and at least twice the element count. 10
        // elements give 32. This keeps the table at most half full, so linear probing always
        // reaches an empty slot.
        std::size_t capacity = 16;
        while (capacity < 2 * elements.size())
            capacity *= 2;
        mask_ = capacity - 1;
        slots_.resize(capacity);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            std::size_t slot = Hash(elements[i].get());
            // Collisions move to the next slot, wrapping through the mask.
            while (slots_[slot].element)
                slot = (slot + 1) & mask_;
            slots_[slot] = {elements[i].get(), i};
        }
    }
    // The element's position, kAbsent when it is not in the list.
    std::size_t Find(const CFormElement* element) const {
        // Empty slots hold null, so searching for null would match the first empty slot and return
        // position 0.
        if (!element)
            return kAbsent;
        // Probing stops at the element or at the first empty slot, which ends its probe chain
        // since nothing is ever removed from the table.
        for (std::size_t slot = Hash(element);; slot = (slot + 1) & mask_) {
            if (slots_[slot].element == element)
                return slots_[slot].position;
            if (!slots_[slot].element)
                return kAbsent;
        }
    }

private:
    struct Slot {
        const CFormElement* element = nullptr;
        std::size_t position = 0;
    };
    std::size_t Hash(const CFormElement* element) const {
        // Dropping the low 4 bits ignores address bits that aligned allocations share. The
        // multiply and shift spread the rest before masking to the capacity.
        const auto bits = reinterpret_cast<std::uintptr_t>(element) >> 4;
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 20) & mask_;
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

} // namespace

void CFormElementPtrList::SelectElement(CFormElement* element) {
    // Becomes active regardless of what was active before.
    element->m_bSelected = true;
    m_pActiveElement = element;
}

void CFormElementPtrList::DeselectElement(CFormElement* element) {
    element->m_bSelected = false;
    // Only when the active element loses its selection does another take over.
    if (element == m_pActiveElement)
        ActivateLastSelected();
}

void CFormElementPtrList::ActivateLastSelected() {
    // An active element that is still selected is kept.
    if (m_pActiveElement && m_pActiveElement->m_bSelected)
        return;
    m_pActiveElement = nullptr;
    // Otherwise the last selected element in list order becomes active, or none.
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it)
        if ((*it)->m_bSelected) {
            m_pActiveElement = it->get();
            return;
        }
}

bool CFormElementPtrList::DeselectHelperImages() {
    bool changed = false;
    for (auto& element : m_elements)
        if (element->m_bSelected && IsHelperImage(*element)) {
            element->m_bSelected = false;
            changed = true;
        }
    // The active element may have been one of the helper pictures just deselected.
    ActivateLastSelected();
    return changed;
}

bool CFormElementPtrList::SelectInRect(riz::Rect rect, bool add) {
    // The band is normalized, so a rubber band dragged in any direction works.
    const riz::Rect band{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                         std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    bool changed = false;
    for (auto& element : m_elements) {
        const riz::Rect r = element->GetBoundingRect();
        // An element counts only if its whole bounding rectangle lies inside the band. Hidden
        // helper pictures never count.
        const bool inside = r.left >= band.left && r.top >= band.top && r.right <= band.right &&
                            r.bottom <= band.bottom &&
                            (m_bShowHelperImages || !IsHelperImage(*element));
        // With add, elements already selected stay selected; without it, everything outside the
        // band is deselected.
        const bool selected = inside || (add && element->m_bSelected);
        if (selected != element->m_bSelected) {
            element->m_bSelected = selected;
            changed = true;
        }
        // Once the active element is found unselected, the next selected element in list order
        // takes over. ActivateLastSelected covers the case where none follows.
        if (selected && (!m_pActiveElement || !m_pActiveElement->m_bSelected))
            m_pActiveElement = element.get();
    }
    ActivateLastSelected();
    return changed;
}

void CFormElementPtrList::GetAllElements(ElementArray& elements) const {
    elements.clear();
    elements.reserve(m_elements.size());
    for (const auto& element : m_elements)
        elements.push_back(element.get());
}

void CFormElementPtrList::GetSelectedElements(ElementArray& elements) const {
    elements.clear();
    for (const auto& element : m_elements)
        if (element->m_bSelected)
            elements.push_back(element.get());
}

// A linear search, giving -1 for null or for an element not in the list.
int CFormElementPtrList::IndexOfElement(const CFormElement* element) const {
    const auto it = std::find_if(m_elements.begin(), m_elements.end(),
                                 [element](const auto& own) { return own.get() == element; });
    return it == m_elements.end() ? -1 : static_cast<int>(it - m_elements.begin());
}

std::vector<int>
CFormElementPtrList::IndicesOfElements(std::span<CFormElement* const> elements) const {
    // One index makes each lookup an expected constant-time probe instead of a scan per element.
    const PositionIndex index(m_elements);
    std::vector<int> positions;
    positions.reserve(elements.size());
    for (CFormElement* element : elements) {
        const std::size_t position = index.Find(element);
        positions.push_back(position == kAbsent ? -1 : static_cast<int>(position));
    }
    return positions;
}

std::unique_ptr<CFormElement> CFormElementPtrList::RemoveElement(CFormElement* element) {
    // The result is null if the element was not in the list.
    return std::move(RemoveElements(std::span(&element, 1)).front());
}

std::vector<std::unique_ptr<CFormElement>>
CFormElementPtrList::RemoveElements(std::span<CFormElement* const> elements) {
    // For each position of the list, the argument that takes it out.
    const PositionIndex index(m_elements);
    // For a duplicated argument, only its first occurrence takes the element.
    std::vector<std::size_t> takenBy(m_elements.size(), kAbsent);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        CFormElement* element = elements[i];
        if (!element)
            continue;
        // Every argument is deselected and cleared as active, even one not found in the list.
        element->m_bSelected = false;
        if (element == m_pActiveElement)
            m_pActiveElement = nullptr;
        const std::size_t position = index.Find(element);
        if (position != kAbsent && takenBy[position] == kAbsent)
            takenBy[position] = i;
    }
    // The result is indexed like the argument. Null, absent or repeated arguments leave a null
    // entry.
    std::vector<std::unique_ptr<CFormElement>> removed(elements.size());
    std::size_t kept = 0;
    // Kept elements are compacted in place, so their relative order does not change.
    for (std::size_t position = 0; position < m_elements.size(); ++position) {
        if (takenBy[position] != kAbsent)
            removed[takenBy[position]] = std::move(m_elements[position]);
        else
            m_elements[kept++] = std::move(m_elements[position]);
    }
    m_elements.resize(kept);
    return removed;
}

bool CFormElementPtrList::InsertElementAt(int index, std::unique_ptr<CFormElement>&& element) {
    const int count = static_cast<int>(m_elements.size());
    // An index out of range, negative or past the end, appends the element.
    const int position = index < 0 || index > count ? count : index;
    std::vector<std::unique_ptr<CFormElement>> one;
    one.push_back(std::move(element));
    if (InsertElementsAt(std::span(&position, 1), std::move(one)))
        return true;
    // On rejection, the vector still holds the element, so ownership goes back to the caller.
    element = std::move(one.front());
    return false;
}

bool CFormElementPtrList::InsertElementsAt(std::span<const int> positions,
                                           std::vector<std::unique_ptr<CFormElement>>&& elements) {
    // Positions must be non-negative and strictly ascending. A rejection here happens before any
    // element is moved.
    if (positions.size() != elements.size())
        return false;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] < 0 || (i > 0 && positions[i] <= positions[i - 1]))
            return false;
    // Each new element once, none of them in the list already.
    std::vector<const CFormElement*> added;
    added.reserve(elements.size());
    for (const auto& element : elements)
        added.push_back(element.get());
    // std::less gives pointers a total order, so equal pointers end up adjacent after sorting.
    std::sort(added.begin(), added.end(), std::less<const CFormElement*>());
    if (std::adjacent_find(added.begin(), added.end()) != added.end() ||
        std::find(added.begin(), added.end(), nullptr) != added.end())
        return false;
    const PositionIndex index(m_elements);
    for (const CFormElement* element : added)
        if (index.Find(element) != kAbsent)
            return false;

    // Inserting one after the other at ascending positions puts element i at
    // positions[i] of the result, or behind everything once the old
    // elements run out.
    std::vector<std::unique_ptr<CFormElement>> merged;
    merged.reserve(m_elements.size() + elements.size());
    std::size_t next = 0;
    auto old = m_elements.begin();
    // With old [A, B, C], positions {0, 2} and new [X, Y], the result is X, A, Y, B, C. Positions
    // beyond the end append in order, so old [A] with position 5 gives A, X.
    while (next < elements.size() || old != m_elements.end()) {
        const bool insertHere =
            next < elements.size() &&
            (old == m_elements.end() || positions[next] == static_cast<int>(merged.size()));
        merged.push_back(insertHere ? std::move(elements[next++]) : std::move(*old++));
    }
    m_elements = std::move(merged);
    // The moved-from pointers are cleared so the caller's vector is empty on success.
    elements.clear();
    return true;
}

bool CFormElementPtrList::SetElementOrder(std::span<CFormElement* const> order) {
    // The order must be a permutation of the current elements: same count, each present, none
    // twice.
    if (order.size() != m_elements.size())
        return false;
    const PositionIndex index(m_elements);
    std::vector<std::size_t> sources;
    sources.reserve(order.size());
    std::vector<bool> used(m_elements.size(), false);
    for (CFormElement* element : order) {
        const std::size_t position = index.Find(element);
        // All checks finish before anything is moved, so a rejected order leaves the list
        // untouched.
        if (position == kAbsent || used[position])
            return false;
        used[position] = true;
        sources.push_back(position);
    }
    std::vector<std::unique_ptr<CFormElement>> reordered;
    reordered.reserve(m_elements.size());
    // Element k of the result is the list element at sources[k].
    for (std::size_t source : sources)
        reordered.push_back(std::move(m_elements[source]));
    m_elements = std::move(reordered);
    return true;
}

#endif
