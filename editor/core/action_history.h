// The undo and redo history of the layout being edited: runs each new
// action, numbers it, keeps at most 100 done actions for undo and the undone
// ones for redo, and merges consecutive moves. It owns every action handed
// to it. The number of the last done action is the history position that
// the document compares with the position at the last save.
#pragma once

#include "editor/core/actions.h"

#include <deque>
#include <memory>
#include <string>

class ActionHistory {
public:
    static constexpr std::size_t kMaxUndoSteps = 100;

    ActionHistory() = default;
    ActionHistory(const ActionHistory&) = delete;
    ActionHistory& operator=(const ActionHistory&) = delete;
    ~ActionHistory();

    // Ends the redo chain, then merges the action into the last one (when
    // `merge` is set and it combines) or runs it and appends it.
    void AddAction(std::unique_ptr<CAction> action, CFormElementPtrList& layout, bool merge);
    // False when there is nothing to undo (redo).
    bool Undo(CFormElementPtrList& layout);
    bool Redo(CFormElementPtrList& layout);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // Names of the actions that undo and redo would take; empty for none.
    std::string GetUndoName() const;
    std::string GetRedoName() const;
    // The number of the last done action. With nothing left to undo, the
    // number of the last action dropped over the limit (0 for none): a
    // layout whose oldest steps fell off never counts as unchanged again.
    int GetHistoryPosition() const;
    // Deletes every action; the numbering goes on.
    void Clear();
    // Every element the actions hold outside the layout.
    void ForEachHeldElement(const std::function<void(CFormElement&)>& visit);

private:
    std::deque<std::unique_ptr<CAction>> m_undo; // oldest first
    std::deque<std::unique_ptr<CAction>> m_redo; // last is the latest undone
    int m_nNextNumber = 1;
    int m_nDroppedPosition = 0;
};
