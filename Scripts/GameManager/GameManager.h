#pragma once
// Chapter one's controller: every object, control and sound that chapter one touches, and
// every tap handler of it. One class, split by area: start.cpp (construction, scene start,
// sound slots), inventory.cpp, locks.cpp, hintbook.cpp, settings.cpp, entrance.cpp, and
// registry.cpp, which turns the areas' tables and handlers into the class's handlers.
//
// Progress that lasts lives only in progress flags; everything here starts afresh with
// every load of the main scene.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Common.h"
#include "Scripts/GameManager/Effects.h"
#include "Scripts/SecManager.h"

namespace sv {
class ClassRegistry;
}

namespace game {

class GameManager : public Behaviour {
public:
    GameManager();

    // --- Entrance and living rooms ---
    // The ring Room1–Room2–Room3–Room4 and the views reached from it.
    SV_FIELD(ObjectRef, Room1);
    SV_FIELD(ObjectRef, Room2);
    SV_FIELD(ObjectRef, Room3);
    SV_FIELD(ObjectRef, Room4);
    SV_FIELD(ObjectRef, Roomtulip);
    SV_FIELD(ObjectRef, Roomcabinet);
    SV_FIELD(ObjectRef, Roomfan1);
    SV_FIELD(ObjectRef, Roomfan2);
    SV_FIELD(ObjectRef, Roomfan3);
    SV_FIELD(ObjectRef, Roomhandbag);
    // Views of the next areas, which the ring's ways lead into and back from.
    SV_FIELD(ObjectRef, Roomhall);
    SV_FIELD(ObjectRef, Roomdining);
    SV_FIELD(ObjectRef, Roombluedoor);
    SV_FIELD(ObjectRef, bluedoor1);
    SV_FIELD(ObjectRef, bluedoor2);
    SV_FIELD(ObjectRef, Roomstreet);
    // The main door, the letter, the napkin and the vase.
    SV_FIELD(ObjectRef, maindoor1);
    SV_FIELD(ObjectRef, maindoor2);
    SV_FIELD(ObjectRef, letterBig);
    SV_FIELD(ObjectRef, napkinBig);
    SV_FIELD(ObjectRef, vase1);
    SV_FIELD(ObjectRef, vase2);
    // The cabinet, its switch board (onN drawn off, offN drawn on) and the pecker inside.
    SV_FIELD(ObjectRef, cabilock);
    SV_FIELD(ObjectRef, cabilockBig);
    SV_FIELD(ObjectRef, unlock6);
    SV_FIELD(ObjectRef, cabidoor1);
    SV_FIELD(ObjectRef, cabidoor2);
    SV_FIELD(ObjectRef, getpecker);
    SV_FIELD(ObjectRef, on1);   SV_FIELD(ObjectRef, off1);
    SV_FIELD(ObjectRef, on2);   SV_FIELD(ObjectRef, off2);
    SV_FIELD(ObjectRef, on3);   SV_FIELD(ObjectRef, off3);
    SV_FIELD(ObjectRef, on4);   SV_FIELD(ObjectRef, off4);
    SV_FIELD(ObjectRef, on5);   SV_FIELD(ObjectRef, off5);
    SV_FIELD(ObjectRef, on6);   SV_FIELD(ObjectRef, off6);
    SV_FIELD(ObjectRef, on7);   SV_FIELD(ObjectRef, off7);
    SV_FIELD(ObjectRef, on8);   SV_FIELD(ObjectRef, off8);
    SV_FIELD(ObjectRef, on9);   SV_FIELD(ObjectRef, off9);
    SV_FIELD(ObjectRef, on10);  SV_FIELD(ObjectRef, off10);
    SV_FIELD(ObjectRef, on11);  SV_FIELD(ObjectRef, off11);
    SV_FIELD(ObjectRef, on12);  SV_FIELD(ObjectRef, off12);
    SV_FIELD(ObjectRef, on13);  SV_FIELD(ObjectRef, off13);
    SV_FIELD(ObjectRef, on14);  SV_FIELD(ObjectRef, off14);
    SV_FIELD(ObjectRef, on15);  SV_FIELD(ObjectRef, off15);
    SV_FIELD(ObjectRef, on16);  SV_FIELD(ObjectRef, off16);
    // The handbag's lid and the lighter inside.
    SV_FIELD(ObjectRef, baglid1);
    SV_FIELD(ObjectRef, baglid2);
    SV_FIELD(ObjectRef, getlighter);

