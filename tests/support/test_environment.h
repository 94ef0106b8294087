// Test set-up shared by every test binary: a private folder for the XDG
// folders, an empty in-memory profile for each test and the path of the
// fixtures.
#pragma once

#include <string>

namespace riz::test {

// Points XDG_CONFIG_HOME, XDG_DATA_HOME and TMPDIR at a fresh folder and
// installs an empty in-memory profile, again after every test, so each test
// starts with an empty profile. Called once by the test mains, after
// GoogleTest has read its options.
void SetUpTestEnvironment();

// The fresh folder of this test binary (ends without '/').
const std::string& TestRoot();

// A new empty folder below TestRoot() for one test.
std::string MakeTempFolder();

// tests/data/<name>
std::string TestDataPath(const std::string& name);

} // namespace riz::test
