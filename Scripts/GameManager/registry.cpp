// Turns the areas' tables and handlers into the handlers of the class "GameManager".

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "Scripts/GameManager/GameManager.h"
#include "platform/content/ClassRegistry.h"

namespace game {

// The order of this list is the order in which registerClass, forEachEffects and forEachShownBy
// walk the areas. The vector is built once, on the first call, and keeps only addresses, so an
// area function has to return an object that lives on, as streetArea and settingsArea do with
// their static Area.
const std::vector<const GameManager::Area*>& GameManager::areas() {
    static const std::vector<const Area*> all = {&entranceArea(), &hallArea(),     &poolArea(),      &bathArea(),
                                                 &streetArea(),   &bedroomArea(),  &nighttownArea(), &finaleArea(),
                                                 &hintBookArea(), &settingsArea()};
    return all;
}

// Many of the handlers made here capture a reference to their table entry and read it at each tap,
// so the tables must outlive the registry and keep their entries in place. Names share one space
// across all the groups: an area method called "Pushh1" would collide with the cover of hint page
// 1 and throw.
void GameManager::registerClass(sv::ClassRegistry& registry) {
    using G = GameManager;
    sv::ClassBuilder<G> builder = registry.add<G>("GameManager");
    // Held by reference and asked again before each insertion, because the duplicate check in add
    // depends on seeing the handlers that builder has added so far.
    const sv::ClassInfo& info = *registry.find("GameManager");
    // A second handler under one name would silently replace the first.
    const auto add = [&](const std::string& name, std::function<void(G&)> handler) {
        if (info.findHandler(name)) throw std::logic_error("GameManager handler registered twice: " + name);
        builder.handler(name, std::move(handler));
    };
    const auto addEffects = [&](const std::string& name, Effects<G> effects) {
        add(name, [effects = std::move(effects)](G& g) { effects.apply(g); });
    };

    // A row's tap that its conditions turn away is answered: a refusal or the locked sound,
    // each with its mark (see content's sound cues).
    const auto addRow = [&](const std::string& name, Effects<G> effects) {
        add(name, [effects = std::move(effects)](G& g) {
            // Judged before apply, since the effects can overturn the very conditions being
            // judged: a rule of "Pushcassette2" tests that puddlein is shown and then hides it.
            const auto refusal = effects.refusal(g);
            effects.apply(g);
            g.answerRefusal(refusal);
        });
    };

    for (const Area* area : areas()) {
        for (const Row<G>& row : area->rows) addRow(row.handler, row.effects);
        for (const Method& method : area->methods) add(method.handler, method.body);
        for (const ButtonSequence& sequence : area->sequences) {
            // A button may stand for several steps but can have only one handler, so the names are
            // gathered in a set first. The street's board has six steps, three of them on
            // "PushLbtn"; with its reset button that makes five handlers. pressSequence works out
            // which step a press stands for.
            std::set<std::string> buttons;
            for (const SequenceStep& step : sequence.steps) buttons.insert(step.button);
            if (sequence.resetButton) buttons.insert(sequence.resetButton);
            // The name is captured by copy because the set ends with this pass of the loop, while
            // the sequence stays in its area's table and can be captured by reference.
            for (const std::string& button : buttons)
                add(button, [&sequence, button](G& g) { g.pressSequence(sequence, button); });
        }
    }

    for (const InventoryItem& entry : inventoryItems()) {
        add(entry.select, [&entry](G& g) { g.selectItem(entry); });
        addEffects(entry.closeUp, entry.open);
    }
    addEffects("Pushitemclose", closeItemCloseUps());

    for (const CombinationLock& lock : combinationLocks()) {
        for (const LockWheel& wheel : lock.wheels)
            for (std::size_t dial = 0; dial < wheel.dialHandlers.size(); ++dial)
                add(wheel.dialHandlers[dial], [&wheel, dial](G& g) { g.pushDial(wheel, static_cast<int>(dial)); });
        // A lock without a close-up gets its dial handlers and nothing more.
        if (!lock.closeUp) continue;
        addEffects(lock.closeUp->openHandler, show(lock.closeUp->closeUp));
        addEffects(lock.closeUp->closeHandler, hide(lock.closeUp->closeUp));
    }

    for (const BoardSwitch& board : boardSwitches()) {
        add(board.onHandler, [&board](G& g) { g.switchOn(board); });
        add(board.offHandler, [&board](G& g) { g.switchOff(board); });
    }

    // Handler names count pages from 1 while hintPages() is indexed from 0. With three pages this
    // adds "Pushtohint1" to "Pushtohint3" and "Pushh1" to "Pushh3".
    for (std::size_t page = 1; page <= hintPages().size(); ++page) {
        add("Pushtohint" + std::to_string(page), [page](G& g) { g.turnToPage(page); });
        add("Pushh" + std::to_string(page), [page](G& g) { g.removeCover(page); });
    }
}

// Walks the same tables as registerClass, so a handler added there is seen here.
void GameManager::forEachEffects(const std::function<void(std::string_view, const Effects<GameManager>&)>& visit) {
    // Area methods are passed over here because they are code and carry no effect list;
    // forEachShownBy picks them up through their shows.
    for (const Area* area : areas()) {
        for (const Row<GameManager>& row : area->rows) visit(row.handler, row.effects);
        for (const ButtonSequence& sequence : area->sequences) {
            // A button is visited once for each step it serves, so a visitor must accept the same
            // name several times, with a different list each time.
            for (const SequenceStep& step : sequence.steps) visit(step.button, step.accepted);
            if (sequence.resetButton) visit(sequence.resetButton, sequence.cleared);
        }
    }
    for (const InventoryItem& entry : inventoryItems()) visit(entry.closeUp, entry.open);
    visit("Pushitemclose", closeItemCloseUps());
    for (const CombinationLock& lock : combinationLocks()) {
        // The success list belongs to the lock and not to one dial, so each dial of each wheel is
        // paired with the same list.
        for (const LockWheel& wheel : lock.wheels)
            for (const char* dial : wheel.dialHandlers) visit(dial, lock.success);
        if (lock.closeUp) visit(lock.closeUp->openHandler, show(lock.closeUp->closeUp));
    }
    for (const BoardSwitch& board : boardSwitches()) visit(board.onHandler, boardOpened());
}

// Joins three sources: the effect lists, the objects that area methods declare in shows, and the
// hint pages. What a method shows is known only from that declaration, so a method that starts to
// show another object needs its GAME_HANDLER entry extended too, or the visitor won't hear of it.
void GameManager::forEachShownBy(const ShownVisitor& visit) const {
    forEachEffects([&](std::string_view handler, const Effects<GameManager>& list) {
        list.forEachShown(*this, [&](SceneObject& shown) { visit(handler, shown); });
    });
    for (const Area* area : areas())
        for (const Method& method : area->methods)
            for (ObjectRef GameManager::* shown : method.shows) visit(method.handler, *(this->*shown));
    for (std::size_t page = 1; page <= hintPages().size(); ++page)
        visit("Pushtohint" + std::to_string(page), *(this->*hintPages()[page - 1]));
}

// Called by onStart after the puzzle state has been reset. One list can come round many times,
// such as a lock's success once per dial, so redrawOpened has to give the same result when
// repeated.
void GameManager::redrawOpenings() {
    forEachEffects([this](std::string_view, const Effects<GameManager>& list) { list.redrawOpened(*this); });
}

}  // namespace game
