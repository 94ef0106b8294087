/*
 * Reads, writes and looks up the rows of a discard table. Lookup scans every row and keeps the
 * values of the last one whose race threshold fits. Serialize writes a row count and then three
 * 32-bit values per row; on load it checks that count against the bytes left in the archive before
 * reserving anything. ToProfileText writes the text form, and FromProfileText reads it back
 * through ReadInt and ParseRow, dropping each piece they reject.
 */
#include "regatta/data/discards.h"

#include "platform/archive.h"
#include "platform/numbers.h"
#include "platform/paths.h"

#include <charconv>
#include <optional>

namespace {

// One stored row is three 32-bit values, 12 bytes; the loader uses this to bound the row count by
// the bytes left in the archive.
constexpr std::size_t kBytesPerRow = 3 * sizeof(std::int32_t);

// Reads one "%d" at `pos` of `text` the way the C library does: leading white
// space, an optional sign, digits. Nothing when there is no number or it does
// not fit 32 bits.
std::optional<std::int32_t> ReadInt(std::string_view text, std::size_t& pos) {
    // Skips blanks and the characters tab through carriage return, the white space of the C
    // locale.
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r')))
        ++pos;
    // from_chars takes a '-' but not a '+', so a leading plus is consumed here and "+5" reads as
    // 5.
    if (pos < text.size() && text[pos] == '+')
        ++pos;
    std::int32_t value = 0;
    // Fails when no digit follows and when the value does not fit 32 bits; either way the row is
    // rejected.
    auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (ec != std::errc())
        return std::nullopt;
    // Moves past the digits so that the caller can look for the next comma there.
    pos = static_cast<std::size_t>(end - text.data());
    return value;
}

// "races,discards,dsq" at the start of `piece`; nothing when it does not hold
// three integers separated by commas.
std::optional<CDiscard> ParseRow(std::string_view piece) {
    std::size_t pos = 0;
    std::int32_t values[3];
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            // For "5,1" the third value finds no comma at the end of the piece, so the piece
            // yields nothing.
            if (pos >= piece.size() || piece[pos] != ',')
                return std::nullopt;
            ++pos;
        }
        auto value = ReadInt(piece, pos);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return CDiscard{values[0], values[1], values[2]};
}

} // namespace

// Every row is visited because the rows are unsorted. With rows {5,1,1},{10,2,1} and 12 races both
// fit and the result is 2 and 1; with 4 races neither fits and the result is 0 and 0.
void CDiscardsArray::Lookup(int completeRaces, int& discards, int& dsq) const {
    discards = 0;
    dsq = 0;
    for (const CDiscard& row : *this) {
        if (row.m_nRaces <= completeRaces) {
            discards = row.m_nDiscards;
            dsq = row.m_nDsq;
        }
    }
}

void CDiscardsArray::Serialize(riz::Archive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<std::uint32_t>(size());
        for (const CDiscard& row : *this)
            ar << row.m_nRaces << row.m_nDiscards << row.m_nDsq;
        return;
    }
    std::uint32_t count = 0;
    ar >> count;
    // Dividing the remaining bytes avoids overflowing count * 12; with 100 bytes left at most 8
    // rows are accepted.
    if (count > ar.Remaining() / kBytesPerRow)
        throw riz::ArchiveError(riz::ArchiveError::Cause::EndOfFile,
                                "discard table of " + std::to_string(count) +
                                    " rows exceeds the archive");
    // The rows are read into a local table and replace this one only after all of them are read,
    // so a read that throws partway leaves the old rows.
    CDiscardsArray rows;
    rows.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        CDiscard row;
        ar >> row.m_nRaces >> row.m_nDiscards >> row.m_nDsq;
        rows.push_back(row);
    }
    *this = std::move(rows);
}

std::string CDiscardsArray::ToProfileText() const {
    std::string text;
    for (const CDiscard& row : *this) {
        if (!text.empty())
            text += ';';
        text += riz::FormatInt(row.m_nRaces) + ',' + riz::FormatInt(row.m_nDiscards) + ',' +
                riz::FormatInt(row.m_nDsq);
    }
    return text;
}

CDiscardsArray CDiscardsArray::FromProfileText(std::string_view text) {
    std::vector<std::string> pieces;
    riz::SplitString(';', text, pieces);
    CDiscardsArray rows;
    for (const std::string& piece : pieces) {
        // A rejected piece is dropped silently; "5,1,1x" still gives the row 5,1,1 because text
        // after the third value is not checked.
        if (auto row = ParseRow(piece))
            rows.push_back(*row);
    }
    return rows;
}
