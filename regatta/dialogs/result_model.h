// The logic of the result entry dialog, without windows: it works directly
// on the members of one group of one race. Placing a sailor, penalties and
// the next-group choice score through CRegatta::ScoreResult where the rules
// say so; moving places swaps without scoring; points typed by hand are
// stored as typed; the reset scores nothing. The model holds no state of its
// own beyond the "changed" flag: the members are the state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRegatta;
class CSailor;
class CTurn;
class CTurnGroup;
class CTurnMember;

// String-table ids of the result dialog; each has its German wording built
// in as the default.
enum ResultDialogTextId : unsigned {
    IDS_RESULT_CAPTION = 61651, // "Zieleinlauf - %d. Lauf, Gruppe: %c"
    IDS_RESULT_RESET_QUESTION,  // "Möchten Sie den Zieleinlauf wirklich zurücksetzen? ..."
    IDS_RESULT_COLUMN_RANK,     // finishing list "Rang" .. "Neue Grp."
    IDS_RESULT_COLUMN_SAIL,
    IDS_RESULT_COLUMN_NAME,
    IDS_RESULT_COLUMN_SPECIAL,
    IDS_RESULT_COLUMN_POINTS,
    IDS_RESULT_COLUMN_NEXT_GROUP,
    IDS_RESULT_MEMBER_COLUMN_SAIL, // member list "Segel Nr.", "Name"
    IDS_RESULT_MEMBER_COLUMN_NAME,
};

// One entry of the next-group choice: its text and its value ('A' + index,
// or "-" with -1 when the system allows no next group).
struct NextGroupChoice {
    std::string text;
    int value;
};

class ResultModel {
public:
    // None of the three is owned; all must outlive the model.
    ResultModel(CRegatta& regatta, CTurn& turn, CTurnGroup& group);

    CTurn& GetTurn() const { return m_turn; }
    CTurnGroup& GetGroup() const { return m_group; }

    // Members without a place, in group order.
    std::vector<CTurnMember*> GetUnplaced() const;
    // Members with a place, by place ascending (the finishing list).
    std::vector<CTurnMember*> GetFinishers() const;
    // The finishing list holds every member of the group.
    bool IsComplete() const;

    // Places an unplaced member at the end of the finishing list (the place
    // after the highest one held), then lets a penalty shift it and re-scores
    // the whole group. Nothing for a placed one.
    void Place(CTurnMember& member);
    // Sets the penalty code (0 to 5) of a finisher, shifts it among the
    // finishers by the codes and scores it.
    void SetPenalty(CTurnMember& member, int penaltyCode);
    // Points typed by hand: stored as typed (rounded to tenths, half away
    // from zero), no scoring. A text that is not one number, or one beyond
    // the stored range, stores nothing and gives false: the entry keeps its
    // points, as 0 would be the best score of the low-point systems.
    bool SetTypedPoints(CTurnMember& member, std::string_view text);
    // Puts back the points an entry had before a text that was then refused:
    // its readable beginning ("12" of "12abc") was stored while it was typed.
    void RestorePoints(CTurnMember& member, std::int32_t tenths);
    // The next-group choice (-1 for "-"): "-" sets the points to 0; a letter
    // chosen after "-" re-scores the entry and keeps the chosen letter; any
    // other change keeps the points.
    void SetNextGroup(CTurnMember& member, int value);
    // Swap the finisher at `index` (in GetFinishers order) with the one above
    // or below: place, next group and points change hands, nothing is scored.
    // False when there is no such neighbour.
    bool MoveUp(int index);
    bool MoveDown(int index);
    // Every member back to no place, no penalty, no points, no next group,
    // counted. Nothing is re-scored.
    void Reset();

    // Whether any of the operations above changed a member.
    bool HasChanged() const { return m_bChanged; }

    // The choices of the next-group list in the order the sorted list shows.
    std::vector<NextGroupChoice> GetNextGroupChoices() const;

    // Row texts.
    static std::string GetDisplayedSailNo(const CSailor& sailor); // second one when set
    static std::string GetDisplayedName(const CSailor& sailor);   // "Name Vorname"
    static std::string GetNextGroupText(std::uint8_t nextGroup);  // "A".. or "-"
    // "Rang", "Segel Nr.", "Name", "Spezial", "Punkte", "Neue Grp.".
    static std::vector<std::string> GetFinisherRow(const CTurnMember& member);

    // Order of the member list by column (0 sail number, 1 family name):
    // negative, 0 or positive like a sort callback.
    static int CompareMembers(const CTurnMember& a, const CTurnMember& b, int column);

    // Tenths of a point from typed text ("1,25" and "1.25" give 13, "-0.05"
    // gives -1); nothing for a text that is not one number ("12abc", "2,5,5")
    // and for one beyond the 32-bit tenths.
    static std::optional<std::int32_t> ParseTypedTenths(std::string_view text);

private:
    void Score(CTurnMember& member);
    // Moves a finisher by its penalty code past the finishers in `rows`
    // (place order at the time of the call); scores those it swaps with.
    void ShiftByPenalty(CTurnMember& member, const std::vector<CTurnMember*>& rows);
    static void SwapResults(CTurnMember& a, CTurnMember& b);

    CRegatta& m_regatta;
    CTurn& m_turn;
    CTurnGroup& m_group;
    bool m_bChanged = false;
};