    // --- Inventory: each item's icon in the bar, its toggle and its close-up ---
    SV_FIELD(ObjectRef, tulip_item);        SV_FIELD(ComponentRef<Toggle>, tuliptoggle);        SV_FIELD(ObjectRef, tulipBig);
    SV_FIELD(ObjectRef, lighter_item);      SV_FIELD(ComponentRef<Toggle>, lightertoggle);      SV_FIELD(ObjectRef, lighterBig);
    SV_FIELD(ObjectRef, ice_item);          SV_FIELD(ComponentRef<Toggle>, icetoggle);          SV_FIELD(ObjectRef, iceBig);
    SV_FIELD(ObjectRef, lemon_item);        SV_FIELD(ComponentRef<Toggle>, lemontoggle);        SV_FIELD(ObjectRef, lemonBig);
    SV_FIELD(ObjectRef, sticker_item);      SV_FIELD(ComponentRef<Toggle>, stickertoggle);      SV_FIELD(ObjectRef, stickerBig);
    SV_FIELD(ObjectRef, yellowcan_item);    SV_FIELD(ComponentRef<Toggle>, yellowcantoggle);    SV_FIELD(ObjectRef, yellowcanBig);
    SV_FIELD(ObjectRef, duck_item);         SV_FIELD(ComponentRef<Toggle>, ducktoggle);         SV_FIELD(ObjectRef, duckBig);
    SV_FIELD(ObjectRef, tea_item);          SV_FIELD(ComponentRef<Toggle>, teatoggle);          SV_FIELD(ObjectRef, teaBig);
    SV_FIELD(ObjectRef, lemontea_item);     SV_FIELD(ComponentRef<Toggle>, lemonteatoggle);     SV_FIELD(ObjectRef, lemonteaBig);
    SV_FIELD(ObjectRef, bathkey_item);      SV_FIELD(ComponentRef<Toggle>, bathkeytoggle);      SV_FIELD(ObjectRef, bathkeyBig);
    SV_FIELD(ObjectRef, book_item);         SV_FIELD(ComponentRef<Toggle>, booktoggle);         SV_FIELD(ObjectRef, bookBig);
    SV_FIELD(ObjectRef, yellowcan_item2);   SV_FIELD(ComponentRef<Toggle>, yellowcantoggle2);   // shows yellowcanBig
    SV_FIELD(ObjectRef, waxkey_item);       SV_FIELD(ComponentRef<Toggle>, waxkeytoggle);       SV_FIELD(ObjectRef, waxkeyBig);
    SV_FIELD(ObjectRef, wax_item);          SV_FIELD(ComponentRef<Toggle>, waxtoggle);          SV_FIELD(ObjectRef, waxBig);
    SV_FIELD(ObjectRef, pecker_item);       SV_FIELD(ComponentRef<Toggle>, peckertoggle);       SV_FIELD(ObjectRef, peckerBig);
    SV_FIELD(ObjectRef, paper_item);        SV_FIELD(ComponentRef<Toggle>, papertoggle);        SV_FIELD(ObjectRef, paperBig);
    SV_FIELD(ObjectRef, puddle_item);       SV_FIELD(ComponentRef<Toggle>, puddletoggle);       SV_FIELD(ObjectRef, puddleBig);
    SV_FIELD(ObjectRef, lovepaper_item);    SV_FIELD(ComponentRef<Toggle>, lovepapertoggle);    SV_FIELD(ObjectRef, lovepaperBig);
    SV_FIELD(ObjectRef, drops_item);        SV_FIELD(ComponentRef<Toggle>, dropstoggle);        SV_FIELD(ObjectRef, dropsBig);
    SV_FIELD(ObjectRef, bedkey_item);       SV_FIELD(ComponentRef<Toggle>, bedkeytoggle);       SV_FIELD(ObjectRef, bedkeyBig);
    SV_FIELD(ObjectRef, love_item);         SV_FIELD(ComponentRef<Toggle>, lovetoggle);         SV_FIELD(ObjectRef, loveBig);
    SV_FIELD(ObjectRef, slicedlove_item);   SV_FIELD(ComponentRef<Toggle>, slicedlovetoggle);   SV_FIELD(ObjectRef, slicedloveBig);
    SV_FIELD(ObjectRef, nighttape_item);    SV_FIELD(ComponentRef<Toggle>, nighttapetoggle);    SV_FIELD(ObjectRef, nighttapeBig);
    SV_FIELD(ObjectRef, coin1_item);        SV_FIELD(ComponentRef<Toggle>, coin1toggle);        SV_FIELD(ObjectRef, coin1Big);
    SV_FIELD(ObjectRef, coin2_item);        SV_FIELD(ComponentRef<Toggle>, coin2toggle);        // shows coin1Big
    SV_FIELD(ObjectRef, coin3_item);        SV_FIELD(ComponentRef<Toggle>, coin3toggle);        // shows coin1Big
    SV_FIELD(ObjectRef, midcard_item);      SV_FIELD(ComponentRef<Toggle>, midcardtoggle);      SV_FIELD(ObjectRef, midcardBig);
    SV_FIELD(ObjectRef, ramen_item);        SV_FIELD(ComponentRef<Toggle>, ramentoggle);        SV_FIELD(ObjectRef, ramenBig);
    SV_FIELD(ObjectRef, emptyramen_item);   SV_FIELD(ComponentRef<Toggle>, emptyramentoggle);   SV_FIELD(ObjectRef, emptyramenBig);
    SV_FIELD(ObjectRef, fork_item);         SV_FIELD(ComponentRef<Toggle>, forktoggle);         SV_FIELD(ObjectRef, forkBig);
    SV_FIELD(ObjectRef, cream_item);        SV_FIELD(ComponentRef<Toggle>, creamtoggle);        SV_FIELD(ObjectRef, creamBig);
    SV_FIELD(ObjectRef, spcream_item);      SV_FIELD(ComponentRef<Toggle>, spcreamtoggle);      SV_FIELD(ObjectRef, spcreamBig);
    SV_FIELD(ObjectRef, minikey_item);      SV_FIELD(ComponentRef<Toggle>, minikeytoggle);      SV_FIELD(ObjectRef, minikeyBig);
    SV_FIELD(ObjectRef, panmemo_item);      SV_FIELD(ComponentRef<Toggle>, panmemotoggle);      SV_FIELD(ObjectRef, panmemoBig);
    SV_FIELD(ObjectRef, dressing_item);     SV_FIELD(ComponentRef<Toggle>, dressingtoggle);     SV_FIELD(ObjectRef, dressingBig);
    SV_FIELD(ObjectRef, tenniscard_item);   SV_FIELD(ComponentRef<Toggle>, tenniscardtoggle);   SV_FIELD(ObjectRef, tenniscardBig);
    SV_FIELD(ObjectRef, bathbomb_item);     SV_FIELD(ComponentRef<Toggle>, bathbombtoggle);     SV_FIELD(ObjectRef, bathbombBig);
    SV_FIELD(ObjectRef, oyster_item);       SV_FIELD(ComponentRef<Toggle>, oystertoggle);       SV_FIELD(ObjectRef, oysterBig);
    SV_FIELD(ObjectRef, oystersauce_item);  SV_FIELD(ComponentRef<Toggle>, oystersaucetoggle);  SV_FIELD(ObjectRef, oystersauceBig);
    SV_FIELD(ObjectRef, lemonkey_item);     SV_FIELD(ComponentRef<Toggle>, lemonkeytoggle);     SV_FIELD(ObjectRef, lemonkeyBig);
    SV_FIELD(ObjectRef, lockerkey_item);    SV_FIELD(ComponentRef<Toggle>, lockerkeytoggle);    SV_FIELD(ObjectRef, lockerkeyBig);
    SV_FIELD(ObjectRef, lemonparty_item);   SV_FIELD(ComponentRef<Toggle>, lemonpartytoggle);   SV_FIELD(ObjectRef, lemonpartyBig);

