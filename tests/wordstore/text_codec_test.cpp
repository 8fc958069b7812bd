// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// The scrambling of word-file texts: positions, wrapping and the round trip.
#include "wordstore/text_codec.h"

#include <gtest/gtest.h>

#include "raadsloep/word_file_key.h"

namespace raadsloep::wordstore {
namespace {

// Pins down a byte-wise shift: encoding adds the code of an uppercased key letter modulo 256,
// decoding subtracts it. The key cycles from its second letter, and the length of the text never
// changes in the cases tried. The functions are called on plain strings with no state between
// them, so the order of the tests is free.
std::string AllCodes() {
    std::string text;
    for (int code = 0; code < 256; ++code) {
        text += static_cast<char>(code);
    }
    return text;
}

TEST(TextCodec, EveryCodeComesBackWithEveryKindOfKey) {
    const std::string text = AllCodes() + AllCodes();
    for (const std::string_view key :
         {wordFileKey, std::string_view("q"), std::string_view("Ab")}) {
        EXPECT_EQ(DecodeText(EncodeText(text, key), key), text) << key;
        // Decoding first must be undone as well, so the two are inverses in both directions.
        EXPECT_EQ(EncodeText(DecodeText(text, key), key), text) << key;
        EXPECT_EQ(EncodeText(text, key).size(), text.size());
    }
}

TEST(TextCodec, PositionsStartAtTheKeysSecondLetterAndCycle) {
    // Zero bytes show which key letter shifts each position.
    EXPECT_EQ(EncodeText(std::string(7, '\0'), "abc"), "BCABCAB");
    // A key of one letter has no second one, so the count wraps back to the first.
    EXPECT_EQ(EncodeText(std::string(3, '\0'), "k"), "KKK");
    // Nine letters: the ninth byte gets the first letter, s, and the tenth starts again at c.
    EXPECT_EQ(EncodeText(std::string(10, '\0'), "schatkist"), "CHATKISTSC");
}

TEST(TextCodec, KeyCaseDoesNotMatter) {
    EXPECT_EQ(EncodeText("pannenkoek", "schatkist"), EncodeText("pannenkoek", "SCHATKIST"));
    EXPECT_EQ(DecodeText("\x90\xa7\x21", "schatkist"), DecodeText("\x90\xa7\x21", "ScHaTkIsT"));
}

TEST(TextCodec, ShiftsWrapModulo256) {
    EXPECT_EQ(DecodeText("\x14", "AA"), "\xD3");  // 20 - 65 = -45 -> 211
    EXPECT_EQ(EncodeText("\xB4", "ZZ"), "\x0E");  // 180 + 90 = 270 -> 14
}

TEST(TextCodec, EmptyTextOrKeyLeavesTheTextAlone) {
    EXPECT_EQ(EncodeText("", "schatkist"), "");
    EXPECT_EQ(DecodeText("", "schatkist"), "");
    EXPECT_EQ(EncodeText("", ""), "");
    // An empty key has no letter to shift by, so the bytes stay as they are.
    EXPECT_EQ(EncodeText("vis", ""), "vis");
    EXPECT_EQ(DecodeText("vis", ""), "vis");
}

TEST(TextCodec, PrintableTextScramblesOutsideLineBreaksAndQuotes) {
    std::string printable;
    for (int code = 32; code <= 126; ++code) {
        printable += static_cast<char>(code);
    }
    for (const char c : EncodeText(printable, "zzzzzzzzz") + EncodeText(printable, "aaaaaaaaa")) {
        // Where char is signed, 216 would compare as -40 without this cast.
        const auto code = static_cast<unsigned char>(c);
        // The bounds are 32 + 65 ('A') = 97 and 126 + 90 ('Z') = 216; line feed 10, carriage
        // return 13 and the quote 34 lie below them.
        EXPECT_GE(code, 97);
        EXPECT_LE(code, 216);
    }
}

}  // namespace
}  // namespace raadsloep::wordstore
