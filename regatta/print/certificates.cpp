/*
 * Ranks the sailors that the choice picks once, at construction, and fills one form environment
 * per certificate. BuildPrintJob makes one part per ranked sailor, numbered from 1, all sharing
 * one layout. FillCertificate puts that sailor's rank, sail numbers, names, club and points under
 * bracketed keys, then adds the regatta's aliases.
 */
#include "regatta/print/certificates.h"

#include "platform/numbers.h"
#include "regatta/data/regatta.h"

#include <algorithm>
#include <cstdint>

namespace {

CSailorPtrList ChosenSailors(const CRegatta& regatta, const CertificateChoice& choice) {
    // list 0, 1 or 2 sets exactly one of the three flags; any other value sets none.
    const bool complete = choice.list == 0;
    const bool ranking1 = choice.list == 1;
    const bool ranking2 = choice.list == 2;
    // Selection 0 is all sailors, 1 the seniors, and any other value the juniors.
    switch (choice.selection) {
    case 0:
        return regatta.GetSailors(complete, ranking1, ranking2);
    case 1:
        return regatta.GetSeniorSailors(complete, ranking1, ranking2);
    default:
        return regatta.GetJuniorSailors(complete, ranking1, ranking2);
    }
}

std::string Tenths(std::uint32_t tenths) {
    return riz::FormatFixed(tenths / 10.0, 1);
}

} // namespace

CertificateList::CertificateList(const CRegatta& regatta, const CertificateChoice& choice)
    : m_regatta(regatta), m_ranked(regatta, ChosenSailors(regatta, choice)) {}

const CSailor* CertificateList::GetSailor(int n) const {
    const CSailorPtrList& list = m_ranked.GetList();
    if (n < 1 || list.empty())
        return nullptr;
    // n counts from 1 and is limited to the count: with 5 sailors n = 7 gives the fifth, and n = 0
    // gives null.
    return list[static_cast<std::size_t>(std::min(n, GetCount()) - 1)];
}

void CertificateList::FillCertificate(CFormEnvRow& env, int n) const {
    // With no sailor found, the keys are filled from this default sailor, so the form still gets
    // every key.
    static const CSailor kNobody; // rank 0, empty texts, no points
    const CSailor* found = GetSailor(n);
    const CSailor& sailor = found ? *found : kNobody;
    const auto total = static_cast<std::uint32_t>(sailor.m_nTotal);
    const auto discarded = static_cast<std::uint32_t>(sailor.m_nDiscarded);
    env.AddAttrib("[Rang]", riz::FormatInt(sailor.m_nRank));
    env.AddAttrib("[Segel]", sailor.m_strSailNo);
    // Falls back to the first sail number when the second is empty.
    env.AddAttrib("[Segel2]",
                  sailor.m_strSailNo2.empty() ? sailor.m_strSailNo : sailor.m_strSailNo2);
    env.AddAttrib("[Name]", found ? sailor.GetFullName() : std::string());
    env.AddAttrib("[Vorname]", sailor.m_strVorname);
    env.AddAttrib("[Famname]", sailor.m_strName);
    env.AddAttrib("[Verein]", sailor.m_strClub);
    env.AddAttrib("[Wertung]", Tenths(total));
    env.AddAttrib("[Streicher]", "(-" + Tenths(discarded) + ")");
    // Net as in the export: 534 - 80 = 454 tenths, shown as 45.4.
    env.AddAttrib("[Punkte]", Tenths(total - discarded));
    m_regatta.FillAliases(env);
}

LayoutPrintJob
CertificateList::BuildPrintJob(const std::shared_ptr<CFormElementPtrList>& layout) const {
    LayoutPrintJob job;
    job.reserve(static_cast<std::size_t>(GetCount()));
    for (int n = 1; n <= GetCount(); ++n) {
        auto part = std::make_unique<LayoutPrintPart>(layout);
        FillCertificate(part->env, n);
        job.push_back(std::move(part));
    }
    return job;
}
