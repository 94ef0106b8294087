// The layout: an owning list of elements in drawing order (the first lies
// lowest) with the page orientation, the duplex mode, the active element and
// the switch that shows helper pictures. The root object of a layout file.
#pragma once

#include "layout/form_element.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class CFormEnv;
class CFormMapper;
class DrawSurface;

class CFormElementPtrList {
public:
    CFormElementPtrList() = default;
    CFormElementPtrList(const CFormElementPtrList&) = delete;
    CFormElementPtrList& operator=(const CFormElementPtrList&) = delete;
    ~CFormElementPtrList() = default;

    // --- The elements ------------------------------------------------------
    std::size_t GetCount() const { return m_elements.size(); }
    bool IsEmpty() const { return m_elements.empty(); }
    CFormElement& GetAt(std::size_t index) const { return *m_elements.at(index); }
    const std::vector<std::unique_ptr<CFormElement>>& Elements() const { return m_elements; }
    // Appends an element (drawn last, on top); returns it.
    CFormElement* AddTail(std::unique_ptr<CFormElement> element);
    // Deletes every element and clears the active element.
    void DeleteAll();

    // --- Selection ---------------------------------------------------------
    // Unselects every element and clears the active element; returns true.
    bool ClearSelection();
    int GetSelectedCount() const;
    // The topmost element hit at the point (layout units): ordinary elements
    // first, from the last to the first; then, only when helper pictures are
    // shown, the helper pictures the same way. Null when nothing is hit. The
    // hit element records the handle that was hit.
    CFormElement* FindAt(riz::Point point);
    // Selects the element found as by FindAt and makes it the active element;
    // without `extend` (the shift key) the selection is cleared first. A miss
    // clears the whole selection whatever `extend` says. Returns true.
    bool SelectAt(riz::Point point, bool extend);

    // --- Dragging the selection ---------------------------------------------
    // BeginDrag, Drag or EndDrag on every selected element in list order.
    void BeginDragSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
    void DragSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
    void EndDragSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);

    // --- Drawing and printing (form_element_draw.cpp, form_element_print.cpp)
    // The screen: helper pictures (when shown) below everything, then the
    // unselected elements, then the selected ones in the active or the
    // selection colour.
    void Draw(DrawSurface& surface, const CFormMapper& mapper);
    // Page `page` (from 1; nothing for less) of every element but the helper
    // pictures, in list order.
    void Print(DrawSurface& surface, int page, const CFormMapper& mapper, const CFormEnv& env);
#if !RIZ_LAYOUT_EDITOR
    // The largest page count of the elements, at least 1.
    int GetPageCount(DrawSurface& surface, const CFormMapper& mapper, const CFormEnv& env);
#endif

#if RIZ_LAYOUT_EDITOR
    // --- The editor's editing operations (form_element_list.cpp) ------------
    // None of them deletes an element: ownership moves between the list and
    // the editor's actions. Snapshots are non-owning arrays.
    using ElementArray = std::vector<CFormElement*>;

    // Selects the element and makes it the active element.
    void SelectElement(CFormElement* element);
    // Unselects the element; when it was the active element, the selected
    // element that stands last in the list becomes active (null for none).
    void DeselectElement(CFormElement* element);
    // Unselects every selected helper picture; true when a flag changed.
    bool DeselectHelperImages();
    // Rubber-band selection with a rectangle in layout units (any corner
    // order): elements whose bounding rectangle lies inside (edges touching
    // count) are selected; without `add` all others are unselected, with it
    // they keep their flag. Hidden helper pictures are never inside. True
    // when a flag changed.
    bool SelectInRect(riz::Rect rect, bool add);
    // Both of the above leave no selection without an active element: the
    // selected element that stands last in the list then becomes active, so
    // the align commands have their reference.

    // Every element / the selected elements in list order (array replaced).
    void GetAllElements(ElementArray& elements) const;
    void GetSelectedElements(ElementArray& elements) const;
    // Zero-based position in the list, -1 when absent.
    int IndexOfElement(const CFormElement* element) const;
    // The position of each element (-1 when absent) in one pass.
    std::vector<int> IndicesOfElements(std::span<CFormElement* const> elements) const;

    // Takes the element out of the list and hands it to the caller (null
    // when it is not in the list). Unselects it in any case and clears the
    // active element when it was this one.
    std::unique_ptr<CFormElement> RemoveElement(CFormElement* element);
    // RemoveElement for many elements in one pass; the result holds each
    // element (or null) in the order given.
    std::vector<std::unique_ptr<CFormElement>>
    RemoveElements(std::span<CFormElement* const> elements);
    // Inserts before the element now at `index`; a negative index or one at
    // or past the end appends. Refuses (false, the caller keeps the element)
    // a null element or one that is in the list already.
    bool InsertElementAt(int index, std::unique_ptr<CFormElement>&& element);
    // Inserts element i at positions[i] one after the other, in one pass.
    // The positions must ascend strictly from 0 or more (a position past the
    // end appends). Refuses (false, nothing taken) bad positions, a null
    // element or one in the list already.
    bool InsertElementsAt(std::span<const int> positions,
                          std::vector<std::unique_ptr<CFormElement>>&& elements);
    // Rebuilds the list in the order given. Refuses (false, list unchanged)
    // anything but a permutation of the list's own elements.
    bool SetElementOrder(std::span<CFormElement* const> order);
#endif

    // --- The layout file ------------------------------------------------------
    // Reads or writes the whole layout (layout_file.cpp). Reading appends the
    // elements to those already in the list and throws riz::ArchiveError for
    // bad data or riz::UserAbort (after telling the user) for a layout of a
    // newer program version; elements read completely stay in the list.
    void SerializeLayout(riz::Archive& ar);

    // The element selected last (not owned; null for none). The reference of
    // the align commands, drawn in the active colour.
    CFormElement* m_pActiveElement = nullptr;
    bool Portrait = true; // upright page (500 x 705), else lying (705 x 500)
    // 0 the printer's default, 1 one-sided, 2 two-sided bound on the long
    // edge, 3 two-sided bound on the short edge.
    int Duplex = 0;
    // Helper pictures are drawn and can be hit; not stored in the file.
    bool m_bShowHelperImages = true;

private:
#if RIZ_LAYOUT_EDITOR
    // Makes the last selected element active when the active element is
    // null or no longer selected (null when nothing is selected).
    void ActivateLastSelected();
#endif
    template <class Action> void ForEachSelected(Action action) {
        for (auto& element : m_elements)
            if (element->m_bSelected)
                action(*element);
    }

    std::vector<std::unique_ptr<CFormElement>> m_elements;
};
