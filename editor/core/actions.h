// The editor's actions: every change of a layout is one action that applies,
// reverts and repeats itself on the layout, with the German name the undo and
// redo commands show. The history (action_history.h) runs and owns them.
//
// Ownership: an add or delete action owns its elements while they are out of
// the layout (after an undone add or a done delete) and frees them with
// itself; a change action owns its before and after clones. Element arrays
// otherwise only point into the layout. Undo and redo of a change copy the
// saved clones into the existing elements (CopyFrom), so element objects
// never change identity and other actions' pointers stay valid.
#pragma once

#include "layout/form_element_list.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using ElementArray = CFormElementPtrList::ElementArray;
using OwnedElements = std::vector<std::unique_ptr<CFormElement>>;

class CAction {
public:
    explicit CAction(std::string name) : m_strName(std::move(name)) {}
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;
    virtual ~CAction() = default;

    virtual void Do(CFormElementPtrList& layout) = 0;
    virtual void Undo(CFormElementPtrList& layout) = 0;
    virtual void Redo(CFormElementPtrList& layout) { Do(layout); }
    // Takes `newer` into this action (the history then drops `newer`);
    // false when the two do not combine.
    virtual bool Merge(CAction& newer);
    // Every element the action holds outside the layout (clones and elements
    // it owns), for changes that must reach them too, such as remapping
    // placeholder translations.
    virtual void ForEachHeldElement(const std::function<void(CFormElement&)>& visit);

    const std::string& GetName() const { return m_strName; }
    // 0 until the history has run the action, then its sequence number.
    int GetNumber() const { return m_nNumber; }
    void SetNumber(int number) { m_nNumber = number; }

private:
    std::string m_strName;
    int m_nNumber = 0;
};

// Adds elements to the layout at one index (at the end unless given).
class CAddAction : public CAction {
public:
    CAddAction(OwnedElements elements, std::string name);
    explicit CAddAction(std::unique_ptr<CFormElement> element); // "Einfügen"

    void Do(CFormElementPtrList& layout) override;
    void Undo(CFormElementPtrList& layout) override;
    void ForEachHeldElement(const std::function<void(CFormElement&)>& visit) override;

private:
    ElementArray m_elements;
    OwnedElements m_owned; // the elements while they are out of the layout
    int m_nIndex = -1;     // insertion index, -1 until first done
};

// Deletes elements; undo puts each back at its own former position.
class CDeleteAction : public CAction {
public:
    // An empty name gives "Löschen".
    CDeleteAction(ElementArray elements, std::string name = {});

    void Do(CFormElementPtrList& layout) override;
    void Undo(CFormElementPtrList& layout) override;
    void ForEachHeldElement(const std::function<void(CFormElement&)>& visit) override;

private:
    ElementArray m_elements;
    std::vector<int> m_positions; // ascending, parallel to m_elements
    OwnedElements m_owned;        // parallel to m_elements while deleted
};

// Changes elements between the state they had when the action was made
// (before clones) and a new state (after clones).
class CChangeAction : public CAction {
public:
    // Takes before clones of the elements now; no after clones.
    CChangeAction(std::string name, ElementArray elements);
    // As above and takes the after clones, one per element in order.
    CChangeAction(std::string name, ElementArray elements, OwnedElements after);

    void Do(CFormElementPtrList& layout) override;
    void Undo(CFormElementPtrList& layout) override;
    void ForEachHeldElement(const std::function<void(CFormElement&)>& visit) override;

    const ElementArray& GetElements() const { return m_elements; }

protected:
    // No clones yet: the subclass takes them when it is first done.
    struct DeferClones {};
    CChangeAction(std::string name, ElementArray elements, DeferClones);
    // Clones of the elements each moved by its offset become the after clones.
    void SetAfterOffsets(const std::vector<riz::WideSize>& offsets);

    ElementArray m_elements;
    OwnedElements m_before;
    OwnedElements m_after;
};

// Moves elements by one offset ("Verschieben"); consecutive moves of the same
// elements merge into one step. The before and after clones are taken when
// the move is first done (the history does that at once, before anything
// else can change the elements); a merged move shifts the after clones by
// its offset, which gives the same state as cloning the moved elements, so
// a long run of arrow presses allocates nothing.
class CMoveAction : public CChangeAction {
public:
    CMoveAction(ElementArray elements, riz::Size offset);
    void Do(CFormElementPtrList& layout) override;
    bool Merge(CAction& newer) override;

private:
    riz::Size m_offset;
};

// How CAlignAction lines elements up.
enum class AlignMode {
    Top = 0,
    Left = 1,
    Right = 2,
    Bottom = 3,
    HorizontalCentre = 4,
    VerticalCentre = 5,
    DistributeHorizontally = 6,
    DistributeVertically = 7,
};

// Aligns elements on the reference element's edge or centre ("Ausrichten"),
// or distributes them with equal gaps between the outermost ones
// ("Verteilen"; no reference).
class CAlignAction : public CChangeAction {
public:
    CAlignAction(ElementArray elements, const CFormElement* reference, AlignMode mode);

    // The offset of each element (layout units), in array order; it may span
    // the whole int range, so it is wider than an int.
    static std::vector<riz::WideSize> ComputeOffsets(const ElementArray& elements,
                                                     const CFormElement* reference, AlignMode mode);
};

// Brings elements to the front or sends them to the back, keeping their
// order among themselves.
class COrderAction : public CAction {
public:
    COrderAction(ElementArray elements, bool toBack);

    void Do(CFormElementPtrList& layout) override;
    void Undo(CFormElementPtrList& layout) override;
    void Redo(CFormElementPtrList& layout) override;

private:
    ElementArray m_elements;
    bool m_bToBack;
    ElementArray m_orderBefore;
    ElementArray m_orderAfter;
};

// Sets the page orientation; undo sets the other one.
class COrientationAction : public CAction {
public:
    explicit COrientationAction(bool portrait);

    void Do(CFormElementPtrList& layout) override;
    void Undo(CFormElementPtrList& layout) override;

private:
    bool m_bPortrait;
};

// Changes the duplex mode ("Doppelseitiger Druck").
class CDuplexAction : public CAction {
public:
    CDuplexAction(int oldMode, int newMode);

    void Do(CFormElementPtrList& layout) override;
    void Undo(CFormElementPtrList& layout) override;

private:
    int m_nOldMode;
    int m_nNewMode;
};
