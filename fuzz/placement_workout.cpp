/*
 * Stores the input as the saved window placement text in a fresh in-memory profile. Any placement
 * that reads from it must write and read back unchanged.
 */
#include "fuzz/workouts.h"
#include "platform/profile.h"
#include "platform/window_placement.h"

#include <string>

namespace workout {

namespace {

// Compares all ten placement fields, so the check after the second read covers every value that
// was read.
bool operator==(const riz::WindowPlacement& a, const riz::WindowPlacement& b) {
    return a.flags == b.flags && a.showCmd == b.showCmd && a.minX == b.minX && a.minY == b.minY &&
           a.maxX == b.maxX && a.maxY == b.maxY && a.left == b.left && a.top == b.top &&
           a.right == b.right && a.bottom == b.bottom;
}

} // namespace

void Placement(Input bytes) {
    // Each run gets its own empty profile, so the stored text is exactly this input.
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    riz::AppProfile().WriteProfileString("Settings", "Fenster",
                                         std::string(bytes.begin(), bytes.end()));
    riz::WindowPlacement placement;
    if (!riz::ReadWindowPlacement("Fenster", placement))
        return;
    // Text that did not read as a placement has already ended the run; this rewrites the parsed
    // values in the program's own form.
    riz::WriteWindowPlacement("Fenster", placement);
    riz::WindowPlacement again;
    CheckInputHandling(riz::ReadWindowPlacement("Fenster", again) && again == placement,
                       "a placement written does not read back");
}

} // namespace workout
