/*
 * Holds the layout, its undo history, a column selection within one table, the tools, the paste
 * counter and the drag state, and tells its observers about changes. Layout edits go through the
 * history's AddAction, Undo or Redo with the layout. Each is followed by Refresh, which prunes the
 * column selection and then tells every observer. Every selection change clears the merge flag, so
 * only uninterrupted nudges fold into one undo step. Files are read and written as whole byte
 * buffers of the layout archive. A new or loaded layout resets the history, the saved position and
 * the editing state.
 */
#include "editor/core/report_doc.h"

#include "editor/core/clipboard.h"
#include "editor/core/plandor_settings.h"
#include "layout/form_table.h"
#include "layout/layout_file.h"
#include "platform/folders.h"
#include "platform/message_box.h"

#include <algorithm>
#include <typeinfo>

namespace {

// Shows a stop box with only an OK button, giving the path, what failed and the exception's text
// on separate lines.
void ShowFileError(const std::string& path, const std::string& what, const std::exception& error) {
    riz::ShowMessageBox("Die Datei\n" + path + "\n" + what + "\n\n" +
                            riz::FormatExceptionText(error),
                        riz::MsgButtons::Ok, riz::MsgIcon::Stop);
}

int ColumnCount(const CFormTable& table) {
    return static_cast<int>(table.m_columns.size());
}

} // namespace

// Every tool slot starts as a plain COperator bound to this document. Because SetTool ignores
// null, no slot is ever empty. The helper-image flag is taken from the stored settings.
CReportDoc::CReportDoc(IClipboard& clipboard) : m_clipboard(clipboard) {
    for (auto& tool : m_tools)
        tool = std::make_unique<COperator>(*this);
    m_layout.m_bShowHelperImages = PlandorSettings::GetShowHelperImages();
}

CReportDoc::~CReportDoc() {
    ResetEditingState();
}

// The document counts as modified while the history position differs from the one recorded at save
// or reset. Undoing back to that position makes it unmodified again.
bool CReportDoc::IsModified() const {
    return m_history.GetHistoryPosition() != m_nSavedPosition;
}

void CReportDoc::AddObserver(ReportDocObserver& observer) {
    m_observers.push_back(&observer);
}

void CReportDoc::RemoveObserver(ReportDocObserver& observer) {
    std::erase(m_observers, &observer);
}

void CReportDoc::UpdateAllViews() {
    // A copy: an observer may remove itself while it is told.
    const std::vector<ReportDocObserver*> observers = m_observers;
    for (ReportDocObserver* observer : observers)
        observer->OnUpdateAllViews();
}

// The column selection is pruned first, so observers never see columns of a table that is gone or
// no longer selected alone.
void CReportDoc::Refresh() {
    ValidateColumnSelection();
    UpdateAllViews();
}

// --- Tools ----------------------------------------------------------------------

void CReportDoc::SetTool(ToolKind kind, std::unique_ptr<COperator> tool) {
    // A null tool is ignored, so the slot keeps its operator.
    if (tool)
        m_tools[static_cast<int>(kind)] = std::move(tool);
}

void CReportDoc::SwitchTool(ToolKind kind) {
    // The old tool is deactivated before the kind changes, so each Activate is paired with a
    // Deactivate of the same tool.
    GetCurrentTool().Deactivate();
    m_currentTool = kind;
    GetCurrentTool().Activate();
}

// --- Changes ----------------------------------------------------------------------

void CReportDoc::ExecuteAction(std::unique_ptr<CAction> action, bool merge) {
    // With merge true the history may fold this action into the previous one. AfterHistoryChange
    // then clears the flag, so NudgeSelection sets it again after each call.
    m_history.AddAction(std::move(action), m_layout, merge);
    AfterHistoryChange();
}

void CReportDoc::AfterHistoryChange() {
    m_bMerge = false;
    Refresh();
}

void CReportDoc::AddNewElement(std::unique_ptr<CFormElement> element) {
    if (element)
        ExecuteAction(std::make_unique<CAddAction>(std::move(element)), false);
}

bool CReportDoc::EditElement(CFormElement& element) {
    return m_editHook ? m_editHook(element) : element.Edit();
}