    // --- Combination locks: dial objects (each with an image), one picture per value,
    // the lock as seen in its view, its close-up and its opened picture ---
    SV_FIELD(ObjectArray, HBLock);   SV_FIELD(SpriteArray, HBLockpicture);
    SV_FIELD(ObjectRef, baglock);    SV_FIELD(ObjectRef, baglockBig);     SV_FIELD(ObjectRef, unlock2);
    SV_FIELD(ObjectArray, FRLock);   SV_FIELD(SpriteArray, FRLockpicture);
    SV_FIELD(ObjectArray, FRBLock);  SV_FIELD(SpriteArray, FRBLockpicture);
    SV_FIELD(ObjectArray, FRCLock);  SV_FIELD(SpriteArray, FRCLockpicture);
    SV_FIELD(ObjectRef, fridgelock); SV_FIELD(ObjectRef, fridgelockBig);  SV_FIELD(ObjectRef, unlock1);
    SV_FIELD(ObjectArray, PULock);   SV_FIELD(SpriteArray, PULockpicture);
    SV_FIELD(ObjectRef, purplock);   SV_FIELD(ObjectRef, purplockBig);    SV_FIELD(ObjectRef, unlock3);
    SV_FIELD(ObjectArray, TLLock);   SV_FIELD(SpriteArray, TLLockpicture);
    SV_FIELD(ObjectArray, TLBLock);  SV_FIELD(SpriteArray, TLBLockpicture);
    SV_FIELD(ObjectArray, TLCLock);  SV_FIELD(SpriteArray, TLCLockpicture);
    SV_FIELD(ObjectRef, unlock5);    SV_FIELD(ComponentRef<ClipAnimation>, tileAnim);
    SV_FIELD(ObjectArray, LOVLock);  SV_FIELD(SpriteArray, LOVLockpicture);
    SV_FIELD(ObjectRef, lovelock);   SV_FIELD(ObjectRef, lovelockBig);    SV_FIELD(ObjectRef, unlock8);
    SV_FIELD(ObjectArray, STLock);   SV_FIELD(SpriteArray, STLockpicture);
    SV_FIELD(ObjectRef, stonelock);  SV_FIELD(ObjectRef, stonelockBig);   SV_FIELD(ObjectRef, unlock9);
    SV_FIELD(ComponentRef<ClipAnimation>, midcardAnim);
    SV_FIELD(ObjectArray, LKLock);   SV_FIELD(SpriteArray, LKLockpicture);
    SV_FIELD(ObjectRef, lockerlock); SV_FIELD(ObjectRef, lockerlockBig);  SV_FIELD(ObjectRef, unlock10);
    SV_FIELD(ObjectArray, CLOLock);  SV_FIELD(SpriteArray, CLOLockpicture);
    SV_FIELD(ObjectArray, CLOBLock); SV_FIELD(SpriteArray, CLOBLockpicture);
    SV_FIELD(ObjectArray, CLOCLock); SV_FIELD(SpriteArray, CLOCLockpicture);
    SV_FIELD(ObjectRef, unlock12);   SV_FIELD(ComponentRef<ClipAnimation>, clockAnim);
    SV_FIELD(ObjectRef, clockback);  SV_FIELD(ObjectRef, circleya);

