// What a gamepad means to the game, below the window: which of SDL's buttons is which of
// ours, the names the driver takes, the stick as four more buttons, and where a direction
// moves the focus over controls laid out on the canvas.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/FocusMoves.h"
#include "app/Gamepads.h"
#include "app/PadStick.h"

namespace sv {
namespace {

// Compares tables of expected results with what the mapping, stick and focus code returns. The two
// mapping tests share this list as the full set of pad buttons, so a button added to PadButton
// needs an entry here for their counts to mean anything. The stick test feeds axis readings in
// order to an object that remembers the earlier ones. The focus tests treat a layout as a list of
// rectangles and name a control by its index, which is also its place in reading order.
constexpr std::array kAllButtons = {PadButton::A,     PadButton::B,    PadButton::Start,
                                    PadButton::Up,    PadButton::Down, PadButton::Left,
                                    PadButton::Right, PadButton::LeftShoulder, PadButton::RightShoulder};

TEST(GamepadMapping, EachOfSdlsButtonsIsOneOfOursOrNothing) {
    // An SDL button left out of this map is expected to give nothing, so a newly mapped button
    // fails the test until it is listed here.
    const std::map<SDL_GameControllerButton, PadButton> ours = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    };
    std::set<PadButton> reached;
    // INVALID is -1 in SDL, so the loop covers the "no button" value too; SDL has no name for it,
    // hence the fallback in the trace.
    for (int b = SDL_CONTROLLER_BUTTON_INVALID; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const auto button = static_cast<SDL_GameControllerButton>(b);
        const char* sdlName = SDL_GameControllerGetStringForButton(button);
        SCOPED_TRACE(sdlName ? sdlName : "invalid");
        const auto it = ours.find(button);
        const auto mapped = padButtonOf(button);
        EXPECT_EQ(mapped, it == ours.end() ? std::nullopt : std::optional(it->second));
        if (mapped) reached.insert(*mapped);
    }
    // The loop above catches a wrong mapping; this count catches a button of ours that no SDL
    // button leads to.
    EXPECT_EQ(reached.size(), kAllButtons.size()) << "every button of ours is on a pad";
}

// The driver's names: each of ours back and forth, and SDL's own names of its buttons mean
// the same button where they are ours too ("a", "b", "start") and nothing elsewhere.
TEST(GamepadMapping, TheDriversButtonNamesAreOursAndNoOthers) {
    std::set<std::string> names;
    for (const PadButton b : kAllButtons) {
        SCOPED_TRACE(padButtonName(b));
        EXPECT_EQ(padButtonNamed(padButtonName(b)), b);
        names.insert(padButtonName(b));
    }
    // The set drops duplicates, so a smaller size would mean two buttons share a name.
    EXPECT_EQ(names.size(), kAllButtons.size());
    // Starts at 0, not at INVALID: SDL returns a null name for that one, and a std::string cannot
    // be built from null.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const auto button = static_cast<SDL_GameControllerButton>(b);
        const std::string sdlName = SDL_GameControllerGetStringForButton(button);
        SCOPED_TRACE(sdlName);
        if (names.contains(sdlName)) EXPECT_EQ(padButtonNamed(sdlName), padButtonOf(button));
        else EXPECT_EQ(padButtonNamed(sdlName), std::nullopt);
    }
    for (const PadButton b : kAllButtons) {
        std::string upper = padButtonName(b);
        // Changes the first letter only, "start" to "Start", and relies on the names beginning
        // with a lower-case letter. Names must match exactly: neither case nor a leading space is
        // forgiven.
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        EXPECT_EQ(padButtonNamed(upper), std::nullopt) << upper;
        EXPECT_EQ(padButtonNamed(std::string(" ") + padButtonName(b)), std::nullopt);
    }
    EXPECT_EQ(padButtonNamed(""), std::nullopt);
}

struct StickCase {
    const char* name;
    // Readings in the order the stick sends them, on SDL's axis scale of -32768 to 32767, where
    // positive is right or down.
    std::vector<std::pair<PadStick::Axis, int>> moves;
    std::vector<std::optional<PadButton>> presses;  // one for each move
};

TEST(GamepadMapping, TheStickPressesOnceWhenItLeansAndAgainOnlyAfterComingBack) {
    using A = PadStick::Axis;
    const std::optional<PadButton> none;
    // Pressing and letting go have separate thresholds, so a stick trembling around one of them
    // does not press repeatedly. One short of kPress does nothing from rest; one above kRelease
    // still counts as held, and one below it lets go. A jump to the opposite side needs no reading
    // near the middle, and each axis keeps its own state.
    const std::vector<StickCase> cases = {
        {"resting off centre presses nothing", {{A::X, 3000}, {A::Y, -9000}, {A::X, PadStick::kPress - 1}}, {none, none, none}},
        {"each way once", {{A::X, 32767}, {A::X, 0}, {A::X, -32768}, {A::X, 0}, {A::Y, 32767}, {A::Y, 0}, {A::Y, -32768}},
         {PadButton::Right, none, PadButton::Left, none, PadButton::Down, none, PadButton::Up}},
        {"held over, it presses once", {{A::X, 20000}, {A::X, 32767}, {A::X, 25000}}, {PadButton::Right, none, none}},
        {"between release and press it stays pushed", {{A::Y, 32767}, {A::Y, PadStick::kRelease + 1}, {A::Y, 32767}},
         {PadButton::Down, none, none}},
        {"back near the middle, it presses again", {{A::Y, 32767}, {A::Y, PadStick::kRelease - 1}, {A::Y, 32767}},
         {PadButton::Down, none, PadButton::Down}},
        {"flicked across, the other way at once", {{A::X, 32767}, {A::X, -32768}}, {PadButton::Right, PadButton::Left}},
        {"the axes lean apart", {{A::X, 32767}, {A::Y, 32767}, {A::X, 32767}}, {PadButton::Right, PadButton::Down, none}},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stick for each case, since a lean left over from the case before would swallow the
        // first press.
        PadStick stick;
        std::vector<std::optional<PadButton>> presses;
        for (const auto& [axis, value] : c.moves) presses.push_back(stick.onAxis(axis, value));
        EXPECT_EQ(presses, c.presses);
    }
}

