// The regatta as the live upload needs it: plain values copied on the
// window thread, so the upload's worker never touches a regatta object and
// sorts nothing in the document. Sailors at or above the standings limit
// are already left out of every list here. Window-free.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CRegatta;

// The four texts every file gives for a sailor, and the sailor list's extras.
struct UploadSailor {
    std::string id;        // sail number
    std::string idInEvent; // second sail number, else the sail number
    std::string name;      // "Name Vorname"
    std::string club;
    bool junior = false;
    bool band24 = false; // frequency band 2400 (2.4 GHz)
};

struct UploadStanding {
    UploadSailor sailor;
    std::uint32_t rank = 0;
    std::uint32_t total = 0;     // tenths
    std::uint32_t discarded = 0; // tenths
};

struct UploadMember {
    UploadSailor sailor;
    std::int8_t nextGroup = -1; // negative: none
    std::int8_t place = 0;      // 0: none
    std::int32_t points = 0;    // tenths
    std::string special;        // penalty text
};

struct UploadGroup {
    std::int32_t index = 0; // 0 = group A
    std::vector<UploadMember> members;
};

struct UploadTurn {
    int position = 0; // in the race list, counted from 1
    std::vector<UploadGroup> groups;
};

struct UploadRegatta {
    std::string title;
    std::string organizer;
    std::string boatClass;
    int turnCount = 0;
    int finishedTurns = 0;
    std::vector<UploadSailor> sailors;     // by name
    std::vector<UploadStanding> standings; // in rank order
    std::vector<UploadGroup> calls;        // last race, members by sail number
    std::vector<UploadTurn> results;       // complete races but the last, by place
};

// Copies what the five files show; the regatta (ranks and member order
// included) is left exactly as it was.
UploadRegatta CopyRegattaForUpload(const CRegatta& regatta);
