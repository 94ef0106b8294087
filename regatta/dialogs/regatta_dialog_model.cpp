/*
 * Moves the regatta's texts into RegattaTexts and back, and does the work of the properties model.
 * Texts and the discard table stay copies until Apply writes them and recalculates the points.
 * ApplyPenalties instead writes into the regatta at once and records that it did.
 */
#include "regatta/dialogs/regatta_dialog_model.h"

#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

#include <algorithm>

RegattaTexts RegattaTexts::From(const CRegatta& regatta) {
    RegattaTexts texts;
    texts.title = regatta.m_strTitle;
    texts.organizer = regatta.m_strOrganizer;
    texts.className = regatta.m_strClass;
    texts.startPlace = regatta.m_strStartPlace;
    texts.observers = regatta.m_strObserver;
    texts.jury = regatta.m_strJury;
    return texts;
}

void RegattaTexts::ApplyTo(CRegatta& regatta) const {
    regatta.m_strTitle = title;
    regatta.m_strOrganizer = organizer;
    regatta.m_strClass = className;
    regatta.m_strStartPlace = startPlace;
    regatta.m_strObserver = observers;
    regatta.m_strJury = jury;
}

std::string GetRegattaDescription(const CRegatta& regatta) {
    if (regatta.m_bStarted)
        return regatta.GetScoreSystem().GetDescription();
    // Before the start no scoring system has been settled, so only the fixed text is shown.
    return "Details noch nicht\r\nfestgelegt, da die Rizazaz\r\nnoch nicht gestartet\r\nwurde";
}

RegattaPropertiesModel::RegattaPropertiesModel(const CRegatta& regatta)
    : texts(RegattaTexts::From(regatta)), discards(regatta.GetScoreSystem().m_discards) {}

RegattaPropertiesModel::Penalties RegattaPropertiesModel::GetPenalties(const CRegatta& regatta) {
    Penalties penalties{};
    std::copy(regatta.m_nPenalties.begin(), regatta.m_nPenalties.end(), penalties.begin());
    return penalties;
}

void RegattaPropertiesModel::ApplyPenalties(CRegatta& regatta, const Penalties& penalties) {
    // Penalties that are unchanged leave the flag false, so confirming the penalty dialog without
    // edits does not count as a change to the regatta.
    if (GetPenalties(regatta) == penalties)
        return;
    std::copy(penalties.begin(), penalties.end(), regatta.m_nPenalties.begin());
    m_bPenaltiesChanged = true;
}

void RegattaPropertiesModel::Apply(CRegatta& regatta) const {
    texts.ApplyTo(regatta);
    regatta.GetScoreSystem().m_discards = discards;
    // The points are recalculated after the discard table is written, so they already use the new
    // discards.
    regatta.CalculatePoints();
}