void CReportDoc::EditSelectedElement() {
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    // The dialog edits a clone, so a cancelled edit leaves the layout untouched. An accepted edit
    // becomes one "Eigenschaften" change from the element to the clone's state.
    if (selected.size() != 1)
        return;
    std::unique_ptr<CFormElement> clone = selected.front()->Clone();
    if (!EditElement(*clone))
        return;
    OwnedElements after;
    after.push_back(std::move(clone));
    ExecuteAction(std::make_unique<CChangeAction>("Eigenschaften", selected, std::move(after)),
                  false);
}

void CReportDoc::SetPortrait(bool portrait) {
    // An action is recorded only when the orientation differs, so repeating the current value adds
    // no empty undo step.
    if (m_layout.Portrait != portrait)
        ExecuteAction(std::make_unique<COrientationAction>(portrait), false);
}

void CReportDoc::SetDuplex(int mode) {
    // Modes outside 0 to 3, or equal to the current mode, are ignored. The action is given both
    // the old and the new mode.
    if (mode >= 0 && mode <= 3 && m_layout.Duplex != mode)
        ExecuteAction(std::make_unique<CDuplexAction>(m_layout.Duplex, mode), false);
}

void CReportDoc::SetShowHelperImages(bool show) {
    if (m_layout.m_bShowHelperImages == show)
        return;
    // This is a view setting, so it is stored in the settings and no action is made. Hiding helper
    // images may deselect some of them, which can leave the column table no longer selected alone;
    // hence the validation.
    m_layout.m_bShowHelperImages = show;
    PlandorSettings::SetShowHelperImages(show);
    m_bMerge = false;
    if (!show && m_layout.DeselectHelperImages())
        ValidateColumnSelection();
    UpdateAllViews();
}

// --- Commands ---------------------------------------------------------------------

void CReportDoc::OnEditDelete() {
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    if (!selected.empty())
        ExecuteAction(std::make_unique<CDeleteAction>(std::move(selected)), false);
}

void CReportDoc::OnEditCut() {
    // Elements are deleted only when the copy reached the clipboard. The copy set the counter to
    // 1, and the reset to 0 makes the first paste after a cut land unshifted, where the cut
    // elements were.
    if (!CopySelectionToClipboard())
        return;
    m_nPasteCounter = 0;
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    ExecuteAction(std::make_unique<CDeleteAction>(std::move(selected), "Ausschneiden"), false);
}

// Clones are serialised into a separate list, so the clipboard holds a stand-alone layout. Returns
// false when nothing is selected or the clipboard refused the data.
bool CReportDoc::CopySelectionToClipboard() {
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    if (selected.empty())
        return false;
    CFormElementPtrList copy;
    for (const CFormElement* element : selected)
        copy.AddTail(element->Clone());
    riz::Archive archive = riz::Archive::ForStoring();
    copy.SerializeLayout(archive);
    if (!m_clipboard.SetLayoutData(archive.TakeBytes()))
        return false;
    m_nPasteCounter = 1;
    return true;
}

bool CReportDoc::CanPaste() const {
    return m_clipboard.HasLayoutData();
}

void CReportDoc::PasteFromClipboard() {
    const std::optional<std::vector<std::uint8_t>> bytes = m_clipboard.GetLayoutData();
    if (!bytes)
        return;
    CFormElementPtrList pasted;
    try {
        riz::Archive archive = riz::Archive::ForLoading(*bytes);
        pasted.SerializeLayout(archive);
    } catch (const std::exception&) {
        return; // damaged data pastes nothing; a newer version was told already
    }
    if (pasted.IsEmpty())
        return;

    // The pointers are taken before the elements move into the action, so the pasted elements can
    // be selected afterwards.
    ElementArray elements;
    pasted.GetAllElements(elements);
    OwnedElements taken = pasted.RemoveElements(elements);
    // Each paste shifts further. With counter 1 the offset is kPasteStep on both axes, the next
    // paste is shifted by 2 × kPasteStep, and so on, so repeated pastes do not cover each other.
    const riz::Size offset{kPasteStep * m_nPasteCounter, kPasteStep * m_nPasteCounter};
    for (const auto& element : taken)
        element->Offset(offset);
    ++m_nPasteCounter;
    ExecuteAction(std::make_unique<CAddAction>(std::move(taken), "Einfügen"), false);

    // The pasted elements replace the old selection, including any column selection.
    ClearColumnSelection();
    m_layout.ClearSelection();
    for (CFormElement* element : elements)
        m_layout.SelectElement(element);
    UpdateAllViews();
}

