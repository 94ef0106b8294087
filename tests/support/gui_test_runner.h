// Runs a gui test binary's tests with one application object for the whole
// binary. Listing the tests needs no display, so wx is started only to run them.
#pragma once

class wxApp;

namespace riz::test {

// Takes ownership of `app`; returns the exit code for main.
int RunGuiTests(int argc, char** argv, wxApp* app);

} // namespace riz::test
