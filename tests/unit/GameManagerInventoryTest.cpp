// The inventory: select and close-up handlers, the shared close button, the selected-item
// rule and pick-ups.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// One row of the table: the names a test needs to press an item's two handlers and to check what
// they change. Several items may share a close-up, but each has its own toggle.
struct Item {
    const char* name;  // the handlers are name + "item" and name + "itemD"
    const char* toggle;
    const char* closeUp;
    // Names without a sign, in the order the handler hides them; the test puts the minus in front
    // and compares the order too.
    Events hides;
    // True where the handler hides the others before it shows its own close-up. It only moves the
    // plus entry from the front of the expected events to the end.
    bool hidesFirst = false;
};

// Every item, the close-up its close-up handler shows and the close-ups it hides, in order.
const std::vector<Item> kItems = {
    {"Tulip", "tuliptoggle", "tulipBig",
     {"lighterBig", "lemonBig", "stickerBig", "iceBig", "yellowcanBig", "teaBig", "duckBig", "lemonteaBig"}},
    {"Lighter", "lightertoggle", "lighterBig",
     {"tulipBig", "lemonBig", "stickerBig", "iceBig", "yellowcanBig", "teaBig", "duckBig", "lemonteaBig",
      "bathkeyBig", "bookBig", "waxkeyBig"}},
    {"Ice", "icetoggle", "iceBig", {"lighterBig", "tulipBig", "stickerBig", "yellowcanBig", "teaBig", "duckBig"}},
    {"Lemon", "lemontoggle", "lemonBig", {"lighterBig", "tulipBig", "stickerBig", "yellowcanBig", "teaBig", "duckBig"}},
    {"Sticker", "stickertoggle", "stickerBig", {"lemonBig", "lighterBig", "tulipBig", "iceBig"}},
    {"Yellowcan", "yellowcantoggle", "yellowcanBig",
     {"lemonBig", "lighterBig", "tulipBig", "iceBig", "teaBig", "duckBig", "lemonteaBig", "bathkeyBig", "bookBig",
      "waxkeyBig"}},
    {"Duck", "ducktoggle", "duckBig",
     {"lemonBig", "lighterBig", "tulipBig", "iceBig", "teaBig", "yellowcanBig", "lemonteaBig", "bathkeyBig",
      "waxkeyBig"}},
    {"Tea", "teatoggle", "teaBig", {"lemonBig", "lighterBig", "tulipBig", "iceBig", "duckBig", "yellowcanBig"}},
    {"Lemontea", "lemonteatoggle", "lemonteaBig", {"lighterBig", "tulipBig", "duckBig", "yellowcanBig"}},
    {"Bathkey", "bathkeytoggle", "bathkeyBig", {"lighterBig", "duckBig", "yellowcanBig"}},
    {"Book", "booktoggle", "bookBig", {"lighterBig", "yellowcanBig", "waxkeyBig", "waxBig"}},
    {"Yellowcan2", "yellowcantoggle2", "yellowcanBig", {"lighterBig", "bookBig", "waxkeyBig"}},
    {"Waxkey", "waxkeytoggle", "waxkeyBig", {"yellowcanBig", "lighterBig", "bookBig"}, true},
    {"Wax", "waxtoggle", "waxBig", {"bookBig"}, true},
    {"Pecker", "peckertoggle", "peckerBig", {}},
    {"Paper", "papertoggle", "paperBig", {}},
    {"Puddle", "puddletoggle", "puddleBig", {}},
    {"Lovepaper", "lovepapertoggle", "lovepaperBig", {"dropsBig", "bedkeyBig", "coin1Big"}},
    {"Drops", "dropstoggle", "dropsBig", {"lovepaperBig"}},
    {"Bedkey", "bedkeytoggle", "bedkeyBig", {"lovepaperBig"}},
    {"Love", "lovetoggle", "loveBig", {"coin1Big"}},
    {"Slicedlove", "slicedlovetoggle", "slicedloveBig", {"coin1Big"}},
    {"Nighttape", "nighttapetoggle", "nighttapeBig", {"coin1Big"}},
    {"Coin1", "coin1toggle", "coin1Big",
     {"nighttapeBig", "midcardBig", "ramenBig", "emptyramenBig", "forkBig", "lovepaperBig", "loveBig", "slicedloveBig"}},
    {"Coin2", "coin2toggle", "coin1Big", {"ramenBig", "emptyramenBig", "forkBig", "lovepaperBig", "loveBig", "slicedloveBig"}},
    {"Coin3", "coin3toggle", "coin1Big", {"ramenBig", "emptyramenBig", "forkBig", "lovepaperBig", "loveBig", "slicedloveBig"}},
    {"Midcard", "midcardtoggle", "midcardBig", {"coin1Big"}},
    {"Ramen", "ramentoggle", "ramenBig", {"coin1Big", "creamBig"}},
    {"Emptyramen", "emptyramentoggle", "emptyramenBig", {"coin1Big", "forkBig", "creamBig"}},
    {"Fork", "forktoggle", "forkBig", {"emptyramenBig", "coin1Big", "creamBig"}},
    {"Cream", "creamtoggle", "creamBig", {"forkBig", "emptyramenBig"}, true},
    {"Spcream", "spcreamtoggle", "spcreamBig", {}},
    {"Minikey", "minikeytoggle", "minikeyBig", {}},
    {"Panmemo", "panmemotoggle", "panmemoBig", {}},
    {"Dressing", "dressingtoggle", "dressingBig", {"tenniscardBig", "bathbombBig", "oysterBig"}},
    {"Tenniscard", "tenniscardtoggle", "tenniscardBig", {"dressingBig"}},
    {"Bathbomb", "bathbombtoggle", "bathbombBig", {"dressingBig"}},
    {"Oyster", "oystertoggle", "oysterBig", {"dressingBig"}},
    {"Oystersauce", "oystersaucetoggle", "oystersauceBig", {}},
    {"Lemonkey", "lemonkeytoggle", "lemonkeyBig", {}},
    {"Lockerkey", "lockerkeytoggle", "lockerkeyBig", {}},
    {"Lemonparty", "lemonpartytoggle", "lemonpartyBig", {}},
};

