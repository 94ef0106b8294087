// Window-free logic of the HMS and MMS dialogs: the group counts the HMS
// dialogs offer for a number of sailors, the distribution texts, the check
// of a chosen count and the copies of a system's groups that the
// running-groups dialogs restore on Cancel. (The MMS dialogs use the shared
// rules of group_dialog_model.h.)
#pragma once

#include "regatta/data/group_dialog_model.h"
#include "regatta/data/hms_system.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The HMS system is offered for at most this many sailors.
constexpr int kHmsMaxSailors = 80;

// String-table id of the message for too many sailors.
enum HmsDialogTextId : unsigned {
    IDS_HMS_TOO_MANY_SAILORS =
        61210, // "Zu viele Teilnehmer!\nBitte wählen sie ein anderes System!"
};

// The group counts offered for `sailors`, in the order the list shows them:
// 2 for 12 to 36, 3 for 22 to 50, 4 for 28 to 66, 5 for 34 to 80 sailors.
std::vector<int> HmsOfferedGroupCounts(int sailors);

// The stop message shown when more than 80 sailors take part.
std::string HmsTooManySailorsMessage();

// Empty when `groups` is one of the counts offered for `sailors`; otherwise
// the German message that refuses it (0 stands for no choice).
std::string CheckHmsGroupCount(int groups, int sailors);

// What the HMS running-groups dialog changes, copied when it opens.
class HmsGroupState {
public:
    explicit HmsGroupState(const CHMSSystem& system);
    void RestoreTo(CHMSSystem& system) const;

private:
    BaseGroupState base_;
    std::array<std::int32_t, CHMSSystem::kDistributionGroups> secondRace_;
    std::array<std::int32_t, CHMSSystem::kDistributionGroups> laterRaces_;
};
