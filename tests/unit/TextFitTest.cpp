// Every text of both scenes, in both languages, laid out at the canvas size as the painter
// lays it out: its lines fit the height of its box, and no single word runs past its width.

#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/LocalizeText.h"
#include "app/Game.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace sv {
namespace {

// A text's strings as a player may read them: both forms where it is localised.
std::vector<std::string> stringsOf(const SceneObject& object, const Text& text) {
    // The first component with a complete pair decides, and the text's own string is then left
    // out. That string is used only when no component has both languages.
    for (const auto& component : object.components())
        if (const LocalizedText both = component->localizedText(); both.complete()) return {both.en, both.ja};
    return {text.text.value()};
}

// The parameter is the scene's name, so each scene passes or fails by itself, while the fonts are
// opened once for both.
class TextFit : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { fonts_ = std::make_unique<Fonts>(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    static inline std::unique_ptr<Fonts> fonts_;
};

TEST_P(TextFit, EveryTextFitsItsBoxInBothLanguages) {
    // Declared before the game, so it is destroyed after it and the save folder outlives its user.
    test::TempDir saveDir;
    Options options;
    options.saveDir = saveDir.path();
    options.scene = GetParam();
    Game game(options, FrontEnd::Headless);
    const std::unique_ptr<Scene> scene = game.content().build(GetParam(), game.runtime());
    // The painter needs a target, but nothing is drawn here. Lines are laid out against each
    // object's box, so a small target is enough.
    OffscreenTarget target(64, 64);
    Painter painter(target.paintTarget(), *fonts_);
    // Phrase breaks change where lines end, so without the game's own set the lines measured here
    // could differ from those a player sees.
    painter.setPhraseBreaks(game.runtime().phraseBreaks());

    forEachInTree(scene->root(), [&](const SceneObject& object) {
        const Text* text = object.get<Text>();
        if (!text) return;
        const ScreenRect box = object.screenRect();
        const TextStyle style{text->fontSize, {}, text->horizontal(), text->vertical(), text->bold, true};
        // Measures with the weight and rounded size of the style, so the heights and widths below
        // belong to the font the text asks for.
        TTF_Font* font = fonts_->text(style.bold, static_cast<int>(std::lround(style.size)));
        for (const std::string& string : stringsOf(object, *text)) {
            if (string.empty()) continue;
            const std::vector<std::string> lines = painter.textLines(string, box, style);
            // The first line takes a full font height and each further one a line skip: three
            // lines with a skip of 40 and a height of 38 need 118.
            const int height = static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
            // Font measures are whole pixels and the box is a float, so one pixel of slack is
            // allowed, here and for the width.
            EXPECT_LE(static_cast<float>(height), box.h + 1)
                << object.path() << ": " << lines.size() << " lines of \"" << string << "\" need " << height
                << " px, the box is " << box.h << " high";
            for (const std::string& line : lines) {
                int width = 0, lineHeight = 0;
                TTF_SizeUTF8(font, line.c_str(), &width, &lineHeight);
                // Wrapping alone does not ensure this, since a word wider than the box is kept
                // whole on a line of its own.
                EXPECT_LE(static_cast<float>(width), box.w + 1)
                    << object.path() << ": \"" << line << "\" is " << width << " px wide, the box " << box.w;
            }
        }
    });
}

// The last argument names each case after its scene instead of a number. gtest takes only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(BothScenes, TextFit, ::testing::Values("TitleScene", "SUNNYVILLA"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv
