// The main scene's content: it loads, and it is authored in the state the game's code
// expects at the start of a scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/ItemButton.h"
#include "app/Game.h"
#include "tests/support/World.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Field.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace sv {
namespace {

// For example, numbered("unlock", 3) gives "unlock3".
std::string numbered(const std::string& stem, int n, const std::string& tail = "") {
    return stem + std::to_string(n) + tail;
}

// The 42 items in the order the game declares them: name stem, and the suffix of the second
// yellow candle.
struct ItemName {
    const char* id;
    // Goes at the very end of both names built from the stem: "yellowcan" with "2" gives
    // "yellowcan_item2" and "yellowcantoggle2".
    const char* suffix = "";
};
// The position in this table is compared with the position among the inventory's children, so an
// entry must not be moved without moving the object in the scene.
const ItemName kItems[] = {
    {"tulip"}, {"lighter"}, {"ice"}, {"lemon"}, {"sticker"}, {"yellowcan"}, {"duck"}, {"tea"}, {"lemontea"},
    {"bathkey"}, {"book"}, {"yellowcan", "2"}, {"waxkey"}, {"wax"}, {"pecker"}, {"paper"}, {"puddle"},
    {"lovepaper"}, {"drops"}, {"bedkey"}, {"love"}, {"slicedlove"}, {"nighttape"}, {"coin1"}, {"coin2"},
    {"coin3"}, {"midcard"}, {"ramen"}, {"emptyramen"}, {"fork"}, {"cream"}, {"spcream"}, {"minikey"},
    {"panmemo"}, {"dressing"}, {"tenniscard"}, {"bathbomb"}, {"oyster"}, {"oystersauce"}, {"lemonkey"},
    {"lockerkey"}, {"lemonparty"},
};

class MainSceneContent : public ::testing::Test {
protected:
    // The scene is read once; a malformed file fails every case with the loader's message.
    static void SetUpTestSuite() {
        // The exception is held back as text, because each case should report the reason and not
        // just the first one to run.
        try {
            world_ = std::make_unique<World>();
        } catch (const std::exception& e) {
            loadError_ = e.what();
        }
    }
    // Releases the game when the suite ends, instead of leaving it to the destruction of static
    // objects at exit.
    static void TearDownTestSuite() { world_.reset(); }
    // A fatal failure here makes GoogleTest skip the test body, so the cases can use the world
    // without checking it for null.
    void SetUp() override { ASSERT_TRUE(world_) << loadError_; }

    // The game as it starts, and a second main scene built from content but not started.
    struct World {
        // Declared first and so destroyed last, after the game that was given its path.
        test::TempDir saveDir;
        std::unique_ptr<Game> game;
        std::unique_ptr<Scene> scene;

        World() {
            Options options;
            options.saveDir = saveDir.path();
            options.scene = "SUNNYVILLA";
            game = std::make_unique<Game>(options, FrontEnd::Headless);
            // Built with the game's own runtime but not made its current scene, so the objects can
            // be examined as authored, before frames or handlers change them.
            scene = game->content().build("SUNNYVILLA", game->runtime());
        }
        ~World() {
            // The scene was built with the game's runtime, so it has to go first.
            scene.reset();
            game.reset();
        }
    };

    // Looks in the scene that was built but not started. A failed lookup throws, with the name in
    // the message, so callers can use the reference directly; the exception fails the case that
    // asked.
    static SceneObject& object(const std::string& name) {
        SceneObject* found = world_->scene->findUnique(name);
        if (!found) throw std::runtime_error("no single object named " + name);
        return *found;
    }

