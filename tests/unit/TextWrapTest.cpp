#include "platform/render/TextWrap.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

// Every code point 10 pixels wide.
int tenPerCharacter(std::string_view text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count * 10;
}

struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

TEST(TextWrap, BreaksAtSpacesAndBetweenJapaneseCharacters) {
    const WrapCase cases[] = {
        {"abc", 100, {"abc"}},
        {"hello big world", 90, {"hello big", "world"}},
        {"hello   world", 60, {"hello", "world"}},   // spaces at a break are dropped
        {"abcdefghij", 30, {"abcdefghij"}},         // a long word overflows on its own line
        {"あいうえお", 30, {"あいう", "えお"}},
        {"あいう。えおか", 30, {"あい", "う。え", "おか"}},  // a full stop never starts a line
        {"あいう。えお", 30, {"あい", "う。", "えお"}},      // nor a character stands alone on the last line
        {"そう「です」", 40, {"そう", "「です」"}},
        {"あい「うえ」", 30, {"あい", "「う", "え」"}},  // an opening bracket never ends one
        {"きょうは", 20, {"きょ", "うは"}},             // small kana stay with the one before
        {"町のロッカー", 30, {"町の", "ロッ", "カー"}},  // small katakana and the long vowel mark too
        {"ゲーム", 10, {"ゲー", "ム"}},
        {"日本Code", 40, {"日本", "Code"}},
        {"a\nb", 100, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"aaa bbb", 0, {"aaa bbb"}},                 // no width: newlines only
        {"", 50, {""}},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(wrapText(c.text, c.width, tenPerCharacter), c.lines) << c.text << " @" << c.width;
}

}  // namespace
}  // namespace sv
