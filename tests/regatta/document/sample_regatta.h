// The sample regatta that `make run` opens (examples/Beispielregatta.rgt):
// twelve sailors, started with the MMS system in two groups, and three races
// sailed through the program's own scoring and race progression, so the
// standings and every race picture have something to show.
#pragma once

#include "regatta/data/regatta.h"

namespace riz::test {

// Builds the sample from scratch; the same regatta every time.
CRegatta BuildSampleRegatta();

} // namespace riz::test
