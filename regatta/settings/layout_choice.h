// The choice of print layouts, without windows: the twelve values the
// layouts dialog edits and the settings store.
#pragma once

#include <array>
#include <string>

// The values of the layouts dialog. The eight layout file names are in the
// order of the "Layout" keys "Rizazaz", "Segler", "Punkte", "Endstand",
// "Aufruf", "Läufe", "Laufübersicht", "Urkunden"; the database file passes
// through the dialog unchanged.
struct LayoutChoice {
    std::array<std::string, 8> layoutNames;
    bool printAll = true;
    bool printSenior = false;
    bool printJunior = false;
    std::string databaseFile;

    bool operator==(const LayoutChoice&) const = default;
};
