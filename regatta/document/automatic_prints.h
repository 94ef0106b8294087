// The automatic prints (on the default printer, without a dialog) that the
// regatta views ask for. The printing code installs the real service at
// start-up; until one is installed nothing is printed.
#pragma once

#include <memory>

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

// The installed service (one that prints nothing until another is
// installed). Installing replaces the previous one; null restores the silent
// one.
AutomaticPrints& GetAutomaticPrints();
void InstallAutomaticPrints(std::unique_ptr<AutomaticPrints> prints);

// The calls of every group of the first race, in group order, as printed
// when a regatta starts with AutoPrintAll set.
void PrintStartCalls(CRegatta& regatta);
