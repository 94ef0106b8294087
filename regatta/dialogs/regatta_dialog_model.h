// The logic of the regatta dialogs ("Rizazaz" and "Eigenschaften der neuen
// Rizazaz"): the eleven texts they edit, the description of the scoring
// system, and the properties dialog's working copy of the discard table and
// its penalty changes. Window-free.
#pragma once

#include "regatta/data/discards.h"

#include <array>
#include <cstdint>
#include <string>

class CRegatta;

// The regatta's eleven texts as the dialogs show them.
struct RegattaTexts {
    std::string title;
    std::string organizer;
    std::string className;
    std::string startPlace;
    std::array<std::string, 4> observers;
    std::array<std::string, 3> jury;

    static RegattaTexts From(const CRegatta& regatta);
    void ApplyTo(CRegatta& regatta) const;

    friend bool operator==(const RegattaTexts&, const RegattaTexts&) = default;
};

// The scoring system's description once the regatta is started, else the
// text that says it is chosen at the start ("\r\n" line ends).
std::string GetRegattaDescription(const CRegatta& regatta);

// "Rizazaz": texts and discard table are copies until OK; penalties are
// written into the regatta at once, as the penalty dialog confirms them.
class RegattaPropertiesModel {
public:
    using Penalties = std::array<std::int32_t, 5>;

    // Copies the texts and the scoring system's discard table.
    explicit RegattaPropertiesModel(const CRegatta& regatta);

    // Writes the penalty additions straight into the regatta; a later
    // cancel does not undo them (HasChangedRegatta tells).
    void ApplyPenalties(CRegatta& regatta, const Penalties& penalties);
    static Penalties GetPenalties(const CRegatta& regatta);
    // Whether the regatta already changed while the dialog was open.
    bool HasChangedRegatta() const { return m_bPenaltiesChanged; }

    // OK: the texts and the discard table into the regatta, then its points
    // recalculated.
    void Apply(CRegatta& regatta) const;

    RegattaTexts texts;
    CDiscardsArray discards;

private:
    bool m_bPenaltiesChanged = false;
};
