// The age classes that standings, prints and the participant list choose
// sailors by. The numbers are the class part of a print slot, so they keep
// their values.
#pragma once

#include "regatta/data/sailor.h"

enum class AgeClass { All = 0, Senior = 1, Junior = 2 };

constexpr AgeClass kAgeClasses[] = {AgeClass::All, AgeClass::Senior, AgeClass::Junior};

// Whether the class takes the sailor: all sailors, those without or those
// with the youth flag.
inline bool AgeClassTakes(AgeClass ageClass, const CSailor& sailor) {
    switch (ageClass) {
    case AgeClass::Senior:
        return !sailor.m_bJunior;
    case AgeClass::Junior:
        return sailor.m_bJunior;
    case AgeClass::All:
        break;
    }
    return true;
}
