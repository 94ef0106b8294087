/*
 * Checks the riz::win1252 free functions: conversion between the one-byte code page, UTF-8 and
 * UTF-16, with failure or replacement for what cannot be mapped, and case rules, comparison,
 * no-case hashing and sort keys that must agree with one another. Each test calls the functions
 * directly and shares no state with the others.
 */
#include "platform/win1252.h"

#include <gtest/gtest.h>

namespace w = riz::win1252;

// The loop puts all 256 byte values in order into one string, so one round trip through UTF-8
// covers every byte of the code page.
TEST(Win1252, AllBytesRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string utf8 = w::ToUtf8(all);
    auto back = w::FromUtf8(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    // These five bytes are expected to map to the code point with the same number rather than
    // fail.
    for (std::uint8_t unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(w::ToCodePoint(unassigned), char32_t{unassigned});
}

TEST(Win1252, KnownCharacters) {
    EXPECT_EQ(*w::FromUtf8("€"), "\x80");
    EXPECT_EQ(*w::FromUtf8("Ÿ"), "\x9F");
    EXPECT_EQ(w::ToUtf8("\xE4\xF6\xFC\xDF"), "äöüß");
    // A character outside the code page gives an empty optional instead of a partial string.
    EXPECT_FALSE(w::FromUtf8("Ł").has_value());
    // A lone lead byte and an overlong two-byte form are rejected in the same way as an unmappable
    // character.
    EXPECT_FALSE(w::FromUtf8("\xC3").has_value()) << "truncated UTF-8";
    EXPECT_FALSE(w::FromUtf8("\xC0\x80").has_value()) << "overlong UTF-8";
    // The replacing variant carries on past the unmappable character and puts '?' in its place,
    // keeping the text around it.
    EXPECT_EQ(w::FromUtf8Replacing("aŁb"), "a?b");
}

TEST(Win1252, Utf16RoundTripIncludingSurrogates) {
    std::string text = "Ä€\xF0\x9F\x98\x80z";
    EXPECT_EQ(w::Utf16ToUtf8(w::Utf8ToUtf16(text)), text);
    // The count is five UTF-16 units: one each for Ä, € and z, and two for the emoji, which lies
    // beyond 16 bits and becomes a surrogate pair.
    EXPECT_EQ(w::Utf8ToUtf16(text).size(), 5u);
    // A lone high surrogate becomes the replacement character's UTF-8 form, and the x after it is
    // still converted.
    EXPECT_EQ(w::Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

TEST(Win1252, CaseRulesIncludeAccentedLetters) {
    // ß keeps its lower-case form because no one-byte upper case exists for it, while œ and ÿ get
    // their upper-case partners.
    EXPECT_EQ(w::MakeUpper("Müller straße œ ÿ"), "MÜLLER STRAßE Œ Ÿ");
    EXPECT_EQ(w::CompareNoCase("Müller", "MÜLLER"), 0);
    EXPECT_NE(w::Compare("Müller", "MÜLLER"), 0);
    EXPECT_EQ(w::CompareNoCase("Šime", "šIME"), 0);
}

TEST(Win1252, NoCaseHashesAgreeWhereTextsCompareEqual) {
    const char* texts[] = {"Müller", "MÜLLER", "Muller", "Šime",   "šIME", "ÿ",  "Ÿ",
                           "Ł",      "ł",      "\xC3",   "\uFFFD", "",     "Ab", "Abc"};
    // Every ordered pair is checked, each text with itself included: texts that compare equal
    // without case must hash alike, and for this set unequal texts must hash apart.
    for (const char* a : texts)
        for (const char* b : texts)
            if (w::CompareNoCase(a, b) == 0)
                EXPECT_EQ(w::NoCaseHash(a), w::NoCaseHash(b)) << a << " / " << b;
            else
                EXPECT_NE(w::NoCaseHash(a), w::NoCaseHash(b)) << a << " / " << b;
}

TEST(Win1252, OrderingFollowsTheCodePageBytes) {
    // Upper case before lower case, umlauts (0xC4.., 0xFC) after z.
    EXPECT_LT(w::Compare("Zander", "abel"), 0);
    // Compare ranks by code page byte, so the unaccented u (0x75) puts Muller before Müller.
    EXPECT_LT(w::Compare("Muller", "Müller"), 0);
    EXPECT_LT(w::Compare("Mz", "Mü"), 0);
    // When one text starts the other, the shorter one sorts first.
    EXPECT_LT(w::Compare("Ab", "Abc"), 0);
    // Without case the order turns over: z after a, where the case-sensitive order put the capital
    // Z first.
    EXPECT_GT(w::CompareNoCase("Zander", "abel"), 0);
    // Characters outside the code page sort after all of it.
    EXPECT_LT(w::Compare("ÿ", "Ł"), 0);
}

// Sorting by the keys must give Compare's order for every pair, at the edges
// of the one-byte form (0xFE, 0xFF), outside the code page, in broken UTF-8
// (which ranks as U+FFFD) and where one text starts the other.
TEST(Win1252, CompareKeysOrderLikeCompare) {
    // The adjacent literals "a\xFF" "b" join into one element, and the last entry is built with an
    // explicit length so its zero byte stays in the string.
    const std::string texts[] = {"",
                                 "A",
                                 "Ab",
                                 "Abc",
                                 "Zander",
                                 "abel",
                                 "Müller",
                                 "Muller",
                                 "Mz",
                                 "€uro",
                                 "þ",
                                 "ÿ",
                                 "ÿa",
                                 "ÿÿ",
                                 "Ł",
                                 "Łódź",
                                 "\xEF\xBF\xBD",
                                 "\xC3",
                                 "a\xC3",
                                 "😀",
                                 "a\xFF"
                                 "b",
                                 "ÿ\x01",
                                 std::string("a\0b", 3)};
    // Reduces a result to -1, 0 or 1, since std::string::compare and Compare need only agree in
    // sign, not in size.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            // Fresh empty strings for each pair, because AppendCompareKey adds to whatever the
            // string already holds.
            std::string ka, kb;
            w::AppendCompareKey(ka, a);
            w::AppendCompareKey(kb, b);
            EXPECT_EQ(sign(ka.compare(kb)), sign(w::Compare(a, b))) << a << " / " << b;
        }
}
