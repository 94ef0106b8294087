/*
 * Holds the German prompts of the regatta and certificate windows' commands and installs them into
 * the string table under each command's id.
 */
#include "regatta/app/command_ids.h"

#include "platform/string_table.h"

namespace {

// Each entry is the status-bar text, a line break, then the tool tip; several commands use the
// same words for both.
const riz::StringTableEntry kPrompts[] = {
    {ID_REGATTA_PROPERTIES, "Ändert die Eigenschaften der Rizazaz\nEigenschaften"},
    {ID_REGATTA_SAILORS, "Bearbeiten der Teilnehmerliste\nTeilnehmer"},
    {ID_REGATTA_START, "Startet die Rizazaz mit dem Einteilungslauf\nStart"},
    {ID_REGATTA_DELETE_TURN, "löscht den letzten Lauf aus der Rizazaz\nletzten Lauf löschen"},
    {ID_REGATTA_TURN_OVERVIEW, "Laufübersicht\nLaufübersicht"},
    {ID_REGATTA_CERTIFICATES, "Anzeigen oder verbergen der Urkunden\nUrkunden"},
    {ID_REGATTA_CHANGE_GROUPS,
     "Ändert die Gruppenaufteilung einer laufenden Rizazaz\nGruppenaufteilung ändern"},
    {ID_TURN_PREVIOUS, "Vorhergehender Lauf\nVorhergehender Lauf"},
    {ID_TURN_NEXT, "Nächster Lauf\nNächster Lauf"},
    {ID_CERT_PREVIOUS, "Vorhergehende Urkunde\nVorhergehende Urkunde"},
    {ID_CERT_NEXT, "Nächste Urkunde\nNächste Urkunde"},
    {ID_TURN_LAST, "Letzter Lauf\nLetzter Lauf"},
    {ID_GROUP_PREVIOUS, "Vorhergehende Gruppe\nVorhergehende Gruppe"},
    {ID_GROUP_NEXT, "nächste Gruppe\nnächste Gruppe"},
    {ID_TURN_RESULT, "Zieleinlauf\nZieleinlauf"},
    {ID_FILE_PRINT_DIRECT, "Druckt ohne Rückfrage auf dem Standarddrucker\nDrucken"},
};

} // namespace

// The whole table goes in at once; commands missing from kPrompts get no prompt here.
void InstallCommandPrompts() {
    riz::InstallStringTable(kPrompts);
}
