// The hint book: a panel of 24 pages, each with a cover that is tapped away to read it, and
// two hint sets, the second of which replaces the first once the main door is open.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::hintBookArea() {
    using G = GameManager;
    static const Area area = {.rows = {
        {"PushhintBtn", show(&G::hintPanel), play(&G::Keyboard)},
        {"Pushhintclose", hide(&G::hintPanel)},
    }};
    return area;
}

const std::vector<ObjectRef GameManager::*>& GameManager::hintPages() {
    using G = GameManager;
    static const std::vector<ObjectRef G::*> pages = {
        &G::hint1,  &G::hint2,  &G::hint3,  &G::hint4,  &G::hint5,  &G::hint6,  &G::hint7,  &G::hint8,
        &G::hint9,  &G::hint10, &G::hint11, &G::hint12, &G::hint13, &G::hint14, &G::hint15, &G::hint16,
        &G::hint17, &G::hint18, &G::hint19, &G::hint20, &G::hint21, &G::hint22, &G::hint23, &G::hint24};
    return pages;
}

const std::vector<ObjectRef GameManager::*>& GameManager::hintCovers() {
    using G = GameManager;
    static const std::vector<ObjectRef G::*> covers = {
        &G::h1,  &G::h2,  &G::h3,  &G::h4,  &G::h5,  &G::h6,  &G::h7,  &G::h8,  &G::h9,  &G::h10, &G::h11, &G::h12,
        &G::h13, &G::h14, &G::h15, &G::h16, &G::h17, &G::h18, &G::h19, &G::h20, &G::h21, &G::h22, &G::h23, &G::h24};
    return covers;
}

// Pushtohint1 … Pushtohint24 and Pushh1 … Pushh24 (registered by page number in
// registry.cpp) call these two.
//
// Pages are turned one at a time through their neighbours' buttons, so hiding the two
// neighbours keeps exactly one page shown; pages further away are left alone.
void GameManager::turnToPage(std::size_t page) {
    const auto& pages = hintPages();
    const std::size_t at = page - 1;
    if (at > 0) (this->*pages[at - 1])->setActive(false);
    (this->*pages[at])->setActive(true);
    if (at + 1 < pages.size()) (this->*pages[at + 1])->setActive(false);
}

// A cover stays away until the scene is loaded again.
void GameManager::removeCover(std::size_t page) { (this->*hintCovers()[page - 1])->setActive(false); }

void GameManager::showSecondHintSet() {
    hints1->setActive(false);
    hints2->setActive(true);
}

}  // namespace game
