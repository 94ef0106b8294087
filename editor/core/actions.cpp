/*
 * Implements the edit actions that the history runs against the layout. Added and deleted elements
 * are owned by the action while outside the layout (m_owned) and handed to the layout while in it.
 * Change actions hold clones of the before and after states and copy them into the live elements.
 * Align and distribute compute a wide offset per element and turn it into after-states through
 * SetAfterOffsets. Moves clone only on their first Do, so a merged move can shift the stored
 * after-states. Order, orientation and duplex actions store the whole element order or the old and
 * new values.
 */
#include "editor/core/actions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <typeinfo>

namespace {

// Index i of the result is the clone of elements[i]; CopyStates pairs states with elements by this
// index.
OwnedElements CloneAll(const ElementArray& elements) {
    OwnedElements clones;
    clones.reserve(elements.size());
    for (const CFormElement* element : elements)
        clones.push_back(element->Clone());
    return clones;
}

// Copies a saved state into each element; a state of another class (which
// CopyFrom refuses) leaves its element as it is.
void CopyStates(const ElementArray& elements, const OwnedElements& states) {
    // Extra entries on either side are ignored, so an action whose m_after is still empty changes
    // nothing on Do.
    const std::size_t count = std::min(elements.size(), states.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!states[i])
            continue;
        CFormElement& element = *elements[i];
        const CFormElement& state = *states[i];
        // Compares dynamic types, so only a state of the element's own class is copied.
        if (typeid(element) == typeid(state))
            element.CopyFrom(state);
    }
}

// Moves the element by an offset wider than an int in steps that fit one, all
// the same way: each coordinate ends where the whole offset takes it, clamped
// to the int range as a single move clamps it.
void OffsetElement(CFormElement& element, riz::WideSize offset) {
    // Each applied step is subtracted from the remainder, and the loop ends only when both
    // coordinates reach zero, so the steps add up to the whole offset.
    while (offset.cx != 0 || offset.cy != 0) {
        const riz::Size step{riz::SaturateToInt(offset.cx), riz::SaturateToInt(offset.cy)};
        element.Offset(step);
        offset.cx -= step.cx;
        offset.cy -= step.cy;
    }
}

// Null entries are skipped.
void VisitOwned(const OwnedElements& elements, const std::function<void(CFormElement&)>& visit) {
    for (const auto& element : elements)
        if (element)
            visit(*element);
}

} // namespace

// The base refuses, so only classes that override Merge ever combine.
bool CAction::Merge(CAction&) {
    return false;
}

void CAction::ForEachHeldElement(const std::function<void(CFormElement&)>&) {}

// --- CAddAction ---------------------------------------------------------------

CAddAction::CAddAction(OwnedElements elements, std::string name)
    : CAction(std::move(name)), m_owned(std::move(elements)) {
    // Raw pointers stay here after Do hands m_owned to the layout, so Undo can find the same
    // elements to take back.
    for (const auto& element : m_owned)
        m_elements.push_back(element.get());
}

CAddAction::CAddAction(std::unique_ptr<CFormElement> element) : CAction("Einfügen") {
    // The pointer is taken before the move empties `element`.
    m_elements.push_back(element.get());
    m_owned.push_back(std::move(element));
}

void CAddAction::Do(CFormElementPtrList& layout) {
    // A negative index means first Do: the elements go at the end and the index is kept, so a
    // second Do inserts at the same places. Adding 2 to a layout of 5 uses positions 5 and 6.
    if (m_nIndex < 0)
        m_nIndex = static_cast<int>(layout.GetCount());
    std::vector<int> positions(m_owned.size());
    std::iota(positions.begin(), positions.end(), m_nIndex);
    layout.InsertElementsAt(positions, std::move(m_owned));
}

void CAddAction::Undo(CFormElementPtrList& layout) {
    // Takes ownership back from the layout until the next Do.
    m_owned = layout.RemoveElements(m_elements);
}

void CAddAction::ForEachHeldElement(const std::function<void(CFormElement&)>& visit) {
    VisitOwned(m_owned, visit);
}

// --- CDeleteAction ------------------------------------------------------------

CDeleteAction::CDeleteAction(ElementArray elements, std::string name)
    : CAction(name.empty() ? "Löschen" : std::move(name)), m_elements(std::move(elements)) {}

