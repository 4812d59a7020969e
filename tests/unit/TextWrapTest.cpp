#include "platform/render/TextWrap.h"

#include <gtest/gtest.h>

#include "platform/core/PhraseBreaks.h"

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

struct PhraseCase {
    std::vector<std::string> phrases;
    int width;
    std::vector<std::string> lines;
};

TEST(TextWrap, BreaksOnlyBetweenPhrasesWhereTheTextHasThem) {
    const PhraseCase cases[] = {
        {{"ラブレターを", "取りましょう。"}, 90, {"ラブレターを", "取りましょう。"}},
        {{"ラブレターを", "取りましょう。"}, 200, {"ラブレターを取りましょう。"}},
        {{"ワックスは", "ろうの", "部屋に", "あります。"}, 70, {"ワックスは", "ろうの部屋に", "あります。"}},
        {{"留守に", "して", "ごめんね"}, 60, {"留守にして", "ごめんね"}},
        {{"受けつけ", "ません。"}, 60, {"受けつけ", "ません。"}},
        {{"鍵は", "どこ？", " 玄関の", "上に。"}, 60, {"鍵はどこ？", "玄関の上に。"}},  // after a space too
        {{"うしろで", "ドアが\n", "閉まった。"}, 200, {"うしろでドアが", "閉まった。"}},
        {{"エレベーターが", "開く"}, 40, {"エレベー", "ターが", "開く"}},  // wider than the box: the rules
        {{"はい", "いいえ"}, 0, {"はいいいえ"}},
    };
    for (const PhraseCase& c : cases) {
        PhraseBreaks breaks;
        breaks.add(c.phrases);
        std::string text;
        for (const std::string& phrase : c.phrases) text += phrase;
        EXPECT_EQ(wrapText(text, c.width, tenPerCharacter, breaks.find(text)), c.lines) << text << " @" << c.width;
    }
}

}  // namespace
}  // namespace sv
