#include "regatta/document/automatic_prints.h"

#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

namespace {

class SilentPrints : public AutomaticPrints {
public:
    void PrintRaceResult(CRegatta&, int, int) override {}
};

std::unique_ptr<AutomaticPrints>& InstalledPrints() {
    static std::unique_ptr<AutomaticPrints> prints = std::make_unique<SilentPrints>();
    return prints;
}

} // namespace

AutomaticPrints& GetAutomaticPrints() {
    return *InstalledPrints();
}

void InstallAutomaticPrints(std::unique_ptr<AutomaticPrints> prints) {
    InstalledPrints() = prints ? std::move(prints) : std::make_unique<SilentPrints>();
}

void PrintStartCalls(CRegatta& regatta) {
    AutomaticPrints& prints = GetAutomaticPrints();
    for (int group = 0; group < regatta.GetScoreSystem().m_nGroups; ++group)
        prints.PrintRaceResult(regatta, 0, group);
}
