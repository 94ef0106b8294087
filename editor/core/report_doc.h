// Plandor's layout document, window-free: the layout being edited, the
// action history, the five editing tools' slot and the editing state between
// commands (drag, paste counter, table-column selection). It is the one
// place where actions reach the layout and where the modified state is
// decided. The program wraps it in its window document; the clipboard, the
// element dialogs, the translations dialog and "update all views" reach it
// through the small interfaces and hooks below.
//
// Ownership: the document owns the layout (and so its elements), the history
// (and so every action), the tools and the drag start clones; the clipboard
// and the observers are not owned and must outlive it or be removed.
#pragma once

#include "editor/core/action_history.h"
#include "editor/core/operator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CFormMapper;
class CFormTable;
class DrawSurface;
class IClipboard;

// Told after every change that the views must show.
class ReportDocObserver {
public:
    virtual ~ReportDocObserver() = default;
    virtual void OnUpdateAllViews() = 0;
};

enum class ToolKind { Select, Text, Line, Image, Table };

class CReportDoc {
public:
    // Units the first paste after a copy lies right of and below the original.
    static constexpr int kPasteStep = 10;

    // Helper pictures are shown as the profile says.
    explicit CReportDoc(IClipboard& clipboard);
    CReportDoc(const CReportDoc&) = delete;
    CReportDoc& operator=(const CReportDoc&) = delete;
    ~CReportDoc();

    CFormElementPtrList& GetLayout() { return m_layout; }
    const CFormElementPtrList& GetLayout() const { return m_layout; }
    ActionHistory& GetHistory() { return m_history; }
    const ActionHistory& GetHistory() const { return m_history; }
    // The history position differs from the one at the last new, load or save.
    bool IsModified() const;
    int GetPasteCounter() const { return m_nPasteCounter; }
    // The next arrow-key move may merge into the previous one.
    bool GetMergeFlag() const { return m_bMerge; }

    void AddObserver(ReportDocObserver& observer);
    void RemoveObserver(ReportDocObserver& observer);
    void UpdateAllViews();

    // Opens the element's dialog on a clone; true when the user changed it.
    // Without a hook the element's own Edit runs.
    using EditHook = std::function<bool(CFormElement& clone)>;
    void SetEditHook(EditHook hook) { m_editHook = std::move(hook); }
    // Shows the translations dialog.
    void SetTranslationsHook(std::function<void()> hook) { m_translationsHook = std::move(hook); }

    // --- Tools ------------------------------------------------------------------
    // Installs a tool (the program's five); until then a slot does nothing.
    void SetTool(ToolKind kind, std::unique_ptr<COperator> tool);
    COperator& GetCurrentTool() const { return *m_tools[static_cast<int>(m_currentTool)]; }
    ToolKind GetCurrentToolKind() const { return m_currentTool; }
    // The current tool's Deactivate, then the new one's Activate, also when
    // it is the current one already.
    void SwitchTool(ToolKind kind);
    void OnToolSelect() { SwitchTool(ToolKind::Select); }

    // --- Changes ----------------------------------------------------------------
    // The only way an action reaches the layout: runs it through the history
    // (merging when asked and possible), then refreshes.
    void ExecuteAction(std::unique_ptr<CAction> action, bool merge);
    // A new element from a creating tool, added in front as "Einfügen"; it
    // is not selected.
    void AddNewElement(std::unique_ptr<CFormElement> element);
    // The element's dialog through the edit hook (else its own Edit); true
    // when the user changed it.
    bool EditElement(CFormElement& element);
    // With exactly one element selected: its dialog on a clone; an accepted
    // dialog becomes the change "Eigenschaften".
    void EditSelectedElement();
    // Record an action only when the value differs.
    void SetPortrait(bool portrait);
    void SetDuplex(int mode);
    // A view setting (profile "Ansicht"/"Hilfsbilder"), no action; hiding
    // unselects selected helper pictures.
    void SetShowHelperImages(bool show);

