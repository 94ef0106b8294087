// Automatic prints that print nothing and record the (race, group) of every
// race result the program asks for, for the tests of the automatic prints.
#pragma once

#include "regatta/document/automatic_prints.h"

#include <utility>
#include <vector>

namespace riz::test {

struct RecordingPrints : AutomaticPrints {
    std::vector<std::pair<int, int>>* calls;
    explicit RecordingPrints(std::vector<std::pair<int, int>>* c) : calls(c) {}
    void PrintRaceResult(CRegatta&, int race, int group) override {
        calls->emplace_back(race, group);
    }
};

} // namespace riz::test