void CReportDoc::OnEditUndo() {
    // The views are refreshed only when the history actually moved a step.
    if (m_history.Undo(m_layout))
        AfterHistoryChange();
}

void CReportDoc::OnEditRedo() {
    if (m_history.Redo(m_layout))
        AfterHistoryChange();
}

void CReportDoc::OnBringToFront() {
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    // The second argument of COrderAction is false for bringing to front and true for sending to
    // back.
    if (!selected.empty())
        ExecuteAction(std::make_unique<COrderAction>(std::move(selected), false), false);
}

void CReportDoc::OnSendToBack() {
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    if (!selected.empty())
        ExecuteAction(std::make_unique<COrderAction>(std::move(selected), true), false);
}

void CReportDoc::OnAlign(AlignMode mode) {
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    const bool distribute =
        mode == AlignMode::DistributeHorizontally || mode == AlignMode::DistributeVertically;
    // Distributing needs three elements and no reference. Aligning needs two and uses the active
    // element as its reference, so nothing happens without an active element.
    if (distribute && selected.size() >= 3)
        ExecuteAction(std::make_unique<CAlignAction>(std::move(selected), nullptr, mode), false);
    else if (!distribute && selected.size() >= 2 && m_layout.m_pActiveElement)
        ExecuteAction(
            std::make_unique<CAlignAction>(std::move(selected), m_layout.m_pActiveElement, mode),
            false);
}

void CReportDoc::OnTranslations() {
    // Does nothing when no translations hook is set.
    if (m_translationsHook)
        m_translationsHook();
}

// --- Files --------------------------------------------------------------------------

void CReportDoc::ReplaceByEmptyLayout() {
    // The select tool is activated before the history, the column selection and the drag state are
    // reset and the elements deleted. Orientation then returns to portrait and duplex to mode 0.
    SwitchTool(ToolKind::Select);
    ResetEditingState();
    m_layout.DeleteAll();
    m_layout.Portrait = true;
    m_layout.Duplex = 0;
}

void CReportDoc::OnNewDocument() {
    ReplaceByEmptyLayout();
    // Observers are told here. LoadLayoutBytes leaves telling them to its callers.
    UpdateAllViews();
}

void CReportDoc::LoadLayoutBytes(std::span<const std::uint8_t> bytes) {
    ReplaceByEmptyLayout();
    // May throw part-way through, leaving a partly read layout. OnOpenDocument then replaces it
    // with an empty one.
    riz::Archive archive = riz::Archive::ForLoading(bytes);
    m_layout.SerializeLayout(archive);
}

bool CReportDoc::OnOpenDocument(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        // The file is read whole, up to kMaxLayoutFileBytes. A read error returns before
        // ReplaceByEmptyLayout, so the open document stays as it was.
        bytes = riz::ReadWholeFile(path, kMaxLayoutFileBytes);
    } catch (const riz::FileError& error) {
        ShowFileError(path, "kann nicht geöffnet werden.", error);
        return false;
    }
    try {
        LoadLayoutBytes(bytes);
    } catch (const riz::UserAbort&) {
        OnNewDocument(); // the layout reader has told the user
        return false;
    } catch (const std::exception& error) {
        // A layout that cannot be read leaves an empty new document rather than a partial one.
        ShowFileError(path, "kann nicht gelesen werden.", error);
        OnNewDocument();
        return false;
    }
    UpdateAllViews();
    return true;
}

std::vector<std::uint8_t> CReportDoc::StoreLayoutBytes() {
    riz::Archive archive = riz::Archive::ForStoring();
    m_layout.SerializeLayout(archive);
    return archive.TakeBytes();
}

bool CReportDoc::OnSaveDocument(const std::string& path) {
    try {
        riz::WriteFileAtomically(path, StoreLayoutBytes());
    } catch (const riz::FileError& error) {
        ShowFileError(path, "kann nicht gespeichert werden.", error);
        return false;
    }
    // The saved position is recorded only after the write succeeded, so a failed save keeps the
    // document modified.
    m_nSavedPosition = m_history.GetHistoryPosition();
    // A nudge after saving starts a new undo step instead of folding into the step at the saved
    // position.
    m_bMerge = false;
    return true;
}

