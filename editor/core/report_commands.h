// Plandor's command ids and the document's command table without windows:
// which commands the document handles, their enable, check and radio rules,
// and the undo and redo menu texts. wx takes menu ids below 32767 only, so
// the editor's own commands keep their old numbers less 20000 (32772 becomes
// 12772); undo, redo and the clipboard use wx's stock ids.
#pragma once

#include <wx/defs.h>

#include <optional>
#include <string>

class ActionHistory;
class CReportDoc;

enum PlandorCommand : int {
    ID_TOOL_SELECT = 12772,
    ID_TOOL_TEXT = 12773,
    ID_TOOL_LINE = 12774,
    ID_EDIT_DELETE = 12775,
    ID_TOOL_IMAGE = 12776,
    ID_TOOL_TABLE = 12778,
    ID_BRING_TO_FRONT = 12780,
    ID_SEND_TO_BACK = 12781,
    ID_ZOOM_OUT = 12785,
    ID_ZOOM_IN = 12786,
    ID_TRANSLATIONS = 12789,
    ID_ALIGN_TOP = 12790,
    ID_ALIGN_LEFT = 12791,
    ID_PORTRAIT = 12792,
    ID_LANDSCAPE = 12793,
    ID_DUPLEX_PRINTER = 12794, // modes 0 to 3 in id order
    ID_DUPLEX_SIMPLEX = 12795,
    ID_DUPLEX_LONG_EDGE = 12796,
    ID_DUPLEX_SHORT_EDGE = 12797,
    ID_ZOOM_PAGE = 12798,
    ID_ALIGN_RIGHT = 12799,
    ID_ALIGN_BOTTOM = 12800,
    ID_ALIGN_HORIZONTAL_CENTRE = 12801,
    ID_ALIGN_VERTICAL_CENTRE = 12802,
    ID_DISTRIBUTE_HORIZONTALLY = 12803,
    ID_DISTRIBUTE_VERTICALLY = 12804,
    ID_VIEW_GRID = 12805,
    ID_VIEW_HELPER_IMAGES = 12806,
};

struct CommandState {
    bool enabled = false;
    bool checked = false; // check or radio mark
};

// The state of a command of the document's table; nothing for other ids.
std::optional<CommandState> GetDocumentCommandState(const CReportDoc& document, int id);
// Runs a command of the document's table; false for other ids.
bool RunDocumentCommand(CReportDoc& document, int id);

// "&Rückgängig" and "&Wiederherstellen", each followed by ": " and the
// action's name when there is one; the frame appends the accelerator.
std::string GetUndoMenuText(const ActionHistory& history);
std::string GetRedoMenuText(const ActionHistory& history);