void CDeleteAction::Do(CFormElementPtrList& layout) {
    // Elements absent from the layout get a negative position and are filtered out below.
    const std::vector<int> positions = layout.IndicesOfElements(m_elements);
    std::vector<std::size_t> order(m_elements.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting by layout position lets Undo reinsert in ascending order: elements at 7 and 2 become
    // [2, 7], and inserting at 2 and then at 7 restores both places.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
    // An element that is not in the layout is not deleted, and not owned.
    ElementArray sorted;
    m_positions.clear();
    for (std::size_t i : order)
        if (positions[i] >= 0) {
            sorted.push_back(m_elements[i]);
            m_positions.push_back(positions[i]);
        }
    m_elements = std::move(sorted);
    // The action owns the removed elements until Undo returns them.
    m_owned = layout.RemoveElements(m_elements);
}

void CDeleteAction::Undo(CFormElementPtrList& layout) {
    // Inserts at the recorded positions and hands ownership back to the layout.
    layout.InsertElementsAt(m_positions, std::move(m_owned));
}

void CDeleteAction::ForEachHeldElement(const std::function<void(CFormElement&)>& visit) {
    VisitOwned(m_owned, visit);
}

// --- CChangeAction ------------------------------------------------------------

CChangeAction::CChangeAction(std::string name, ElementArray elements)
    : CAction(std::move(name)), m_elements(std::move(elements)), m_before(CloneAll(m_elements)) {}

CChangeAction::CChangeAction(std::string name, ElementArray elements, OwnedElements after)
    : CChangeAction(std::move(name), std::move(elements)) {
    // The delegated constructor clones the current states as m_before; the given states become
    // m_after.
    m_after = std::move(after);
}

// Clones nothing: m_before stays empty until the derived class fills it.
CChangeAction::CChangeAction(std::string name, ElementArray elements, DeferClones)
    : CAction(std::move(name)), m_elements(std::move(elements)) {}

void CChangeAction::Do(CFormElementPtrList&) {
    // Do copies the after-states in and Undo the before-states.
    CopyStates(m_elements, m_after);
}

void CChangeAction::Undo(CFormElementPtrList&) {
    CopyStates(m_elements, m_before);
}

void CChangeAction::ForEachHeldElement(const std::function<void(CFormElement&)>& visit) {
    VisitOwned(m_before, visit);
    VisitOwned(m_after, visit);
}

void CChangeAction::SetAfterOffsets(const std::vector<riz::WideSize>& offsets) {
    // Each after-state is a clone of the element's current state shifted by offsets[i]; offsets
    // needs an entry for every element.
    m_after = CloneAll(m_elements);
    for (std::size_t i = 0; i < m_after.size(); ++i)
        OffsetElement(*m_after[i], offsets[i]);
}

// --- CMoveAction --------------------------------------------------------------

CMoveAction::CMoveAction(ElementArray elements, riz::Size offset)
    : CChangeAction("Verschieben", std::move(elements), DeferClones{}), m_offset(offset) {}

void CMoveAction::Do(CFormElementPtrList& layout) {
    // Only on the first Do are the states captured. A later Do reuses m_after, so offsets added by
    // Merge survive.
    if (m_before.size() != m_elements.size()) {
        m_before = CloneAll(m_elements);
        SetAfterOffsets(std::vector<riz::WideSize>(m_elements.size(), {m_offset.cx, m_offset.cy}));
    }
    CChangeAction::Do(layout);
}

bool CMoveAction::Merge(CAction& newer) {
    // Merges only a move of the same elements in the same order. Offsets add up: (3, 0) followed
    // by (2, 1) leaves after-states at before + (5, 1) as one undo step.
    const auto* move = dynamic_cast<const CMoveAction*>(&newer);
    if (!move || move->m_elements != m_elements)
        return false;
    // Shifts the stored after-states directly; AddAction then calls Do, which copies them into the
    // elements.
    for (const auto& after : m_after)
        after->Offset(move->m_offset);
    return true;
}

// --- CAlignAction -------------------------------------------------------------

namespace {

std::vector<riz::WideSize> DistributionOffsets(const ElementArray& elements, bool horizontal) {
    std::vector<riz::WideSize> offsets(elements.size());
    // With fewer than three elements every offset stays zero.
    if (elements.size() < 3)
        return offsets;
    std::vector<riz::Rect> rects;
    rects.reserve(elements.size());
    for (const CFormElement* element : elements)
        rects.push_back(element->GetBoundingRect());
    const auto low = [&](std::size_t i) { return horizontal ? rects[i].left : rects[i].top; };
    const auto high = [&](std::size_t i) { return horizontal ? rects[i].right : rects[i].bottom; };
    const auto extent = [&](std::size_t i) { return double(riz::Difference(high(i), low(i))); };

    // Ascending by left (top); equal keys keep their array order.
    std::vector<std::size_t> order(elements.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return low(a) < low(b); });

    double total = 0.0;
    for (std::size_t i : order)
        total += extent(i);
    const double span = double(riz::Difference(high(order.back()), low(order.front())));
    // The free space is shared equally between neighbours; it is negative when the elements
    // overlap. Edges [0,10], [12,22] and [40,50] give total 30, span 50 and gap 10.
    const double gap = (span - total) / static_cast<double>(elements.size() - 1);
    double position = low(order.front());
    for (std::size_t i : order) {
        // Overlapping elements may put a target beyond the int range; it
        // stops at the range's end, where the element's edge would stop too.
        const double target =
            std::clamp(std::floor(position + 0.5), double(INT_MIN), double(INT_MAX));
        const std::int64_t shift = riz::Difference(static_cast<int>(target), low(i));
        offsets[i] = horizontal ? riz::WideSize{shift, 0} : riz::WideSize{0, shift};
        // Continuing the example: positions 0, 20 and 40 give shifts 0, 8 and 0.
        position += extent(i) + gap;
    }
    return offsets;
}

} // namespace

