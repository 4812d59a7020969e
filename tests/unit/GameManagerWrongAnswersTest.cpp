// Wrong answers, generated from the game's own solutions rather than picked: every code one
// dial away from each lock's, and every wrong press at every step of each button sequence.
// None opens anything; a wrong press starts its sequence again.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/fixtures/GameManagerTables.h"
#include "tests/fixtures/GameManagerScene.h"

namespace game {
namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

bool opened(const Events& events) { return std::ranges::find(events, "play:Unlock") != events.end(); }

TEST(GameManagerWrongAnswers, NoCodeOneDialAwayFromALocksOpensIt) {
    GameManagerWorld w;
    w.start();
    const auto locks = GameManagerTables::locks(w.gm());
    for (std::size_t l = 0; l < locks.size(); ++l) {
        const auto& lock = locks[l];
        for (std::size_t dial = 0; dial < lock.code.size(); ++dial) {
            for (int value = 0; value < lock.values; ++value) {
                if (value == lock.code[dial]) continue;
                SCOPED_TRACE("lock " + std::to_string(l) + ", dial " + std::to_string(dial) + " at " + std::to_string(value));
                w.restart();
                if (lock.precondition) w.save().record(lock.precondition);
                w.events().clear();
                // The wrong dial first: every later turn leaves it off the code.
                for (int turn = 0; turn < value; ++turn) w.press(lock.handlers[dial]);
                for (std::size_t other = 0; other < lock.code.size(); ++other)
                    if (other != dial)
                        for (int turn = 0; turn < lock.code[other]; ++turn) w.press(lock.handlers[other]);
                EXPECT_FALSE(opened(w.events().take()));
            }
        }
    }
}

// The pan dial's four pictures, in the order its handlers turn it.
const std::vector<bool GameManager::*> kPans = {&GameManager::pan1on, &GameManager::pan2on, &GameManager::pan3on,
                                                &GameManager::pan4on};

void showPan(GameManagerWorld& w, bool GameManager::* wanted) {
    for (int turn = 0; turn < 4 && !(w.gm().*wanted); ++turn) {
        const auto shown = std::ranges::find_if(kPans, [&w](auto pan) { return w.gm().*pan; });
        w.press("Pushpan" + std::to_string(shown - kPans.begin() + 1));
    }
}

// One press of a sequence: its button, with the dial on `when` where the step needs one.
void pressStep(GameManagerWorld& w, const std::string& button, bool GameManager::* when) {
    if (when) showPan(w, when);
    w.press(button);
}

TEST(GameManagerWrongAnswers, EveryWrongPressAtEveryStepStartsTheSequenceAgain) {
    GameManagerWorld w;
    w.start();
    for (const auto& sequence : GameManagerTables::sequences()) {
        // What a press can be: each of the board's buttons, or the one button with the dial
        // on each of its pictures.
        struct Press {
            std::string button;
            bool GameManager::* when;
        };
        std::vector<Press> presses;
        std::set<std::string> buttons;
        for (const auto& step : sequence.steps) buttons.insert(step.button);
        if (sequence.resetButton) buttons.insert(sequence.resetButton);
        for (const std::string& button : buttons) {
            if (sequence.steps.front().when)
                for (auto pan : kPans) presses.push_back({button, pan});
            else
                presses.push_back({button, nullptr});
        }
        for (std::size_t k = 0; k < sequence.steps.size(); ++k) {
            const auto& right = sequence.steps[k];
            for (const Press& wrong : presses) {
                if (wrong.button == right.button && wrong.when == right.when) continue;
                SCOPED_TRACE(sequence.steps.front().button + ": step " + std::to_string(k + 1) + ", " + wrong.button);
                w.restart();
                w.save().record(sequence.precondition);
                for (std::size_t done = 0; done < k; ++done)
                    pressStep(w, sequence.steps[done].button, sequence.steps[done].when);
                ASSERT_TRUE(k == 0 || w.gm().*sequence.steps[k - 1].done) << "the right presses count";
                w.events().clear();
                pressStep(w, wrong.button, wrong.when);
                EXPECT_FALSE(opened(w.events().take()));
                for (const auto& step : sequence.steps) EXPECT_FALSE(w.gm().*step.done) << "a step stays done";
            }
        }
    }
}

}  // namespace
}  // namespace game
