// The inventory: each item's select and close-up handlers, the shared close button, and the
// rule by which a handler finds an item selected.

#include "Scripts/GameManager/GameManager.h"

namespace game {

// In declaration order. A close-up handler hides the close-ups that would cover or clash
// with its own; where the hides come first, they do so before it shows.
const std::vector<GameManager::InventoryItem>& GameManager::inventoryItems() {
    using G = GameManager;
    static const std::vector<InventoryItem> items = {
        {"Tulipitem", "TulipitemD", &G::tuliptoggle,
         {show(&G::tulipBig), hide(&G::lighterBig, &G::lemonBig, &G::stickerBig, &G::iceBig, &G::yellowcanBig,
                                   &G::teaBig, &G::duckBig, &G::lemonteaBig)}},
        {"Lighteritem", "LighteritemD", &G::lightertoggle,
         {show(&G::lighterBig), hide(&G::tulipBig, &G::lemonBig, &G::stickerBig, &G::iceBig, &G::yellowcanBig,
                                     &G::teaBig, &G::duckBig, &G::lemonteaBig, &G::bathkeyBig, &G::bookBig,
                                     &G::waxkeyBig)}},
        {"Iceitem", "IceitemD", &G::icetoggle,
         {show(&G::iceBig), hide(&G::lighterBig, &G::tulipBig, &G::stickerBig, &G::yellowcanBig, &G::teaBig,
                                 &G::duckBig)}},
        {"Lemonitem", "LemonitemD", &G::lemontoggle,
         {show(&G::lemonBig), hide(&G::lighterBig, &G::tulipBig, &G::stickerBig, &G::yellowcanBig, &G::teaBig,
                                   &G::duckBig)}},
        {"Stickeritem", "StickeritemD", &G::stickertoggle,
         {show(&G::stickerBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig)}},
        {"Yellowcanitem", "YellowcanitemD", &G::yellowcantoggle,
         {show(&G::yellowcanBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig, &G::teaBig,
                                       &G::duckBig, &G::lemonteaBig, &G::bathkeyBig, &G::bookBig, &G::waxkeyBig)}},
        {"Duckitem", "DuckitemD", &G::ducktoggle,
         {show(&G::duckBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig, &G::teaBig,
                                  &G::yellowcanBig, &G::lemonteaBig, &G::bathkeyBig, &G::waxkeyBig)}},
        {"Teaitem", "TeaitemD", &G::teatoggle,
         {show(&G::teaBig), hide(&G::lemonBig, &G::lighterBig, &G::tulipBig, &G::iceBig, &G::duckBig,
                                 &G::yellowcanBig)}},
        {"Lemonteaitem", "LemonteaitemD", &G::lemonteatoggle,
         {show(&G::lemonteaBig), hide(&G::lighterBig, &G::tulipBig, &G::duckBig, &G::yellowcanBig)}},
        {"Bathkeyitem", "BathkeyitemD", &G::bathkeytoggle,
         {show(&G::bathkeyBig), hide(&G::lighterBig, &G::duckBig, &G::yellowcanBig)}},
        {"Bookitem", "BookitemD", &G::booktoggle,
         {show(&G::bookBig), hide(&G::lighterBig, &G::yellowcanBig, &G::waxkeyBig, &G::waxBig)}},
        {"Yellowcanitem2", "YellowcanitemD2", &G::yellowcantoggle2,
         {show(&G::yellowcanBig), hide(&G::lighterBig, &G::bookBig, &G::waxkeyBig)}},
        {"Waxkeyitem", "WaxkeyitemD", &G::waxkeytoggle,
         {hide(&G::yellowcanBig, &G::lighterBig, &G::bookBig), show(&G::waxkeyBig)}},
        {"Waxitem", "WaxitemD", &G::waxtoggle, {hide(&G::bookBig), show(&G::waxBig)}},
        {"Peckeritem", "PeckeritemD", &G::peckertoggle, {show(&G::peckerBig)}},
        {"Paperitem", "PaperitemD", &G::papertoggle, {show(&G::paperBig)}},
        {"Puddleitem", "PuddleitemD", &G::puddletoggle, {show(&G::puddleBig)}},
        {"Lovepaperitem", "LovepaperitemD", &G::lovepapertoggle,
         {show(&G::lovepaperBig), hide(&G::dropsBig, &G::bedkeyBig, &G::coin1Big)}},
        {"Dropsitem", "DropsitemD", &G::dropstoggle, {show(&G::dropsBig), hide(&G::lovepaperBig)}},
        {"Bedkeyitem", "BedkeyitemD", &G::bedkeytoggle, {show(&G::bedkeyBig), hide(&G::lovepaperBig)}},
        {"Loveitem", "LoveitemD", &G::lovetoggle, {show(&G::loveBig), hide(&G::coin1Big)}},
        {"Slicedloveitem", "SlicedloveitemD", &G::slicedlovetoggle, {show(&G::slicedloveBig), hide(&G::coin1Big)}},
        {"Nighttapeitem", "NighttapeitemD", &G::nighttapetoggle, {show(&G::nighttapeBig), hide(&G::coin1Big)}},
        {"Coin1item", "Coin1itemD", &G::coin1toggle,
         {show(&G::coin1Big), hide(&G::nighttapeBig, &G::midcardBig, &G::ramenBig, &G::emptyramenBig, &G::forkBig,
                                   &G::lovepaperBig, &G::loveBig, &G::slicedloveBig)}},
        {"Coin2item", "Coin2itemD", &G::coin2toggle,
         {show(&G::coin1Big), hide(&G::ramenBig, &G::emptyramenBig, &G::forkBig, &G::lovepaperBig, &G::loveBig,
                                   &G::slicedloveBig)}},
        {"Coin3item", "Coin3itemD", &G::coin3toggle,
         {show(&G::coin1Big), hide(&G::ramenBig, &G::emptyramenBig, &G::forkBig, &G::lovepaperBig, &G::loveBig,
                                   &G::slicedloveBig)}},
        {"Midcarditem", "MidcarditemD", &G::midcardtoggle, {show(&G::midcardBig), hide(&G::coin1Big)}},
        {"Ramenitem", "RamenitemD", &G::ramentoggle, {show(&G::ramenBig), hide(&G::coin1Big, &G::creamBig)}},
        {"Emptyramenitem", "EmptyramenitemD", &G::emptyramentoggle,
         {show(&G::emptyramenBig), hide(&G::coin1Big, &G::forkBig, &G::creamBig)}},
        {"Forkitem", "ForkitemD", &G::forktoggle,
         {show(&G::forkBig), hide(&G::emptyramenBig, &G::coin1Big, &G::creamBig)}},
        {"Creamitem", "CreamitemD", &G::creamtoggle, {hide(&G::forkBig, &G::emptyramenBig), show(&G::creamBig)}},
        {"Spcreamitem", "SpcreamitemD", &G::spcreamtoggle, {show(&G::spcreamBig)}},
        {"Minikeyitem", "MinikeyitemD", &G::minikeytoggle, {show(&G::minikeyBig)}},
        {"Panmemoitem", "PanmemoitemD", &G::panmemotoggle, {show(&G::panmemoBig)}},
        {"Dressingitem", "DressingitemD", &G::dressingtoggle,
         {show(&G::dressingBig), hide(&G::tenniscardBig, &G::bathbombBig, &G::oysterBig)}},
        {"Tenniscarditem", "TenniscarditemD", &G::tenniscardtoggle, {show(&G::tenniscardBig), hide(&G::dressingBig)}},
        {"Bathbombitem", "BathbombitemD", &G::bathbombtoggle, {show(&G::bathbombBig), hide(&G::dressingBig)}},
        {"Oysteritem", "OysteritemD", &G::oystertoggle, {show(&G::oysterBig), hide(&G::dressingBig)}},
        {"Oystersauceitem", "OystersauceitemD", &G::oystersaucetoggle, {show(&G::oystersauceBig)}},
        {"Lemonkeyitem", "LemonkeyitemD", &G::lemonkeytoggle, {show(&G::lemonkeyBig)}},
        {"Lockerkeyitem", "LockerkeyitemD", &G::lockerkeytoggle, {show(&G::lockerkeyBig)}},
        {"Lemonpartyitem", "LemonpartyitemD", &G::lemonpartytoggle, {show(&G::lemonpartyBig)}},
    };
    return items;
}

const GameManager::Rows& GameManager::inventoryRows() {
    using G = GameManager;
    // The lock close-ups and the napkin's have close buttons of their own.
    static const Rows rows = {
        {"Pushitemclose",
         hide(&G::letterBig, &G::tulipBig, &G::lighterBig, &G::lemonBig, &G::iceBig, &G::stickerBig, &G::yellowcanBig,
              &G::teaBig, &G::duckBig, &G::lemonteaBig, &G::bathkeyBig, &G::bookBig, &G::waxkeyBig, &G::waxBig,
              &G::peckerBig, &G::paperBig, &G::puddleBig, &G::dropsBig, &G::lovepaperBig, &G::bedkeyBig, &G::loveBig,
              &G::slicedloveBig, &G::nighttapeBig, &G::coin1Big, &G::midcardBig, &G::ramenBig, &G::emptyramenBig,
              &G::forkBig, &G::creamBig, &G::spcreamBig, &G::minikeyBig, &G::panmemoBig, &G::dressingBig,
              &G::tenniscardBig, &G::bathbombBig, &G::oysterBig, &G::oystersauceBig, &G::lemonkeyBig,
              &G::lockerkeyBig, &G::lemonpartyBig)},
    };
    return rows;
}

// The toggle first: an icon that has left the bar keeps its toggle on, and must not count.
bool GameManager::isSelected(const ComponentRef<Toggle>& toggle, const ObjectRef& icon) const {
    return toggle->isOn() && icon->activeInHierarchy();
}

void GameManager::selectItem(const InventoryItem& item) { (this->*item.toggle)->setIsOn(true); }

}  // namespace game