void CReportDoc::ResetEditingState() {
    ClearColumnSelection();
    m_nPasteCounter = 0;
    m_history.Clear();
    m_nSavedPosition = m_history.GetHistoryPosition();
    m_bMerge = false;
    m_dragStartClones.clear();
    m_draggedElements.clear();
}

// --- Selection ----------------------------------------------------------------------

void CReportDoc::SelectElement(CFormElement* element) {
    // Clearing the merge flag on every selection call keeps nudges before and after a selection
    // change as separate undo steps.
    m_bMerge = false;
    if (element != m_layout.m_pActiveElement) {
        m_layout.SelectElement(element);
        Refresh();
    }
}

void CReportDoc::SelectAtPoint(riz::Point point, unsigned flags) {
    m_bMerge = false;
    // Shift adds to the selection. Refresh runs only when SelectAt reports a change.
    if (m_layout.SelectAt(point, (flags & COperator::kKeyShift) != 0))
        Refresh();
}

void CReportDoc::DeselectElement(CFormElement* element) {
    m_bMerge = false;
    if (element->m_bSelected) {
        m_layout.DeselectElement(element);
        Refresh();
    }
}

void CReportDoc::DeselectAll() {
    m_bMerge = false;
    // Observers are told when either the element selection or the column selection changed.
    const bool hadColumns = HasColumnSelection();
    ClearColumnSelection();
    if (m_layout.ClearSelection() || hadColumns)
        UpdateAllViews();
}

void CReportDoc::SelectInRect(riz::Rect rect, bool add) {
    m_bMerge = false;
    if (m_layout.SelectInRect(rect, add))
        Refresh();
}

// --- Columns ------------------------------------------------------------------------

void CReportDoc::ClickColumn(CFormTable* table, int column, unsigned flags) {
    // m_selectedColumns is kept sorted and free of duplicates through lower_bound inserts.
    // Clicking in another table starts afresh. Shift with an anchor selects the range from the
    // anchor to the clicked column, replacing the selection unless Control is also held, and the
    // anchor stays. Otherwise a click selects only that column and Control toggles it; both move
    // the anchor. Example: anchor 1, Shift-click 3 gives {1,2,3}; a Control-click on 2 then gives
    // {1,3}.
    if (!table || column < 0 || column >= ColumnCount(*table))
        return;
    if (table != m_pColumnTable) {
        m_pColumnTable = table;
        m_selectedColumns.clear();
        m_nColumnAnchor = -1;
    }
    const bool shift = (flags & COperator::kKeyShift) != 0;
    const bool control = (flags & COperator::kKeyControl) != 0;
    auto& columns = m_selectedColumns;
    if (shift && m_nColumnAnchor >= 0) {
        if (!control)
            columns.clear();
        for (int c = std::min(m_nColumnAnchor, column); c <= std::max(m_nColumnAnchor, column);
             ++c) {
            const auto at = std::lower_bound(columns.begin(), columns.end(), c);
            if (at == columns.end() || *at != c)
                columns.insert(at, c);
        }
    } else {
        const auto at = std::lower_bound(columns.begin(), columns.end(), column);
        const bool present = at != columns.end() && *at == column;
        if (!control)
            columns.assign(1, column);
        else if (present)
            columns.erase(at);
        else
            columns.insert(at, column);
        m_nColumnAnchor = column;
    }
    // Toggling off the last column leaves none selected, which also drops the table.
    if (columns.empty())
        ClearColumnSelection();
    UpdateAllViews();
}

void CReportDoc::SetColumnSelection(CFormTable* table, const std::vector<int>& columns,
                                    int anchor) {
    if (!table)
        return;
    // Drops indices out of range, then sorts and removes duplicates. For a 4-column table,
    // {3,1,3,9} becomes {1,3}. The anchor is always taken, even when the list is unchanged and no
    // update is sent.
    std::vector<int> list;
    for (int column : columns)
        if (column >= 0 && column < ColumnCount(*table))
            list.push_back(column);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    m_nColumnAnchor = anchor;
    if (table == m_pColumnTable && list == m_selectedColumns)
        return;
    m_pColumnTable = table;
    m_selectedColumns = std::move(list);
    if (m_selectedColumns.empty())
        ClearColumnSelection();
    UpdateAllViews();
}

