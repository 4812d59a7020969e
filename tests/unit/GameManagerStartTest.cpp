// GameManager's scene start, its sound slots and what it refuses to start with.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <functional>

#include "tests/fixtures/GameManagerTables.h"
#include "tests/fixtures/GameManagerScene.h"

namespace game {

namespace {

using sv::testing::GameManagerSceneOptions;
using sv::testing::GameManagerWorld;
using sv::testing::kSoundSlotClips;

// Collects the puzzle fields that must be false in a new game. pan1on is left out because it
// starts true and is checked by itself. The list is kept by hand, so a new puzzle field is covered
// only once it is added here.
std::vector<bool> puzzleBooleans(const GameManager& g) {
    return {g.on1set,  g.on2set,  g.on3set,  g.on4set,  g.on5set,  g.on6set,   g.on7set,   g.on8set,   g.on9set,
            g.on10set, g.on11set, g.on12set, g.on13set, g.on14set, g.on15set,  g.on16set,  g.iceset,   g.fireset,
            g.yeslove, g.dstep1,  g.dstep2,  g.dstep3,  g.dstep4,  g.dstep5,   g.dstep6,   g.dstep7,   g.sinkset,
            g.frstep1, g.frstep2, g.frstep3, g.frstep4, g.frstep5, g.frstep6,  g.pan2on,   g.pan3on,   g.pan4on,
            g.panstep1, g.panstep2, g.panstep3, g.panstep4, g.panstep5};
}

// Each lock whose opening is stored: its flag, its open picture, its shut picture.
struct LockPictures {
    const char* flag;
    const char* open;
    const char* shut;
};
// The table is needed because the names follow no common pattern: Gotducklock belongs to sinklock,
// Gotm1locker to lockerlock and Gottenlock to cardreader, and the numbers of the open pictures do
// not follow the order of the locks. Both the first start and the start with stored flags read it,
// so a lock added here is checked shut without its flag and open with it.
const std::vector<LockPictures> kStoredLocks = {
    {"Gotbaglock", "unlock2", "baglock"},    {"Gotcabilock", "unlock6", "cabilock"},
    {"Gotfridgelock", "unlock1", "fridgelock"}, {"Gotpurplock", "unlock3", "purplock"},
    {"Gotducklock", "unlock4", "sinklock"},  {"Gotlovelock", "unlock8", "lovelock"},
    {"Gotm1locker", "unlock10", "lockerlock"}, {"Gotpanlock", "unlock13", "panlock"},
    {"Gottenlock", "unlock14", "cardreader"}};

TEST(GameManagerStart, FirstStartShowsTheOpeningAndRecordsThatAGameExists) {
    GameManagerWorld w;
    w.start();
    EXPECT_TRUE(w.visible("openPanel"));
    EXPECT_TRUE(w.save().has("Gotlemongamestart"));
    // Comparing the whole key list, not just one key, also catches a start that records anything
    // more than the game's existence.
    EXPECT_EQ(w.save().keys(), std::vector<std::string>{"Gotlemongamestart"});
    // The one pan switch that begins on, which is why it is missing from the list checked next.
    EXPECT_TRUE(w.gm().pan1on);
    for (bool b : puzzleBooleans(w.gm())) EXPECT_FALSE(b);
    // What no flag drives stays as authored.
    EXPECT_TRUE(w.visible("hints1"));
    EXPECT_FALSE(w.visible("hints2"));
    EXPECT_FALSE(w.visible("duckfam"));
    EXPECT_FALSE(w.visible("winduck"));
    // With nothing stored, each lock must show its shut picture and hide its open one; checking
    // both catches a lock drawn in two states at once.
    for (const LockPictures& lock : kStoredLocks) {
        EXPECT_TRUE(w.visible(lock.shut)) << lock.shut;
        EXPECT_FALSE(w.visible(lock.open)) << lock.open;
    }
}

TEST(GameManagerStart, EachStoredFlagTakesEffectAtTheNextStart) {
    // One flag and what must hold after a restart with it stored. The std::function lets plain
    // lambdas and the lambdas that capture a lock sit in the same table.
    struct Case {
        const char* flag;
        std::function<void(GameManagerWorld&)> check;
    };
    // The hand-written rows also check the neighbouring state that must not move: Gotsetice sets
    // iceset but leaves fireset false, and Gotsetfire does the reverse.
    std::vector<Case> cases = {
        {"Gotlemonopening", [](GameManagerWorld& w) { EXPECT_FALSE(w.visible("openPanel")); }},
        {"Gotsetice", [](GameManagerWorld& w) { EXPECT_TRUE(w.gm().iceset); EXPECT_FALSE(w.gm().fireset); }},
        {"Gotsetfire", [](GameManagerWorld& w) { EXPECT_TRUE(w.gm().fireset); EXPECT_FALSE(w.gm().iceset); }},
        {"Gotducklove",
         [](GameManagerWorld& w) {
             // One flag drives both the puzzle field and four pictures: duckfam and its small copy
             // replace winduck and its small copy. The first hints stay, since only the main
             // door's flag changes those.
             EXPECT_TRUE(w.gm().yeslove);
             EXPECT_TRUE(w.visible("duckfam"));
             EXPECT_TRUE(w.visible("duckfammini"));
             EXPECT_FALSE(w.visible("winduck"));
             EXPECT_FALSE(w.visible("winduckmini"));
             EXPECT_TRUE(w.visible("hints1"));
         }},
        {"Gotmaindoor",
         [](GameManagerWorld& w) {
             // The hint pages swap on the flag alone, while yeslove stays false because the main
             // door's flag does not imply the ducks' one.
             EXPECT_FALSE(w.visible("hints1"));
             EXPECT_TRUE(w.visible("hints2"));
             EXPECT_FALSE(w.gm().yeslove);
             // The door itself opens only when tapped.
             EXPECT_TRUE(w.visible("maindoor1"));
             EXPECT_FALSE(w.visible("maindoor2"));
         }},
    };
    // A lock opened in an earlier run is drawn open, as its door or lid opens from the flag.
    for (const LockPictures& lock : kStoredLocks)
        cases.push_back({lock.flag, [lock](GameManagerWorld& w) {
                             // The lock is captured by value, so each case carries its own flag
                             // and picture names into the later loop.
                             EXPECT_TRUE(w.visible(lock.open));
                             EXPECT_FALSE(w.visible(lock.shut));
                         }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // A new world for each flag keeps effects from adding up; with a shared save the second
        // case would already run with the first case's flag stored.
        GameManagerWorld w;
        w.start();
        // The flag is recorded after a start and read at the next one, the way a returning
        // player's save is. Recording it has to come before the restart, since the checks look at
        // what the start makes of it.
        w.save().record(c.flag);
        w.restart();
        c.check(w);
        // The opening panel returns at each start until Gotlemonopening is stored, so it must be
        // visible for the other flags, the locks included. The std::string makes the comparison
        // one of text and not of pointers.
        EXPECT_EQ(w.visible("openPanel"), std::string(c.flag) != "Gotlemonopening");
    }
}

TEST(GameManagerStart, SoundSlotsBindTheObjectsSourcesInSlotOrder) {
    // 21 is the exact number of slots; 23 shows that surplus sources are accepted and do not shift
    // the binding.
    for (const int sources : {21, 23}) {
        SCOPED_TRACE(sources);
        GameManagerWorld w({.soundSources = sources});
        w.start();
        const auto slots = GameManagerTables::slots(w.gm());
        const auto onObject = w.object("GameManager").getAll<sv::SoundSource>();
        // An ASSERT, because the loop below uses the slot index on the object's sources and on the
        // clip table; with a wrong count it should not run at all.
        ASSERT_EQ(slots.size(), 21u);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Compares pointers: slot i must be the very source at place i on the object, not
            // merely one with the same clip.
            EXPECT_EQ(slots[i], onObject[i]) << "slot " << i;
            // The clip name is checked as well, so that the order of the sources themselves is
            // pinned against the table.
            EXPECT_EQ(slots[i]->clip.value(), kSoundSlotClips[i]) << "slot " << i;
        }
        // Counting starts at zero, so these are the thirteenth and fourteenth sources. Their clips
        // are spelled out here so that this pair does not rest on the shared table alone.
        EXPECT_EQ(slots[12]->clip.value(), "Cloth");
        EXPECT_EQ(slots[13]->clip.value(), "Gulp");
    }
}

TEST(GameManagerStart, RefusesAControllerWithTooFewSoundSources) {
    // One source short of the 21 slots, the nearest count that must be refused.
    GameManagerWorld w({.soundSources = 20});
    // A try block instead of a plain throw check, because the message is examined too. FAIL is
    // reached only when start returns normally, and any exception other than BindError is left for
    // the test framework to report.
    try {
        w.start();
        FAIL() << "the scene loaded";
    } catch (const sv::BindError& e) {
        // The message has to name the count that was found, so that whoever edits the scene can
        // see what is missing. what() is printed when the text differs.
        EXPECT_NE(std::string(e.what()).find("20 sound sources"), std::string::npos) << e.what();
    }
}

TEST(GameManagerStart, RefusesLockArraysThatDoNotFitTheLocks) {
    // Each pair is an array and a length its lock cannot work with. The lengths are deliberately
    // unlike each other, as the arrays belong to different locks.
    const std::vector<std::pair<std::string, int>> cases = {{"HBLock", 2}, {"PULockpicture", 25}, {"STLock", 10}};
    for (const auto& [array, length] : cases) {
        SCOPED_TRACE(array);
        // The length is overridden when the world is built, so each case needs its own world; the
        // other arrays keep their normal length and cannot be the cause of the refusal.
        GameManagerWorld w({.lengthOverrides = {{array, length}}});
        try {
            w.start();
            // FAIL leaves the whole test, so the arrays after the one that wrongly loaded are not
            // tried in that run.
            FAIL() << "the scene loaded";
        } catch (const sv::BindError& e) {
            // For HBLock the message must contain "HBLock lists": the refusal has to name the
            // array at fault, not just happen.
            EXPECT_NE(std::string(e.what()).find(array + " lists"), std::string::npos) << e.what();
        }
    }
}

TEST(GameManagerStart, EveryHandlerIsRegisteredOnce) {
    // The world is never started: the handler names are read from the class information, so no
    // scene needs to load.
    GameManagerWorld w;
    // The names are written out rather than derived from the class, so that a handler that is
    // renamed, dropped or added shows up as a difference. A new handler must be entered here too;
    // the groups follow the places of the game only for reading, as the list is sorted before use.
    std::vector<std::string> expected = {
        "Pushtoroom1", "Pushtoroom2", "Pushtoroom3", "Pushtoroom4", "Pushtotulip", "Pushtocabinet", "PushBackto1",
        "Pushtofan1", "Pushtofan2", "Pushtofan3", "PushBackto2", "Pushtohandbag", "Pushtodining", "PushBackto3",
        "PushBackto4", "Pushletter", "Pushnapkin", "Pushnapkinclose", "Pushvase1", "Pushcabilock",
        "Pushcabilockclose", "Pushcabidoor1", "Pushcabidoor2", "Pushgetpecker", "Pushbaglid1", "Pushbaglid2",
        "Pushgetlighter", "Pushlock", "Pushitemclose", "PushhintBtn", "Pushhintclose", "PushsetBtn", "PushcloseBtn",
        "MuteSFX", "UnmuteSFX", "PushBGMoff", "PushBGMon", "Pushhowto", "PushcaptionsOn", "PushcaptionsOff",
        "Pushhb1", "Pushhb2", "Pushhb3", "Pushf1", "Pushf2", "Pushf3", "Pushp1", "Pushp2", "Pushp3", "Pushtl1",
        "Pushtl2", "Pushtl3", "Pushlov1", "Pushlov2", "Pushlov3", "Pushlov4", "Pushlov5", "Pushlk1", "Pushlk2",
        "Pushlk3", "Pushlk4", "Pushclo1", "Pushclo2", "Pushclo3", "Pushbaglock", "Pushbaglockclose",
        "Pushfridgelock", "Pushfridgelockclose", "Pushpurplock", "Pushpurplockclose", "Pushlovelock",
        "Pushlovelockclose", "Pushstonelock", "Pushstonelockclose", "Pushlockerlock", "Pushlockerlockclose"};
    // The street, the rain and the bedroom.
    expected.insert(expected.end(),
                    {"Pushtostreet", "Pushtopole", "Pushtosunset", "Pushtoposter", "Pushtosunsetwoman", "Pushtopuddle",
                     "Pushtoloveposter", "Pushrainwoman1", "Pushrainwoman2", "Pushgetpaper", "Pushgetlovepaper",
                     "Pushgetdrops", "Pushgetpuddle", "Pushgetnighttape", "Pushsetdrops", "Pushcassette1", "Pushcassette2",
                     "Pushwomanbig", "Pushlovecom", "Pushmorecom", "PushLbtn", "Push7btn", "Pushmarubtn", "Pushdashbtn",
                     "Pushfrrestbtn", "Pushtobedroom", "Pushtobedroom2", "Pushtolovebox", "Pushtoclock", "Pushtocircle",
                     "Pushtoplush", "Pushtodomino", "Pushgetbedkey", "Pushbeddoor1", "Pushloveboxlid", "Pushgetlove",
                     "Pushsetslicer", "Pushslicerlid", "Pushgetslicedlove"});
    // The pool wing and the girl at the pool.
    expected.insert(expected.end(),
                    {"Pushtobluedoor", "Pushtopoolhall", "Pushtopool", "Pushtotea", "Pushtobench", "Pushtopot1",
                     "Pushtopot2", "Pushtopot3", "Pushpurp1", "Pushpurp2", "Pushbluedoor1", "Pushgetsticker",
                     "Pushgetyellowcan", "Pushgetduck", "Pushgettea", "Pushpotpink1", "Pushpotpink2", "Pushpotyellow1",
                     "Pushpotyellow2", "Pushpotgreen1", "Pushpotgreen2", "Pushsetsticker", "Pushsetlemon", "Pusharmpit",
                     "Pusharmpitup", "Pushgivebook", "Pushsetwax"});
    // The night town, midnight and the finale.
    expected.insert(expected.end(),
                    {"Pushtonight", "Pushtonighttown", "Pushtont1", "Pushtont2", "Pushtont3", "Pushtont4", "Pushtocream",
                     "Pushtodump", "Pushtomidnight", "Pushtolocker", "Pushtoele", "Pushtodonut", "Pushtoscreen",
                     "Pushtotennisfront", "Pushtohapiness", "Pushtoplanter", "Pushtocounter", "Pushtolockerup",
                     "Pushtolockerdown", "Pushtoelevator", "Pushtomoon", "Pushtoatm", "Pushtoelevator2", "Pushgetcream",
                     "Pushgetcoin1", "Pushgetcoin2", "Pushgetcoin3", "Pushgetmidcard", "Pushgetramen", "Pushgetspcream",
                     "Pushgetminikey", "Pushsetspcream", "Pushsetminikey", "Pushgetpanmemo", "Pushdominolid1", "Pushdominoclose", "Pushsetmidin", "Pushsetfork", "Pushsetlemoncream", "Pushcreamcat", "Pushcreamcom",
                     "Pusheatdump", "Pushlever", "Pushmiddoor1", "Pushcounter", "Pushyes", "Pushahno", "Pushramen1",
                     "Pushramen2", "Pushramen3", "Pushelelock", "Pushelelockclose", "Push01door1", "Push01door2",
                     "Push03door1", "Push03door2", "Push04door1", "Push04door2", "Pushsetoyster", "Pushtocourt", "Pushtoball", "Pushtolemonwater", "Pushtolemonwater2", "Pushaddbomb", "Pushtoend", "Pushendtoparty",
                     "Pushtolemonparty", "Pushgettenniscard", "Pushgetbathbomb", "Pushgetoyster", "Pushgetlemonkey",
                     "Pushgetlockerkey", "Pushgetlemonparty", "Pushsettencrd", "Pushmixoyster", "Pushmixsauce", "Pushpanlock",
                     "Pushpanlockclose", "Pushpandoor1", "Pushcardreader", "Pushcardreaderclose", "Pushtennisdoor1",
                     "Pushtennisdoor2", "Pushball1", "Pushball2", "Pushm02door1", "Pushpan1", "Pushpan2", "Pushpan3",
                     "Pushpan4", "Pushpanbtn"});
    // The bathroom and the wax room.
    expected.insert(expected.end(),
                    {"Pushtobathroom", "Pushtosink", "Pushtotile", "Pushtotub", "Pushtobathwindow", "PushBacktobath",
                     "Pushtoroomwax", "Pushtoroomwaxtable", "Pushbathdoor", "Pushcurtain1", "Pushcurtain2",
                     "Pushsetduck", "Pushsinklock", "Pushsinklockclose", "Pushsinkdoor", "Pushgetbook",
                     "Pushgetyellowcan2", "Pushrunwater", "Pushsetcan1", "Pushsetcan2", "Pushye1", "Pushye1b",
                     "Pushgetwaxkey", "Pushwaxkeyhole", "Pushgetwax", "Pushsetpecker", "Pushyelsm", "Pushblkbig",
                     "Pushyelbig", "Pushblksm", "Pushduckreset"});
    // The hall, the dining room and the kitchen.
    expected.insert(expected.end(),
                    {"Pushtohall", "Pushtobedhall", "Pushtobathhall", "Pushtocandlewall", "Pushtohallart", "Pushtoart",
                     "Pushtowindow1", "Pushtowindow2", "Pushtowindow3", "Pushtodiningup", "PushBacktodining",
                     "PushBacktokitchen", "Pushtoslicer", "Pushtofridge", "Pushtodish", "Pushtopantry", "Pushtofridgebox",
                     "Pushtopantryin", "Pushgetbathkey", "Pushfreezerdoor1", "Pushfreezerdoor2", "Pushfridgedoor1",
                     "Pushfridgedoor2", "Pushgetice", "Pushgetlemon", "Pushsetred", "Pushtulipblue", "Pushsettea",
                     "Pushsetice", "Pushsetfire"});
    // Numbered handlers are generated: this gives Pushst1 to Pushst9.
    for (int n = 1; n <= 9; ++n) expected.push_back("Pushst" + std::to_string(n));
    // Sixteen switches with an on and an off handler each, 32 names in all.
    for (int n = 1; n <= 16; ++n) {
        expected.push_back("Pushon" + std::to_string(n));
        expected.push_back("Pushoff" + std::to_string(n));
    }
    // Each of the 24 hints has two handlers, for example Pushtohint7 and Pushh7.
    for (int n = 1; n <= 24; ++n) {
        expected.push_back("Pushtohint" + std::to_string(n));
        expected.push_back("Pushh" + std::to_string(n));
    }
    // Each item name yields two handlers, so "Tulip" gives Tulipitem and TulipitemD. The 41 names
    // make 82 handlers.
    for (const char* item : {"Tulip", "Lighter", "Ice", "Lemon", "Sticker", "Yellowcan", "Duck", "Tea", "Lemontea",
                             "Bathkey", "Book", "Waxkey", "Wax", "Pecker", "Paper", "Puddle", "Lovepaper", "Drops",
                             "Bedkey", "Love", "Slicedlove", "Nighttape", "Coin1", "Coin2", "Coin3", "Midcard",
                             "Ramen", "Emptyramen", "Fork", "Cream", "Spcream", "Minikey", "Panmemo", "Dressing",
                             "Tenniscard", "Bathbomb", "Oyster", "Oystersauce", "Lemonkey", "Lockerkey", "Lemonparty"}) {
        expected.push_back(std::string(item) + "item");
        expected.push_back(std::string(item) + "itemD");
    }
    // The second yellow can carries its digit at the end, after "item" and "itemD", so the loop
    // above cannot form these two; Coin1item, with the digit inside, it can.
    expected.push_back("Yellowcanitem2");
    expected.push_back("YellowcanitemD2");

    std::vector<std::string> registered;
    // The names are taken in the container's own order and not sorted afterwards. The set
    // differences below need both sides sorted, so this relies on the handlers being iterated in
    // name order.
    for (const auto& [name, handler] : w.classInfo().handlers) registered.push_back(name);
    std::sort(expected.begin(), expected.end());
    // Named apart, so that a failure says which handlers differ.
    std::vector<std::string> unexpected, missing;
    // The first difference holds names that are registered but not expected, the second, with the
    // ranges swapped, the reverse. Repeats count too: a name found twice on one side and once on
    // the other is left over once.
    std::set_difference(registered.begin(), registered.end(), expected.begin(), expected.end(), std::back_inserter(unexpected));
    std::set_difference(expected.begin(), expected.end(), registered.begin(), registered.end(), std::back_inserter(missing));
    EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_EQ(registered.size(), expected.size()) << "a handler listed twice";
}

}  // namespace
}  // namespace game