// The second yellow can's handlers put the 2 at the end.
std::string selectHandler(const Item& item) {
    const std::string name = item.name;
    return name == "Yellowcan2" ? "Yellowcanitem2" : name + "item";
}
std::string closeUpHandler(const Item& item) {
    const std::string name = item.name;
    return name == "Yellowcan2" ? "YellowcanitemD2" : name + "itemD";
}

// Finds close-ups by their name ending in Big, anywhere in the scene tree, so it also returns ones
// that no item row names, such as letterBig and the locks' own. The pointers belong to the scene
// and must not be kept beyond the world's life. The walk has to reach inactive objects, since the
// tests use it to open closed close-ups.
std::vector<sv::SceneObject*> allCloseUps(GameManagerWorld& w) {
    std::vector<sv::SceneObject*> out;
    sv::forEachInTree(w.world().scene().root(), [&](sv::SceneObject& o) {
        if (o.name().ends_with("Big")) out.push_back(&o);
    });
    return out;
}

// Each close-up that was closed logs a show here, so callers clear the log before the press they
// want to check.
void showAllCloseUps(GameManagerWorld& w) {
    for (sv::SceneObject* o : allCloseUps(w)) o->setActive(true);
}

// Asks the toggle group on the inventory object rather than the table, so a toggle that no row
// mentions would be noticed as well.
std::vector<const sv::Toggle*> togglesOn(GameManagerWorld& w) {
    std::vector<const sv::Toggle*> on;
    for (const sv::Toggle* t : w.object("inventory").get<sv::ToggleGroup>()->toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

// Each test starts in a new world, but the tests that loop over the items use one world for all of
// them, so state left by one row is still there for the next.
class GameManagerInventory : public ::testing::Test {
protected:
    void SetUp() override { w.start(); }
    GameManagerWorld w;
};

TEST_F(GameManagerInventory, EveryCloseUpHandlerShowsItsCloseUpAndHidesExactlyItsListInOrder) {
    // Catches a row that is dropped or added by accident. The 42 rows name 39 different close-ups,
    // because the three coins share coin1Big and the two yellow cans share yellowcanBig.
    ASSERT_EQ(kItems.size(), 42u);
    for (const Item& item : kItems) {
        SCOPED_TRACE(closeUpHandler(item));
        // Every other close-up open, so that each hide shows in the log.
        showAllCloseUps(w);
        // The item's own close-up must start closed, or showing it would change nothing and its
        // plus entry would be missing from the log.
        w.object(item.closeUp).setActive(false);
        w.events().clear();

        w.press(closeUpHandler(item));

        Events expected;
        // For Tulip this gives +tulipBig and then eight hides; for Waxkey, which hides first, it
        // gives -yellowcanBig, -lighterBig, -bookBig, +waxkeyBig. As all other close-ups are open,
        // one hidden outside the list breaks the equality.
        if (!item.hidesFirst) expected.push_back(std::string("+") + item.closeUp);
        for (const std::string& hidden : item.hides) expected.push_back("-" + hidden);
        if (item.hidesFirst) expected.push_back(std::string("+") + item.closeUp);
        EXPECT_EQ(w.events().take(), expected);
        // Looking at an item must not select it: no select handler runs in this test, so no toggle
        // may be on after any row.
        EXPECT_TRUE(togglesOn(w).empty());
    }
}

// The world is not reset between rows, so from the second row on the previous item's toggle is on
// when the next handler is pressed. After Tulipitem, for example, Lighteritem must leave
// lightertoggle as the only one on.
TEST_F(GameManagerInventory, EverySelectHandlerTurnsOnlyItsToggleOn) {
    for (const Item& item : kItems) {
        SCOPED_TRACE(selectHandler(item));
        w.events().clear();
        w.press(selectHandler(item));
        EXPECT_TRUE(w.events().take().empty());  // nothing shown or hidden, no sound
        // This has to be an ASSERT, because front() on an empty vector in the next check would be
        // undefined.
        ASSERT_EQ(togglesOn(w).size(), 1u);
        // Compares addresses, so it must be the very toggle of this row; that tells the three
        // coins apart although they share a close-up.
        EXPECT_EQ(togglesOn(w).front(), &w.toggle(item.toggle));
    }
}

TEST_F(GameManagerInventory, CloseButtonHidesTheFortyCloseUpsInOrderAndLeavesTheOthers) {
    // The 39 close-ups of the item table plus letterBig, which has no row there, make the forty. A
    // new item with its own close-up needs an entry here too, at the place where the handler hides
    // it.
    const Events expected = {
        "-letterBig",    "-tulipBig",      "-lighterBig",    "-lemonBig",      "-iceBig",        "-stickerBig",
        "-yellowcanBig", "-teaBig",        "-duckBig",       "-lemonteaBig",   "-bathkeyBig",    "-bookBig",
        "-waxkeyBig",    "-waxBig",        "-peckerBig",     "-paperBig",      "-puddleBig",     "-dropsBig",
        "-lovepaperBig", "-bedkeyBig",     "-loveBig",       "-slicedloveBig", "-nighttapeBig",  "-coin1Big",
        "-midcardBig",   "-ramenBig",      "-emptyramenBig", "-forkBig",       "-creamBig",      "-spcreamBig",
        "-minikeyBig",   "-panmemoBig",    "-dressingBig",   "-tenniscardBig", "-bathbombBig",   "-oysterBig",
        "-oystersauceBig", "-lemonkeyBig", "-lockerkeyBig",  "-lemonpartyBig"};
    showAllCloseUps(w);
    w.events().clear();
    w.press("Pushitemclose");
    EXPECT_EQ(w.events().take(), expected);
    // These also end in Big and were opened with the rest, but the shared button must leave them
    // open. The locks among them that have a close-up in the lock tests are closed by handlers of
    // their own, such as Pushbaglockclose.
    for (const char* own : {"napkinBig", "cabilockBig", "baglockBig", "fridgelockBig", "purplockBig", "lovelockBig",
                            "stonelockBig", "lockerlockBig"})
        EXPECT_TRUE(w.visible(own)) << own;

    w.press("Pushitemclose");  // nothing open: nothing changes
    EXPECT_TRUE(w.events().take().empty());
}

// The main door is this area's item use: with the key selected it opens and plays Door,
// otherwise it plays Locked.
TEST_F(GameManagerInventory, AnItemIsSelectedOnlyWhileItsToggleIsOnAndItsIconIsEffectivelyVisible) {
    // The three conditions are varied separately, and the item counts as selected only in the row
    // where all of them hold.
    struct Case {
        const char* what;
        bool toggleOn;
        bool iconShown;
        bool barShown;
        bool selected;
    };
    const std::vector<Case> cases = {
        {"toggle on, icon in the bar", true, true, true, true},
        {"toggle off", false, true, true, false},
        {"icon used up, toggle still on", true, false, true, false},
        {"icon's own flag on but the bar hidden", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new world, since the first one opens the door and would otherwise
        // change what the following presses do.
        GameManagerWorld fresh;
        fresh.start();
        fresh.object("lemonkey_item").setActive(c.iconShown);
        // The toggle is set directly instead of through Lemonkeyitem, so that it can be on while
        // the icon or the bar is hidden.
        fresh.toggle("lemonkeytoggle").setIsOn(c.toggleOn);
        fresh.object("inventory").setActive(c.barShown);
        fresh.events().clear();
        fresh.press("Pushlock");
        const Events events = fresh.events().take();
        // Only the two sounds are counted, because the other events of an opening door do not
        // matter here. Together the two checks demand exactly one of the sounds, once, in each
        // case.
        EXPECT_EQ(std::count(events.begin(), events.end(), "play:Door"), c.selected ? 1 : 0);
        EXPECT_EQ(std::count(events.begin(), events.end(), "play:Locked"), c.selected ? 0 : 1);
    }
}

TEST_F(GameManagerInventory, UsingUpAnItemLeavesItsToggleOnButTheItemUnselectable) {
    w.object("lemonkey_item").setActive(true);
    w.press("Lemonkeyitem");
    w.press("Pushlock");
    EXPECT_FALSE(w.visible("lemonkey_item"));
    // The toggle still being on is why it cannot decide the selection alone: the hidden icon is
    // what makes the item unselected, as in the third case of the test above.
    EXPECT_TRUE(w.toggle("lemonkeytoggle").isOn());
}

TEST_F(GameManagerInventory, APickUpOpensItsCloseUpOverTheOpenOneAndLeavesTheSelection) {
    w.object("tulip_item").setActive(true);
    w.press("Tulipitem");
    w.press("TulipitemD");
    w.events().clear();
    w.press("Pushgetlighter");
    // There is no -tulipBig among the events, although LighteritemD does hide tulipBig: a pick-up
    // shows the new close-up without the hides of the close-up handler.
    EXPECT_EQ(w.events().take(), (Events{"-getlighter", "+lighter_item", "+lighterBig", "play:Item"}));
    EXPECT_TRUE(w.visible("tulipBig"));
    // The lighter is now in the bar, yet its toggle stays off and the tulip remains the selected
    // item.
    ASSERT_EQ(togglesOn(w).size(), 1u);
    EXPECT_EQ(togglesOn(w).front(), &w.toggle("tuliptoggle"));
}

}  // namespace
