// Each of the driver's expectations, holding and failing, on the demo scene in one state: the
// close-up shown, the ball bounced, the dial turned twice (the door's flag recorded).

#include <gtest/gtest.h>

#include "app/Driver.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

// Puts one Driver on the demo scene into a known state, then runs a table of expect commands and
// compares each answer word for word. An entry pairs a command with its full answer, "ok" or the
// error with its reason. The expectations leave the state alone, so they can all run against the
// same one. The commands before the table decide the answers, so changing their order changes what
// is visible and what counts as just played.
struct ExpectCase {
    const char* command;
    const char* answer;
};

TEST(DriverExpect, EachKindPassesWhenItHoldsAndFailsWithItsReasonWhenNot) {
    TempDir dir;
    Options options;
    options.scene = "Demo";
    options.saveDir = dir.path();
    Driver driver(options);
    driver.press("Pushbounce");
    // The second lets the bounce finish, so the ball is hidden again and "bounce down" is in the
    // log.
    driver.wait(1.0);
    driver.press("Pushdial");
    driver.press("Pushdial");
    // Opening the close-up comes last on purpose: the dial's sound then belongs to an earlier
    // command, and "expect played Item" has to fail in the table.
    driver.press("PushopenCloseup");

    const ExpectCase cases[] = {
        {"expect visible closeup", "ok"},
        {"expect visible ball", "error: 'ball' is hidden"},
        {"expect hidden ball", "ok"},
        {"expect hidden closeup", "error: 'closeup' is visible"},
        {"expect flag Gotdemodoor", "ok"},
        {"expect flag Gotnothing", "error: flag \"Gotnothing\" is absent"},
        {"expect noflag Gotnothing", "ok"},
        {"expect noflag Gotdemodoor", "error: flag \"Gotdemodoor\" is present"},
        {"expect scene Demo", "ok"},
        {"expect scene Demo2", "error: the scene is \"Demo\""},
        {"expect log bounce down", "ok"},
        {"expect log no such line", "error: no log line contains \"no such line\""},
        {"expect played Item", "error: \"Item\" did not play during the previous command"},
        {"expect sideways ball", "error: unknown expectation 'sideways'"},
        {"expect spoken Picture", "error: nothing read aloud during the previous command contained \"Picture\""},
        {"expect visible", "error: usage: expect visible|hidden|flag|noflag|scene|log|played|spoken|views|flags …"},
    };
    for (const ExpectCase& c : cases) EXPECT_EQ(driver.execute(c.command), c.answer) << c.command;

    driver.tap("closeupClose");
    driver.press("Pushdial");
    EXPECT_EQ(driver.execute("expect played Item"), "ok");
    // The expectation above does not count as the previous command, so this one still asks about
    // the dial press.
    EXPECT_EQ(driver.execute("expect played Unlock"), "error: \"Unlock\" did not play during the previous command");
}

}  // namespace
}  // namespace sv::test
