// Sailors moved between a regatta and the sailor database: the database's
// "aufnehmen" (the regatta's sailors into the database) and the record a
// participants list takes over ("übernehmen").
#pragma once

#include <memory>

class CSailor;
class CSailorDB;
class CSailorDBList;
class CSailorList;

// For every sailor of the regatta, in list order: the database key is the
// family name in capitals (Windows-1252, accented letters included) with the
// first name as it is. Without a record of that key a new record takes the
// sailor's names, first sail number, club, flags, band and channels; an
// existing record takes only club, band and channels. Running it twice adds
// nothing the second time.
void AddRegattaSailors(CSailorDBList& records, const CSailorList& sailors);

// A new participant made from a record: names, club, sail number, flags,
// band and channels; no second sail number and no draw number.
std::unique_ptr<CSailor> MakeSailorFromRecord(const CSailorDB& record);
