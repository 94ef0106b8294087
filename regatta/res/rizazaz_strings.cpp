/*
 * Holds Rizazaz's German texts in one table. The table is installed once as the string table and
 * is searched again on each lookup to supply the built-in text.
 */
#include "regatta/res/rizazaz_strings.h"

#include "platform/string_table.h"

namespace {

const riz::StringTableEntry kStrings[] = {
    {IDS_APP_NAME, "Rizazaz"},
    {IDS_MAIN_FRAME_FAILED, "Das Hauptfenster konnte nicht erstellt werden."},
    {IDS_NO_LAYOUT, "Es ist kein Drucklayout eingestellt!"},
    {IDS_FILE_FILTER, "Rizazaz (*.rgt)|*.rgt|Alle Dateien (*.*)|*.*|"},
    {IDS_VIEW_STANDINGS, "Punktestand"},
    {IDS_VIEW_TURNS, "Läufe"},
    {IDS_LABEL_TURNS, "Läufe"},
    {IDS_LABEL_GROUPS, "Gruppen"},
    {IDS_NEWER_FILE_VERSION, "Diese Datei wurde mit einer neueren\nProgramversion erstellt und "
                             "kann\nmit dieser Version nicht gelesen werden!"},
};

} // namespace

void InstallRizazazStrings() {
    riz::InstallStringTable(kStrings);
}

// The table is searched in order. An id found there is loaded with its German text as the default,
// so the text still comes back when the installed table lacks it. Any other id goes to the plain
// lookup.
std::string LoadRizazazString(RizazazString id) {
    for (const riz::StringTableEntry& entry : kStrings)
        if (entry.id == id)
            return riz::LoadStringWithDefault(id, entry.text);
    return riz::LoadString(id);
}
