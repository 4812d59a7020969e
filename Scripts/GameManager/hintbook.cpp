// The hint book: a panel of 24 pages, each with a cover that is tapped away to read it, and
// two hint sets, the second of which replaces the first once the main door is open or the
// party is reached. It opens at the page for the player's next step.

#include "Scripts/GameManager/GameManager.h"
#include "Scripts/SecManager.h"

namespace game {

namespace {

using G = GameManager;

bool shown(const ObjectRef& object) { return object->activeSelf(); }

// What a page's step is read from: the flags and what the scene shows.
struct Progress {
    const G& game;
    const sv::SaveStore& save;
    bool has(const char* flag) const { return save.has(flag); }
    bool shows(ObjectRef G::* object) const { return shown(game.*object); }
};

// Each page's step, in page order, done once this holds: read from the flags and from what
// the scene shows, so a step counts whether it was taken now or before a relaunch. The first
// page, how to play, is what the how-to panel teaches: always done.
using StepDone = bool (*)(const Progress&);
const std::vector<StepDone>& firstSetSteps() {
    static const std::vector<StepDone> steps = {
        [](const Progress&) { return true; },
        [](const Progress& p) { return !p.shows(&G::vase1) || p.has("Gotnapkin"); },  // the letter
        [](const Progress& p) { return !p.shows(&G::vase1); },  // the tulip
        [](const Progress& p) { return p.has("Gotnapkin"); },
        [](const Progress& p) {  // the lighter
            return !p.shows(&G::getlighter) ||
                   (p.has("Gotmelt") && p.has("Gotsetfire") && p.has("Gotye1") && p.has("Gotye2"));
        },
        [](const Progress& p) { return p.has("Gotmelt"); },
        [](const Progress& p) { return p.has("Gotfridgelock"); },
        [](const Progress& p) { return p.has("Gotlemon"); },
        [](const Progress& p) { return p.shows(&G::tulipmini) && (!p.shows(&G::getbathkey) || p.has("Gotbathdoor")); },
        [](const Progress& p) { return !p.shows(&G::setsticker); },
        [](const Progress& p) { return !p.shows(&G::seticetea); },  // the lemon tea placed
        [](const Progress& p) { return p.has("Gotducklock"); },
        [](const Progress& p) { return p.has("Gotseearmpit"); },
        [](const Progress& p) { return p.has("Gotcabilock"); },
        [](const Progress& p) { return !p.shows(&G::setpecker); },
        [](const Progress& p) { return !p.shows(&G::getwaxkey); },
        [](const Progress& p) { return !p.shows(&G::getwaxkey) && !p.shows(&G::waxkey_item); },  // the wax key used
        [](const Progress& p) { return !p.shows(&G::getbedkey) || p.has("Gotbeddoor"); },
        [](const Progress& p) {  // dressing and puddle tape
            const bool dressing = p.shows(&G::dressing_item) || p.shows(&G::oystersauce_item) || p.shows(&G::oystersaucemini);
            return dressing && !p.shows(&G::getpuddle);
        },
        [](const Progress& p) { return !p.shows(&G::setdrops) && p.has("Gotlovepaper"); },
        [](const Progress& p) { return !p.shows(&G::getnighttape) || p.has("Gotseestone"); },
        [](const Progress& p) { return p.has("Gotm1locker"); },
        [](const Progress& p) { return p.shows(&G::oystersaucemini); },
        [](const Progress&) { return false; },  // the last page
    };
    return steps;
}

// The second set: the way to the party, the front door, then the donut the girl wants; the
// stalls to taste are the last page.
bool atTheParty(const SecManager* sec) { return sec && sec->isShowing(); }
bool donutBuilt(const SecManager& sec) { return shown(sec.builtdonut) || shown(sec.donutitem) || !shown(sec.givedonut); }
bool donutTaken(const SecManager& sec) { return shown(sec.donutitem) || !shown(sec.givedonut); }

std::size_t secondSetPage(const SecManager* sec) {
    if (!atTheParty(sec)) return 1;
    if (!donutBuilt(*sec)) return 3;
    if (!donutTaken(*sec)) return 4;
    if (shown(sec->givedonut)) return 5;
    return 6;
}

}  // namespace

const GameManager::Area& GameManager::hintBookArea() {
    static const Area area = {.rows = {
        {"Pushhintclose", hide(&G::hintPanel)},
    }, .methods = {GAME_HANDLER(PushhintBtn, &G::hintPanel)}};
    return area;
}

const std::vector<ObjectRef GameManager::*>& GameManager::hintPages() {
    static const std::vector<ObjectRef G::*> pages = {
        &G::hint1,  &G::hint2,  &G::hint3,  &G::hint4,  &G::hint5,  &G::hint6,  &G::hint7,  &G::hint8,
        &G::hint9,  &G::hint10, &G::hint11, &G::hint12, &G::hint13, &G::hint14, &G::hint15, &G::hint16,
        &G::hint17, &G::hint18, &G::hint19, &G::hint20, &G::hint21, &G::hint22, &G::hint23, &G::hint24};
    return pages;
}

const std::vector<ObjectRef GameManager::*>& GameManager::hintCovers() {
    static const std::vector<ObjectRef G::*> covers = {
        &G::h1,  &G::h2,  &G::h3,  &G::h4,  &G::h5,  &G::h6,  &G::h7,  &G::h8,  &G::h9,  &G::h10, &G::h11, &G::h12,
        &G::h13, &G::h14, &G::h15, &G::h16, &G::h17, &G::h18, &G::h19, &G::h20, &G::h21, &G::h22, &G::h23, &G::h24};
    return covers;
}

// Opens at the page for the next step; reopened before that step is taken, it shows the
// page the player left it at, as a book does.
void GameManager::PushhintBtn() {
    hintPanel->setActive(true);
    Keyboard->play();
    if (hints2->activeSelf()) {
        const std::size_t page = secondSetPage(secScript.get());
        if (page == secondSetOpened_ || page > sechinttabs.size()) return;
        secondSetOpened_ = page;
        if (Toggle* tab = sechinttabs[page - 1]->get<Toggle>()) tab->setIsOn(true);
        return;
    }
    const std::size_t page = firstSetPage();
    if (page == firstSetOpened_) return;
    firstSetOpened_ = page;
    const auto& pages = hintPages();
    for (std::size_t at = 0; at < pages.size(); ++at) (this->*pages[at])->setActive(at + 1 == page);
}

std::size_t GameManager::firstSetPage() const {
    const auto& steps = firstSetSteps();
    for (std::size_t at = 0; at < steps.size(); ++at)
        if (!steps[at]({*this, services().save})) return at + 1;
    return steps.size();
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