    // --- Hint book: the panel, the two hint sets, 24 pages and their covers ---
    SV_FIELD(ObjectRef, hintPanel);
    SV_FIELD(ObjectRef, hints1);
    SV_FIELD(ObjectRef, hints2);
    SV_FIELD(ObjectRef, hint1);   SV_FIELD(ObjectRef, hint2);   SV_FIELD(ObjectRef, hint3);   SV_FIELD(ObjectRef, hint4);
    SV_FIELD(ObjectRef, hint5);   SV_FIELD(ObjectRef, hint6);   SV_FIELD(ObjectRef, hint7);   SV_FIELD(ObjectRef, hint8);
    SV_FIELD(ObjectRef, hint9);   SV_FIELD(ObjectRef, hint10);  SV_FIELD(ObjectRef, hint11);  SV_FIELD(ObjectRef, hint12);
    SV_FIELD(ObjectRef, hint13);  SV_FIELD(ObjectRef, hint14);  SV_FIELD(ObjectRef, hint15);  SV_FIELD(ObjectRef, hint16);
    SV_FIELD(ObjectRef, hint17);  SV_FIELD(ObjectRef, hint18);  SV_FIELD(ObjectRef, hint19);  SV_FIELD(ObjectRef, hint20);
    SV_FIELD(ObjectRef, hint21);  SV_FIELD(ObjectRef, hint22);  SV_FIELD(ObjectRef, hint23);  SV_FIELD(ObjectRef, hint24);
    SV_FIELD(ObjectRef, h1);   SV_FIELD(ObjectRef, h2);   SV_FIELD(ObjectRef, h3);   SV_FIELD(ObjectRef, h4);
    SV_FIELD(ObjectRef, h5);   SV_FIELD(ObjectRef, h6);   SV_FIELD(ObjectRef, h7);   SV_FIELD(ObjectRef, h8);
    SV_FIELD(ObjectRef, h9);   SV_FIELD(ObjectRef, h10);  SV_FIELD(ObjectRef, h11);  SV_FIELD(ObjectRef, h12);
    SV_FIELD(ObjectRef, h13);  SV_FIELD(ObjectRef, h14);  SV_FIELD(ObjectRef, h15);  SV_FIELD(ObjectRef, h16);
    SV_FIELD(ObjectRef, h17);  SV_FIELD(ObjectRef, h18);  SV_FIELD(ObjectRef, h19);  SV_FIELD(ObjectRef, h20);
    SV_FIELD(ObjectRef, h21);  SV_FIELD(ObjectRef, h22);  SV_FIELD(ObjectRef, h23);  SV_FIELD(ObjectRef, h24);

