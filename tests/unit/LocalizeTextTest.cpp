// The language choice: Japanese forms on a Japanese device, English ones on any other.

#include "Scripts/LocalizeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/Driver.h"
#include "platform/content/ContentError.h"
#include "tests/support/World.h"

namespace game {
namespace {

// Callers declare the save folder before the driver, so it is destroyed after the driver that was
// given its path.
sv::Options languageScene(const sv::test::TempDir& save, std::string language) {
    sv::Options o;
    o.saveDir = save.path();
    // Joined at compile time, so SV_FIXTURE_DIR must expand to a string literal.
    o.contentDir = SV_FIXTURE_DIR "/title-classes";
    o.scene = "Language";
    o.language = std::move(language);
    return o;
}

// Dereferences the component without a check, so the named object must have a Text; the same holds
// for the Image below.
std::string textOf(sv::Driver& d, const char* name) { return d.object(name).get<sv::Text>()->text; }
sv::Sprite spriteOf(sv::Driver& d, const char* name) { return d.object(name).get<sv::Image>()->sprite; }

TEST(LocalizeTextTest, ChoosesByLanguage) {
    struct Case {
        const char* language;
        const char* picture;
        const char* label;
    };
    // French stands for any language without forms of its own and gets the English ones.
    const Case cases[] = {{"ja", "pic_ja", "はじめから"}, {"en", "pic_en", "New game"}, {"fr", "pic_en", "New game"}};
    for (const Case& c : cases) {
        sv::test::TempDir save;
        sv::Driver d(languageScene(save, c.language));
        EXPECT_EQ(spriteOf(d, "picture"), d.game().content().pictures().find(c.picture)) << c.language;
        EXPECT_EQ(textOf(d, "label"), c.label) << c.language;
        EXPECT_EQ(d.object("label").get<sv::Image>(), nullptr) << "a text-only object gains no picture";
    }
}

// Before the frame that first draws it, so that it never shows unlocalised.
TEST(LocalizeTextTest, HiddenObjectTakesItsTextTheMomentItIsShown) {
    sv::test::TempDir save;
    sv::Driver d(languageScene(save, "ja"));
    EXPECT_EQ(textOf(d, "hiddenLabel"), "");
    // No frame runs between this call and the check, so the text must be set during the activation
    // itself.
    d.object("hiddenLabel").setActive(true);
    EXPECT_EQ(textOf(d, "hiddenLabel"), "つづきから");
}

// Restores one environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the variable is changed, since the pointer from getenv may not stay valid
        // after setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that was not set before is removed again, not left behind as an empty one.
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LocalizeTextTest, JapaneseLocaleShowsJapanese) {
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to let LANG decide.
    // Declared first, the three are restored after the driver is gone.
    const ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "ja_JP.UTF-8");
    sv::test::TempDir save;
    sv::Driver d(languageScene(save, ""));
    EXPECT_EQ(textOf(d, "label"), "はじめから");
}

TEST(LocalizeTextTest, MissingFormsFailTheSceneLoad) {
    struct Case {
        const char* object;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"name": "p", "image": {}, "LocalizeText": {"m_image_en": "pic_en"}})", "m_image_jp and m_image_en"},
        {R"({"name": "t", "text": {}, "LocalizeText": {"m_text_jp": "はい"}})", "m_text_jp and m_text_en"},
        {R"({"name": "n", "LocalizeText": {"m_text_jp": "はい", "m_text_en": "Yes"}})", "neither an image nor a text"},
    };
    for (const Case& c : cases) {
        sv::test::TempDir dir;
        // Defines the picture the first case names, so that the missing Japanese form is the fault
        // and not an unknown sprite.
        dir.write("pictures/p.json", R"({"sprites": {"pic_en": {"size": [1, 1]}}})");
        dir.write("Broken/scene.json", std::string(R"({"scene": "Broken", "objects": [)") + c.object + "]}");
        sv::Options o;
        o.saveDir = dir.path() / "save";
        o.contentDir = dir.path();
        o.scene = "Broken";
        try {
            sv::Game game(o, sv::FrontEnd::Headless);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.object;
        } catch (const sv::ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("LocalizeText"), std::string::npos) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace game
