#include "regatta/data/score_system_factory.h"

#include "regatta/data/fleet_system.h"
#include "regatta/data/hms_system.h"
#include "regatta/data/mms_system.h"

#include <map>

namespace {

template <class System> std::unique_ptr<CScoreSystem> Create() {
    return std::make_unique<System>();
}

// The systems of this library are listed here rather than relying on static
// registration objects, which the linker drops from a static library when
// nothing else refers to their file.
std::map<int, ScoreSystemCreator>& Creators() {
    static std::map<int, ScoreSystemCreator> creators{{ScoreSystemFleet, &Create<CFleetSystem>},
                                                      {ScoreSystemMMS, &Create<CMMSSystem>},
                                                      {ScoreSystemHMS, &Create<CHMSSystem>}};
    return creators;
}

} // namespace

void RegisterScoreSystemType(int type, ScoreSystemCreator create) {
    Creators()[type] = create;
}

std::unique_ptr<CScoreSystem> CreateScoreSystem(int type) {
    auto it = Creators().find(type);
    return it == Creators().end() ? nullptr : it->second();
}