    // --- Settings menu, sound switches, how-to panel ---
    SV_FIELD(ObjectRef, menuPanel);
    SV_FIELD(ObjectRef, mutebtn);
    SV_FIELD(ObjectRef, unmutebtn);
    SV_FIELD(ObjectRef, BGMPanel);
    SV_FIELD(ObjectRef, BGMoffbtn);
    SV_FIELD(ObjectRef, BGMonbtn);
    SV_FIELD(ObjectRef, howto);
    SV_FIELD(OptionalRef<SecManager>, secScript);  // the effect-sound mute goes through it

    // --- What the scene start sets from flags ---
    SV_FIELD(ObjectRef, openPanel);
    SV_FIELD(ObjectRef, duckfam);
    SV_FIELD(ObjectRef, duckfammini);
    SV_FIELD(ObjectRef, winduck);
    SV_FIELD(ObjectRef, winduckmini);

    // --- In-memory puzzle state, reset at every scene start, never saved ---
    bool on1set = false, on2set = false, on3set = false, on4set = false, on5set = false, on6set = false,
         on7set = false, on8set = false, on9set = false, on10set = false, on11set = false, on12set = false,
         on13set = false, on14set = false, on15set = false, on16set = false;
    bool iceset = false, fireset = false;
    bool yeslove = false;
    bool dstep1 = false, dstep2 = false, dstep3 = false, dstep4 = false, dstep5 = false, dstep6 = false,
         dstep7 = false;
    bool sinkset = false;
    bool frstep1 = false, frstep2 = false, frstep3 = false, frstep4 = false, frstep5 = false, frstep6 = false;
    bool pan1on = false, pan2on = false, pan3on = false, pan4on = false;
    bool panstep1 = false, panstep2 = false, panstep3 = false, panstep4 = false, panstep5 = false;

    // --- Handlers with logic of their own (the rest are table rows, see registry.cpp) ---
    void Pushlock();
    void MuteSFX();
    void UnmuteSFX();

    // The class, its table rows and its handlers.
    static void registerClass(sv::ClassRegistry& registry);

    // Refuses a scene whose controller lacks sound sources or whose lock arrays do not fit.
    void onBound() override;

protected:
    void onStart() override;

private:
    friend struct GameManagerInspector;  // tests read the sound slots

    using Digits = std::vector<std::int32_t>;
    using Rows = std::vector<Row<GameManager>>;

    // An item's two handlers: select (turns its toggle on) and close-up (shows its close-up
    // and hides others, in the order of `open`).
    struct InventoryItem {
        const char* select;
        const char* closeUp;
        ComponentRef<Toggle> GameManager::* toggle;
        Effects<GameManager> open;
    };