    // Shared by the whole suite to avoid loading the content for each case. The cases must
    // therefore only read the scene, or the result would depend on the order they run in.
    static std::unique_ptr<World> world_;
    static std::string loadError_;
};

std::unique_ptr<MainSceneContent::World> MainSceneContent::world_;
std::string MainSceneContent::loadError_;

TEST_F(MainSceneContent, TheControllerCarriesItsSoundsInSlotOrderTaggedAsEffects) {
    // A sound's index here is its slot, so the order matters as much as the names. Inserting a
    // source in the middle of the object would shift each slot after it.
    const char* const slots[] = {"Locked", "Click", "Item",  "Unlock", "Door",    "Slide",  "Swish",
                                 "Paper",  "Cabi",  "Drop",  "Bite1",  "Water",   "Cloth",  "Gulp",
                                 "Lever",  "Soft",  "Cutlery", "Wax",  "Oyster", "Lighter", "Keyboard"};
    SceneObject& controller = object("GameManager");
    const auto sources = controller.getAll<SoundSource>();
    // Ends the test on a mismatch, which keeps the loop below from indexing past the end of the
    // slots.
    ASSERT_EQ(sources.size(), std::size(slots));
    for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(sources[i]->clip.value(), slots[i]) << "slot " << i;
    EXPECT_TRUE(controller.compareTag("SFX"));

    const auto music = object("BGMPanel").getAll<SoundSource>();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->clip.value(), "BGM");
    EXPECT_TRUE(static_cast<bool>(music[0]->loop));
    // The music must not carry the tag that marks the controller's sounds as effects.
    EXPECT_FALSE(object("BGMPanel").compareTag("SFX"));
}

TEST_F(MainSceneContent, EveryLockHasOneDialObjectPerDialAndOnePicturePerValue) {
    struct Lock {
        const char* field;
        // How many objects the lock shows side by side, and how many pictures each can turn
        // through. HBLock, for instance, has 3 dials with 6 pictures.
        std::size_t dials, values;
    };
    const Lock locks[] = {{"HBLock", 3, 6},  {"FRLock", 1, 9},   {"FRBLock", 1, 9},  {"FRCLock", 1, 9}, {"PULock", 3, 26},
                          {"TLLock", 1, 7},  {"TLBLock", 1, 7},  {"TLCLock", 1, 7},  {"LOVLock", 5, 8}, {"CLOLock", 1, 6},
                          {"CLOBLock", 1, 6}, {"CLOCLock", 1, 6}, {"LKLock", 4, 9},  {"STLock", 9, 2}};
    // The controller is found by its type name and read through its field list, so this test does
    // not depend on the class's own header or on access to its members.
    const Component* controller = nullptr;
    for (const auto& c : object("GameManager").components())
        if (c->typeName() == "GameManager") controller = c.get();
    ASSERT_NE(controller, nullptr);
    // Returns null for an unknown name. The casts below pass a null on, so a renamed field and a
    // field of the wrong type both end at the assertion that names the lock.
    auto field = [&](const std::string& name) -> const FieldBase* {
        for (const FieldBase* f : controller->fields())
            if (name == f->name()) return f;
        return nullptr;
    };
    for (const Lock& lock : locks) {
        const auto* dials = dynamic_cast<const ObjectArray*>(field(lock.field));
        // The pictures are held in a field named after the lock: "HBLock" goes with
        // "HBLockpicture".
        const auto* pictures = dynamic_cast<const SpriteArray*>(field(std::string(lock.field) + "picture"));
        ASSERT_TRUE(dials && pictures) << lock.field;
        EXPECT_EQ(dials->size(), lock.dials) << lock.field;
        EXPECT_EQ(pictures->size(), lock.values) << lock.field;
        for (SceneObject* dial : dials->items()) EXPECT_NE(dial->get<Image>(), nullptr) << lock.field << " " << dial->name();
    }
}

