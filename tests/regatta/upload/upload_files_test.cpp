/*
 * Checks the upload's JSON files as text. Build sends WriteUploadFile for one file through a
 * JsonWriter into a StringJsonSink that fills a string. Data come from CopyRegattaForUpload on a
 * CRegatta filled by the small-regatta helpers or built with the AddUpload helpers. Tests cover
 * the five files byte for byte, names in kUploadFiles order, that the copy leaves the regatta's
 * order and ranks alone, and the empty, single-race, extreme-index and incomplete-race cases.
 */
#include "regatta/upload/json_writer.h"
#include "regatta/upload/upload_data.h"
#include "regatta/upload/upload_files.h"

#include "small_regatta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace riz::test;

// A fresh string per call, so each result holds exactly one file.
std::string Build(UploadFile file, const UploadRegatta& data) {
    std::string out;
    StringJsonSink sink(out);
    JsonWriter writer(sink);
    WriteUploadFile(file, data, writer);
    return out;
}

TEST(UploadFilesTest, FiveFilesOfASmallStartedRegattaByteForByte) {
    CRegatta regatta;
    FillSmallStartedRegatta(regatta);
    const UploadRegatta data = CopyRegattaForUpload(regatta);
    // at() rather than [], so a file in kUploadFiles missing from the map throws instead of
    // comparing with an empty string.
    const std::map<UploadFile, std::string> expected = {{UploadFile::Regatta, kSmallRegattaJson},
                                                        {UploadFile::Sailors, kSmallSailorsJson},
                                                        {UploadFile::Points, kSmallPointsJson},
                                                        {UploadFile::Calls, kSmallCallsJson},
                                                        {UploadFile::Turns, kSmallTurnsJson}};
    for (UploadFile file : kUploadFiles)
        EXPECT_EQ(Build(file, data), expected.at(file)) << GetUploadFileName(file);
}

TEST(UploadFilesTest, FileNamesInUploadOrder) {
    std::vector<std::string> names;
    for (UploadFile file : kUploadFiles)
        names.push_back(GetUploadFileName(file));
    EXPECT_EQ(names, (std::vector<std::string>{"regatta.json", "sailors.json", "points.json",
                                               "calls.json", "turns.json"}));
}

// The copy sorts and ranks on its own: the document's order and ranks stay.
TEST(UploadFilesTest, CopyLeavesMemberOrderAndRanksOfTheRegatta) {
    CRegatta regatta;
    FillSmallStartedRegatta(regatta);
    // Every sailor gets rank 77 before the copy; the copy ranks its own sailors, so any change to
    // the document's ranks fails the loop below.
    for (const auto& sailor : regatta.m_sailors)
        sailor->m_nRank = 77;
    CopyRegattaForUpload(regatta);
    for (const auto& sailor : regatta.m_sailors)
        EXPECT_EQ(sailor->m_nRank, 77) << sailor->m_strName;
    std::vector<std::string> firstGroup, calls;
    for (const auto& m : regatta.GetGroup(0, 0)->m_members)
        firstGroup.push_back(m->m_pSailor->m_strName);
    for (const auto& m : regatta.GetGroup(2, 0)->m_members)
        calls.push_back(m->m_pSailor->m_strName);
    // Members in both groups keep the order in which the regatta was filled.
    EXPECT_EQ(firstGroup, (std::vector<std::string>{"Berg", "Müller", "Out"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Cole", "Berg", "Müller", "Out"}));
}

TEST(UploadFilesTest, RegattaWithoutRacesHasEmptyCallsAndTurns) {
    CRegatta regatta;
    regatta.m_strTitle = "Leer";
    // One sailor and no race: both counts are 0, and the call and result files are empty arrays.
    AddUploadSailor(regatta, "Solo", "Sam", "1", 0, 0, 1);
    const UploadRegatta data = CopyRegattaForUpload(regatta);
    EXPECT_EQ(Build(UploadFile::Regatta, data),
              "{\"name\":\"Leer\",\"organizer\":\"\",\"class\":\"\",\"turns\": 0,"
              "\"finished_turns\": 0}");
    EXPECT_EQ(Build(UploadFile::Calls, data), "[]");
    EXPECT_EQ(Build(UploadFile::Turns, data), "[]");
}

TEST(UploadFilesTest, OneCompleteRaceGivesNoResultsAndItsCalls) {
    CRegatta regatta;
    CSailor* solo = AddUploadSailor(regatta, "Solo", "Sam", "1", 10, 0, 1);
    // One complete race, which is also the last, gives no results; its only group, index 0,
    // appears as group A in the calls.
    CTurnGroup* group = AddUploadGroup(*AddUploadTurn(regatta), 0, true);
    AddUploadMember(*group, solo, 1, 10);
    const UploadRegatta data = CopyRegattaForUpload(regatta);
    EXPECT_EQ(Build(UploadFile::Turns, data), "[]");
    EXPECT_EQ(Build(UploadFile::Calls, data),
              "[{\"group\":\"A\",\"members\":[{\"id\":\"1\",\"idInEvent\":\"1\","
              "\"name\":\"Solo Sam\",\"club\":\"SV Nord\"}]}]");
    EXPECT_EQ(Build(UploadFile::Regatta, data),
              "{\"name\":\"\",\"organizer\":\"\",\"class\":\"\",\"turns\": 1,"
              "\"finished_turns\": 1}");
}

TEST(UploadFilesTest, GroupLetterOfEveryStoredIndexIsValidJson) {
    // The indices cover both ends of std::int32_t and negative values. The expected group text for
    // each is spliced into otherwise identical JSON, and SCOPED_TRACE names the failing index.
    const std::pair<std::int32_t, const char*> cases[] = {
        {INT32_MAX, "@"}, {INT32_MIN, "A"}, {-27, "&"}, {27, "\\\\"}, {131, "\xC3\x84"}, {-65, ""}};
    for (const auto& [index, letter] : cases) {
        SCOPED_TRACE(index);
        CRegatta regatta;
        CSailor* solo = AddUploadSailor(regatta, "Solo", "Sam", "1", 10, 0, 1);
        AddUploadMember(*AddUploadGroup(*AddUploadTurn(regatta), index, true), solo, 1, 10);
        EXPECT_EQ(Build(UploadFile::Calls, CopyRegattaForUpload(regatta)),
                  std::string("[{\"group\":\"") + letter +
                      "\",\"members\":[{\"id\":\"1\",\"idInEvent\":\"1\","
                      "\"name\":\"Solo Sam\",\"club\":\"SV Nord\"}]}]");
    }
}

// A race before the last that is not complete, and one without groups
// (complete), between complete ones.
TEST(UploadFilesTest, ResultsOnlyOfCompleteRacesBeforeTheLast) {
    CRegatta regatta;
    CSailor* solo = AddUploadSailor(regatta, "Solo", "Sam", "1", 10, 0, 1);
    // Race 1 has an incomplete group, race 2 no groups, race 3 one complete group. Race 1 is not
    // complete and race 3 is the last, so only race 2 shows, with an empty groups list.
    AddUploadMember(*AddUploadGroup(*AddUploadTurn(regatta), 0, false), solo, 0, 0);
    AddUploadTurn(regatta);
    AddUploadMember(*AddUploadGroup(*AddUploadTurn(regatta), 0, true), solo, 1, 10);
    const UploadRegatta data = CopyRegattaForUpload(regatta);
    EXPECT_EQ(Build(UploadFile::Turns, data), "[{\"turn\": 2,\"groups\":[]}]");
}

} // namespace
