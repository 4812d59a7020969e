// Every button sequence shows how far its code has gone in: a mark lights on each press that
// counts, and the board draws as many places for marks as its code has presses, so a player
// never sees the marks full with the code unfinished. The marks are read from what the board
// draws; the code's length from the game's own table.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "tests/fixtures/GameManagerTables.h"
#include "tests/play/PlaySession.h"
#include "tests/support/DrawnElements.h"

namespace sv::play {
namespace {

using game::GameManagerTables;
using test::Drawing;
using test::DrawnElement;

bool sameSize(const ScreenRect& a, const ScreenRect& b) { return std::abs(a.w - b.w) <= 2 && std::abs(a.h - b.h) <= 2; }
bool samePlace(const DrawnElement& a, const DrawnElement& b) {
    return a.key == b.key && std::abs(a.box.x - b.box.x) < 1 && std::abs(a.box.y - b.box.y) < 1 && sameSize(a.box, b.box);
}

// The first element of `after` that `before` does not draw: the outermost of what a press added.
std::optional<DrawnElement> added(const Drawing& before, const Drawing& after) {
    for (const DrawnElement& e : after)
        if (std::ranges::none_of(before, [&](const DrawnElement& b) { return samePlace(b, e); })) return e;
    return std::nullopt;
}

// How many elements like `like` (its key and size) the drawing holds, in its row.
int countLike(const Drawing& drawing, const DrawnElement& like) {
    return static_cast<int>(std::ranges::count_if(drawing, [&](const DrawnElement& e) {
        return e.key == like.key && sameSize(e.box, like.box) && std::abs(e.box.centre().y - like.box.centre().y) < like.box.h / 2;
    }));
}

// The unlit place a mark lights: the smallest element drawn under the mark's centre, about
// the mark's size.
std::optional<DrawnElement> placeUnder(const Drawing& unlit, const DrawnElement& mark) {
    std::optional<DrawnElement> best;
    for (const DrawnElement& e : unlit) {
        if (!e.box.contains(mark.box.centre()) || e.box.w > mark.box.w * 2 || e.box.w * 2 < mark.box.w) continue;
        if (!best || e.box.w * e.box.h < best->box.w * best->box.h) best = e;
    }
    return best;
}

class ProgressMarks : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ProgressMarks, EachPressThatCountsLightsAMarkAndTheBoardHasAPlaceForEvery) {
    const GameManagerTables::Sequence sequence = GameManagerTables::sequences()[GetParam()];
    const std::size_t presses = sequence.steps.size();
    SCOPED_TRACE(sequence.precondition);
    test::PlaySession session({sequence.precondition});
    Driver& d = session.launch("SUNNYVILLA");
    auto& gm = *d.object("GameManager").get<game::GameManager>();

    // The button that calls a handler, and the view or close-up it sits on.
    auto buttonCalling = [&](const std::string& handler) -> Button& {
        Button* found = nullptr;
        forEachInTree(d.game().runtime().scene()->root(), [&](SceneObject& o) {
            if (Button* b = o.get<Button>(); b && !found)
                for (const std::string& n : b->onClick.names())
                    if (n == "GameManager." + handler) found = b;
        });
        if (!found) throw std::runtime_error("nothing calls " + handler);
        return *found;
    };
    SceneObject* board = &buttonCalling(sequence.steps.front().button).object();
    while (board->parent() && board->parent()->parent()) board = board->parent();
    auto drawn = [&] {
        const bool was = board->activeSelf();
        board->setActive(true);
        Drawing drawing = test::drawingOf(*board);
        board->setActive(was);
        return drawing;
    };

    std::vector<bool game::GameManager::*> dials;
    for (const auto& step : sequence.steps)
        if (step.when && std::ranges::find(dials, step.when) == dials.end()) dials.push_back(step.when);
    const Drawing unlit = drawn();
    Drawing before = unlit;
    std::optional<DrawnElement> mark, place;
    for (std::size_t pressed = 1; pressed < presses; ++pressed) {
        const auto& step = sequence.steps[pressed - 1];
        // A dial the step reads is set as the code wants it.
        for (bool game::GameManager::* dial : dials) gm.*dial = dial == step.when;
        buttonCalling(step.button).onClick.invoke();
        const Drawing after = drawn();
        if (!mark) {
            mark = added(before, after);
            ASSERT_TRUE(mark) << "the first press that counts lights nothing";
            place = placeUnder(unlit, *mark);
            ASSERT_TRUE(place) << "the mark " << mark->key << " lights no place drawn for it";
        }
        EXPECT_EQ(countLike(after, *mark), static_cast<int>(pressed)) << "marks lit after " << pressed << " presses";
        before = after;
    }
    ASSERT_TRUE(place);
    EXPECT_EQ(countLike(unlit, *place), static_cast<int>(presses)) << "places for marks, for a code of " << presses;
}

INSTANTIATE_TEST_SUITE_P(EverySequence, ProgressMarks,
                         ::testing::Range<std::size_t>(0, GameManagerTables::sequences().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(GameManagerTables::sequences()[info.param].precondition);
                         });

}  // namespace
}  // namespace sv::play
