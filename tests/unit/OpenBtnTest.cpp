// The first-run opening on a small scene: panel, buttons, the text's frame-counted fade and
// the closing sequence that records "Gotlemonopening".

#include "Scripts/OpenBtn.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <utility>

#include "app/Driver.h"
#include "tests/support/World.h"

namespace game {
namespace {

// Each test gets a fresh fixture and so an empty save folder, while all drivers started within one
// test share it. That is how a later start can find what an earlier one recorded.
class OpenBtnTest : public ::testing::Test {
protected:
    sv::Options options() const {
        sv::Options o;
        o.saveDir = save.path();
        o.contentDir = SV_FIXTURE_DIR "/title-classes";
        o.scene = "Opening";
        return o;
    }
    sv::Color textColour(sv::Driver& d) const { return d.object("Opentext").get<sv::Text>()->color; }
    // Compares whole lines, so "False" is not found inside a longer message.
    bool loggedLine(sv::Driver& d, const std::string& text) const {
        for (const auto& line : d.game().log().lines())
            if (line.text == text) return true;
        return false;
    }
    // Effective visibility of each named object, as expected.
    void expectShown(sv::Driver& d, std::initializer_list<std::pair<const char*, bool>> expected) const {
        for (const auto& [name, shown] : expected) EXPECT_EQ(d.visible(name), shown) << name;
    }
    // Every object's own active flag, to see that a step changed nothing.
    std::map<std::string, bool> activity(sv::Driver& d) const {
        std::map<std::string, bool> out;
        sv::forEachInTree(d.game().runtime().scene()->root(), [&](sv::SceneObject& o) { out[o.path()] = o.activeSelf(); });
        return out;
    }

    sv::test::TempDir save;
};

TEST_F(OpenBtnTest, FirstRunLogsFalseAndKeepsThePanel) {
    sv::Driver d(options());
    EXPECT_TRUE(loggedLine(d, "False"));
    expectShown(d, {{"openPanel", true}, {"openBtn", true}, {"openBtn2", false}, {"open1", true}, {"open2", false}, {"open3", false}});
    // Half a minute without a press: no timer of its own may close the panel or record the flag.
    d.wait(30);
    EXPECT_TRUE(d.visible("openPanel"));
    EXPECT_FALSE(d.flag("Gotlemonopening"));
}

TEST_F(OpenBtnTest, LaterStartHidesThePanelAndLogsTrue) {
    {
        // The scope ends the first game before the second one starts on the same save folder. The
        // 2.1 s wait runs just past the two-second closing, without which the flag would not be
        // recorded yet.
        sv::Driver first(options());
        first.press("PushopenBtn");
        first.press("PushopenBtn2");
        first.wait(2.1);
    }
    sv::Driver d(options());
    EXPECT_TRUE(loggedLine(d, "True"));
    EXPECT_FALSE(loggedLine(d, "False"));
    EXPECT_FALSE(d.visible("openPanel"));
}

TEST_F(OpenBtnTest, TextFadesInByFramesKeepingItsColour) {
    sv::Driver d(options());
    const sv::Color first = textColour(d);
    EXPECT_FLOAT_EQ(first.a, 0.0f);
    // The fixture's text colour is 0x336699. The fade may change the alpha alone, so these three
    // channels are the reference for the later frames.
    EXPECT_FLOAT_EQ(first.r, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(first.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(first.b, 0x99 / 255.0f);
    // A single frame already brings the alpha from 0 to 1, and the 50 that follow must leave it
    // there.
    d.frames(1);
    EXPECT_FLOAT_EQ(textColour(d).a, 1.0f);
    d.frames(50);
    const sv::Color later = textColour(d);
    EXPECT_FLOAT_EQ(later.a, 1.0f);
    EXPECT_FLOAT_EQ(later.b, first.b);
}

TEST_F(OpenBtnTest, FirstButtonRevealsTheSecondPicture) {
    sv::Driver d(options());
    d.press("PushopenBtn");
    // open1 is blanked, not hidden.
    expectShown(d, {{"openBtn", false}, {"openBtn2", true}, {"open1", true}, {"open2", true}, {"open3", false}, {"Opentext", true}});
    // The picture goes fully transparent through its colour while its object stays active, which
    // is why visible() still reports it as shown above.
    EXPECT_EQ(d.object("open1").get<sv::Image>()->color.value(), (sv::Color{0, 0, 0, 0}));
}

TEST_F(OpenBtnTest, SecondButtonAnimatesAndClosesAfterTwoSeconds) {
    sv::Driver d(options());
    d.press("PushopenBtn");
    d.press("PushopenBtn2");
    EXPECT_TRUE(d.visible("open3"));
    EXPECT_TRUE(d.object("open3").get<sv::ClipAnimation>()->isPlaying());
    EXPECT_FALSE(d.visible("Opentext"));
    // By 0.6 s the clip has swapped the sprite, which shows that the animation really advances and
    // is not merely marked as playing.
    d.wait(0.6);
    EXPECT_EQ(d.object("open3").get<sv::Image>()->sprite.get(), d.game().content().pictures().find("palm_b"));
    // 0.6 + 1.3 = 1.9 s after the press, still short of two seconds, so panel and flag are
    // unchanged. The next 0.1 s reaches the limit.
    d.wait(1.3);
    EXPECT_TRUE(d.visible("openPanel"));
    EXPECT_FALSE(d.flag("Gotlemonopening"));
    d.wait(0.1);
    EXPECT_FALSE(d.visible("openPanel"));
    EXPECT_TRUE(d.flag("Gotlemonopening"));
    auto* opening = d.object("opening").get<OpenBtn>();
    EXPECT_TRUE(opening->openingdone.value());
}

TEST_F(OpenBtnTest, TwoTapsOnTheSecondButtonCloseOnceEachWithoutOtherEffect) {
    sv::Driver d(options());
    d.press("PushopenBtn");
    d.press("PushopenBtn2");
    d.wait(0.5);
    // The second tap comes at 0.5 s, so a closing sequence of its own would end at 2.5 s. The
    // first ends at 2.0 s, and the wait below stops between the two, at 2.1 s.
    d.press("PushopenBtn2");
    d.wait(1.6);
    EXPECT_FALSE(d.visible("openPanel"));
    EXPECT_TRUE(d.flag("Gotlemonopening"));
    const auto afterFirst = activity(d);
    const std::size_t logLines = d.game().log().count();
    // Runs on to 3.1 s, past the end of any second sequence. Object activity, saved keys and log
    // length must all match what the first closing left.
    d.wait(1.0);
    EXPECT_EQ(activity(d), afterFirst);
    EXPECT_EQ(d.game().save().keys(), std::vector<std::string>{"Gotlemonopening"});
    EXPECT_EQ(d.game().log().count(), logLines);
}

}  // namespace
}  // namespace game
