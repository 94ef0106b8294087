/*
 * Serialises the copied regatta into the five upload files through a JsonWriter. WriteUploadFile
 * picks one writer per UploadFile, and each writer emits a single top-level object or array. All
 * sailor entries share WriteSailorTexts. The call and race files share WriteGroup, and a
 * per-member callback adds the race values. Tenths are turned into text by riz::FormatTenths.
 */
#include "regatta/upload/upload_files.h"

#include "platform/numbers.h"
#include "regatta/data/turn.h"
#include "regatta/upload/json_writer.h"
#include "regatta/upload/upload_data.h"

namespace {

// Writes the keys id, idInEvent, name and club, in that order, into an object the caller has
// already begun and will end.
void WriteSailorTexts(JsonWriter& writer, const UploadSailor& sailor) {
    writer.WriteString("id", sailor.id);
    writer.WriteString("idInEvent", sailor.idInEvent);
    writer.WriteString("name", sailor.name);
    writer.WriteString("club", sailor.club);
}

void WriteRegatta(const UploadRegatta& regatta, JsonWriter& writer) {
    writer.BeginObject();
    writer.WriteString("name", regatta.title);
    writer.WriteString("organizer", regatta.organizer);
    writer.WriteString("class", regatta.boatClass);
    writer.WriteInt("turns", regatta.turnCount);
    writer.WriteInt("finished_turns", regatta.finishedTurns);
    writer.EndObject();
}

void WriteSailors(const UploadRegatta& regatta, JsonWriter& writer) {
    writer.BeginArray();
    for (const UploadSailor& sailor : regatta.sailors) {
        writer.BeginObject();
        WriteSailorTexts(writer, sailor);
        // Both flags are written as JSON strings, not as booleans or numbers: "true" or "false",
        // and "2.4Ghz" or "0".
        writer.WriteString("junior", sailor.junior ? "true" : "false");
        writer.WriteString("frequency", sailor.band24 ? "2.4Ghz" : "0");
        writer.EndObject();
    }
    writer.EndArray();
}

void WritePoints(const UploadRegatta& regatta, JsonWriter& writer) {
    writer.BeginArray();
    for (const UploadStanding& standing : regatta.standings) {
        writer.BeginObject();
        writer.WriteUInt("rank", standing.rank);
        WriteSailorTexts(writer, standing.sailor);
        writer.WriteString("points", riz::FormatTenths(standing.total));
        writer.WriteString("discards", riz::FormatTenths(standing.discarded));
        // "points" holds the full total and "total" holds the total minus the discards; a total of
        // 523 with 80 discarded gives 443 tenths.
        writer.WriteString("total", riz::FormatTenths(static_cast<std::uint32_t>(
                                        standing.total - standing.discarded)));
        writer.EndObject();
    }
    writer.EndArray();
}

// A group with its letter and members; `writeResult` adds each member's
// values after the sailor's texts.
template <class WriteResult>
void WriteGroup(JsonWriter& writer, const UploadGroup& group, WriteResult writeResult) {
    writer.BeginObject();
    // The group's index is written as its letter, with index 0 being group A.
    writer.WriteString("group", GroupLetter(group.index));
    writer.BeginArray("members");
    for (const UploadMember& member : group.members) {
        writer.BeginObject();
        WriteSailorTexts(writer, member.sailor);
        // The callback runs inside the member's object after the four texts, so the keys it writes
        // belong to that member.
        writeResult(member);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

void WriteCalls(const UploadRegatta& regatta, JsonWriter& writer) {
    writer.BeginArray();
    for (const UploadGroup& group : regatta.calls)
        WriteGroup(writer, group, [](const UploadMember&) {});
    writer.EndArray();
}

void WriteTurns(const UploadRegatta& regatta, JsonWriter& writer) {
    writer.BeginArray();
    for (const UploadTurn& turn : regatta.results) {
        writer.BeginObject();
        writer.WriteInt("turn", turn.position);
        writer.BeginArray("groups");
        for (const UploadGroup& group : turn.groups) {
            WriteGroup(writer, group, [&writer](const UploadMember& member) {
                // A negative nextGroup is written as "-"; otherwise the letter of the group the
                // member moves to is written.
                writer.WriteString("nextGroup",
                                   member.nextGroup < 0 ? "-" : GroupLetter(member.nextGroup));
                // The key "rank" carries the member's place in the group, where 0 means no place.
                writer.WriteInt("rank", member.place);
                writer.WriteString("points", riz::FormatTenths(member.points));
                writer.WriteString("special", member.special);
            });
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
}

} // namespace

const char* GetUploadFileName(UploadFile file) {
    switch (file) {
    case UploadFile::Regatta:
        return "regatta.json";
    case UploadFile::Sailors:
        return "sailors.json";
    case UploadFile::Points:
        return "points.json";
    case UploadFile::Calls:
        return "calls.json";
    case UploadFile::Turns:
        return "turns.json";
    }
    // A value outside the enum gets an empty name.
    return "";
}

// Each case returns right after its writer; a value outside the enum writes nothing.
void WriteUploadFile(UploadFile file, const UploadRegatta& regatta, JsonWriter& writer) {
    switch (file) {
    case UploadFile::Regatta:
        return WriteRegatta(regatta, writer);
    case UploadFile::Sailors:
        return WriteSailors(regatta, writer);
    case UploadFile::Points:
        return WritePoints(regatta, writer);
    case UploadFile::Calls:
        return WriteCalls(regatta, writer);
    case UploadFile::Turns:
        return WriteTurns(regatta, writer);
    }
}
