// Window-free logic that the scoring systems' group dialogs share: which
// group counts may be applied, the group-size list texts, the group-size
// editor ("Manuelle Gruppeneinteilung") and the copy of a system's groups
// that a running-groups dialog restores on Cancel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CScoreSystem;

// Groups are named by letters A to Z, so no dialog offers more than this.
constexpr int kMaxGroupLetters = 26;

// The group count a properties dialog opens with: one more than the number
// of full 23s in `sailors`.
int DefaultGroupCount(int sailors);

// Whether the system's groups still hold exactly `sailors` sailors: a
// running-groups dialog then shows them as they are instead of forming them
// again, so that manually set sizes survive its opening.
bool GroupsHoldSailors(const CScoreSystem& system, int sailors);

// Group counts a system offers, before the number of sailors limits them.
struct GroupCountRange {
    int min = 1;
    int max = kMaxGroupLetters;
};

// Empty when `groups` lies within `range`, is at most `sailors` and at most
// 26; otherwise the German message that refuses it.
std::string CheckGroupCount(int groups, int sailors, GroupCountRange range = {});

// "A", "B", ... for group index 0, 1, ... (the system's group letter), held
// to "A" to "Z".
std::string GroupLetterText(int groupIndex);

// One "%c - %d" (letter, size) per group.
std::vector<std::string> GroupSizeItems(const std::vector<std::uint32_t>& sizes);

// The group-size editor: one size per group and the number they must add up to.
class GroupSizesModel {
public:
    GroupSizesModel(std::vector<std::uint32_t> sizes, int total);

    const std::vector<std::uint32_t>& GetSizes() const { return sizes_; }
    int GetTotal() const { return total_; }
    int GetGroupCount() const { return static_cast<int>(sizes_.size()); }
    std::vector<std::string> GetItems() const { return GroupSizeItems(sizes_); }
    // 0 for a group that does not exist.
    int GetSize(int group) const;
    // False, with nothing changed, for a negative size or a missing group.
    bool SetSize(int group, int size);
    // Empty when the sizes add up to the total, else the stop message.
    std::string Check() const;

private:
    std::vector<std::uint32_t> sizes_;
    int total_;
};

// The group count and sizes of a system, copied when a running-groups dialog
// opens and put back when it is cancelled.
class BaseGroupState {
public:
    explicit BaseGroupState(const CScoreSystem& system);
    void RestoreTo(CScoreSystem& system) const;

private:
    std::int32_t groups_;
    std::vector<std::uint32_t> sizes_;
};
