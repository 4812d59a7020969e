#pragma once
// The entrance's napkin, handbag lock and lighter played with one kind of control alone (the
// keyboard, a gamepad): whichever plays it, each step shows the same. The control's own moves
// (and what they check of the focus) come as steps.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "platform/ui/Toggle.h"

namespace sv::play {

struct OneControl {
    std::function<void(const std::string& name)> tapWith;
    std::function<void()> close;             // what is on top
    std::function<void()> nextView;          // the view to the right
    std::function<void()> leaveSofa;         // back to the living room
    std::function<void()> turnHandbagDials;  // to 3, 5, 1
    std::function<void()> doubleTapSelected; // the selected lighter's close-up
};

inline void playNapkinHandbagAndLighter(Driver& d, const OneControl& c) {
    const auto views = [&] { return d.views(); };
    c.nextView();
    EXPECT_EQ(views(), std::vector<std::string>{"Room2"});
    c.tapWith("r2sofa");
    c.tapWith("napkin");
    EXPECT_TRUE(d.visible("napkinBig"));
    EXPECT_TRUE(d.flag("Gotnapkin"));
    c.close();
    EXPECT_FALSE(d.visible("napkinBig"));

    c.leaveSofa();
    EXPECT_EQ(views(), std::vector<std::string>{"Room2"});
    c.nextView();
    EXPECT_EQ(views(), std::vector<std::string>{"Room3"});
    c.tapWith("r3armchair");
    c.tapWith("baglock");
    ASSERT_TRUE(d.visible("baglockBig"));
    c.turnHandbagDials();
    EXPECT_TRUE(d.flag("Gotbaglock"));
    c.close();
    EXPECT_FALSE(d.visible("baglockBig"));

    c.tapWith("baglid1");
    c.tapWith("getlighter");
    EXPECT_TRUE(d.visible("lighter_item"));
    EXPECT_TRUE(d.visible("lighterBig"));
    c.close();
    EXPECT_FALSE(d.visible("lighterBig"));

    c.tapWith("lighter_item");
    EXPECT_TRUE(d.object("lightertoggle").get<Toggle>()->isOn());
    c.doubleTapSelected();
    EXPECT_TRUE(d.visible("lighterBig"));
}

}  // namespace sv::play
