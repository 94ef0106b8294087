/*
 * Prepares the process for tests: a private temporary root folder, XDG and TMPDIR variables
 * pointing into it, and an in-memory profile that is replaced by an empty one after each test.
 * Folders for single tests are numbered below that root.
 */
#include "tests/support/test_environment.h"

#include "platform/profile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace riz::test {

namespace {
std::string& Root() {
    // Empty until SetUpTestEnvironment runs; the atexit handler reads it to remove the root.
    static std::string root;
    return root;
}

// Installs an empty in-memory profile after each test (its fixture gone),
// so what one test stored never reaches the next, whatever their order.
class EmptyProfileAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        InstallAppProfile(std::make_unique<MemoryProfile>());
    }
};
} // namespace

void SetUpTestEnvironment() {
    std::string pattern = (std::filesystem::temp_directory_path() / "riz-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern becomes the created folder's path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create the test folder");
    Root() = pattern;
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
    setenv("TMPDIR", pattern.c_str(), 1);
    InstallAppProfile(std::make_unique<MemoryProfile>());
    // GoogleTest owns the appended listener.
    testing::UnitTest::GetInstance()->listeners().Append(new EmptyProfileAfterEachTest);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Root(), ignored);
    });
}

const std::string& TestRoot() {
    return Root();
}

std::string MakeTempFolder() {
    static std::atomic<int> counter{0};
    // The counter is shared by all callers: the first call gives <root>/t1, the next <root>/t2.
    std::string path = Root() + "/t" + std::to_string(++counter);
    std::filesystem::create_directories(path);
    return path;
}

std::string TestDataPath(const std::string& name) {
    const char* dir = std::getenv("RIZ_TEST_DATA");
    // Without RIZ_TEST_DATA the path is relative to the working folder.
    return std::string(dir ? dir : "tests/data") + "/" + name;
}

} // namespace riz::test
