// Commands the main frame handles itself that have no wx stock id: former
// framework commands keep their number less 40000 (59392 becomes 19392), as
// the document's commands keep theirs less 20000 (report_commands.h).
#pragma once

enum PlandorFrameCommand : int {
    ID_NEXT_PANE = 17680,
    ID_PREV_PANE = 17681,
    ID_VIEW_TOOLBAR = 19392,
    ID_VIEW_STATUS_BAR = 19393,
};
