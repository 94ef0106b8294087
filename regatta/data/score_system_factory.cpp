#include "regatta/data/score_system_factory.h"

#include "regatta/data/fleet_system.h"

#include <map>

namespace {

std::unique_ptr<CScoreSystem> CreateFleetSystem() {
    return std::make_unique<CFleetSystem>();
}

std::map<int, ScoreSystemCreator>& Creators() {
    static std::map<int, ScoreSystemCreator> creators{{ScoreSystemFleet, &CreateFleetSystem}};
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
