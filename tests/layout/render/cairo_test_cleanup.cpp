// Lets cairo and fontconfig free their caches when the tests end, so that the leak
// checker of the sanitizer build sees only the tests' own memory.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

class CairoCleanup : public testing::Environment {
public:
    void TearDown() override {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

[[maybe_unused]] testing::Environment* const cleanup =
    testing::AddGlobalTestEnvironment(new CairoCleanup);

} // namespace
