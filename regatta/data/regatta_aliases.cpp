// The regatta's page-wide placeholder values for every print of the regatta.
#include "layout/form_env.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

#include <string>

// Adds 17 values in a fixed order: [Verein] and [Veranstalter] both carry the organiser, and the
// loops below yield [Observer1] to [Observer4] and [Jury1] to [Jury3].
void CRegatta::FillAliases(CFormEnvRow& row) const {
    row.AddAttrib("[Titel]", m_strTitle);
    row.AddAttrib("[Verein]", m_strOrganizer);
    row.AddAttrib("[Veranstalter]", m_strOrganizer);
    row.AddAttrib("[Klasse]", m_strClass);
    // Only completed races are counted here.
    row.AddAttrib("[AnzLäufe]", m_turns.GetCompletedCount());
    row.AddAttrib("[AnzGruppen]", int(m_pScoreSystem->m_nGroups));
    // Sailors left out of the standings count too.
    row.AddAttrib("[AnzSegler]", m_sailors.GetCount());
    row.AddAttrib("[Startstelle]", m_strStartPlace);
    for (std::size_t i = 0; i < m_strObserver.size(); ++i)
        row.AddAttrib("[Observer" + std::to_string(i + 1) + "]", m_strObserver[i]);
    for (std::size_t i = 0; i < m_strJury.size(); ++i)
        row.AddAttrib("[Jury" + std::to_string(i + 1) + "]", m_strJury[i]);
    // Both promotion texts come from the current scoring system, so they change whenever Start
    // replaces it.
    row.AddAttrib("[Aufsteiger]", m_pScoreSystem->GetMainRaceText());
    row.AddAttrib("[Aufsteiger-Einteilung]", m_pScoreSystem->GetSeedingText());
}
