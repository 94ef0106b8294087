/*
 * Reads the input as a sailor database, writes it, and checks that the written text reads again
 * completely. That second read must have the same record count and write identical text.
 */
#include "fuzz/workouts.h"
#include "regatta/database/sailor_db.h"

#include <string>

namespace workout {

namespace {

// A byte view of the string without copying, valid only while `text` lives and is unchanged.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

void SailorDatabase(Input bytes) {
    CSailorDBList records;
    records.Read(bytes); // a damaged file keeps the records before the damage
    const std::string written = records.Write();
    CSailorDBList again;
    // The first read's result is ignored, but the program's own output must read without failure.
    CheckInputHandling(again.Read(BytesOf(written)), "a written database does not read");
    CheckInputHandling(again.GetCount() == records.GetCount(),
                       "a database read again has another record count");
    CheckInputHandling(again.Write() == written, "a database read again writes other bytes");
}

} // namespace workout