// A room's layout seen from above: a header row, three spots, two arrows, an item bar.
//
//    0 hint                          1 menu
//           2 painting   3 clock
//    4 lamp
//    5 left arrow                    6 right arrow
//    7 item   8 item   9 item
const std::vector<ScreenRect> kRoom = {
    {20, 15, 120, 120},    {940, 15, 120, 120},                         // header
    {300, 300, 200, 150},  {640, 320, 120, 120}, {60, 700, 160, 380},   // spots
    {25, 1280, 150, 150},  {920, 1280, 150, 150},                       // arrows
    {40, 1500, 180, 180},  {260, 1500, 180, 180}, {480, 1500, 180, 180}, // bar
};

// Both `from` and `to` are indices into kRoom.
struct MoveCase {
    std::size_t from;
    Direction direction;
    std::size_t to;
    const char* why;
};

TEST(FocusMoves, ADirectionGoesToTheNearestControlThatWayElseOnInReadingOrder) {
    // The rectangles decide the close calls. Item 9 spans x 480 to 660 and overlaps both the clock
    // (640 to 760) and the painting (300 to 500) by 20, but the clock's centre is 130 aside and
    // the painting's 170. With nothing that way, Right and Down go on to the next index, Left and
    // Up to the one before, wrapping at the ends.
    const std::vector<MoveCase> cases = {
        {0, Direction::Right, 1, "along the header, however far"},
        {1, Direction::Left, 0, "back along it"},
        {2, Direction::Right, 3, "the clock beside the painting"},
        {0, Direction::Down, 4, "the lamp below the hint, not the painting off to the side"},
        {4, Direction::Down, 5, "the arrow under the lamp"},
        {5, Direction::Down, 7, "the first item under the left arrow"},
        {7, Direction::Right, 8, "the bar's next item"},
        {9, Direction::Up, 3, "up from the last item: the clock straight above, not the right arrow far aside"},
        {6, Direction::Right, 7, "nothing right of the right arrow: the next control in reading order"},
        {9, Direction::Down, 0, "nothing below the bar: round to the first control"},
        {0, Direction::Up, 9, "nothing above the hint: round to the last control"},
        {0, Direction::Left, 9, "nothing left of the hint either"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(moveToward(kRoom, c.from, c.direction), c.to);
    }
}

TEST(FocusMoves, WithNothingFocusedAMoveLandsNearWhereTheFocusWas) {
    EXPECT_EQ(resumeFocus(kRoom, std::nullopt), 0u) << "never focused: the first control";
    // The point is the exact centre of control 6: 920 + 75 and 1280 + 75.
    EXPECT_EQ(resumeFocus(kRoom, Vec2{995, 1355}), 6u) << "the right arrow of the view before sat there";
    EXPECT_EQ(resumeFocus(kRoom, Vec2{700, 400}), 3u);
    EXPECT_EQ(resumeFocus(kRoom, Vec2{5000, -5000}), 1u) << "far off: still the nearest";
}

// Every control can be reached from every other by directions alone, over grids of every
// shape up to 4 x 5, with rows set off sideways from each other and cells of many sizes.
TEST(FocusMoves, EveryControlOfAGridIsReachedFromEveryOther) {
    int layouts = 0;
    for (int rows = 1; rows <= 4; ++rows)
        for (int columns = 1; columns <= 5; ++columns)
            for (int shift = 0; shift <= 3; ++shift) {
                std::vector<ScreenRect> grid;
                for (int r = 0; r < rows; ++r)
                    for (int c = 0; c < columns; ++c) {
                        // Sizes vary without cells of a row touching: the widest is 160 against a
                        // column step of 200. For r = 1, c = 2, shift = 1 the cell is 80 wide and
                        // 110 high, at x 490, y 300.
                        const float w = 80.0f + 40.0f * static_cast<float>((r + 2 * c + shift) % 3);
                        const float h = 60.0f + 50.0f * static_cast<float>((2 * r + c) % 3);
                        // Only odd rows are set off, by 0, 70, 140 or 210; the last is more than a
                        // whole column step.
                        const float x = 20.0f + 200.0f * static_cast<float>(c) + 70.0f * static_cast<float>(shift * (r % 2));
                        grid.push_back({x, 40.0f + 260.0f * static_cast<float>(r) + 15.0f * static_cast<float>(c % 2), w, h});
                    }
                ++layouts;
                // Searches from every start, because moves need not be reversible: reaching all
                // from one control would not prove a way back.
                for (std::size_t start = 0; start < grid.size(); ++start) {
                    std::set<std::size_t> seen = {start};
                    std::vector<std::size_t> todo = {start};
                    while (!todo.empty()) {
                        const std::size_t at = todo.back();
                        todo.pop_back();
                        // A control is queued only when first seen, so the search ends even though
                        // moves wrap round.
                        for (const Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
                            if (seen.insert(moveToward(grid, at, d)).second) todo.push_back(moveToward(grid, at, d));
                    }
                    EXPECT_EQ(seen.size(), grid.size())
                        << rows << " x " << columns << ", rows shifted by " << shift << ", from control " << start;
                }
            }
    // 4 row counts x 5 column counts x 4 shifts; fails if a loop bound is changed unnoticed.
    EXPECT_EQ(layouts, 80);
}

}  // namespace
}  // namespace sv
