// Runs a gui test binary's tests with one application object for the whole
// binary. Listing the tests needs no display, so wx is started only to run them.
#pragma once

#include <chrono>
#include <functional>

class wxApp;

namespace riz::test {

// Takes ownership of `app`; returns the exit code for main.
int RunGuiTests(int argc, char** argv, wxApp* app);

// Lets posted events, idle handlers and GTK drawing run, `rounds` times with
// a short sleep in between; a no-op where an event loop is already yielding.
void Pump(int rounds = 20);

// Pumps as Pump does until `done` answers true or `deadline` has passed (a
// busy machine may take long to deliver the X server's events); answers
// whether `done` came true.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds deadline = std::chrono::seconds(30));

} // namespace riz::test
