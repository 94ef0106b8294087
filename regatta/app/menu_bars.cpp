/*
 * Builds the three menu bars from item lists. BuildMenu turns each list into a wxMenu and attaches
 * each command's help prompt from the string table. Each Create function returns a new bar, owned
 * by the caller, together with the recent-files submenu it made for the document manager's file
 * history. GetCommandHelp and GetCommandToolTip split one string-table entry at its first line
 * break, giving the status-bar prompt and the tool tip.
 */
#include "regatta/app/menu_bars.h"

#include "platform/string_table.h"
#include "regatta/app/command_ids.h"

#include <initializer_list>
#include <wx/menu.h>

namespace {

// One menu item: id 0 is a separator, a submenu marks the recent files.
struct Item {
    // 0 marks a separator; any other value is a command id whose string-table entry supplies the
    // help prompt.
    int id;
    // The label, with & before the mnemonic letter and a tab before the accelerator.
    std::string text;
    // Check makes a check item. RecentFiles makes an empty submenu for the file history, and the
    // item's id is not used for it.
    enum Kind { Normal, Check, RecentFiles } kind = Normal;
};

// The labels are UTF-8 literals with umlauts, so they are converted from UTF-8 whatever the
// current locale is.
wxString Text(const std::string& text) {
    return wxString::FromUTF8(text);
}

// An id of 0 is tested first, so such an item is a separator whatever its kind. recentFiles is
// written only for a RecentFiles item, so menus built with nullptr must contain none. With two
// such items, the later submenu is the one handed back.
wxMenu* BuildMenu(std::initializer_list<Item> items, wxMenu** recentFiles) {
    auto* menu = new wxMenu;
    for (const Item& item : items) {
        if (item.id == 0) {
            menu->AppendSeparator();
        } else if (item.kind == Item::RecentFiles) {
            *recentFiles = new wxMenu;
            menu->AppendSubMenu(*recentFiles, Text(item.text));
        } else {
            // The help string passed here is what wx shows in the status bar while the item is
            // highlighted.
            menu->Append(item.id, Text(item.text), GetCommandHelp(item.id),
                         item.kind == Item::Check ? wxITEM_CHECK : wxITEM_NORMAL);
        }
    }
    return menu;
}

// The accelerators are given in wx's own notation; GTK shows them in the
// desktop's language.
wxMenu* ProgramFileMenu(wxMenu** recentFiles) {
    // Only this menu of the program bar carries the recent-files submenu; its pointer goes back
    // through recentFiles.
    return BuildMenu({{wxID_NEW, "&Neu\tCtrl+N"},
                      {wxID_OPEN, "Ö&ffnen...\tCtrl+O"},
                      {0, ""},
                      {wxID_PRINT_SETUP, "Drucker&einrichtung..."},
                      {0, ""},
                      {ID_FILE_LAYOUTS, "Layouts..."},
                      {0, ""},
                      {wxID_FILE1, "Letzte Datei", Item::RecentFiles},
                      {0, ""},
                      {wxID_EXIT, "&Beenden"}},
                     recentFiles);
}

wxMenu* HelpMenu() {
    // Shared by all three bars; it has no recent-files submenu, so nullptr is passed.
    return BuildMenu({{wxID_HELP, "&Hilfe"}, {0, ""}, {wxID_ABOUT, "Inf&o über Rizazaz..."}},
                     nullptr);
}

} // namespace

wxString GetCommandHelp(int id) {
    // BeforeFirst returns the whole text when there is no line break. For example, an entry "Opens
    // a file\nOpen" gives "Opens a file" here.
    wxString prompt = wxString::FromUTF8(riz::LoadString(static_cast<unsigned>(id)));
    return prompt.BeforeFirst('\n');
}

wxString GetCommandToolTip(int id) {
    wxString prompt = wxString::FromUTF8(riz::LoadString(static_cast<unsigned>(id)));
    // For the same entry this gives "Open"; without a line break, the tool tip is the whole text.
    return prompt.Contains('\n') ? prompt.AfterFirst('\n') : prompt;
}

