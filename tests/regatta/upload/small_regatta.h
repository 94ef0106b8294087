// A small started regatta built field by field, so the expected upload files
// follow from the values here and not from a scoring system: three listed
// sailors, two left out of the standings (a total of 50000 and a negative
// one, which is huge when read unsigned), two complete races and the open
// third one whose calls are out.
#pragma once

#include "regatta/data/regatta.h"

#include <memory>
#include <string>

namespace riz::test {

// Every sailor starts in club "SV Nord" unless the caller overwrites it. The raw pointer is taken
// before the unique_ptr is moved into the list, so members can point at the sailor.
inline CSailor* AddUploadSailor(CRegatta& regatta, const char* name, const char* vorname,
                                const char* sailNo, int total, int discarded, int lot) {
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = name;
    sailor->m_strVorname = vorname;
    sailor->m_strSailNo = sailNo;
    sailor->m_strClub = "SV Nord";
    sailor->m_nTotal = total;
    sailor->m_nDiscarded = discarded;
    sailor->m_nLot = lot;
    CSailor* raw = sailor.get();
    regatta.m_sailors.AddSailor(std::move(sailor));
    return raw;
}

// Group indices 0 and 1 show up as "A" and "B" in the expected files.
inline CTurnGroup* AddUploadGroup(CTurn& turn, int index, bool done) {
    auto group = std::make_unique<CTurnGroup>();
    group->m_nIndex = index;
    group->m_bDone = done;
    return turn.AddGroup(std::move(group));
}

// By default a member has no next group and no penalty; place and group are narrowed to the
// member's small integer fields.
inline void AddUploadMember(CTurnGroup& group, CSailor* sailor, int place, int points,
                            std::uint8_t next = NoNextGroup, int penalty = PenaltyNone) {
    auto member = std::make_unique<CTurnMember>();
    member->m_pSailor = sailor;
    member->m_nGroup = static_cast<std::uint8_t>(group.m_nIndex);
    member->m_nPlace = static_cast<std::int8_t>(place);
    member->m_nPoints = points;
    member->m_nNextGroup = next;
    member->m_nPenalty = penalty;
    group.AddMember(std::move(member));
}

// The number is the count before adding, so turns get 0, 1, 2 here while the expected turns file
// shows 1 and 2.
inline CTurn* AddUploadTurn(CRegatta& regatta) {
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = regatta.m_turns.GetCount();
    return regatta.m_turns.AddTail(std::move(turn));
}

// Scores are in tenths: Müller's 30 and 10 appear as points "3.0", discards "1.0" and total "2.0".
inline void FillSmallStartedRegatta(CRegatta& regatta) {
    regatta.m_strTitle = "Frühjahrspokal";
    regatta.m_strOrganizer = "SV \"Nord\"";
    regatta.m_strClass = "IOM";
    regatta.m_bStarted = true;
    CSailor* mueller = AddUploadSailor(regatta, "Müller", "Anna", "12", 30, 10, 1);
    mueller->m_bJunior = true;
    mueller->m_nBand = 2400;
    CSailor* berg = AddUploadSailor(regatta, "Berg", "Bo", "7", 25, 5, 2);
    berg->m_strSailNo2 = "G-7";
    berg->m_strClub = "YC Ost";
    berg->m_nBand = 40;
    CSailor* cole = AddUploadSailor(regatta, "Cole", "Cy", "100", 20, 5, 3);
    // Out and Neg appear in no expected sailor, points or calls list, and Out's race entry is left
    // out of the turns file too.
    CSailor* out = AddUploadSailor(regatta, "Out", "Ole", "99", 50000, 0, 4);
    CSailor* negative = AddUploadSailor(regatta, "Neg", "Ned", "98", -10, 0, 5);

    CTurn* first = AddUploadTurn(regatta);
    CTurnGroup* a = AddUploadGroup(*first, 0, true);
    AddUploadMember(*a, berg, 2, 20);
    // Added after Berg but placed 1, Müller comes first in the expected group.
    AddUploadMember(*a, mueller, 1, 10, 1);
    AddUploadMember(*a, out, 3, 30);
    CTurnGroup* b = AddUploadGroup(*first, 1, true);
    // Place 0 with DNS and 50 points is expected as rank 0, "5.0", "DNS", with next group 0
    // written as "A".
    AddUploadMember(*b, cole, 0, 50, 0, PenaltyDNS);

    CTurn* second = AddUploadTurn(regatta);
    a = AddUploadGroup(*second, 0, true);
    AddUploadMember(*a, cole, 2, 20);
    AddUploadMember(*a, mueller, 1, 10);
    AddUploadMember(*a, berg, 0, 60, NoNextGroup, PenaltyDNF);

    // Not-done groups keep this race out of the turns file and out of finished_turns, but it still
    // counts in turns and feeds the calls file; group B holds only Neg, so its members list is
    // empty.
    CTurn* third = AddUploadTurn(regatta);
    a = AddUploadGroup(*third, 0, false);
    AddUploadMember(*a, cole, 0, 0);
    AddUploadMember(*a, berg, 0, 0);
    AddUploadMember(*a, mueller, 0, 0);
    AddUploadMember(*a, out, 0, 0);
    b = AddUploadGroup(*third, 1, false);
    AddUploadMember(*b, negative, 0, 0);
}

// The five files of FillSmallStartedRegatta, byte for byte.
inline const char* const kSmallRegattaJson =
    "{\"name\":\"Frühjahrspokal\",\"organizer\":\"SV \\\"Nord\\\"\",\"class\":\"IOM\","
    "\"turns\": 3,\"finished_turns\": 2}";

// The second sail number, when set, becomes idInEvent; otherwise the sail number repeats. The name
// is surname then first name.
#define RIZ_TEST_BERG "\"id\":\"7\",\"idInEvent\":\"G-7\",\"name\":\"Berg Bo\",\"club\":\"YC Ost\""
#define RIZ_TEST_COLE                                                                              \
    "\"id\":\"100\",\"idInEvent\":\"100\",\"name\":\"Cole Cy\",\"club\":\"SV Nord\""
#define RIZ_TEST_MUELLER                                                                           \
    "\"id\":\"12\",\"idInEvent\":\"12\",\"name\":\"Müller Anna\",\"club\":\"SV Nord\""

// Müller's band 2400 is expected as "2.4Ghz", while Berg's 40 and Cole's unset band both give "0";
// junior is written as a string.
inline const char* const kSmallSailorsJson =
    "[{" RIZ_TEST_BERG ",\"junior\":\"false\",\"frequency\":\"0\"},"
    "{" RIZ_TEST_COLE ",\"junior\":\"false\",\"frequency\":\"0\"},"
    "{" RIZ_TEST_MUELLER ",\"junior\":\"true\",\"frequency\":\"2.4Ghz\"}]";

// Berg and Müller tie at total 2.0 and both get rank 2.
inline const char* const kSmallPointsJson =
    "[{\"rank\": 1," RIZ_TEST_COLE ",\"points\":\"2.0\",\"discards\":\"0.5\",\"total\":\"1.5\"},"
    "{\"rank\": 2," RIZ_TEST_BERG ",\"points\":\"2.5\",\"discards\":\"0.5\",\"total\":\"2.0\"},"
    "{\"rank\": 2," RIZ_TEST_MUELLER ",\"points\":\"3.0\",\"discards\":\"1.0\",\"total\":\"2.0\"}]";

inline const char* const kSmallCallsJson =
    "[{\"group\":\"A\",\"members\":[{" RIZ_TEST_COLE "},{" RIZ_TEST_MUELLER "},{" RIZ_TEST_BERG
    "}]},{\"group\":\"B\",\"members\":[]}]";

inline const char* const kSmallTurnsJson =
    "[{\"turn\": 1,\"groups\":["
    "{\"group\":\"A\",\"members\":["
    "{" RIZ_TEST_MUELLER ",\"nextGroup\":\"B\",\"rank\": 1,\"points\":\"1.0\",\"special\":\"\"},"
    "{" RIZ_TEST_BERG ",\"nextGroup\":\"-\",\"rank\": 2,\"points\":\"2.0\",\"special\":\"\"}]},"
    "{\"group\":\"B\",\"members\":["
    "{" RIZ_TEST_COLE
    ",\"nextGroup\":\"A\",\"rank\": 0,\"points\":\"5.0\",\"special\":\"DNS\"}]}]},"
    "{\"turn\": 2,\"groups\":["
    "{\"group\":\"A\",\"members\":["
    "{" RIZ_TEST_MUELLER ",\"nextGroup\":\"-\",\"rank\": 1,\"points\":\"1.0\",\"special\":\"\"},"
    "{" RIZ_TEST_COLE ",\"nextGroup\":\"-\",\"rank\": 2,\"points\":\"2.0\",\"special\":\"\"},"
    "{" RIZ_TEST_BERG
    ",\"nextGroup\":\"-\",\"rank\": 0,\"points\":\"6.0\",\"special\":\"DNF\"}]}]}]";

#undef RIZ_TEST_BERG
#undef RIZ_TEST_COLE
#undef RIZ_TEST_MUELLER

} // namespace riz::test
