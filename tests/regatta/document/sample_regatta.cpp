/*
 * Builds the sample regatta from fixed data and returns it. Twelve sailors are added with lot
 * numbers in list order, and the regatta is started with the MMS scoring system through an editor
 * that answers its dialog with two groups. Three races are then sailed. For each race and group, a
 * computed finishing order sets every member's place, each member is scored, and race progression
 * runs before the next group. A failure to start, or a race or group that cannot be found, throws
 * std::runtime_error instead of returning a partial regatta.
 */
#include "tests/regatta/document/sample_regatta.h"

#include "regatta/data/mms_system.h"
#include "regatta/data/race_progression.h"
#include "regatta/data/score_system_editor.h"
#include "regatta/data/score_system_factory.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/quiet_services.h"

#include <memory>
#include <stdexcept>

namespace riz::test {

namespace {

// Must agree with the group count the editor hands to SetGroups, because the inner loop below asks
// every race for groups 0 to kGroups - 1.
constexpr int kGroups = 2;
constexpr int kRacesSailed = 3;

// The MMS system's dialog, answered with two groups.
class TwoGroupsEditor : public ScoreSystemEditor {
public:
    // Both dialog entry points answer the same way without any input, so starting the regatta
    // needs no user.
    bool EditProperties(CScoreSystem& system, CRegatta& regatta) override {
        return EditRunningGroups(system, regatta);
    }
    // Only an MMS system gets its groups set, with the current sailor count. Any other system is
    // left unchanged, yet the dialog still reports success.
    bool EditRunningGroups(CScoreSystem& system, CRegatta& regatta) override {
        if (auto* mms = dynamic_cast<CMMSSystem*>(&system))
            mms->SetGroups(kGroups, static_cast<int>(regatta.m_sailors.GetCount()),
                           riz::test::kDefaultFillA);
        return true;
    }
};

struct SampleSailor {
    const char* name;
    const char* vorname;
    const char* sailNo;
    const char* club;
    bool junior;
    int band;
};

// Sailors are added in this order, which also gives them lot numbers 1 to 12.
const SampleSailor kSailors[] = {
    {"Albrecht", "Jonas", "GER 12", "SMC Seewinkel", false, 2400},
    {"Brandt", "Mia", "GER 27", "MSV Nordufer", true, 2400},
    {"Cramer", "Lukas", "GER 31", "SMC Seewinkel", false, 40},
    {"Dietz", "Hannah", "GER 44", "RC Hafenkante", false, 2400},
    {"Ebert", "Felix", "GER 58", "MSV Nordufer", true, 40},
    {"Franke", "Lea", "GER 63", "RC Hafenkante", false, 2400},
    {"Gerber", "Paul", "GER 71", "Modellsegler Talsperre", false, 2400},
    {"Hoffmann", "Emma", "GER 85", "SMC Seewinkel", false, 40},
    {"Ilg", "Noah", "GER 90", "Modellsegler Talsperre", true, 2400},
    {"Jäger", "Sophie", "GER 102", "RC Hafenkante", false, 2400},
    {"Keller", "Elias", "GER 117", "MSV Nordufer", false, 2400},
    {"Lorenz", "Marie", "GER 123", "Modellsegler Talsperre", false, 40},
};

// A finishing order that differs from race to race and group to group.
std::vector<CTurnMember*> FinishingOrder(CTurnGroup& group, int race) {
    std::vector<CTurnMember*> members;
    for (const auto& member : group.m_members)
        members.push_back(member.get());
    // Member i finishes at index (5i + 3·race + group index) mod count. For six members in race 0
    // of a group with index 0, that is members 0, 5, 4, 3, 2, 1. Each further race or group shifts
    // the start. An empty group yields an empty order and never evaluates the modulo.
    const std::size_t count = members.size();
    std::vector<CTurnMember*> order;
    for (std::size_t i = 0; i < count; ++i)
        order.push_back(members[(i * 5 + static_cast<std::size_t>(race) * 3 +
                                 static_cast<std::size_t>(group.m_nIndex)) %
                                count]);
    return order;
}

} // namespace

CRegatta BuildSampleRegatta() {
    CRegatta regatta;
    regatta.m_strTitle = "Frühjahrspokal am Seewinkel";
    regatta.m_strOrganizer = "Segel-Modellclub Seewinkel";
    regatta.m_strClass = "IOM";
    regatta.m_strStartPlace = "Steg Nord";
    regatta.m_strObserver[0] = "Karin Wolf";
    regatta.m_strObserver[1] = "Bernd Rahn";
    regatta.m_strJury[0] = "Ute Sommer";
    int lot = 0;
    for (const SampleSailor& data : kSailors) {
        auto sailor = std::make_unique<CSailor>();
        sailor->m_strName = data.name;
        sailor->m_strVorname = data.vorname;
        sailor->m_strSailNo = data.sailNo;
        sailor->m_strClub = data.club;
        sailor->m_bJunior = data.junior;
        sailor->m_nBand = data.band;
        // Pre-increment makes the lots start at 1, not 0.
        sailor->m_nLot = ++lot;
        regatta.m_sailors.AddSailor(std::move(sailor));
    }

    TwoGroupsEditor editor;
    riz::test::MemoryRegattaSettings settings;
    // Start receives the editor and the in-memory settings. A false return aborts the build rather
    // than handing back an unstarted regatta.
    if (!regatta.Start(ScoreSystemMMS, editor, settings))
        throw std::runtime_error("the sample regatta could not be started");
    QuietHost host; // nothing is printed while the sample is made
    for (int race = 0; race < kRacesSailed; ++race) {
        for (int g = 0; g < kGroups; ++g) {
            // Race and group are looked up for every group, after the previous group's
            // ProgressAfterResult call. A missing one throws instead of being skipped.
            CTurn* turn = regatta.GetTurn(race);
            CTurnGroup* group = regatta.GetGroup(race, g);
            if (!turn || !group)
                throw std::runtime_error("the sample regatta has no such race or group");
            std::vector<CTurnMember*> order = FinishingOrder(*group, race);
            // Places are 1-based, and all of them are set before any member of the group is
            // scored.
            for (std::size_t place = 0; place < order.size(); ++place)
                order[place]->m_nPlace = static_cast<std::int8_t>(place + 1);
            for (const auto& member : group->m_members)
                regatta.ScoreResult(*member, *turn, *group);
            // The group is reported as completed, so progression runs on its finished result
            // before the next group or race is placed.
            RaceProgressionInput input;
            input.turn = race;
            input.group = g;
            input.completed = true;
            ProgressAfterResult(regatta, input, host);
        }
    }
    return regatta;
}

} // namespace riz::test
