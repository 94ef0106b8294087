// The placeholder values of one print: page-wide pairs of a code ("[Titel]")
// and its value for the texts, and the host's rows of pairs for the tables.
// No window code.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// One placeholder value: the code, brackets included, compared exactly and
// case-sensitively, and the text that replaces it.
struct CFormEnvAttrib {
    std::string m_strName;
    std::string m_strValue;
    friend bool operator==(const CFormEnvAttrib&, const CFormEnvAttrib&) = default;
};

// Pairs in the order they were added; a name may stand more than once.
class CFormEnvRow {
public:
    // Room for `pairs` pairs in all, for a host that knows how many it adds:
    // a long table's rows then fill without growing.
    void Reserve(std::size_t pairs) { m_attribs.reserve(pairs); }
    // Appends a pair without looking for the name.
    void AddAttrib(std::string_view name, const std::string& value);
    void AddAttrib(std::string_view name, std::string&& value);
    void AddAttrib(std::string_view name, int value);
    // Replaces the value of the first pair of that name; appends when none.
    void SetAttrib(std::string_view name, std::string value);
    void SetAttrib(std::string_view name, int value);

    // The text with codes replaced: each pair in turn replaces the first
    // occurrence of its name in the result so far. So a code standing twice
    // is replaced once, a value holding a later pair's code gets that code
    // replaced too, and an empty name puts its value in front of the text.
    std::string Substitute(std::string_view text) const;

    const std::vector<CFormEnvAttrib>& Attribs() const { return m_attribs; }

private:
    // Keeps m_nOtherNamesEnd for a pair about to be appended.
    void NoteName(std::string_view name);
    // The first pair from `from` on whose name is `text`, null when none is.
    // Every name from `from` on must be one code (from m_nOtherNamesEnd on).
    const CFormEnvAttrib* FindCode(std::string_view text, std::size_t from) const;

    std::vector<CFormEnvAttrib> m_attribs;
    // One past the last pair whose name is not exactly one code ("[" ... "]"
    // with no bracket inside). From there on only codes are left, which lets
    // Substitute stop early and look a whole-cell code up directly.
    std::size_t m_nOtherNamesEnd = 0;
};

// The values of one print. The page-wide pairs start with the seven date and
// time values, all from one reading of the clock. The table rows belong to
// the host, which keeps them alive while printing; null means no rows.
class CFormEnv : public CFormEnvRow {
public:
    // Date and time of now.
    CFormEnv();
    // Date and time of the given local time (tests, repeatable prints).
    explicit CFormEnv(const std::tm& localTime);

    const std::vector<CFormEnvRow>* m_pRows = nullptr;

private:
    void AddDateAndTime(int day, int month, int year, int hour, int minute);
};
