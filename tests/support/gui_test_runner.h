// Runs a gui test binary's tests with one application object for the whole
// binary. Listing the tests needs no display, so wx is started only to run them.
#pragma once

#include <functional>

class wxApp;

namespace riz::test {

// Takes ownership of `app`; returns the exit code for main. Before wx starts
// `setUpTexts` chooses the languages; without it the system is English and
// wx's own texts are German.
int RunGuiTests(int argc, char** argv, wxApp* app, void (*setUpTexts)() = nullptr);

// Lets posted events, idle handlers and GTK drawing run, `rounds` times with
// a short sleep in between; a no-op where an event loop is already yielding.
void Pump(int rounds = 20);

// Pumps one round at a time until `done` holds; false when a generous wait
// ran out first.
bool PumpUntil(const std::function<bool()>& done);

} // namespace riz::test