    // --- Commands -----------------------------------------------------------------
    void OnEditDelete();
    // Copies, and only when that succeeded deletes the selection as
    // "Ausschneiden".
    void OnEditCut();
    void OnEditCopy() { CopySelectionToClipboard(); }
    // The selected elements as layout file bytes onto the clipboard; false
    // with nothing selected or when the clipboard refused them (the paste
    // counter then stays).
    bool CopySelectionToClipboard();
    // Pastes a copy of the clipboard's elements in front, each paste after a
    // copy 10 units further right and down, and selects them. Asks the
    // clipboard itself, whatever CanPaste says; clipboard bytes that the
    // layout reader refuses paste nothing.
    void PasteFromClipboard();
    // The clipboard's paste state as last notified; never waits for the
    // clipboard, as menus and tool bars ask it on every update.
    bool CanPaste() const;
    void OnEditUndo();
    void OnEditRedo();
    void OnBringToFront();
    void OnSendToBack();
    // Aligning needs two selected elements and an active one, distributing
    // three; otherwise nothing happens.
    void OnAlign(AlignMode mode);
    void OnDuplex(int mode) { SetDuplex(mode); }
    void OnTranslations();
    void OnViewHelperImages() { SetShowHelperImages(!m_layout.m_bShowHelperImages); }

    // --- Files ------------------------------------------------------------------
    // The layout's file, empty while it has none (the document manager sets it).
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(std::string path) { m_strPathName = std::move(path); }
    // An empty upright layout with the select tool and a fresh history.
    void OnNewDocument();
    // Reads a layout file. A file that cannot be read at all leaves the
    // layout as it was; a damaged one leaves a new empty layout. Both are
    // told to the user (a newer version by the layout reader itself).
    bool OnOpenDocument(const std::string& path);
    // Replaces the layout by the one in the bytes; throws what the layout
    // reader throws, leaving the elements read so far.
    void LoadLayoutBytes(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> StoreLayoutBytes();
    // Writes the layout atomically; the position saved becomes the
    // unmodified one. A failure is told to the user and returns false.
    bool OnSaveDocument(const std::string& path);

    // --- Selection, columns and dragging ----------------------------------------
    void SelectElement(CFormElement* element);
    // Flags: COperator::kKeyShift keeps the other selected elements.
    void SelectAtPoint(riz::Point point, unsigned flags);
    void DeselectElement(CFormElement* element);
    void DeselectAll();
    void SelectInRect(riz::Rect rect, bool add);

    void ClickColumn(CFormTable* table, int column, unsigned flags);
    void SetColumnSelection(CFormTable* table, const std::vector<int>& columns, int anchor);
    void ClearColumnSelection();
    bool HasColumnSelection() const;
    // Drops a column selection whose table is gone, not the only selected
    // element, or has lost the selected columns.
    void ValidateColumnSelection();
    CFormTable* GetColumnTable() const { return m_pColumnTable; }
    const std::vector<int>& GetSelectedColumns() const { return m_selectedColumns; }
    int GetColumnAnchor() const { return m_nColumnAnchor; }

    // A mouse drag of the selection becomes one undo step "Verschieben".
    void BeginDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
    void FinishDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
    // Ends a drag the program abandons (the mouse capture was lost) at the
    // last point the elements followed.
    void AbortDrag(DrawSurface& surface, const CFormMapper& mapper);
    bool IsDragging() const { return !m_draggedElements.empty(); }
    // Arrow keys: consecutive moves of the same elements are one undo step.
    void NudgeSelection(riz::Size offset);

private:
    void AfterHistoryChange();
    void ResetEditingState();
    void ReplaceByEmptyLayout();
    void Refresh();

    CFormElementPtrList m_layout;
    std::string m_strPathName;
    std::array<std::unique_ptr<COperator>, 5> m_tools;
    ToolKind m_currentTool = ToolKind::Select;
    ActionHistory m_history;
    int m_nSavedPosition = 0;
    bool m_bMerge = false;
    ElementArray m_draggedElements;
    OwnedElements m_dragStartClones;
    int m_nPasteCounter = 0;
    CFormTable* m_pColumnTable = nullptr;
    std::vector<int> m_selectedColumns; // ascending, no duplicates
    int m_nColumnAnchor = -1;

    IClipboard& m_clipboard;
    std::vector<ReportDocObserver*> m_observers;
    EditHook m_editHook;
    std::function<void()> m_translationsHook;
};
