#include "platform/shared_library.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(SharedLibraryTest, OpensTheLibraryAndFindsItsFunctions) {
    riz::SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.IsLoaded());
    auto* cosine = maths.Function<double(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.5), std::cos(0.5));
    EXPECT_TRUE(maths.IsLoaded());
}

// A library that is missing, or lacks a function asked for, counts as not
// loaded, and the user is told in German which library it is.
TEST(SharedLibraryTest, MissingLibraryOrFunctionIsNotLoaded) {
    riz::SharedLibrary missing("libgibtesnicht.so.1");
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.Function<void()>("irgendwas"), nullptr);
    EXPECT_EQ(missing.MissingText("das Hochladen"),
              "Die Systembibliothek \"libgibtesnicht.so.1\" fehlt oder ist unvollständig; ohne sie "
              "ist das Hochladen nicht möglich.");

    riz::SharedLibrary maths("libm.so.6");
    EXPECT_EQ(maths.Function<void()>("keine_solche_funktion"), nullptr);
    EXPECT_FALSE(maths.IsLoaded());
}

} // namespace
