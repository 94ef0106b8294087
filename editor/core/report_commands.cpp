/*
 * Maps menu command ids onto the document without any window code. Both the state query and the
 * run step look an id up in the same order: the tool table, then the align table, then the duplex
 * id range, then a switch over the remaining ids. The two functions recognise the same ids, so an
 * id that reports a state also runs; any other id yields nothing or false, and the caller routes
 * it elsewhere. The undo and redo menu texts are built from the history's action names.
 */
#include "editor/core/report_commands.h"

#include "editor/core/report_doc.h"

namespace {

struct ToolCommand {
    int id;
    ToolKind kind;
};
// Searched linearly by FindTool and FindAlign, so an entry added here is handled by both
// GetDocumentCommandState and RunDocumentCommand.
constexpr ToolCommand kToolCommands[] = {
    {ID_TOOL_SELECT, ToolKind::Select}, {ID_TOOL_TEXT, ToolKind::Text},
    {ID_TOOL_LINE, ToolKind::Line},     {ID_TOOL_IMAGE, ToolKind::Image},
    {ID_TOOL_TABLE, ToolKind::Table},
};

struct AlignCommand {
    int id;
    AlignMode mode;
};
constexpr AlignCommand kAlignCommands[] = {
    {ID_ALIGN_TOP, AlignMode::Top},
    {ID_ALIGN_LEFT, AlignMode::Left},
    {ID_ALIGN_RIGHT, AlignMode::Right},
    {ID_ALIGN_BOTTOM, AlignMode::Bottom},
    {ID_ALIGN_HORIZONTAL_CENTRE, AlignMode::HorizontalCentre},
    {ID_ALIGN_VERTICAL_CENTRE, AlignMode::VerticalCentre},
    {ID_DISTRIBUTE_HORIZONTALLY, AlignMode::DistributeHorizontally},
    {ID_DISTRIBUTE_VERTICALLY, AlignMode::DistributeVertically},
};

// Returns a pointer into the static table, or null when the id is not a tool command.
const ToolCommand* FindTool(int id) {
    for (const ToolCommand& command : kToolCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

const AlignCommand* FindAlign(int id) {
    for (const AlignCommand& command : kAlignCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

// Relies on the four duplex ids being consecutive. The id less ID_DUPLEX_PRINTER is the mode:
// ID_DUPLEX_LONG_EDGE (12796) gives mode 2.
bool IsDuplexCommand(int id) {
    return id >= ID_DUPLEX_PRINTER && id <= ID_DUPLEX_SHORT_EDGE;
}

} // namespace

std::optional<CommandState> GetDocumentCommandState(const CReportDoc& document, int id) {
    const CFormElementPtrList& layout = document.GetLayout();
    const int selected = layout.GetSelectedCount();
    // Tools are always enabled, and only the tool now active carries the radio mark.
    if (const ToolCommand* tool = FindTool(id))
        return CommandState{true, document.GetCurrentToolKind() == tool->kind};
    if (const AlignCommand* align = FindAlign(id)) {
        const bool distribute = align->mode == AlignMode::DistributeHorizontally ||
                                align->mode == AlignMode::DistributeVertically;
        // Aligning needs two selected elements and distributing needs three, the same counts
        // CReportDoc::OnAlign checks. With two selected, Align Left is enabled but Distribute
        // Horizontally is not.
        return CommandState{selected >= (distribute ? 3 : 2), false};
    }
    if (IsDuplexCommand(id))
        return CommandState{true, layout.Duplex == id - ID_DUPLEX_PRINTER};
    switch (id) {
    case ID_EDIT_DELETE:
    case wxID_CUT:
    case wxID_COPY:
    case ID_BRING_TO_FRONT:
    case ID_SEND_TO_BACK:
        return CommandState{selected >= 1, false};
    case wxID_PASTE:
        return CommandState{document.CanPaste(), false};
    case wxID_UNDO:
        return CommandState{document.GetHistory().CanUndo(), false};
    case wxID_REDO:
        return CommandState{document.GetHistory().CanRedo(), false};
    case ID_TRANSLATIONS:
        return CommandState{true, false};
    case ID_VIEW_HELPER_IMAGES:
        return CommandState{true, layout.m_bShowHelperImages};
    // Nothing here tells the caller that the document does not own this id.
    default:
        return std::nullopt;
    }
}

// The enabled state is not checked here. The called document methods check their own conditions:
// OnAlign repeats the selection counts, and OnEditDelete does nothing with an empty selection.
bool RunDocumentCommand(CReportDoc& document, int id) {
    if (const ToolCommand* tool = FindTool(id)) {
        document.SwitchTool(tool->kind);
        return true;
    }
    if (const AlignCommand* align = FindAlign(id)) {
        document.OnAlign(align->mode);
        return true;
    }
    if (IsDuplexCommand(id)) {
        document.OnDuplex(id - ID_DUPLEX_PRINTER);
        return true;
    }
    switch (id) {
    case ID_EDIT_DELETE:
        document.OnEditDelete();
        return true;
    case wxID_CUT:
        document.OnEditCut();
        return true;
    case wxID_COPY:
        document.OnEditCopy();
        return true;
    case wxID_PASTE:
        document.PasteFromClipboard();
        return true;
    case wxID_UNDO:
        document.OnEditUndo();
        return true;
    case wxID_REDO:
        document.OnEditRedo();
        return true;
    case ID_BRING_TO_FRONT:
        document.OnBringToFront();
        return true;
    case ID_SEND_TO_BACK:
        document.OnSendToBack();
        return true;
    case ID_TRANSLATIONS:
        document.OnTranslations();
        return true;
    case ID_VIEW_HELPER_IMAGES:
        document.OnViewHelperImages();
        return true;
    default:
        return false;
    }
}

namespace {

// With an empty name only the bare label is returned, e.g. "&Rückgängig". A name "Verschieben"
// gives "&Rückgängig: Verschieben".
std::string MenuText(const char* label, const std::string& name) {
    return name.empty() ? std::string(label) : std::string(label) + ": " + name;
}

} // namespace

std::string GetUndoMenuText(const ActionHistory& history) {
    return MenuText("&Rückgängig", history.GetUndoName());
}

std::string GetRedoMenuText(const ActionHistory& history) {
    return MenuText("&Wiederherstellen", history.GetRedoName());
}
