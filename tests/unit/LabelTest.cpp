// What a control is called when read aloud: its own label, the text it shows, or its name
// made readable.

#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace sv::test {
namespace {

// Underscores and hyphens part words, and so do a capital after a small letter and a change
// between letter and digit: "r1table" gives "R 1 table". A run of capitals stays one word, as in
// "Gdpr". Repeated or trailing separators leave no extra spaces, and a name made only of them
// gives an empty text.
TEST(ReadableName, SplitsWordsAndCapitalisesTheFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"tulip_item", "Tulip item"},      {"hintBtn", "Hint btn"},   {"Room2", "Room 2"},
        {"yellowcan_item2", "Yellowcan item 2"}, {"r1table", "R 1 table"}, {"menu-close", "Menu close"},
        {"AdClose", "Ad close"},           {"GDPR", "Gdpr"},          {"__", ""},
        {"x__y_", "X y"},
    };
    for (const auto& [name, readable] : cases) EXPECT_EQ(readableName(name), readable) << name;
}

// A stand-in for a localised text: both languages from content.
class Bilingual : public Component {
public:
    SV_FIELD(TextField, en);
    SV_FIELD(TextField, ja);
    // Gives both languages at once, whichever the game is set to.
    LocalizedText localizedText() const override { return {en, ja}; }
};

// "labelled" has a caption too, so its label must win. "startBtn" has a picture as first child, so
// the search must go on to the second. Plain text such as "OK" serves for both languages, and the
// empty text under "tulip_item" is passed over in favour of the readable name.
TEST(LabelOf, TakesTheLabelThenTheShownTextThenTheName) {
    World world({{"Fixture/scene.json",
                  sceneFile("Fixture", R"(
        {"name": "labelled", "button": {}, "label": {"en": "Front door", "ja": "玄関のドア"},
         "children": [{"name": "caption", "text": {"text": "Door"}}]},
        {"name": "startBtn", "button": {},
         "children": [{"name": "face", "image": {}},
                      {"name": "startLabel", "text": {}, "Bilingual": {"en": "New game", "ja": "はじめから"}}]},
        {"name": "okBtn", "button": {}, "children": [{"name": "okText", "text": {"text": "OK"}}]},
        {"name": "tulip_item", "button": {}, "children": [{"name": "blank", "text": {}}]})")}},
                [](ClassRegistry& r) { r.add<Bilingual>("Bilingual"); });
    world.load("Fixture");
    const std::pair<const char*, LocalizedText> cases[] = {
        {"labelled", {"Front door", "玄関のドア"}},
        {"startBtn", {"New game", "はじめから"}},
        {"okBtn", {"OK", "OK"}},
        {"tulip_item", {"Tulip item", "Tulip item"}},
    };
    for (const auto& [name, label] : cases) {
        const LocalizedText got = labelOf(world.object(name));
        EXPECT_EQ(got.en, label.en) << name;
        EXPECT_EQ(got.ja, label.ja) << name;
    }
}

// Any other language, such as "fr" here, falls back to English.
TEST(LocalizedText, IsJapaneseOnlyForJapanese) {
    const LocalizedText t{"Close", "閉じる"};
    EXPECT_EQ(t.in("ja"), "閉じる");
    EXPECT_EQ(t.in("en"), "Close");
    EXPECT_EQ(t.in("fr"), "Close");
}

}  // namespace
}  // namespace sv::test
