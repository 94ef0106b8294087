/*
 * Checks the two transfers between regatta sailors and database records. AddRegattaSailors updates
 * a record whose surname matches ignoring case, accented capitals included, and whose first name
 * matches exactly, copying only club, band and channels. Otherwise it adds a new record with the
 * surname in capitals, and a second run changes nothing. MakeSailorFromRecord builds a sailor with
 * the record's fields, an empty second sail number and m_nLot 0.
 */
#include "regatta/database/sailor_transfer.h"

#include "regatta/data/sailor.h"
#include "regatta/database/sailor_db.h"

#include <gtest/gtest.h>

namespace {

// Each field the transfer could copy differs from Record's values, so the expected records show
// which fields came from the sailor.
std::unique_ptr<CSailor> Sailor(const std::string& name, const std::string& vorname) {
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = name;
    sailor->m_strVorname = vorname;
    sailor->m_strSailNo = "GER 5";
    sailor->m_strSailNo2 = "GER 6";
    sailor->m_strClub = "SC Neu";
    sailor->m_bJunior = true;
    sailor->m_bRanking1 = false;
    sailor->m_nBand = 40;
    sailor->m_nChannels[0] = 65;
    sailor->m_nChannels[19] = 99;
    return sailor;
}

CSailorDB Record(const std::string& name, const std::string& vorname) {
    CSailorDB record;
    record.m_strName = name;
    record.m_strVorname = vorname;
    record.m_strSailNo = "AUT 1";
    record.m_strClub = "SC Alt";
    record.m_nBand = 35;
    record.m_nChannels[0] = 61;
    return record;
}

} // namespace

TEST(AddRegattaSailors, NewAndExistingRecords) {
    struct Case {
        const char* what;
        std::string sailorName;
        std::string sailorVorname;
        std::vector<CSailorDB> before;
        std::vector<CSailorDB> after;
    };
    const CSailorDB existing = Record("MÜLLER", "Jörg");
    CSailorDB updated = existing; // keeps names, sail number and flags
    updated.m_strClub = "SC Neu";
    updated.m_nBand = 40;
    // The expected channels are those of a fresh sailor from Sailor, with slots 0 and 19 set and
    // the rest at their defaults.
    updated.m_nChannels = Sailor("", "")->m_nChannels;
    CSailorDB created = updated;
    created.m_strSailNo = "GER 5";
    created.m_bJunior = true;
    created.m_bRanking1 = false;
    CSailorDB createdSmall = created;
    // A new record's surname is stored in capitals, accented letters included, while the first
    // name keeps its case.
    createdSmall.m_strName = "ÄBERLE-ÇÉØÞ";
    createdSmall.m_strVorname = "jörg";
    CSailorDB otherVorname = created;
    otherVorname.m_strVorname = "JÖRG";

    const std::vector<Case> cases = {
        {"new record", "MÜLLER", "Jörg", {}, {created}},
        {"existing record: club, band and channels only", "Müller", "Jörg", {existing}, {updated}},
        {"capitals with umlauts and accents", "äberle-çéøþ", "jörg", {}, {createdSmall}},
        {"first names compare exactly", "müller", "JÖRG", {existing}, {existing, otherVorname}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSailorDBList records;
        for (const CSailorDB& record : c.before)
            records.AddUnique(std::make_unique<CSailorDB>(record));
        CSailorList sailors;
        sailors.AddSailor(Sailor(c.sailorName, c.sailorVorname));
        AddRegattaSailors(records, sailors);
        ASSERT_EQ(records.GetCount(), static_cast<int>(c.after.size()));
        for (int i = 0; i < records.GetCount(); ++i)
            EXPECT_EQ(*records.GetAt(i), c.after[static_cast<std::size_t>(i)]) << i;

        // A second run adds nothing and changes nothing.
        AddRegattaSailors(records, sailors);
        EXPECT_EQ(records.GetCount(), static_cast<int>(c.after.size()));
        // Only the count and the last record are checked after the second run.
        EXPECT_EQ(*records.GetAt(records.GetCount() - 1), c.after.back());
    }
}

TEST(MakeSailorFromRecord, CopiesTheRecordWithoutSecondSailNumberOrDrawNumber) {
    CSailorDB record = Record("MEIER", "Anna");
    record.m_bJunior = true;
    record.m_bRanking2 = false;
    record.m_nChannels[19] = 7;
    const auto sailor = MakeSailorFromRecord(record);
    EXPECT_EQ(sailor->m_strName, "MEIER");
    EXPECT_EQ(sailor->m_strVorname, "Anna");
    EXPECT_EQ(sailor->m_strSailNo, "AUT 1");
    EXPECT_EQ(sailor->m_strSailNo2, "");
    EXPECT_EQ(sailor->m_strClub, "SC Alt");
    EXPECT_TRUE(sailor->m_bJunior);
    // Record leaves ranking1 at its default, which reaches the sailor as true; the record's
    // ranking2 false is carried over as well.
    EXPECT_TRUE(sailor->m_bRanking1);
    EXPECT_FALSE(sailor->m_bRanking2);
    EXPECT_EQ(sailor->m_nBand, 35);
    EXPECT_EQ(sailor->m_nChannels, record.m_nChannels);
    EXPECT_EQ(sailor->m_nLot, 0);
}
