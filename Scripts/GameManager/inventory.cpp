// The inventory: each item's select and close-up handlers and the shared close button.

#include <algorithm>

#include "Scripts/GameManager/GameManager.h"

namespace game {

// In the order the close button hides their close-ups. A close-up handler hides the close-ups that would cover or clash
// with its own; where the hides come first, they do so before it shows.
const std::vector<GameManager::InventoryItem>& GameManager::inventoryItems() {
    using G = GameManager;
    // The table is built once, on the first call, and stays unchanged for the rest of the run.
    // Each row holds two handler names, the item and the effects that open its close-up, and those
    // effects keep the order in which they are written. The hide lists are written out row by row
    // and nothing derives one from another, so they need not mirror each other: Duckitem hides
    // waxkeyBig, while Waxkeyitem leaves duckBig alone. A new close-up that clashes with others
    // has to be added to their rows as well as getting its own list.
    static const std::vector<InventoryItem> items = {
        {"Tulipitem", "TulipitemD", items::tulip,
         {show(&G::tulipBig), hide(&G::lighterBig, &G::lemonBig, &G::stickerBig, &G::iceBig, &G::yellowcanBig,
                                   &G::teaBig, &G::duckBig, &G::lemonteaBig)}},
        {"Lighteritem", "LighteritemD", items::lighter,
         {show(&G::lighterBig), hide(&G::tulipBig, &G::lemonBig, &G::stickerBig, &G::iceBig, &G::yellowcanBig,
                                     &G::teaBig, &G::duckBig, &G::lemonteaBig, &G::bathkeyBig, &G::bookBig,
                                     &G::waxkeyBig)}},
        {"Lemonitem", "LemonitemD", items::lemon,
         {show(&G::lemonBig), hide(&G::lighterBig, &G::tulipBig, &G::stickerBig, &G::yellowcanBig, &G::teaBig,
                                   &G::duckBig)}},
        {"Iceitem", "IceitemD", items::ice,
         {show(&G::iceBig), hide(&G::lighterBig, &G::tulipBig, &G::stickerBig, &G::yellowcanBig, &G::teaBig,
                                 &G::duckBig)}},
        {"Stickeritem", "StickeritemD", items::sticker,
         {show(&G::stickerBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig)}},
        {"Yellowcanitem", "YellowcanitemD", items::yellowcan,
         {show(&G::yellowcanBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig, &G::teaBig,
                                       &G::duckBig, &G::lemonteaBig, &G::bathkeyBig, &G::bookBig, &G::waxkeyBig)}},
        {"Teaitem", "TeaitemD", items::tea,
         {show(&G::teaBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig, &G::duckBig,
                                 &G::yellowcanBig)}},
        {"Duckitem", "DuckitemD", items::duck,
         {show(&G::duckBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig, &G::teaBig,
                                  &G::yellowcanBig, &G::lemonteaBig, &G::bathkeyBig, &G::waxkeyBig)}},
        {"Lemonteaitem", "LemonteaitemD", items::lemontea,
         {show(&G::lemonteaBig), hide(&G::lighterBig, &G::tulipBig, &G::duckBig, &G::yellowcanBig)}},
        {"Bathkeyitem", "BathkeyitemD", items::bathkey,
         {show(&G::bathkeyBig), hide(&G::lighterBig, &G::duckBig, &G::yellowcanBig)}},
        {"Bookitem", "BookitemD", items::book,
         {show(&G::bookBig), hide(&G::lighterBig, &G::yellowcanBig, &G::waxkeyBig, &G::waxBig)}},
        {"Yellowcanitem2", "YellowcanitemD2", items::yellowcan2,
         {show(&G::yellowcanBig), hide(&G::lighterBig, &G::bookBig, &G::waxkeyBig)}},
        {"Waxkeyitem", "WaxkeyitemD", items::waxkey,
         {hide(&G::yellowcanBig, &G::lighterBig, &G::bookBig), show(&G::waxkeyBig)}},
        {"Waxitem", "WaxitemD", items::wax, {hide(&G::bookBig), show(&G::waxBig)}},
        {"Peckeritem", "PeckeritemD", items::pecker, {show(&G::peckerBig)}},
        {"Paperitem", "PaperitemD", items::paper, {show(&G::paperBig)}},
        {"Puddleitem", "PuddleitemD", items::puddle, {show(&G::puddleBig)}},
        {"Dropsitem", "DropsitemD", items::drops, {show(&G::dropsBig), hide(&G::lovepaperBig)}},
        {"Lovepaperitem", "LovepaperitemD", items::lovepaper,
         {show(&G::lovepaperBig), hide(&G::dropsBig, &G::bedkeyBig, &G::coin1Big)}},
        {"Bedkeyitem", "BedkeyitemD", items::bedkey, {show(&G::bedkeyBig), hide(&G::lovepaperBig)}},
        {"Loveitem", "LoveitemD", items::love, {show(&G::loveBig), hide(&G::coin1Big)}},
        {"Slicedloveitem", "SlicedloveitemD", items::slicedlove, {show(&G::slicedloveBig), hide(&G::coin1Big)}},
        {"Nighttapeitem", "NighttapeitemD", items::nighttape, {show(&G::nighttapeBig), hide(&G::coin1Big)}},
        {"Coin1item", "Coin1itemD", items::coin1,
         {show(&G::coin1Big), hide(&G::nighttapeBig, &G::midcardBig, &G::ramenBig, &G::emptyramenBig, &G::forkBig,
                                   &G::lovepaperBig, &G::loveBig, &G::slicedloveBig)}},
        {"Coin2item", "Coin2itemD", items::coin2,
         {show(&G::coin1Big), hide(&G::ramenBig, &G::emptyramenBig, &G::forkBig, &G::lovepaperBig, &G::loveBig,
                                   &G::slicedloveBig)}},
        {"Coin3item", "Coin3itemD", items::coin3,
         {show(&G::coin1Big), hide(&G::ramenBig, &G::emptyramenBig, &G::forkBig, &G::lovepaperBig, &G::loveBig,
                                   &G::slicedloveBig)}},
        {"Midcarditem", "MidcarditemD", items::midcard, {show(&G::midcardBig), hide(&G::coin1Big)}},
        {"Ramenitem", "RamenitemD", items::ramen, {show(&G::ramenBig), hide(&G::coin1Big, &G::creamBig)}},
        {"Emptyramenitem", "EmptyramenitemD", items::emptyramen,
         {show(&G::emptyramenBig), hide(&G::coin1Big, &G::forkBig, &G::creamBig)}},
        {"Forkitem", "ForkitemD", items::fork,
         {show(&G::forkBig), hide(&G::emptyramenBig, &G::coin1Big, &G::creamBig)}},
        {"Creamitem", "CreamitemD", items::cream, {hide(&G::forkBig, &G::emptyramenBig), show(&G::creamBig)}},
        {"Spcreamitem", "SpcreamitemD", items::spcream, {show(&G::spcreamBig)}},
        {"Minikeyitem", "MinikeyitemD", items::minikey, {show(&G::minikeyBig)}},
        {"Panmemoitem", "PanmemoitemD", items::panmemo, {show(&G::panmemoBig)}},
        {"Dressingitem", "DressingitemD", items::dressing,
         {show(&G::dressingBig), hide(&G::tenniscardBig, &G::bathbombBig, &G::oysterBig)}},
        {"Tenniscarditem", "TenniscarditemD", items::tenniscard, {show(&G::tenniscardBig), hide(&G::dressingBig)}},
        {"Bathbombitem", "BathbombitemD", items::bathbomb, {show(&G::bathbombBig), hide(&G::dressingBig)}},
        {"Oysteritem", "OysteritemD", items::oyster, {show(&G::oysterBig), hide(&G::dressingBig)}},
        {"Oystersauceitem", "OystersauceitemD", items::oystersauce, {show(&G::oystersauceBig)}},
        {"Lemonkeyitem", "LemonkeyitemD", items::lemonkey, {show(&G::lemonkeyBig)}},
        {"Lockerkeyitem", "LockerkeyitemD", items::lockerkey, {show(&G::lockerkeyBig)}},
        {"Lemonpartyitem", "LemonpartyitemD", items::lemonparty, {show(&G::lemonpartyBig)}},
    };
    // The table is static, so this reference, and references to single rows taken from it, stay
    // valid after the call.
    return items;
}

// The shared close button: the letter, then every item's close-up in the table's order.
// The lock close-ups and the napkin's have close buttons of their own.
Effects<GameManager> GameManager::closeItemCloseUps() {
    // The list holds pointers to members, not scene objects, so building it needs no instance. The
    // letter is put in by hand because no row of the table opens it, and being first in the list
    // it is hidden first.
    std::vector<ObjectRef GameManager::*> closeUps = {&GameManager::letterBig};
    // Rows can share a close-up, so one is added only if it is not in the list yet, and it keeps
    // the place of its first row. The Coin1item, Coin2item and Coin3item rows all show coin1Big,
    // and both yellow can rows show yellowcanBig. With each item's closeUp being the one its row
    // shows, 42 rows give 39 close-ups, 40 with the letter. The close-up is read from the item,
    // not from the row's effects, so the two must name the same object or the close button would
    // miss the one on screen.
    for (const InventoryItem& entry : inventoryItems())
        if (std::ranges::find(closeUps, entry.item.closeUp) == closeUps.end()) closeUps.push_back(entry.item.closeUp);
    // Starts with no effects; the loop below appends to it.
    Effects<GameManager> hides;
    // Each pass builds a new list from the hides so far plus one more, which keeps the order of
    // closeUps. The old list is moved in, and the finished result is then assigned back over it,
    // so the moved-from value is never read.
    for (ObjectRef GameManager::* closeUp : closeUps) hides = Effects<GameManager>(std::move(hides), hide(closeUp));
    // Nothing has been hidden at this point: the result only describes the hides, one for each
    // close-up whether it is open or not.
    return hides;
}

// The item names its toggle as a pointer to member, so the parentheses are needed to reach the
// toggle before the call. It sets the toggle on rather than flipping it, so selecting an item
// twice leaves it selected. The row's close-up effects are not applied here.
void GameManager::selectItem(const InventoryItem& entry) { (this->*entry.item.toggle)->setIsOn(true); }

}  // namespace game
