// The web page carries its fonts cut down to the characters web/subset-fonts finds in the
// sources. Every text the game can show, read from the built scenes in both languages (each
// Text of each object, shown or not, the service overlays' too), from every picture's text and
// emoji, and from the save notices, must still find its glyphs there.

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Driver.h"
#include "app/SaveNotice.h"
#include "platform/content/PictureLibrary.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

namespace fs = std::filesystem;

// Expects valid UTF-8 and takes the length from the lead byte. For あ, bytes E3 81 82, the length
// is 3, the lead keeps its low four bits as 3, and two more steps of six bits give U+3042.
std::vector<char32_t> codepoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // The bound keeps a character cut off at the end from being read past the string. The
        // index still moves on by the full length, which ends the loop.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Joiners, variation selectors and line breaks pick or join glyphs; they draw none.
bool drawsNothing(char32_t c) {
    // Besides the line breaks and the tab these are the zero width space, the zero width joiner
    // and the variation selectors. The cut down fonts may lack them without harm.
    return c == U'\n' || c == U'\r' || c == U'\t' || c == 0x200B || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

// Sets, because the same strings turn up in several scenes and runs. Emoji are kept apart from
// texts since a different choice of fonts may provide them.
struct Shown {
    std::set<std::string> texts;
    std::set<std::string> emoji;
};

void collectScene(Scene& scene, Shown& shown) {
    forEachInTree(scene.root(), [&](SceneObject& object) {
        for (const Text* text : object.getAll<Text>()) shown.texts.insert(text->text.value());
    });
}

// Starts the game four times, once for each language and scene, because a built scene holds the
// strings of the language it was started in.
Shown everythingShown() {
    Shown shown;
    for (const char* language : {"en", "ja"}) {
        for (const char* scene : {"TitleScene", "SUNNYVILLA"}) {
            // A new folder for each run, so no save carries over from the one before. It is
            // declared before the driver and so outlives it.
            TempDir dir;
            Options options;
            options.contentDir = SV_CONTENT_DIR;
            options.saveDir = dir.path();
            options.language = language;
            options.scene = scene;
            Driver driver(options);
            Runtime& runtime = driver.game().runtime();
            // Must happen while the driver lives: the strings are copied into the sets, and the
            // scene is gone at the end of this pass.
            collectScene(*runtime.scene(), shown);
            for (Scene* overlay : runtime.overlays()) collectScene(*overlay, shown);
            // The pictures are read only in the runs of this scene, once per language, and the
            // sets absorb the repeats.
            if (std::string(scene) != "SUNNYVILLA") continue;
            const PictureLibrary& pictures = driver.game().content().pictures();
            for (const std::string& name : pictures.names())
                for (const Shape& shape : pictures.find(name)->shapes) {
                    // A shape holds one kind at a time, so at most one of these two matches, and
                    // shapes of other kinds add nothing.
                    if (const auto* t = std::get_if<TextShape>(&shape)) shown.texts.insert(t->text);
                    if (const auto* e = std::get_if<EmojiShape>(&shape)) shown.emoji.insert(e->glyph);
                }
        }
    }
    // These are listed by hand: a new kind of save problem must be added here, or the characters
    // of its notice go unchecked.
    for (const SaveProblem problem : {SaveProblem::SetAside, SaveProblem::Unreadable, SaveProblem::ReadOnly, SaveProblem::InUse,
                                      SaveProblem::WriteFailed, SaveProblem::DeleteFailed})
        for (const bool japanese : {false, true}) shown.texts.insert(SaveNotice::text(problem, japanese));
    return shown;
}

class WebFonts : public ::testing::Test {
protected:
    // Runs the font script itself, with the output folder and the source root as arguments, so the
    // test looks at freshly cut fonts. open() later reads them from that same folder.
    static void SetUpTestSuite() {
        const fs::path root = fs::path(SV_CONTENT_DIR).parent_path();
        const std::string command = "/usr/bin/python3 " + (root / "web" / "subset-fonts").string() + " " +
                                    (folder_->path() / "fonts").string() + " " + root.string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command << " failed (python3-fonttools, from install-deps?)";
        ASSERT_EQ(TTF_Init(), 0);
    }
    static void TearDownTestSuite() { TTF_Quit(); }

    // The caller owns the font and must close it before TTF_Quit. The size does not matter here,
    // as only the presence of glyphs is asked for.
    static TTF_Font* open(const char* file) {
        TTF_Font* font = TTF_OpenFont((folder_->path() / "fonts" / file).c_str(), 40);
        EXPECT_NE(font, nullptr) << file << ": " << TTF_GetError();
        return font;
    }

    // Made when the program starts, so the folder is there before SetUpTestSuite passes its path
    // to the script.
    static inline std::unique_ptr<TempDir> folder_ = std::make_unique<TempDir>();
};

TEST_F(WebFonts, CoverEveryTextAndEmojiTheGameShowsInBothLanguages) {
    const Shown shown = everythingShown();
    // With few or no texts collected the loops below would pass while checking almost nothing.
    ASSERT_GT(shown.texts.size(), 100u) << "the scenes' texts were not found";
    TTF_Font* regular = open("regular.otf");
    TTF_Font* bold = open("bold.otf");
    TTF_Font* emoji = open("emoji.ttf");
    // Stops here if a font did not open, because the glyph lookup needs a real font.
    ASSERT_TRUE(regular && bold && emoji);
    const auto provides = [](TTF_Font* font, char32_t c) { return TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0; };
    for (const std::string& text : shown.texts)
        for (const char32_t c : codepoints(text)) {
            if (drawsNothing(c)) continue;
            // A text may be drawn regular or bold, so a character must be in both of those fonts,
            // unless the emoji font has it.
            EXPECT_TRUE((provides(regular, c) && provides(bold, c)) || provides(emoji, c))
                << "U+" << std::hex << static_cast<unsigned>(c) << " of \"" << text << "\"";
        }
    for (const std::string& glyph : shown.emoji)
        for (const char32_t c : codepoints(glyph)) {
            if (drawsNothing(c)) continue;
            // Emoji shapes have a looser rule: the bold font is not asked, so the regular one
            // alone is enough as a fallback.
            EXPECT_TRUE(provides(emoji, c) || provides(regular, c)) << "U+" << std::hex << static_cast<unsigned>(c) << " of emoji \"" << glyph << "\"";
        }
    // Closed here because TTF_Quit runs after the test, and fonts must not be closed after it.
    for (TTF_Font* font : {regular, bold, emoji}) TTF_CloseFont(font);
}

}  // namespace
}  // namespace sv::test