// Only the file menu fills result.recentFiles; the other menus pass nullptr.
RizazazMenuBar CreateProgramMenuBar() {
    RizazazMenuBar result;
    result.bar = new wxMenuBar;
    result.bar->Append(ProgramFileMenu(&result.recentFiles), Text("&Datei"));
    result.bar->Append(BuildMenu({{ID_EDIT_OPTIONS, "Einstellungen..."}}, nullptr),
                       Text("Bearbeiten"));
    result.bar->Append(BuildMenu({{ID_VIEW_FONT, "Schrift&art"},
                                  {0, ""},
                                  {ID_VIEW_TOOLBAR, "&Symbolleiste", Item::Check},
                                  {ID_VIEW_STATUS_BAR, "S&tatusleiste", Item::Check}},
                                 nullptr),
                       Text("&Ansicht"));
    result.bar->Append(BuildMenu({{ID_ONLINE_SETTINGS, "FTP Einstellungen ..."}}, nullptr),
                       Text("Online"));
    result.bar->Append(HelpMenu(), Text("&?"));
    return result;
}

// The bar shown while a regatta window is active. Its file menu adds close, save, export and print
// commands to those of the program bar.
RizazazMenuBar CreateRegattaMenuBar() {
    RizazazMenuBar result;
    result.bar = new wxMenuBar;
    result.bar->Append(BuildMenu({{wxID_NEW, "&Neu\tCtrl+N"},
                                  {wxID_OPEN, "Ö&ffnen...\tCtrl+O"},
                                  {wxID_CLOSE, "&Schließen"},
                                  {wxID_SAVE, "S&peichern\tCtrl+S"},
                                  {wxID_SAVEAS, "Speichern &unter..."},
                                  {0, ""},
                                  {ID_FILE_EXPORT, "&Exportieren..."},
                                  {0, ""},
                                  {wxID_PRINT, "&Drucken...\tCtrl+P"},
                                  {wxID_PREVIEW, "Sei&tenansicht"},
                                  {wxID_PRINT_SETUP, "Drucker&einrichtung..."},
                                  {0, ""},
                                  {ID_FILE_PRINT_FINAL, "Endstand drucken..."},
                                  {0, ""},
                                  {ID_FILE_LAYOUTS, "Layouts..."},
                                  {0, ""},
                                  {wxID_FILE1, "Letzte Datei", Item::RecentFiles},
                                  {0, ""},
                                  {wxID_EXIT, "&Beenden"}},
                                 &result.recentFiles),
                       Text("&Datei"));
    result.bar->Append(BuildMenu({{wxID_UNDO, "&Rückgängig\tCtrl+Z"},
                                  {0, ""},
                                  {wxID_CUT, "&Ausschneiden\tCtrl+X"},
                                  {wxID_COPY, "&Kopieren\tCtrl+C"},
                                  {wxID_PASTE, "E&infügen\tCtrl+V"},
                                  {0, ""},
                                  {ID_EDIT_OPTIONS, "Einstellungen..."}},
                                 nullptr),
                       Text("&Bearbeiten"));
    result.bar->Append(BuildMenu({{ID_REGATTA_START, "&Start"},
                                  {0, ""},
                                  {ID_REGATTA_SAILORS, "&Teilnehmer..."},
                                  {ID_REGATTA_CHANGE_GROUPS, "&Gruppenaufteilung ändern..."},
                                  {0, ""},
                                  {ID_REGATTA_PROPERTIES, "&Eigenschaften..."}},
                                 nullptr),
                       Text("Rizazaz"));
    result.bar->Append(BuildMenu({{ID_TURN_NEXT, "&Nächster Lauf"},
                                  {ID_TURN_PREVIOUS, "&Vorhergehender Lauf"},
                                  {ID_TURN_LAST, "&Letzter Lauf"},
                                  {0, ""},
                                  {ID_GROUP_NEXT, "Nächste Gruppe"},
                                  {ID_GROUP_PREVIOUS, "Vorhergehende Gruppe"},
                                  {0, ""},
                                  {ID_TURN_RESULT, "&Zieleinlauf"},
                                  {0, ""},
                                  {ID_REGATTA_DELETE_TURN, "Letzten Lauf löschen"},
                                  {0, ""},
                                  {ID_REGATTA_TURN_OVERVIEW, "Lauf&übersicht"}},
                                 nullptr),
                       Text("&Läufe"));
    result.bar->Append(BuildMenu({{ID_VIEW_STANDINGS, "&Punktestand", Item::Check},
                                  {ID_VIEW_TURNS, "&Läufe", Item::Check},
                                  {0, ""},
                                  {ID_VIEW_FONT, "Schrift&art"},
                                  {0, ""},
                                  {ID_VIEW_TOOLBAR, "&Symbolleiste", Item::Check},
                                  {ID_VIEW_STATUS_BAR, "S&tatusleiste", Item::Check}},
                                 nullptr),
                       Text("&Ansicht"));
    result.bar->Append(BuildMenu({{ID_WINDOW_NEW, "Neues &Fenster"},
                                  {ID_WINDOW_CASCADE, "Über&lappend"},
                                  {ID_WINDOW_TILE, "&Nebeneinander"},
                                  {ID_WINDOW_ARRANGE, "&Symbole anordnen"},
                                  {0, ""},
                                  {ID_REGATTA_CERTIFICATES, "Urkunden", Item::Check}},
                                 nullptr),
                       Text("&Fenster"));
    result.bar->Append(BuildMenu({{ID_ONLINE_UPLOAD, "FTP Upload"},
                                  {0, ""},
                                  {ID_ONLINE_SETTINGS, "FTP Einstellungen ..."}},
                                 nullptr),
                       Text("Online"));
    result.bar->Append(HelpMenu(), Text("&?"));
    return result;
}

// The bar for an active certificate window. It has no editing, regatta, run or online menus, and
// its file menu has no export or final-standings print.
RizazazMenuBar CreateCertificateMenuBar(const std::string& rank1Text,
                                        const std::string& rank2Text) {
    RizazazMenuBar result;
    result.bar = new wxMenuBar;
    result.bar->Append(BuildMenu({{wxID_NEW, "&Neu\tCtrl+N"},
                                  {wxID_OPEN, "Ö&ffnen...\tCtrl+O"},
                                  {wxID_CLOSE, "&Schließen"},
                                  {wxID_SAVE, "S&peichern\tCtrl+S"},
                                  {wxID_SAVEAS, "Speichern &unter..."},
                                  {0, ""},
                                  {wxID_PRINT, "&Drucken...\tCtrl+P"},
                                  {wxID_PREVIEW, "Sei&tenansicht"},
                                  {wxID_PRINT_SETUP, "Drucker&einrichtung..."},
                                  {0, ""},
                                  {wxID_FILE1, "Letzte Datei", Item::RecentFiles},
                                  {0, ""},
                                  {wxID_EXIT, "&Beenden"}},
                                 &result.recentFiles),
                       Text("&Datei"));
    // The two ranking items take their labels from the arguments. UpdateMenuBar relabels them
    // later by ID_CERT_RANKING1 and ID_CERT_RANKING2.
    result.bar->Append(BuildMenu({{ID_CERT_ALL, "&Alle", Item::Check},
                                  {ID_CERT_SENIORS, "&Senioren", Item::Check},
                                  {ID_CERT_JUNIORS, "&Junioren", Item::Check},
                                  {0, ""},
                                  {ID_CERT_COMPLETE, "Komplett", Item::Check},
                                  {ID_CERT_RANKING1, rank1Text, Item::Check},
                                  {ID_CERT_RANKING2, rank2Text, Item::Check},
                                  {0, ""},
                                  {ID_VIEW_TOOLBAR, "&Symbolleiste", Item::Check},
                                  {ID_VIEW_STATUS_BAR, "S&tatusleiste", Item::Check}},
                                 nullptr),
                       Text("&Ansicht"));
    result.bar->Append(BuildMenu({{ID_WINDOW_NEW, "Neues &Fenster"},
                                  {ID_WINDOW_CASCADE, "Über&lappend"},
                                  {ID_WINDOW_TILE, "&Nebeneinander"},
                                  {ID_WINDOW_ARRANGE, "&Symbole anordnen"}},
                                 nullptr),
                       Text("&Fenster"));
    result.bar->Append(HelpMenu(), Text("&?"));
    return result;
}
