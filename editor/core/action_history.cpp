/*
 * Keeps done actions in m_undo and undone ones in m_redo, moving the last one between them on Undo
 * and Redo and calling its matching method on the layout. Numbers come from m_nNextNumber, which
 * Clear never resets, so every run through AddAction, merged or not, yields a new history
 * position.
 */
#include "editor/core/action_history.h"

ActionHistory::~ActionHistory() {
    Clear();
}

void ActionHistory::AddAction(std::unique_ptr<CAction> action, CFormElementPtrList& layout,
                              bool merge) {
    m_redo.clear(); // a new action ends the redo chain
    // The merged action is done again and renumbered, so the position changes as it would for a
    // separate step; the newer action is deleted.
    if (merge && !m_undo.empty() && m_undo.back()->Merge(*action)) {
        action.reset();
        m_undo.back()->Do(layout);
        m_undo.back()->SetNumber(m_nNextNumber++);
        return;
    }
    action->Do(layout);
    action->SetNumber(m_nNextNumber++);
    m_undo.push_back(std::move(action));
    while (m_undo.size() > kMaxUndoSteps) {
        // Keeps the dropped action's number for GetHistoryPosition: after 101 actions, action 1 is
        // dropped, and undoing all 100 others reports 1, not 0.
        m_nDroppedPosition = m_undo.front()->GetNumber();
        m_undo.pop_front();
    }
}

bool ActionHistory::Undo(CFormElementPtrList& layout) {
    if (m_undo.empty())
        return false;
    std::unique_ptr<CAction> action = std::move(m_undo.back());
    m_undo.pop_back();
    action->Undo(layout);
    m_redo.push_back(std::move(action));
    return true;
}

bool ActionHistory::Redo(CFormElementPtrList& layout) {
    if (m_redo.empty())
        return false;
    std::unique_ptr<CAction> action = std::move(m_redo.back());
    m_redo.pop_back();
    action->Redo(layout);
    m_undo.push_back(std::move(action));
    return true;
}

std::string ActionHistory::GetUndoName() const {
    return m_undo.empty() ? std::string() : m_undo.back()->GetName();
}

std::string ActionHistory::GetRedoName() const {
    return m_redo.empty() ? std::string() : m_redo.back()->GetName();
}

int ActionHistory::GetHistoryPosition() const {
    return m_undo.empty() ? m_nDroppedPosition : m_undo.back()->GetNumber();
}

void ActionHistory::Clear() {
    m_redo.clear();
    m_undo.clear();
    m_nDroppedPosition = 0;
}

void ActionHistory::ForEachHeldElement(const std::function<void(CFormElement&)>& visit) {
    for (auto& action : m_undo)
        action->ForEachHeldElement(visit);
    for (auto& action : m_redo)
        action->ForEachHeldElement(visit);
}
