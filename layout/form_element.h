// Base of the layout elements (texts, lines, pictures, tables, named areas).
// An element is owned by the layout (CFormElementPtrList) or by whoever holds
// the unique_ptr that Clone returned; elements are never copied by value.
#pragma once

#include "layout/layout_build.h"
#include "layout/property.h"
#include "platform/archive.h"
#include "platform/geometry.h"

#include <memory>
#include <string>

class CFormEnv;
class CFormMapper;
class DrawSurface;

class CFormElement : public riz::Serializable {
    RIZ_DECLARE_ABSTRACT(CFormElement)

public:
    CFormElement() = default;
    CFormElement(const CFormElement&) = delete;
    CFormElement& operator=(const CFormElement&) = delete;
    ~CFormElement() override = default;

    // A new element of the same class with this element's own fields; the
    // selection state, handle and drag state start fresh.
    virtual std::unique_ptr<CFormElement> Clone() const = 0;
    // Copies the fields that Clone copies from an element of the same class
    // (throws std::bad_cast for another class); selection and drag state stay.
    virtual void CopyFrom(const CFormElement& other) = 0;

    // Hit test at a point in layout units; records the handle that was hit
    // in m_nHandle.
    virtual bool HitTest(riz::Point point);
#if RIZ_LAYOUT_EDITOR
    // The element's rectangle in layout units, left <= right, top <= bottom.
    virtual riz::Rect GetBoundingRect() const;
#endif
    // The drag protocol of the editor's mouse (points in layout units): one
    // BeginDrag on mouse-down, Drag per move, EndDrag on mouse-up, all on the
    // same surface and mapper. The base does nothing.
    virtual void BeginDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
    virtual void Drag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
    virtual void EndDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
    // Moves the element by delta layout units.
    virtual void Offset(riz::Size delta);
    // Screen drawing, plain and selected in `colour` with handles
    // (form_element_draw.cpp). A text measures itself while drawing.
    virtual void Draw(DrawSurface& surface, const CFormMapper& mapper);
    virtual void DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour);
    // The outline of the element's present shape, which the view draws in
    // its overlay after each BeginDrag and Drag and removes after EndDrag.
    virtual void DrawTracker(DrawSurface& surface, const CFormMapper& mapper) const;
    virtual int GetTop() const;
    virtual void SetTop(int top);
    virtual int GetLeft() const;
    virtual void SetLeft(int left);
    // Pages the element needs for these values: 1 but for tables
    // (form_element_print.cpp).
    virtual int GetPageCount(DrawSurface& surface, const CFormMapper& mapper, const CFormEnv& env);
    // Prints the element's part of page `page` (from 1) with the values.
    virtual void Print(DrawSurface& surface, int page, const CFormMapper& mapper,
                       const CFormEnv& env);
    // Opens the element's dialog; true when the user changed it.
    virtual bool Edit();
#if RIZ_LAYOUT_EDITOR
    // The element's values for the property pane, in the pane's order
    // (form_element_properties.cpp); the base has none.
    virtual CPropertyList GetProperties() const;
    // Applies one edited value named exactly by its label: `number` for
    // numbers, choices and colours, `text` for texts, font and file names.
    // False when the label names none of the element's values or the value
    // is refused (a font size of 0 or less, a picture that does not load):
    // the element's values are then as they were.
    virtual bool SetProperty(const std::string& label, double number, const std::string& text);
#endif

    bool m_bSelected = false; // selected in the editor
    // Result of the last hit test: 0 body; rectangles 1 top-left, 2 top-right,
    // 3 bottom-right, 4 bottom-left, 5 top middle, 6 right middle, 7 bottom
    // middle, 8 left middle; lines 1 start point, 2 end point.
    int m_nHandle = 0;
    riz::Point m_ptDrag; // last mouse point of a running drag
};

// Clone for an element class whose CopyFrom copies every field Clone needs.
template <class Element> std::unique_ptr<CFormElement> CloneElement(const Element& source) {
    auto clone = std::make_unique<Element>();
    clone->CopyFrom(source);
    return clone;
}

// The handle (1 to 8) of a rectangle at position with extent whose handle
// point lies within 3 units of point in x and y, in the order top-left,
// top-right, bottom-right, bottom-left, top, right, bottom and left middle;
// 0 when none does.
int HitTestHandles(riz::Point point, riz::Point position, riz::Size extent);

// Point strictly inside the rectangle at position with extent (edges miss).
bool HitsBody(riz::Point point, riz::Point position, riz::Size extent);

// Base of the elements placed by a top-left position and an extent (texts,
// named areas, pictures, tables): they move, align and hit-test alike.
class CFormBoxElement : public CFormElement {
    RIZ_DECLARE_ABSTRACT(CFormBoxElement)

public:
    // Selected: a handle within 3 units hits first; then the body, strictly
    // inside the rectangle, hits with handle 0.
    bool HitTest(riz::Point point) override;
#if RIZ_LAYOUT_EDITOR
    riz::Rect GetBoundingRect() const override;
#endif
    void Offset(riz::Size delta) override;
    // A drag moves the body (handle 0) or one edge or corner (ApplyHandleDrag).
    void BeginDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) override;
    void Drag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) override;
    void DrawTracker(DrawSurface& surface, const CFormMapper& mapper) const override;
    int GetTop() const override {
        return m_ptPosition.y;
    }
    void SetTop(int top) override {
        m_ptPosition.y = top;
    }
    int GetLeft() const override {
        return m_ptPosition.x;
    }
    void SetLeft(int left) override {
        m_ptPosition.x = left;
    }

    riz::Point m_ptPosition; // top-left corner (a text's anchor)
    riz::Size m_szExtent;    // width and height

protected:
    CFormBoxElement() = default;
    CFormBoxElement(riz::Point position, riz::Size extent)
        : m_ptPosition(position), m_szExtent(extent) {}
};
