/*
 * Edits the result of one group in one race directly on its CTurnMember objects. A member with a
 * non-zero place is a finisher; GetFinishers sorts them by place on every call. Place and
 * SetPenalty take that list before changing anything, so the penalty shift walks the order as it
 * was. They score through CRegatta::ScoreResult, while moving places, typed points and the reset
 * change members without scoring. m_bChanged only records that a member was touched. The row texts
 * and the member-list ordering are worked out here too.
 */
#include "regatta/dialogs/result_model.h"

#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/win1252.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

ResultModel::ResultModel(CRegatta& regatta, CTurn& turn, CTurnGroup& group)
    : m_regatta(regatta), m_turn(turn), m_group(group) {}

std::vector<CTurnMember*> ResultModel::GetUnplaced() const {
    std::vector<CTurnMember*> list;
    // Place 0 is the only mark of an unplaced member.
    for (const auto& member : m_group.m_members)
        if (member->m_nPlace == 0)
            list.push_back(member.get());
    return list;
}

std::vector<CTurnMember*> ResultModel::GetFinishers() const {
    std::vector<CTurnMember*> list;
    for (const auto& member : m_group.m_members)
        if (member->m_nPlace != 0)
            list.push_back(member.get());
    // Places are signed bytes, as the file holds them.
    std::stable_sort(list.begin(), list.end(), [](const CTurnMember* a, const CTurnMember* b) {
        return a->m_nPlace < b->m_nPlace;
    });
    return list;
}

bool ResultModel::IsComplete() const {
    // The list is complete once every member of the group has a place.
    return static_cast<int>(GetFinishers().size()) >= m_group.GetCount();
}

void ResultModel::Score(CTurnMember& member) {
    m_regatta.ScoreResult(member, m_turn, m_group);
}

void ResultModel::Place(CTurnMember& member) {
    // A member that already has a place keeps it and nothing is scored.
    if (member.m_nPlace != 0)
        return;
    // The list is taken before the member gets its place, so it does not yet hold the member.
    const std::vector<CTurnMember*> rows = GetFinishers();
    // After the highest place held, not the number of finishers: a gap in
    // the places then never gives two finishers one place.
    const int highest = rows.empty() ? 0 : std::max<int>(rows.back()->m_nPlace, 0);
    member.m_nPlace = static_cast<std::int8_t>(highest + 1);
    m_bChanged = true;
    Score(member);
    ShiftByPenalty(member, rows);
    // The shift can move other finishers, so every member of the group is scored again, not only
    // the ones that were swapped.
    for (const auto& each : m_group.m_members)
        Score(*each);
}

void ResultModel::SetPenalty(CTurnMember& member, int penaltyCode) {
    // Unplaced members and codes outside PenaltyNone..PenaltyDND change nothing.
    if (member.m_nPlace == 0 || penaltyCode < PenaltyNone || penaltyCode > PenaltyDND)
        return;
    // The list is taken before the code changes; it holds the member itself, which never swaps
    // with itself because neither place comparison can be true against its own place.
    const std::vector<CTurnMember*> rows = GetFinishers();
    member.m_nPenalty = penaltyCode;
    m_bChanged = true;
    ShiftByPenalty(member, rows);
    Score(member);
}

void ResultModel::ShiftByPenalty(CTurnMember& member, const std::vector<CTurnMember*>& rows) {
    for (CTurnMember* other : rows) {
        // With a penalty the member moves down past each finisher behind it that has a lower code;
        // without one it moves up past each finisher ahead of it that has a higher code. The
        // member's place is read fresh after each swap. Example: the member at 1 gets code 3, and
        // the others sit at 2 and 3 with code 0. It swaps to 2, then to 3.
        const bool swap =
            member.m_nPenalty != PenaltyNone
                ? member.m_nPlace < other->m_nPlace && member.m_nPenalty > other->m_nPenalty
                : member.m_nPlace > other->m_nPlace && member.m_nPenalty < other->m_nPenalty;
        if (swap) {
            SwapResults(member, *other);
            Score(*other);
        }
    }
}

void ResultModel::SwapResults(CTurnMember& a, CTurnMember& b) {
    // The penalty code stays with its member; only the place, next group and points change hands.
    std::swap(a.m_nPlace, b.m_nPlace);
    std::swap(a.m_nNextGroup, b.m_nNextGroup);
    std::swap(a.m_nPoints, b.m_nPoints);
}

std::optional<std::int32_t> ResultModel::ParseTypedTenths(std::string_view text) {
    std::int32_t tenths = 0;
    // The 1 asks for one decimal place, so the result counts tenths.
    if (!riz::ParseDecimalUnits(text, 1, tenths))
        return std::nullopt;
    return tenths;
}

bool ResultModel::SetTypedPoints(CTurnMember& member, std::string_view text) {
    const std::optional<std::int32_t> tenths = ParseTypedTenths(text);
    if (!tenths)
        return false;
    // The flag is set only when the value really differs, so retyping the same points is no
    // change.
    if (member.m_nPoints != *tenths) {
        member.m_nPoints = *tenths;
        m_bChanged = true;
    }
    return true;
}

void ResultModel::RestorePoints(CTurnMember& member, std::int32_t tenths) {
    if (member.m_nPoints != tenths) {
        member.m_nPoints = tenths;
        m_bChanged = true;
    }
}

