/*
 * Picks the HMS group counts that fit a number of sailors from a fixed table of overlapping
 * ranges, refuses other counts with one of two messages, and copies the HMS groups and both
 * distribution rows so that they can be put back.
 */
#include "regatta/data/hms_mms_dialog_model.h"

#include "platform/string_table.h"

#include <algorithm>

namespace {

struct OfferedRange {
    int groups;
    int minSailors;
    int maxSailors;
};

// The ranges overlap, so 30 sailors are offered 2, 3 and 4 groups.
constexpr OfferedRange kOffered[] = {{2, 12, 36}, {3, 22, 50}, {4, 28, 66}, {5, 34, 80}};

} // namespace

std::vector<int> HmsOfferedGroupCounts(int sailors) {
    std::vector<int> counts;
    for (const OfferedRange& range : kOffered)
        if (sailors >= range.minSailors && sailors <= range.maxSailors)
            counts.push_back(range.groups);
    return counts;
}

std::string HmsTooManySailorsMessage() {
    return riz::LoadStringWithDefault(IDS_HMS_TOO_MANY_SAILORS, "Zu viele Teilnehmer!");
}

std::string CheckHmsGroupCount(int groups, int sailors) {
    const std::vector<int> offered = HmsOfferedGroupCounts(sailors);
    if (std::find(offered.begin(), offered.end(), groups) != offered.end())
        return {};
    // The ranges cover 12 to 80 without a gap, so an empty list means the sailors lie outside that
    // span.
    if (offered.empty())
        return "Das HMS System ist für 12 bis 80 Teilnehmer gedacht.\n"
               "Bitte wählen Sie ein anderes System!";
    return "Bitte wählen Sie die Anzahl an Gruppen.";
}

HmsGroupState::HmsGroupState(const CHMSSystem& system)
    : base_(system), secondRace_(system.m_secondRaceSizes), laterRaces_(system.m_laterRaceSizes) {}

void HmsGroupState::RestoreTo(CHMSSystem& system) const {
    base_.RestoreTo(system);
    system.m_secondRaceSizes = secondRace_;
    system.m_laterRaceSizes = laterRaces_;
}
