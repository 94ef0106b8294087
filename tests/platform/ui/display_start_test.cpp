#include "platform/ui/display_start.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

std::optional<std::string> Variable() {
    const char* value = std::getenv("GDK_GL");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// GL is off while the display opens and the user's own setting wins; the
// variable is as before afterwards, so programs started later see the
// user's environment.
TEST(DisplayStartTest, GlIsOffOnlyWhileInitializingAndTheUsersSettingWins) {
    const std::optional<std::string> before = Variable();
    unsetenv("GDK_GL");
    std::optional<std::string> seen;
    EXPECT_TRUE(riz::InitializeWithoutGl([&] {
        seen = Variable();
        return true;
    }));
    EXPECT_EQ(seen, "disable");
    EXPECT_EQ(Variable(), std::nullopt);

    setenv("GDK_GL", "always", 1);
    EXPECT_FALSE(riz::InitializeWithoutGl([&] {
        seen = Variable();
        return false;
    }));
    EXPECT_EQ(seen, "always");
    EXPECT_EQ(Variable(), "always");

    if (before)
        setenv("GDK_GL", before->c_str(), 1);
    else
        unsetenv("GDK_GL");
}

} // namespace
