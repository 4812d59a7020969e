// Every Japanese text of both scenes laid out as the painter lays it out, at its box's width:
// no line starts with a closing mark, a small kana or ん, and the words that once broke in
// the middle (ラブレ/ター, 刺/しゅう, …) stay whole.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/LocalizeText.h"
#include "app/Game.h"
#include "platform/core/PhraseBreaks.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace sv {
namespace {

// What a line may not start with: closing marks, small kana, the long vowel mark and ん.
constexpr std::string_view kNoLineStart[] = {
    "、", "。", "，", "．", "）", "」", "』", "】", "！", "？", "…", "・", "：", "ー", "ん", "ン",
    "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ"};

// Words a player saw split across two lines.
constexpr std::string_view kWholeWords[] = {"ラブレター", "ティールーム", "レモンティー", "ワックス",
                                            "刺しゅう", "して", "ごめんね", "ません。", "ろうそく", "女の子"};

class JapaneseLines : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { fonts_ = std::make_unique<Fonts>(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    static inline std::unique_ptr<Fonts> fonts_;
};

TEST_P(JapaneseLines, BreakBetweenPhrasesAndNeverBeforeAClosingMark) {
    test::TempDir saveDir;
    Options options;
    options.saveDir = saveDir.path();
    options.scene = GetParam();
    Game game(options, FrontEnd::Headless);
    const std::unique_ptr<Scene> scene = game.content().build(GetParam(), game.runtime());
    OffscreenTarget target(64, 64);
    Painter painter(target.paintTarget(), *fonts_);
    painter.setPhraseBreaks(game.runtime().phraseBreaks());

    int wrapped = 0;
    forEachInTree(scene->root(), [&](const SceneObject& object) {
        const Text* text = object.get<Text>();
        const auto* localize = object.get<game::LocalizeText>();
        if (!text || !localize || !hasJapanese(localize->localizedText().ja)) return;
        const std::string& japanese = localize->localizedText().ja;
        const TextStyle style{text->fontSize, {}, text->horizontal(), text->vertical(), text->bold, true};
        const std::vector<std::string> lines = painter.textLines(japanese, object.screenRect(), style);
        wrapped += lines.size() > 1;
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) joined += '|';
            joined += lines[i];
            if (i == 0) continue;
            for (const std::string_view mark : kNoLineStart)
                EXPECT_FALSE(std::string_view(lines[i]).starts_with(mark))
                    << object.path() << ": a line starts with " << mark << ": " << lines[i];
        }
        for (const std::string_view word : kWholeWords) {
            if (japanese.find(word) == std::string::npos) continue;
            EXPECT_NE(joined.find(word), std::string::npos) << object.path() << " splits " << word << ": " << joined;
        }
    });
    // The check saw the long texts, which are the ones that wrap.
    EXPECT_GT(wrapped, 0);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, JapaneseLines, ::testing::Values("TitleScene", "SUNNYVILLA"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv
