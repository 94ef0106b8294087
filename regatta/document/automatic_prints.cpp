/*
 * Prints the call of each group of race index 0, one PrintRaceResult per group, groups 0 to
 * m_nGroups - 1.
 */
#include "regatta/document/automatic_prints.h"

#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

void PrintStartCalls(CRegatta& regatta, AutomaticPrints& prints) {
    for (int group = 0; group < regatta.GetScoreSystem().m_nGroups; ++group)
        prints.PrintRaceResult(regatta, 0, group);
}