// Chapter one's items, then chapter two's donut, the last one in the bar.
TEST_F(MainSceneContent, TheInventoryHoldsTheItemsHiddenWithTheirTogglesInOneGroup) {
    SceneObject& bar = object("inventory");
    const auto* group = bar.get<ToggleGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(bar.get<GridLayout>(), nullptr);
    // The 42 items and the donut make 43 children. The assertion must come before the loop, which
    // indexes the children by item.
    ASSERT_EQ(bar.children().size(), std::size(kItems) + 1);
    EXPECT_EQ(group->toggles().size(), std::size(kItems) + 1);
    EXPECT_EQ(bar.children().back()->name(), "donutitem");
    EXPECT_FALSE(object("donutitem").activeSelf());
    const auto* donut = object("donuttoggle").get<Toggle>();
    ASSERT_NE(donut, nullptr);
    // Compared by address: the toggle has to refer to this very group, not just to some group.
    EXPECT_EQ(donut->group.get(), group);
    EXPECT_FALSE(donut->isOn());
    // For the first item the names are "tulip_item" and "tuliptoggle". The icon must be the child
    // at the same index, while the toggle is looked up by name anywhere in the scene.
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const std::string icon = std::string(kItems[i].id) + "_item" + kItems[i].suffix;
        const std::string toggle = std::string(kItems[i].id) + "toggle" + kItems[i].suffix;
        EXPECT_EQ(bar.children()[i]->name(), icon) << "declaration order";
        EXPECT_FALSE(object(icon).activeSelf()) << icon;
        // A tap, a double tap, and a tap on the item in hand.
        const auto* button = object(icon).get<game::ItemButton>();
        ASSERT_NE(button, nullptr) << icon;
        const auto* t = object(toggle).get<Toggle>();
        ASSERT_NE(t, nullptr) << toggle;
        EXPECT_EQ(button->selection.get(), t) << icon << " tells the item in hand by its own toggle";
        EXPECT_FALSE(t->isOn()) << toggle;
        EXPECT_EQ(t->group.get(), group) << toggle;
        // Fatal, because the next line follows the reference.
        ASSERT_TRUE(t->checkmark) << toggle;
        EXPECT_FALSE(t->checkmark->activeSelf()) << toggle;
    }
}

// Goes by the names in the tree instead of a fixed list, so a room or close-up added later is
// covered without a change here. It reads each object's own flag, whatever its parents' state.
TEST_F(MainSceneContent, OnlyTheFirstViewIsShownAndEveryCloseUpIsHidden) {
    std::vector<std::string> shown, closeUps;
    forEachInTree(world_->scene->root(), [&](SceneObject& o) {
        const std::string& name = o.name();
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for a prefix. "Roomending" matches too and so has to be hidden.
        if (name.rfind("Room", 0) == 0 && o.activeSelf()) shown.push_back(name);
        // The length check keeps the subtraction from wrapping round on short names. It also
        // leaves out an object called just "Big".
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "Big") == 0 && o.activeSelf()) closeUps.push_back(name);
    });
    EXPECT_EQ(shown, std::vector<std::string>{"Room1"});
    // The message is evaluated only when the check fails, and then the list has a first element.
    EXPECT_TRUE(closeUps.empty()) << closeUps.front();
}

// Checks each object's own flag, not whether it can be seen: an object listed as on may still lie
// under a hidden parent.
TEST_F(MainSceneContent, ObjectsStartInTheStateTheHandlersAssume) {
    std::vector<std::string> on = {"maindoor1", "cabidoor1", "baglid1", "vase1", "cabilock", "getpecker", "getlighter",
                                   "baglock", "openPanel", "howto", "hints1", "hint1", "hinttop", "mutebtn",
                                   "BGMoffbtn", "BGMPanel", "clockback", "bluedoor1", "fridgelock", "purplock",
                                   "lovelock", "stonelock", "lockerlock", "tileAnim", "clockAnim", "midcardAnim"};
    std::vector<std::string> off = {"maindoor2", "cabidoor2", "baglid2", "vase2", "hints2", "hintPanel",
                                    "menuPanel", "unmutebtn", "BGMonbtn", "duckfam", "duckfammini", "winduck",
                                    "winduckmini", "circleya", "bluedoor2"};
    // Not a full range: 4, 7 and 11 are left out.
    for (int n : {1, 2, 3, 5, 6, 8, 9, 10, 12}) off.push_back(numbered("unlock", n));
    for (int n = 1; n <= 16; ++n) {
        on.push_back(numbered("on", n));
        off.push_back(numbered("off", n));
    }
    // The first hint is the one that starts open, so "hint1" is in the list of shown objects and
    // the hidden ones begin at "hint2".
    for (int n = 1; n <= 24; ++n) {
        on.push_back(numbered("h", n));
        if (n > 1) off.push_back(numbered("hint", n));
    }
    for (const std::string& name : on) EXPECT_TRUE(object(name).activeSelf()) << name;
    for (const std::string& name : off) EXPECT_FALSE(object(name).activeSelf()) << name;
}

TEST_F(MainSceneContent, TheHallDiningRoomAndKitchenStartAsTheirHandlersAssume) {
    const char* const on[] = {"fridgedoor1", "freezerdoor1", "getice", "getbathkey", "bathkey", "getlemon", "lemon",
                              "setice", "setfire", "seticetea", "tulipbluemini", "redcanmini1", "redcanmic1"};
    const char* const off[] = {"fridgedoor2",   "freezerdoor2",  "ice1",          "fire",           "redmelt",
                               "redcanmini2",   "redcanmic2",    "tulipset",      "tulipmini",      "bluetulipmini",
                               "blueiceteamini", "lemonteamini", "bluedropsmini", "tulipmic",       "iceteamic",
                               "dropstablemini", "creambluemini", "dropsmic",     "spcreammini",    "blueoysermini",
                               "creammic",      "oystersaucemini", "oystermic"};
    for (const char* name : on) EXPECT_TRUE(object(name).activeSelf()) << name;
    for (const char* name : off) EXPECT_FALSE(object(name).activeSelf()) << name;
    // The places themselves must be active although the things put on them, listed above as off,
    // are still hidden.
    for (const char* place : {"setdrops", "setspcream", "setoyster"}) EXPECT_TRUE(object(place).activeSelf()) << place;
    // What the freezer and the melt guard lies under them until they open.
    EXPECT_FALSE(object("lemonspot").activeSelf());
}

// The opening shows its first picture and button; the ending and the notice start hidden.
// The classes that hide a panel sit outside it, so that hiding it never stops them.
TEST_F(MainSceneContent, TheOpeningEndingAndNoticeStartAsTheirCodeExpects) {
    for (const char* name : {"openPanel", "open1", "openBtn", "Opentext"}) EXPECT_TRUE(object(name).activeSelf()) << name;
    for (const char* name : {"open2", "open3", "openBtn2", "Roomending", "networkPanel"})
        EXPECT_FALSE(object(name).activeSelf()) << name;
    // Walks up from the inner object and counts an object as within itself, so a class placed
    // directly on the panel fails the check just as one on a child does.
    auto within = [](const SceneObject& inner, const SceneObject& outer) {
        for (const SceneObject* o = &inner; o; o = o->parent())
            if (o == &outer) return true;
        return false;
    };
    // Returns the object that has a component of the given type, or null if there is none. The
    // walk does not stop at a match, so with several carriers the last one visited is returned.
    auto carrier = [&](const char* typeName) -> const SceneObject* {
        const SceneObject* found = nullptr;
        forEachInTree(world_->scene->root(), [&](SceneObject& o) {
            for (const auto& c : o.components())
                if (c->typeName() == typeName) found = &o;
        });
        return found;
    };
    // Both must exist before they are dereferenced below; the assertion turns a missing class into
    // a plain failure.
    ASSERT_NE(carrier("OpenBtn"), nullptr);
    ASSERT_NE(carrier("NetworkManager"), nullptr);
    EXPECT_FALSE(within(*carrier("OpenBtn"), object("openPanel")));
    EXPECT_FALSE(within(*carrier("NetworkManager"), object("networkPanel")));
    // The fading picture draws nothing before its first frame.
    EXPECT_FLOAT_EQ(object("endpicture").get<Image>()->color.value().a, 0.0f);
}

}  // namespace
}  // namespace sv