void ResultModel::SetNextGroup(CTurnMember& member, int value) {
    // Only the low byte is kept: the -1 of "-" becomes 0xFF, and letters 0, 1 and so on stay as
    // they are.
    const std::uint8_t chosen = static_cast<std::uint8_t>(value & 0xFF);
    const std::uint8_t before = member.m_nNextGroup;
    member.m_nNextGroup = chosen;
    m_bChanged = true;
    if (chosen == NoNextGroup) {
        member.m_nPoints = 0;
    } else if (before == NoNextGroup) {
        // Scoring may set the next group itself, so the user's letter is written again after it.
        Score(member);
        member.m_nNextGroup = chosen; // the user's choice stands over the scoring's
    }
}

bool ResultModel::MoveUp(int index) {
    const std::vector<CTurnMember*> rows = GetFinishers();
    // Row 0 has no neighbour above it; the top allowed index is the last row.
    if (index < 1 || index >= static_cast<int>(rows.size()))
        return false;
    SwapResults(*rows[static_cast<std::size_t>(index)], *rows[static_cast<std::size_t>(index - 1)]);
    m_bChanged = true;
    return true;
}

bool ResultModel::MoveDown(int index) {
    const std::vector<CTurnMember*> rows = GetFinishers();
    // The last row has no neighbour below it.
    if (index < 0 || index + 1 >= static_cast<int>(rows.size()))
        return false;
    SwapResults(*rows[static_cast<std::size_t>(index)], *rows[static_cast<std::size_t>(index + 1)]);
    m_bChanged = true;
    return true;
}

void ResultModel::Reset() {
    for (const auto& member : m_group.m_members) {
        member->m_nNextGroup = NoNextGroup;
        member->m_nPlace = 0;
        member->m_nPenalty = PenaltyNone;
        member->m_nPoints = 0;
        member->m_bCounted = true;
    }
    m_bChanged = true;
}

std::vector<NextGroupChoice> ResultModel::GetNextGroupChoices() const {
    std::vector<NextGroupChoice> choices;
    const CScoreSystem& system = m_regatta.GetScoreSystem();
    // "-" sorts before the letters.
    if (system.AllowsNoNextGroup())
        choices.push_back({"-", -1});
    // A group count outside 0..kMaxGroups is clamped, so it gives no letters or at most kMaxGroups
    // of them.
    const int groups = std::clamp(system.m_nGroups, 0, CScoreSystem::kMaxGroups);
    for (int i = 0; i < groups; ++i)
        choices.push_back({GetNextGroupText(static_cast<std::uint8_t>(i)), i});
    return choices;
}

std::string ResultModel::GetDisplayedSailNo(const CSailor& sailor) {
    return sailor.m_strSailNo2.empty() ? sailor.m_strSailNo : sailor.m_strSailNo2;
}

std::string ResultModel::GetDisplayedName(const CSailor& sailor) {
    // Family name, a blank, then the first name; the blank stays even when one of the names is
    // empty.
    return sailor.m_strName + " " + sailor.m_strVorname;
}

std::string ResultModel::GetNextGroupText(std::uint8_t nextGroup) {
    if (nextGroup == NoNextGroup)
        return "-";
    return GroupLetter(nextGroup);
}

std::vector<std::string> ResultModel::GetFinisherRow(const CTurnMember& member) {
    // m_pSailor must be set; it is dereferenced without a check.
    const CSailor& sailor = *member.m_pSailor;
    return {riz::FormatInt(member.m_nPlace),
            GetDisplayedSailNo(sailor),
            GetDisplayedName(sailor),
            member.GetPenaltyText(),
            riz::FormatTenths(member.m_nPoints),
            GetNextGroupText(member.m_nNextGroup)};
}

namespace {

// The number after the first blank-separated word ("GER 12" gives 12); a
// text without one gives the number it starts with ("12" gives 12), else 0.
int SailNumberValue(std::string_view text) {
    // Examples: "GER 12" gives 12 and "12" gives 12. "GER -5" gives -5, while "12 34" gives 34,
    // because a number after the first word wins over one at the start. "GER" with nothing after
    // it is parsed as a whole.
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    std::size_t wordEnd = pos;
    while (wordEnd < text.size() && !isBlank(text[wordEnd]))
        ++wordEnd;
    std::size_t next = wordEnd;
    while (next < text.size() && isBlank(text[next]))
        ++next;
    const std::string_view rest = text.substr(next);
    const bool hasNumber =
        !rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) ||
                          ((rest[0] == '-' || rest[0] == '+') && rest.size() > 1 &&
                           std::isdigit(static_cast<unsigned char>(rest[1]))));
    return riz::ParseIntPrefix(hasNumber ? rest : text.substr(pos));
}

} // namespace

int ResultModel::CompareMembers(const CTurnMember& a, const CTurnMember& b, int column) {
    if (column == 0) {
        const std::string sailA = GetDisplayedSailNo(*a.m_pSailor);
        const std::string sailB = GetDisplayedSailNo(*b.m_pSailor);
        // The difference is taken in long long, so numbers near the int limits cannot overflow.
        const long long diff =
            static_cast<long long>(SailNumberValue(sailA)) - SailNumberValue(sailB);
        if (diff != 0)
            return diff < 0 ? -1 : 1;
        // When the numbers are equal the texts decide, so "GER 12" and "NED 12" are ordered by
        // their letters.
        return riz::win1252::Compare(sailA, sailB);
    }
    // Every column but 0 orders by family name only.
    return riz::win1252::Compare(a.m_pSailor->m_strName, b.m_pSailor->m_strName);
}
