/*
 * Copies a selection of sailors and ranks only the copies, so no stored rank changes; each
 * original maps to its copy for rank lookup.
 */
#include "regatta/data/ranked_sailors.h"

#include "regatta/data/regatta.h"

RankedSailors::RankedSailors(const CRegatta& regatta, const CSailorPtrList& selection) {
    m_copies.reserve(selection.size());
    for (const CSailor* sailor : selection)
        m_copies.push_back(*sailor);
    // All copies exist before their addresses are taken, so no later push can move them.
    m_ranked.reserve(m_copies.size());
    m_copyOf.reserve(m_copies.size());
    for (std::size_t i = 0; i < m_copies.size(); ++i) {
        m_ranked.push_back(&m_copies[i]);
        m_copyOf.emplace(selection[i], &m_copies[i]);
    }
    regatta.RankSailors(false, m_ranked);
}

std::int32_t RankedSailors::GetRank(const CSailor* original) const {
    const auto found = m_copyOf.find(original);
    return found == m_copyOf.end() ? 0 : found->second->m_nRank;
}
