/*
 * Moves sailors between a regatta's participant list and the sailor database. AddRegattaSailors
 * looks up each sailor by capitalised family name and first name. It then either updates the found
 * record or builds a new one for AddUnique. MakeSailorFromRecord builds a fresh participant from
 * one record.
 */
#include "regatta/database/sailor_transfer.h"

#include "platform/win1252.h"
#include "regatta/data/sailor.h"
#include "regatta/database/sailor_db.h"

void AddRegattaSailors(CSailorDBList& records, const CSailorList& sailors) {
    for (const auto& sailor : sailors) {
        // The capitalised key is also stored as the new record's name, so a second run finds it
        // and only updates.
        const std::string key = riz::win1252::MakeUpper(sailor->m_strName);
        const int found = records.FindByName(key, sailor->m_strVorname);
        if (found >= 0) {
            CSailorDB& record = *records.GetAt(found);
            record.m_strClub = sailor->m_strClub;
            record.m_nBand = sailor->m_nBand;
            record.m_nChannels = sailor->m_nChannels;
            continue;
        }
        auto record = std::make_unique<CSailorDB>();
        record->m_strName = key;
        record->m_strVorname = sailor->m_strVorname;
        record->m_strSailNo = sailor->m_strSailNo;
        record->m_strClub = sailor->m_strClub;
        record->m_bJunior = sailor->m_bJunior;
        record->m_bRanking1 = sailor->m_bRanking1;
        record->m_bRanking2 = sailor->m_bRanking2;
        record->m_nBand = sailor->m_nBand;
        record->m_nChannels = sailor->m_nChannels;
        // FindByName just found no record with this key, so AddUnique's own name test keeps the
        // record and its result is not needed.
        records.AddUnique(std::move(record));
    }
}

std::unique_ptr<CSailor> MakeSailorFromRecord(const CSailorDB& record) {
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = record.m_strName;
    sailor->m_strVorname = record.m_strVorname;
    sailor->m_strClub = record.m_strClub;
    sailor->m_strSailNo = record.m_strSailNo;
    sailor->m_bJunior = record.m_bJunior;
    sailor->m_bRanking1 = record.m_bRanking1;
    sailor->m_bRanking2 = record.m_bRanking2;
    sailor->m_nBand = record.m_nBand;
    sailor->m_nChannels = record.m_nChannels;
    return sailor;
}