CAlignAction::CAlignAction(ElementArray elements, const CFormElement* reference, AlignMode mode)
    : CChangeAction(mode == AlignMode::DistributeHorizontally ||
                            mode == AlignMode::DistributeVertically
                        ? "Verteilen"
                        : "Ausrichten",
                    std::move(elements)) {
    // After-states are computed once here from the current bounding rectangles; each Do only
    // copies them.
    SetAfterOffsets(ComputeOffsets(m_elements, reference, mode));
}

std::vector<riz::WideSize> CAlignAction::ComputeOffsets(const ElementArray& elements,
                                                        const CFormElement* reference,
                                                        AlignMode mode) {
    if (mode == AlignMode::DistributeHorizontally || mode == AlignMode::DistributeVertically)
        return DistributionOffsets(elements, mode == AlignMode::DistributeHorizontally);
    std::vector<riz::WideSize> offsets(elements.size());
    // Without a reference every align offset is zero.
    if (!reference)
        return offsets;
    const riz::Rect R = reference->GetBoundingRect();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const riz::Rect r = elements[i]->GetBoundingRect();
        switch (mode) {
        case AlignMode::Top:
            offsets[i] = {0, riz::Difference(R.top, r.top)};
            break;
        case AlignMode::Left:
            offsets[i] = {riz::Difference(R.left, r.left), 0};
            break;
        case AlignMode::Right:
            offsets[i] = {riz::Difference(R.right, r.right), 0};
            break;
        case AlignMode::Bottom:
            offsets[i] = {0, riz::Difference(R.bottom, r.bottom)};
            break;
        case AlignMode::HorizontalCentre: // each halving truncates toward zero
            // With a reference of 0..5 (midpoint 2) and an element of 10..13 (midpoint 11), the
            // shift is -9.
            offsets[i] = {
                riz::Difference(riz::Midpoint(R.left, R.right), riz::Midpoint(r.left, r.right)), 0};
            break;
        case AlignMode::VerticalCentre:
            offsets[i] = {
                0, riz::Difference(riz::Midpoint(R.top, R.bottom), riz::Midpoint(r.top, r.bottom))};
            break;
        // The distribute modes returned earlier, so they never reach this switch.
        default:
            break;
        }
    }
    return offsets;
}

// --- COrderAction -------------------------------------------------------------

COrderAction::COrderAction(ElementArray elements, bool toBack)
    : CAction(toBack ? "Nach hinten" : "Nach vorne"), m_elements(std::move(elements)),
      m_bToBack(toBack) {}

void COrderAction::Do(CFormElementPtrList& layout) {
    // The full order is recorded on every Do, and the moved set is recomputed from it.
    layout.GetAllElements(m_orderBefore);
    ElementArray own = m_elements;
    // Sorted by std::less so binary_search has a total order over the pointers.
    std::sort(own.begin(), own.end(), std::less<CFormElement*>());
    ElementArray moved;
    ElementArray rest;
    for (CFormElement* element : m_orderBefore)
        (std::binary_search(own.begin(), own.end(), element, std::less<CFormElement*>()) ? moved
                                                                                         : rest)
            .push_back(element);
    // To back puts the moved group first, to front last: A B C D with B and D sent to back becomes
    // B D A C.
    m_orderAfter = m_bToBack ? moved : rest;
    const ElementArray& second = m_bToBack ? rest : moved;
    m_orderAfter.insert(m_orderAfter.end(), second.begin(), second.end());
    layout.SetElementOrder(m_orderAfter);
}

void COrderAction::Undo(CFormElementPtrList& layout) {
    // Restores the recorded order.
    layout.SetElementOrder(m_orderBefore);
}

void COrderAction::Redo(CFormElementPtrList& layout) {
    // Reapplies the recorded result without recomputing it.
    layout.SetElementOrder(m_orderAfter);
}

// --- COrientationAction and CDuplexAction ---------------------------------------

COrientationAction::COrientationAction(bool portrait)
    : CAction(portrait ? "Hochformat" : "Querformat"), m_bPortrait(portrait) {}

void COrientationAction::Do(CFormElementPtrList& layout) {
    layout.Portrait = m_bPortrait;
}

void COrientationAction::Undo(CFormElementPtrList& layout) {
    // Undo sets the opposite of m_bPortrait instead of a saved old value.
    layout.Portrait = !m_bPortrait;
}

CDuplexAction::CDuplexAction(int oldMode, int newMode)
    : CAction("Doppelseitiger Druck"), m_nOldMode(oldMode), m_nNewMode(newMode) {}

void CDuplexAction::Do(CFormElementPtrList& layout) {
    layout.Duplex = m_nNewMode;
}

void CDuplexAction::Undo(CFormElementPtrList& layout) {
    // Restores the mode given to the constructor.
    layout.Duplex = m_nOldMode;
}
