/*
 * Builds Plandor's German menu bar and a table of further keyboard shortcuts, and gives each
 * command its status prompt and tool tip. InstallPlandorCommandPrompts puts kPrompts into the
 * shared string table. GetCommandPrompt and GetCommandToolTip read an entry back and split it at
 * its first line break. BuildMenu turns a list of Items into a wxMenu, taking each item's status
 * text from that table and its check style from kCheckCommands, so the prompts must be installed
 * before CreatePlandorMenuBar runs. Submenus are built first, then placed into their parent menus,
 * which go into the bar.
 */
#include "editor/app/plandor_menu.h"

#include "editor/app/app_commands.h"
#include "editor/core/report_commands.h"
#include "platform/string_table.h"

#include <initializer_list>
#include <wx/menu.h>

namespace {

// Status prompt, then the tool tip after the line break. The editor's own
// commands have their texts; wx's stock commands the usual German ones.
const riz::StringTableEntry kPrompts[] = {
    {wxID_NEW, "Erstellt ein neues Layout\nNeu"},
    {wxID_OPEN, "Öffnet ein vorhandenes Layout\nÖffnen"},
    {wxID_SAVE, "Speichert das aktive Layout\nSpeichern"},
    {wxID_SAVEAS, "Speichert das aktive Layout unter einem neuen Namen\nSpeichern unter"},
    {wxID_PRINT, "Druckt das aktive Layout\nDrucken"},
    {wxID_PREVIEW, "Zeigt ganze Seiten an\nSeitenansicht"},
    {wxID_PRINT_SETUP, "Ändert den Drucker und die Druckoptionen\nDruckereinrichtung"},
    {wxID_EXIT, "Beendet das Programm; fragt, ob das Layout gespeichert werden soll\nBeenden"},
    {wxID_UNDO, "Macht die letzte Aktion rückgängig\nRückgängig"},
    {wxID_REDO, "Stellt die zuletzt rückgängig gemachte Aktion wieder her\nWiederherstellen"},
    {wxID_CUT, "Entfernt die Markierung und kopiert sie in die Zwischenablage\nAusschneiden"},
    {wxID_COPY, "Kopiert die Markierung in die Zwischenablage\nKopieren"},
    {wxID_PASTE, "Fügt den Inhalt der Zwischenablage ein\nEinfügen"},
    {wxID_HELP, "Zeigt die Hilfe an\nHilfe"},
    {wxID_ABOUT, "Zeigt Programminformationen und die Versionsnummer an\nInfo"},
    {ID_VIEW_TOOLBAR, "Blendet die Symbolleisten ein oder aus\nSymbolleiste ein/aus"},
    {ID_VIEW_STATUS_BAR, "Blendet die Statusleiste ein oder aus\nStatusleiste ein/aus"},
    {ID_NEXT_PANE, "Wechselt zum nächsten Fensterausschnitt\nNächster Ausschnitt"},
    {ID_PREV_PANE, "Wechselt zum vorherigen Fensterausschnitt\nVorheriger Ausschnitt"},
    {wxID_FILE1, "Öffnet dieses Layout"},
    {wxID_FILE2, "Öffnet dieses Layout"},
    {wxID_FILE3, "Öffnet dieses Layout"},
    {wxID_FILE4, "Öffnet dieses Layout"},
    {ID_TOOL_SELECT, "Zum Aktivieren von Objekten\nAuswählen"},
    {ID_TOOL_TEXT, "Fügt einen neuen Text ein\nText"},
    {ID_TOOL_LINE, "Fügt eine neue Linie ein\nLinie"},
    {ID_EDIT_DELETE, "Löscht die selektierten Elemente"},
    {ID_TOOL_IMAGE, "Fügt ein neues Bild ein\nBild"},
    {ID_TOOL_TABLE, "Fügt eine neue Tabelle ein\nTabelle"},
    {ID_BRING_TO_FRONT, "Nach vorne\nNach vorne"},
    {ID_SEND_TO_BACK, "Nach hinten\nNach hinten"},
    {ID_ZOOM_OUT, "Verkleinert die Ansicht\nVerkleinern"},
    {ID_ZOOM_IN, "Vergrößert die Ansicht\nVergrößern"},
    {ID_TRANSLATIONS, "Bearbeitet die Übersetzungen der Platzhalter\nÜbersetzungen"},
    {ID_ALIGN_TOP, "Richtet die ausgewählten Elemente an der Oberkante des zuletzt ausgewählten "
                   "aus\nOben ausrichten"},
    {ID_ALIGN_LEFT, "Richtet die ausgewählten Elemente an der linken Kante des zuletzt "
                    "ausgewählten aus\nLinks ausrichten"},
    {ID_PORTRAIT, "Hochformat\nDefiniert das Layout als Hochformat"},
    {ID_LANDSCAPE, "Querformat\nDefiniert das Layout als Querformat"},
    {ID_DUPLEX_PRINTER, "Beim Drucken die Einstellung des Druckers verwenden\nDruckervorgabe"},
    {ID_DUPLEX_SIMPLEX, "Das Layout einseitig drucken\nEinseitig"},
    {ID_DUPLEX_LONG_EDGE, "Das Layout doppelseitig drucken, Bindung an der langen "
                          "Kante\nDoppelseitig, lange Kante"},
    {ID_DUPLEX_SHORT_EDGE, "Das Layout doppelseitig drucken, Bindung an der kurzen "
                           "Kante\nDoppelseitig, kurze Kante"},
    {ID_ZOOM_PAGE, "Zeigt die ganze Seite\nGanze Seite"},
    {ID_ALIGN_RIGHT, "Richtet die ausgewählten Elemente an der rechten Kante des zuletzt "
                     "ausgewählten aus\nRechts ausrichten"},
    {ID_ALIGN_BOTTOM, "Richtet die ausgewählten Elemente an der Unterkante des zuletzt "
                      "ausgewählten aus\nUnten ausrichten"},
    {ID_ALIGN_HORIZONTAL_CENTRE, "Zentriert die ausgewählten Elemente waagrecht zum zuletzt "
                                 "ausgewählten\nHorizontal zentrieren"},
    {ID_ALIGN_VERTICAL_CENTRE, "Zentriert die ausgewählten Elemente senkrecht zum zuletzt "
                               "ausgewählten\nVertikal zentrieren"},
    {ID_DISTRIBUTE_HORIZONTALLY, "Verteilt die ausgewählten Elemente waagrecht mit gleichen "
                                 "Abständen\nHorizontal verteilen"},
    {ID_DISTRIBUTE_VERTICALLY, "Verteilt die ausgewählten Elemente senkrecht mit gleichen "
                               "Abständen\nVertikal verteilen"},
    {ID_VIEW_GRID, "Beim Verschieben und Ziehen am Raster einrasten (Alt: vorübergehend "
                   "aus)\nAm Raster ausrichten"},
    {ID_VIEW_HELPER_IMAGES, "Blendet die Hilfsbilder ein oder aus; sie werden nie "
                            "gedruckt\nHilfsbilder anzeigen"},
};

// The commands that BuildMenu appends as check items and that IsCheckCommand reports. A command
// missing here is appended as a plain item and cannot show a check mark in the menu.
constexpr int kCheckCommands[] = {
    ID_TOOL_SELECT,        ID_TOOL_TEXT,        ID_TOOL_LINE,         ID_TOOL_IMAGE,
    ID_TOOL_TABLE,         ID_PORTRAIT,         ID_LANDSCAPE,         ID_DUPLEX_PRINTER,
    ID_DUPLEX_SIMPLEX,     ID_DUPLEX_LONG_EDGE, ID_DUPLEX_SHORT_EDGE, ID_VIEW_GRID,
    ID_VIEW_HELPER_IMAGES, ID_VIEW_TOOLBAR,     ID_VIEW_STATUS_BAR,
};

// One menu entry: id 0 is a separator; a submenu comes with its title.
struct Item {
    // Zero together with a null submenu makes a separator, so an empty brace pair {} in an item
    // list stands for one.
    int id = 0;
    // The menu label in UTF-8, with & before the mnemonic and an optional accelerator after a tab.
    // Separators keep the empty default.
    const char* text = "";
    // When set, the item becomes a submenu titled `text`, and `id` is not looked at.
    wxMenu* submenu = nullptr;
};

// Returns a new menu that the caller hands to a parent menu or to the menu bar, which then owns
// it. Items are appended in list order.
wxMenu* BuildMenu(std::initializer_list<Item> items) {
    auto* menu = new wxMenu;
    for (const Item& item : items) {
        // The submenu test comes first because submenu items also carry id 0 and would otherwise
        // be taken for separators.
        if (item.submenu)
            menu->AppendSubMenu(item.submenu, wxString::FromUTF8(item.text));
        else if (item.id == 0)
            menu->AppendSeparator();
        else
            menu->Append(item.id, wxString::FromUTF8(item.text), GetCommandPrompt(item.id),
                         IsCheckCommand(item.id) ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    return menu;
}

} // namespace

// BuildMenu fetches each item's status prompt from the string table when it appends the item. This
// must therefore run before any menu is built.
void InstallPlandorCommandPrompts() {
    riz::InstallStringTable(kPrompts);
}

// Keeps the text before the first line break: for wxID_NEW, "Erstellt ein neues Layout\nNeu" gives
// "Erstellt ein neues Layout". An entry without a break, such as wxID_FILE1, comes back whole,
// because BeforeFirst returns the whole string when the character is absent.
wxString GetCommandPrompt(int id) {
    return wxString::FromUTF8(riz::LoadString(static_cast<unsigned>(id))).BeforeFirst('\n');
}

// Keeps the text after the first line break, so wxID_NEW gives "Neu". AfterFirst would give an
// empty string for an entry without a break, so such entries, like ID_EDIT_DELETE, use their whole
// text as the tool tip instead.
wxString GetCommandToolTip(int id) {
    const wxString prompt = wxString::FromUTF8(riz::LoadString(static_cast<unsigned>(id)));
    return prompt.Contains('\n') ? prompt.AfterFirst('\n') : prompt;
}

// Linear search through kCheckCommands. Any id not listed, including 0, counts as a plain command.
bool IsCheckCommand(int id) {
    for (int command : kCheckCommands)
        if (command == id)
            return true;
    return false;
}

// Accelerators are written in wx's notation; GTK shows them in the desktop's
// language.
PlandorMenuBar CreatePlandorMenuBar() {
    // The recent-files submenu is created empty before the File menu so that it can be embedded
    // there. Its pointer is returned in the result so the caller can fill it, for example through
    // CReportDocManager::UseRecentFilesMenu.
    PlandorMenuBar result;
    result.recentFiles = new wxMenu;
    // The text after the tab is the accelerator the menu shows. Alternative keys that no menu
    // shows are in CreateFurtherAccelerators.
    wxMenu* file = BuildMenu({{wxID_NEW, "&Neu\tCtrl+N"},
                              {wxID_OPEN, "Ö&ffnen...\tCtrl+O"},
                              {wxID_SAVE, "S&peichern\tCtrl+S"},
                              {wxID_SAVEAS, "Speichern &unter..."},
                              {},
                              {wxID_PRINT, "&Drucken...\tCtrl+P"},
                              {wxID_PREVIEW, "Sei&tenansicht"},
                              {wxID_PRINT_SETUP, "Drucker&einrichtung..."},
                              {},
                              {0, "Letzte Datei", result.recentFiles},
                              {},
                              {wxID_EXIT, "&Beenden"}});
    // The duplex, order and align submenus are built before the Edit menu because its item list
    // takes their pointers.
    wxMenu* duplex = BuildMenu({{ID_DUPLEX_PRINTER, "&Druckervorgabe"},
                                {ID_DUPLEX_SIMPLEX, "&Einseitig"},
                                {ID_DUPLEX_LONG_EDGE, "Doppelseitig, &lange Kante"},
                                {ID_DUPLEX_SHORT_EDGE, "Doppelseitig, &kurze Kante"}});
    // These two labels carry no & mnemonic, unlike the other entries.
    wxMenu* order = BuildMenu(
        {{ID_BRING_TO_FRONT, "nach vorne bringen"}, {ID_SEND_TO_BACK, "nach hinten legen"}});
    wxMenu* align = BuildMenu({{ID_ALIGN_LEFT, "&Links"},
                               {ID_ALIGN_HORIZONTAL_CENTRE, "&Horizontal zentrieren"},
                               {ID_ALIGN_RIGHT, "&Rechts"},
                               {},
                               {ID_ALIGN_TOP, "&Oben"},
                               {ID_ALIGN_VERTICAL_CENTRE, "&Vertikal zentrieren"},
                               {ID_ALIGN_BOTTOM, "&Unten"},
                               {},
                               {ID_DISTRIBUTE_HORIZONTALLY, "Horizontal &verteilen"},
                               {ID_DISTRIBUTE_VERTICALLY, "Vertikal v&erteilen"}});
    // ID_EDIT_DELETE shows Del as its accelerator, while Shift+Del belongs to Cut through
    // CreateFurtherAccelerators.
    wxMenu* edit = BuildMenu({{wxID_UNDO, "&Rückgängig\tCtrl+Z"},
                              {wxID_REDO, "&Wiederherstellen\tCtrl+Y"},
                              {},
                              {ID_TOOL_SELECT, "&Auswählen"},
                              {ID_TOOL_TEXT, "Neuer Text"},
                              {ID_TOOL_LINE, "Neue Linie"},
                              {ID_TOOL_IMAGE, "Neues Bild"},
                              {ID_TOOL_TABLE, "Neue Tabelle"},
                              {},
                              {ID_PORTRAIT, "Hochformat"},
                              {ID_LANDSCAPE, "Querformat"},
                              {0, "&Doppelseitiger Druck", duplex},
                              {},
                              {ID_EDIT_DELETE, "Löschen\tDel"},
                              {wxID_CUT, "&Ausschneiden\tCtrl+X"},
                              {wxID_COPY, "&Kopieren\tCtrl+C"},
                              {wxID_PASTE, "E&infügen\tCtrl+V"},
                              {},
                              {ID_TRANSLATIONS, "Übersetzungen"},
                              {0, "Reihenfolge", order},
                              {0, "A&usrichten", align}});
    // Only Ganze Seite shows an accelerator here; CreateFurtherAccelerators adds Ctrl+Numpad 0 for
    // the same command.
    wxMenu* view = BuildMenu({{ID_VIEW_TOOLBAR, "&Symbolleiste"},
                              {ID_VIEW_STATUS_BAR, "S&tatusleiste"},
                              {},
                              {ID_ZOOM_IN, "Ver&größern"},
                              {ID_ZOOM_OUT, "Ver&kleinern"},
                              {ID_ZOOM_PAGE, "&Ganze Seite\tCtrl+0"},
                              {},
                              {ID_VIEW_GRID, "Am &Raster ausrichten"},
                              {ID_VIEW_HELPER_IMAGES, "&Hilfsbilder anzeigen"}});
    wxMenu* help =
        BuildMenu({{wxID_HELP, "&Hilfe\tF1"}, {}, {wxID_ABOUT, "Inf&o über Plandor..."}});

    // Each wxMenuBar::Append hands its menu to the bar. The bar itself stays unowned until the
    // caller sets it on a frame.
    result.bar = new wxMenuBar;
    result.bar->Append(file, "&Datei");
    result.bar->Append(edit, "&Bearbeiten");
    result.bar->Append(view, "&Ansicht");
    result.bar->Append(help, "&?");
    return result;
}

// Holds second key combinations for undo, redo, cut, copy, paste and whole-page zoom, plus F6 and
// Shift+F6 for switching panes, which have no menu entry at all. The table is returned for the
// caller to install on a window.
wxAcceleratorTable CreateFurtherAccelerators() {
    wxAcceleratorEntry entries[] = {
        {wxACCEL_ALT, WXK_BACK, wxID_UNDO},      {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', wxID_REDO},
        {wxACCEL_SHIFT, WXK_DELETE, wxID_CUT},   {wxACCEL_CTRL, WXK_INSERT, wxID_COPY},
        {wxACCEL_SHIFT, WXK_INSERT, wxID_PASTE}, {wxACCEL_CTRL, WXK_NUMPAD0, ID_ZOOM_PAGE},
        {wxACCEL_NORMAL, WXK_F6, ID_NEXT_PANE},  {wxACCEL_SHIFT, WXK_F6, ID_PREV_PANE},
    };
    // The count is taken from the array, so entries can be added without touching this line.
    return wxAcceleratorTable(static_cast<int>(std::size(entries)), entries);
}