void CReportDoc::ClearColumnSelection() {
    m_pColumnTable = nullptr;
    m_selectedColumns.clear();
    m_nColumnAnchor = -1;
}

bool CReportDoc::HasColumnSelection() const {
    return m_pColumnTable && !m_selectedColumns.empty();
}

void CReportDoc::ValidateColumnSelection() {
    if (!m_pColumnTable)
        return;
    // The column selection survives only while its table is in the layout and is the only selected
    // element. Columns past a shrunken table's end are dropped: with 3 columns left, {1,4} becomes
    // {1}. An anchor past the end becomes -1.
    if (m_layout.IndexOfElement(m_pColumnTable) >= 0 && m_layout.GetSelectedCount() == 1 &&
        m_pColumnTable->m_bSelected) {
        const int count = ColumnCount(*m_pColumnTable);
        std::erase_if(m_selectedColumns, [count](int column) { return column >= count; });
        if (m_nColumnAnchor >= count)
            m_nColumnAnchor = -1;
        if (!m_selectedColumns.empty())
            return;
    }
    ClearColumnSelection();
}

// --- Dragging -----------------------------------------------------------------------

void CReportDoc::BeginDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) {
    m_bMerge = false;
    // The clones keep each dragged element's state before the layout moves it, so FinishDrag can
    // turn the whole drag into one undo step.
    m_dragStartClones.clear(); // what an unfinished drag left behind
    m_layout.GetSelectedElements(m_draggedElements);
    for (const CFormElement* element : m_draggedElements)
        m_dragStartClones.push_back(element->Clone());
    m_layout.BeginDragSelected(surface, mapper, point);
}

void CReportDoc::FinishDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) {
    m_layout.EndDragSelected(surface, mapper, point);
    // No step is recorded when nothing was selected at the start of the drag.
    if (m_draggedElements.empty())
        return;
    // Only the dragged elements still in the layout, each with its start
    // state of the same class, become the step.
    const std::vector<int> positions = m_layout.IndicesOfElements(m_draggedElements);
    ElementArray elements;
    OwnedElements after;
    for (std::size_t i = 0; i < m_draggedElements.size() && i < m_dragStartClones.size(); ++i) {
        CFormElement* element = m_draggedElements[i];
        const CFormElement& start = *m_dragStartClones[i];
        if (positions[i] < 0 || typeid(*element) != typeid(start))
            continue;
        // The end state is cloned and the element put back to its start state, so the change
        // action begins from the state the drag started with.
        after.push_back(element->Clone());
        element->CopyFrom(start);
        elements.push_back(element);
    }
    m_dragStartClones.clear();
    m_draggedElements.clear();
    if (elements.empty())
        return;
    // The step is added directly rather than through ExecuteAction. The merge reset and Refresh
    // that follow do what AfterHistoryChange would do.
    m_history.AddAction(
        std::make_unique<CChangeAction>("Verschieben", std::move(elements), std::move(after)),
        m_layout, false);
    m_bMerge = false;
    Refresh();
}

void CReportDoc::AbortDrag(DrawSurface& surface, const CFormMapper& mapper) {
    if (m_draggedElements.empty())
        return;
    // An aborted drag finishes at the first element's last drag point, so the movement made so far
    // is still recorded. The origin is used when that element has left the layout.
    const riz::Point last = m_layout.IndexOfElement(m_draggedElements.front()) >= 0
                                ? m_draggedElements.front()->m_ptDrag
                                : riz::Point{};
    FinishDrag(surface, mapper, last);
}

void CReportDoc::NudgeSelection(riz::Size offset) {
    ElementArray selected;
    m_layout.GetSelectedElements(selected);
    if (selected.empty())
        return;
    // The first nudge after any other step starts a new step. Setting the flag afterwards folds
    // the following nudges into it, so three arrow presses undo together, until a selection
    // change, save or other action clears the flag.
    ExecuteAction(std::make_unique<CMoveAction>(std::move(selected), offset), m_bMerge);
    m_bMerge = true;
}
