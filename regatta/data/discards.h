// The discard table of a scoring system: from how many complete races on
// how many results are discarded (and how many of those may be DSQ).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace riz {
class Archive;
}

// One row of a discard table. Only m_nDiscards is used by the points
// calculation; m_nDsq is edited, stored and shown.
struct CDiscard {
    std::int32_t m_nRaces = 0;    // complete races from which the row applies
    std::int32_t m_nDiscards = 0; // results discarded
    std::int32_t m_nDsq = 0;      // how many of those may be DSQ results

    bool operator==(const CDiscard&) const = default;
};

// The rows in the order the user gave them; they are never sorted, so the
// lookup takes the last fitting row in table order. Copies are plain value
// copies (the dialogs work on a copy and assign it back after OK).
class CDiscardsArray : public std::vector<CDiscard> {
public:
    using std::vector<CDiscard>::vector;

    // Discards (and DSQ discards) for `completeRaces`: the values of the last
    // row, in table order, whose m_nRaces is at most `completeRaces`; 0 and 0
    // when no row fits.
    void Lookup(int completeRaces, int& discards, int& dsq) const;

    // Archive form: the row count as a 32-bit value, then per row races,
    // discards, DSQ as 32-bit values. Loading replaces the rows; a count that
    // exceeds the archive throws riz::ArchiveError (end of file) before
    // anything is allocated.
    void Serialize(riz::Archive& ar);

    // Profile form: the rows as "%d,%d,%d" joined by ';' ("5,1,1;10,2,1");
    // an empty table is an empty text.
    std::string ToProfileText() const;
    // Reads the profile form: the text is trimmed and cut at ';', empty
    // pieces are skipped and so is a piece that does not start with three
    // integers separated by commas (text after the third is ignored).
    static CDiscardsArray FromProfileText(std::string_view text);
};
