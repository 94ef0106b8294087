// Command ids of Rizazaz's menus and tool bars. Where wx's document framework
// handles a command (new, open, close, save, print, preview, print set-up,
// recent files, exit, about, help, undo and the clipboard) its stock id is
// used. wx takes menu ids below 32767 only, so the other commands keep their
// old numbers less 20000 (32772 becomes 12772), and the former framework
// commands without a stock id less 40000 (57648 becomes 17648).
#pragma once

#include <wx/defs.h>

enum RizazazCommand : int {
    // Document commands.
    ID_REGATTA_PROPERTIES = 12772,  // "&Eigenschaften..."
    ID_REGATTA_SAILORS = 12773,     // "&Teilnehmer..."
    ID_REGATTA_START = 12774,       // "&Start"
    ID_REGATTA_DELETE_TURN = 12788, // "Letzten Lauf löschen"
    ID_REGATTA_TURN_OVERVIEW = 12789,
    ID_REGATTA_CERTIFICATES = 12791,
    ID_REGATTA_CHANGE_GROUPS = 12803,
    ID_ONLINE_UPLOAD = 12807,

    // View commands.
    ID_VIEW_STANDINGS = 12776, // "&Punktestand"
    ID_VIEW_TURNS = 12777,     // "&Läufe"
    ID_TURN_NEXT = 12778,
    ID_TURN_PREVIOUS = 12779,
    ID_TURN_LAST = 12780,
    ID_GROUP_NEXT = 12781,
    ID_GROUP_PREVIOUS = 12782,
    ID_TURN_RESULT = 12787, // "&Zieleinlauf"
    ID_FILE_EXPORT = 12800,
    ID_FILE_PRINT_FINAL = 12801,
    ID_FILE_PRINT_DIRECT = 17608, // print to the default printer without a dialog

    // Certificate window commands.
    ID_CERT_ALL = 12797,      // "&Alle"
    ID_CERT_SENIORS = 12798,  // "&Senioren"
    ID_CERT_JUNIORS = 12799,  // "&Junioren"
    ID_CERT_COMPLETE = 12810, // "Komplett"
    ID_CERT_RANKING1 = 12811,
    ID_CERT_RANKING2 = 12813, // its old number is "Schrift&art" in the other menus
    ID_CERT_PREVIOUS = 12792,
    ID_CERT_NEXT = 12793,

    // Application commands.
    ID_FILE_LAYOUTS = 12790,
    ID_EDIT_OPTIONS = 12802,
    ID_ONLINE_SETTINGS = 12808,
    ID_VIEW_FONT = 12812,

    // Main-frame commands.
    ID_WINDOW_NEW = 17648,
    ID_WINDOW_ARRANGE = 17649, // "&Symbole anordnen"
    ID_WINDOW_CASCADE = 17650, // "Über&lappend"
    ID_WINDOW_TILE = 17652,    // "&Nebeneinander"
    ID_VIEW_TOOLBAR = 19392,
    ID_VIEW_STATUS_BAR = 19393,
};

// Controls of the regatta window's tool bar.
enum RizazazControl : int {
    ID_VIEW_SELECTOR = 101,
    ID_NAVIGATION_LABEL = 102,
    ID_CERT_SELECTION = 12804,
    ID_CERT_LIST = 12809,
    ID_CERT_LAYOUT = 12805,
};

// Installs the commands' prompts into the string table (each under its
// command's id: the status-bar text, and after a line break the tool tip);
// called once at start-up.
void InstallCommandPrompts();
