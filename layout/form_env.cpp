#include "layout/form_env.h"

#include "platform/numbers.h"

#include <algorithm>

namespace {

// "[Name]": a "[" first, a "]" last and no bracket between. (A loop, since
// find_first_of searches the set once for every character.)
bool IsOneCode(std::string_view text) {
    return text.size() >= 2 && text.front() == '[' && text.back() == ']' &&
           std::none_of(text.begin() + 1, text.end() - 1,
                        [](char c) { return c == '[' || c == ']'; });
}

// Whether `name`, one code, is `text`. The size and the character before
// the closing bracket first, where codes mostly differ ("[Segel]",
// "[Segel2]", "[Spalte1]"): most names are passed over without comparing
// them whole.
bool IsNameOf(const std::string& name, std::string_view text) {
    return name.size() == text.size() && name[name.size() - 2] == text[text.size() - 2] &&
           std::string_view(name) == text;
}

} // namespace

// The pair is built in place: a long table's rows add tens of thousands.
void CFormEnvRow::AddAttrib(std::string_view name, const std::string& value) {
    NoteName(name);
    CFormEnvAttrib& attrib = m_attribs.emplace_back();
    attrib.m_strName.assign(name);
    attrib.m_strValue.assign(value);
}

void CFormEnvRow::AddAttrib(std::string_view name, std::string&& value) {
    NoteName(name);
    CFormEnvAttrib& attrib = m_attribs.emplace_back();
    attrib.m_strName.assign(name);
    attrib.m_strValue = std::move(value);
}

void CFormEnvRow::AddAttrib(std::string_view name, int value) {
    AddAttrib(name, riz::FormatInt(value));
}

void CFormEnvRow::SetAttrib(std::string_view name, std::string value) {
    auto it = std::find_if(m_attribs.begin(), m_attribs.end(),
                           [&](const CFormEnvAttrib& attrib) { return attrib.m_strName == name; });
    if (it != m_attribs.end())
        it->m_strValue = std::move(value);
    else
        AddAttrib(name, std::move(value));
}

void CFormEnvRow::SetAttrib(std::string_view name, int value) {
    SetAttrib(name, riz::FormatInt(value));
}

void CFormEnvRow::NoteName(std::string_view name) {
    if (!IsOneCode(name))
        m_nOtherNamesEnd = m_attribs.size() + 1;
}

const CFormEnvAttrib* CFormEnvRow::FindCode(std::string_view text, std::size_t from) const {
    for (std::size_t i = from; i < m_attribs.size(); ++i)
        if (IsNameOf(m_attribs[i].m_strName, text))
            return &m_attribs[i];
    return nullptr;
}

std::string CFormEnvRow::Substitute(std::string_view text) const {
    std::string result;
    std::size_t i = 0;
    // Only codes as names and the text one of them (a table cell): the first
    // pair of that name gives the whole value, without copying the text.
    if (const CFormEnvAttrib* whole = m_nOtherNamesEnd == 0 ? FindCode(text, 0) : nullptr) {
        result = whole->m_strValue;
        i = static_cast<std::size_t>(whole - m_attribs.data()) + 1;
    } else {
        result = text;
        for (; i < m_nOtherNamesEnd; ++i) {
            const CFormEnvAttrib& attrib = m_attribs[i];
            const std::size_t at = result.find(attrib.m_strName);
            if (at != std::string::npos)
                result.replace(at, attrib.m_strName.size(), attrib.m_strValue);
        }
    }
    // Only codes are left: a code can only stand where a "[" is, and a text
    // that is one code contains no other code, so the first pair of exactly
    // that name replaces all of it.
    while (i < m_attribs.size() && std::find(result.begin(), result.end(), '[') != result.end()) {
        if (IsOneCode(result)) {
            const CFormEnvAttrib* match = FindCode(result, i);
            if (!match)
                break;
            result = match->m_strValue;
            i = static_cast<std::size_t>(match - m_attribs.data()) + 1;
            continue;
        }
        const CFormEnvAttrib& attrib = m_attribs[i++];
        const std::size_t at = result.find(attrib.m_strName);
        if (at != std::string::npos)
            result.replace(at, attrib.m_strName.size(), attrib.m_strValue);
    }
    return result;
}

namespace {

std::string TwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + riz::FormatInt(value);
}

} // namespace

CFormEnv::CFormEnv() {
    // One reading of the clock for all seven values; a time that cannot be
    // converted to local time gives zeros.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local))
        AddDateAndTime(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour,
                       local.tm_min);
    else
        AddDateAndTime(0, 0, 0, 0, 0);
}

CFormEnv::CFormEnv(const std::tm& local) {
    AddDateAndTime(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour,
                   local.tm_min);
}

void CFormEnv::AddDateAndTime(int day, int month, int year, int hour, int minute) {
    using riz::FormatInt;
    AddAttrib("[Datum]", FormatInt(day) + "/" + FormatInt(month) + "/" + FormatInt(year));
    AddAttrib("[Tag]", day);
    AddAttrib("[Monat]", month);
    AddAttrib("[Jahr]", year);
    AddAttrib("[Uhrzeit]", FormatInt(hour) + ":" + TwoDigits(minute));
    AddAttrib("[Stunde]", hour);
    AddAttrib("[Minute]", TwoDigits(minute));
}
