// The kinds of Rizazaz's prints, each with a layout file of its own.
#pragma once

#include <array>

// The print kinds whose layout file section "Layout" names.
enum class PrintLayout {
    Regatta,       // "Rizazaz": regatta overview
    Sailors,       // "Segler": participant list
    Points,        // "Punkte": standings
    FinalStanding, // "Endstand"
    Calls,         // "Aufruf": race calls
    Turns,         // "Läufe": race results
    TurnOverview,  // "Laufübersicht"
    Certificates,  // "Urkunden"
};
inline constexpr std::array<PrintLayout, 8> kAllPrintLayouts = {
    PrintLayout::Regatta,       PrintLayout::Sailors,     PrintLayout::Points,
    PrintLayout::FinalStanding, PrintLayout::Calls,       PrintLayout::Turns,
    PrintLayout::TurnOverview,  PrintLayout::Certificates};
