// Without ads (the network answers no fill, or is off) nothing waits for an ad and no
// placement takes a tap: a whole session from the title through the entrance and back plays
// as it does with ads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/play/PlaySession.h"

namespace sv {
namespace {

using test::PlaySession;

void pressAll(Driver& d, const std::vector<std::string>& handlers) {
    for (const std::string& h : handlers) d.press(h);
}

TEST(WithoutAds, TheEntranceIsPlayableFromTheTitleAndBack) {
    for (const AdFill fill : {AdFill::NoFill, AdFill::Off}) {
        SCOPED_TRACE(fill == AdFill::Off ? "ads off" : "no fill");
        PlaySession session;
        Options o = session.options();
        o.ads = fill;
        Driver d(o);

        d.press("PushStartButton");
        d.wait(6.1);
        ASSERT_EQ(d.sceneName(), "SUNNYVILLA");
        pressAll(d, {"PushopenBtn", "PushopenBtn2"});
        d.wait(2.1);
        d.press("Pushhowto");

        // The napkin's code opens the handbag; the lighter goes into the bar.
        pressAll(d, {"Pushtoroom2", "Pushtofan1", "Pushnapkin", "Pushnapkinclose", "PushBackto2", "Pushtoroom3",
                     "Pushtohandbag", "Pushbaglock"});
        for (const auto& [dial, turns] : {std::pair{"Pushhb1", 3}, {"Pushhb2", 5}, {"Pushhb3", 1}})
            for (int i = 0; i < turns; ++i) d.press(dial);
        pressAll(d, {"Pushbaglockclose", "Pushbaglid1", "Pushgetlighter", "Pushitemclose"});
        EXPECT_TRUE(d.visible("lighter_item"));

        // The rewarded hint has no ad to show: the cover stays and the book goes on.
        pressAll(d, {"PushhintBtn", "ShowAdMobReward"});
        d.wait(1);
        EXPECT_TRUE(d.visible("hinttop"));
        pressAll(d, {"Pushtohint2", "Pushhintclose"});

        pressAll(d, {"PushsetBtn", "PushbackBtn"});
        d.frames(1);
        EXPECT_EQ(d.sceneName(), "TitleScene");
        d.press("PushContinueButton");
        d.wait(6.1);
        EXPECT_EQ(d.sceneName(), "SUNNYVILLA");
        EXPECT_TRUE(d.flag("Gotbaglock"));
    }
}

}  // namespace
}  // namespace sv