    // One digit array of a lock with its dials; `dialHandlers[i]` turns dial i through
    // `check`, the wheel's dial check.
    struct LockWheel {
        Digits GameManager::* numbers;
        ObjectArray GameManager::* dials;
        SpriteArray GameManager::* pictures;
        void (GameManager::*check)(int);
        std::vector<const char*> dialHandlers;
    };
    struct LockCloseUp {
        const char* openHandler;
        const char* closeHandler;
        ObjectRef GameManager::* closeUp;
    };
    struct CombinationLock {
        std::vector<LockWheel> wheels;
        int values;              // every dial runs 0 … values-1
        std::vector<int> code;   // over the dials of all wheels, in order
        const char* precondition;  // the flag without which the code opens nothing; nullptr: none
        Effects<GameManager> success;
        std::optional<LockCloseUp> closeUp;  // none: the dials sit in a room view
    };

    // One switch of the cabinet's board: `on` is drawn while it is off, `off` while it is on.
    struct BoardSwitch {
        const char* onHandler;
        const char* offHandler;
        ObjectRef GameManager::* on;
        ObjectRef GameManager::* off;
        bool GameManager::* isSet;
        bool inPattern;
    };

    // start.cpp
    static const std::vector<SoundSource* GameManager::*>& soundSlots();
    void resetPuzzleState();
    void bindSoundSlots();

    // inventory.cpp
    static const std::vector<InventoryItem>& inventoryItems();
    static const Rows& inventoryRows();
    bool isSelected(const ComponentRef<Toggle>& toggle, const ObjectRef& icon) const;
    void selectItem(const InventoryItem& item);

    // locks.cpp
    static const std::vector<CombinationLock>& combinationLocks();
    static std::pair<const CombinationLock*, const LockWheel*> wheelOf(Digits GameManager::* numbers);
    void zeroDigitArrays();
    void checkLockArrays() const;
    void pushDial(const LockWheel& wheel, int dial);
    void turnDial(Digits GameManager::* numbers, int buttonNo);
    bool codeMatches(const CombinationLock& lock) const;
    Task ClockTimer();
    void HBBNumbers(int buttonNo);
    void FRRNumbers(int buttonNo);
    void FRBBNumbers(int buttonNo);
    void FRCCNumbers(int buttonNo);
    void PUUNumbers(int buttonNo);
    void TLLNumbers(int buttonNo);
    void TLBBNumbers(int buttonNo);
    void TLCCNumbers(int buttonNo);
    void LOVVNumbers(int buttonNo);
    void STTNumbers(int buttonNo);
    void LKKNumbers(int buttonNo);
    void CLOONumbers(int buttonNo);
    void CLOBBNumbers(int buttonNo);
    void CLOCCNumbers(int buttonNo);

    // hintbook.cpp
    static const Rows& hintBookRows();
    static const std::vector<ObjectRef GameManager::*>& hintPages();
    static const std::vector<ObjectRef GameManager::*>& hintCovers();
    void turnToPage(std::size_t page);
    void removeCover(std::size_t page);
    void showSecondHintSet();

    // settings.cpp
    static const Rows& settingsRows();
    void switchSFX(bool muted);

    // entrance.cpp
    static const Rows& entranceRows();
    static const std::vector<BoardSwitch>& boardSwitches();
    static const Effects<GameManager>& boardOpened();
    void switchOn(const BoardSwitch& tapped);
    void switchOff(const BoardSwitch& tapped);
    void turnSwitch(const BoardSwitch& which, bool on);
    bool boardCompletedBy(const BoardSwitch& tapped) const;

    // Digit arrays, created with the sizes of the lock table.
    Digits HBNumbers, FRNumbers, FRBNumbers, FRCNumbers, PUNumbers, TLNumbers, TLBNumbers, TLCNumbers, LOVNumbers,
        STNumbers, LKNumbers, CLONumbers, CLOBNumbers, CLOCNumbers;

    // Sound slots, bound at start from this object's sound sources (see soundSlots()).
    SoundSource *Locked = nullptr, *Click = nullptr, *Item = nullptr, *Unlock = nullptr, *Door = nullptr,
                *Slide = nullptr, *Swish = nullptr, *Paper = nullptr, *Cabi = nullptr, *Drop = nullptr,
                *Bite1 = nullptr, *Water = nullptr, *Gulp = nullptr, *Cloth = nullptr, *Lever = nullptr,
                *Soft = nullptr, *Cutlery = nullptr, *Wax = nullptr, *Oyster = nullptr, *Lighter = nullptr,
                *Keyboard = nullptr;
};

}  // namespace game
