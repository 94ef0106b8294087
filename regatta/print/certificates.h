// Certificates: one page of the layout "Urkunden" per sailor of a chosen
// list (all sailors, seniors or juniors; complete, ranking list 1 or 2), in
// ranking order, each filled with its sailor's values. The list is ranked
// once, on copies of the sailors, so no stored rank changes. Window-free.
#pragma once

#include "layout/layout_print_job.h"
#include "regatta/data/ranked_sailors.h"

#include <memory>

class CRegatta;

// String-table ids of the certificate window's texts.
enum CertificateTextId : unsigned {
    IDS_CERTIFICATE_ALL = 61901,      // "Alle"
    IDS_CERTIFICATE_SENIORS = 61902,  // "Senioren"
    IDS_CERTIFICATE_JUNIORS = 61903,  // "Jugendliche"
    IDS_CERTIFICATE_COMPLETE = 61904, // "Komplett"
};

// The window's choice: selection 0 all, 1 seniors, 2 juniors; list 0
// complete, 1 ranking list 1, 2 ranking list 2.
struct CertificateChoice {
    int selection = 0;
    int list = 0;
};

// The sailors of a choice (none at 50000 tenths or more), ranked among
// themselves. The regatta must outlive it.
class CertificateList {
public:
    CertificateList(const CRegatta& regatta, const CertificateChoice& choice);

    int GetCount() const { return static_cast<int>(m_ranked.GetList().size()); }
    // The n-th sailor (from 1) in ranking order: none below 1, the last one
    // beyond the list, none in an empty list.
    const CSailor* GetSailor(int n) const;
    // Appends certificate n's pairs ("[Rang]", "[Segel]", "[Segel2]",
    // "[Name]", "[Vorname]", "[Famname]", "[Verein]", "[Wertung]",
    // "[Streicher]", "[Punkte]"; rank 0, empty texts and zero points without a
    // sailor), then the regatta's.
    void FillCertificate(CFormEnvRow& env, int n) const;
    // One part per sailor on `layout`, page 1 each.
    LayoutPrintJob BuildPrintJob(const std::shared_ptr<CFormElementPtrList>& layout) const;

private:
    const CRegatta& m_regatta;
    RankedSailors m_ranked;
};
