// Creates scoring systems by their ScoreSystemType, the number stored in the
// regatta file before the system's data. The fleet, MMS and HMS systems are
// always known; further systems can register here at program start.
#pragma once

#include <memory>

class CScoreSystem;

enum ScoreSystemType : int {
    ScoreSystemFleet = 1,
    ScoreSystemMMS = 2,
    ScoreSystemHMS = 3,
};

using ScoreSystemCreator = std::unique_ptr<CScoreSystem> (*)();

// Makes `type` known (replacing an earlier creator of that type).
void RegisterScoreSystemType(int type, ScoreSystemCreator create);

// A new system of that type with its constructor defaults, or null when the
// type is not known.
std::unique_ptr<CScoreSystem> CreateScoreSystem(int type);
