// The automatic prints (on the default printer, without a dialog) that the
// regatta views and the result entry ask for. The printing code implements
// the real service; the program hands it to its documents with the other
// services (regatta_services.h).
#pragma once

class CRegatta;

class AutomaticPrints {
public:
    virtual ~AutomaticPrints() = default;
    // One group of one race: its call while the group is not done, else its
    // result.
    virtual void PrintRaceResult(CRegatta& regatta, int race, int group) = 0;
    // The standings, after a race and after the start (the silent service
    // prints nothing).
    virtual void PrintRacePoints(CRegatta& regatta) { (void)regatta; }
};

// The calls of every group of the first race, in group order, through
// `prints`, as printed when a regatta starts with AutoPrintAll set.
void PrintStartCalls(CRegatta& regatta, AutomaticPrints& prints);
