// Every clue against the puzzle it opens: the solution read from the game's own tables, the
// clue read from what its view or close-up draws (docs/content-pictures.md, "Clues"), and
// every dial picture against the value it stands for.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Juice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/fixtures/GameManagerTables.h"
#include "tests/play/ChapterTwoPlay.h"
#include "tests/play/ClueReading.h"
#include "tests/play/PlaySession.h"
#include "tests/support/CaseName.h"


namespace sv::play {
namespace {

using game::GameManagerTables;

class Game {
public:
    Game() : driver_(session_.launch("SUNNYVILLA")) {}
    Driver& driver() { return driver_; }
    const game::GameManager& gm() { return *driver_.object("GameManager").get<game::GameManager>(); }
    SceneObject& object(const std::string& name) { return driver_.object(name); }
    // The object that calls `handler` when tapped.
    const SceneObject& caller(const std::string& handler) {
        const SceneObject* found = nullptr;
        const std::string wanted = "GameManager." + handler;
        forEachInTree(driver_.game().runtime().scene()->root(), [&](SceneObject& o) {
            if (const Button* b = o.get<Button>(); b && !found)
                for (const std::string& n : b->onClick.names())
                    if (n == wanted) found = &o;
        });
        if (!found) throw std::runtime_error("nothing calls " + handler);
        return *found;
    }
    const Picture* pictureOf(const std::string& name) {
        const Image* image = object(name).get<Image>();
        if (!image || !image->sprite.get()) throw std::runtime_error(name + " draws no picture");
        return image->sprite.get();
    }
    using Drawing = test::Drawing;
    // What the object draws as if shown, its children as they are now.
    Drawing drawn(const std::string& name) {
        SceneObject& o = object(name);
        const bool was = o.activeSelf();
        o.setActive(true);
        Drawing d = test::drawingOf(o);
        o.setActive(was);
        return d;
    }

private:
    test::PlaySession session_;
    Driver& driver_;
};

// --- The eight locks ---

enum class Rule { Symbols, CountsByMark, CountsByRow };

template <class Case>
void printCase(const Case& c, std::ostream* out) {
    *out << c.name;
}

struct LockClue {
    const char* name;
    std::size_t lock;      // its place in the game's table of locks
    const char* clue;      // the object that shows the clue
    Rule rule;
    const char* lockView;  // for counts by mark: where the dials' marks are drawn
};

const std::vector<LockClue> kLockClues = {
    {"HandbagFromTheNapkin", 0, "napkinBig", Rule::CountsByMark, "baglockBig"},
    {"FreezerFromThePantryShelves", 1, "Roompantryin", Rule::CountsByMark, "fridgelockBig"},
    {"PurpleFromTheMeltedCandle", 2, "redmelt", Rule::Symbols, nullptr},
    {"TileWallFromThePinkPot", 3, "potpink1", Rule::CountsByMark, "Roomtile"},
    {"LoveBoxFromTheLoveLetter", 4, "lovepaperBig", Rule::CountsByMark, "lovelockBig"},
    {"StoneWallFromTheScreen", 5, "Roomscreen", Rule::Symbols, nullptr},
    {"LockerFromTheCupBottom", 6, "emptyramenBig", Rule::CountsByRow, nullptr},
    {"ClockFromTheDominoLid", 7, "dominolid2", Rule::Symbols, nullptr},
};

void PrintTo(const LockClue& c, std::ostream* out) { printCase(c, out); }

class LockClueTest : public ::testing::TestWithParam<LockClue> {};

TEST_P(LockClueTest, TheClueDrawsTheCodeTheLockOpensWith) {
    Game game;
    const LockClue& c = GetParam();
    const auto locks = GameManagerTables::locks(game.gm());
    ASSERT_EQ(locks.size(), 8u);
    const auto& lock = locks[c.lock];
    const auto clue = game.drawn(c.clue);
    std::vector<int> read;
    if (c.rule == Rule::Symbols) {
        read = readSymbols(clue, lock.pictures.front());
    } else if (c.rule == Rule::CountsByRow) {
        read = readCountsByRow(clue);
    } else {
        for (const MarkCount& m : readCountsByMark(clue, game.drawn(c.lockView), lock.dials)) {
            EXPECT_FALSE(m.mark.empty()) << "a dial of the lock has no mark that " << c.clue << " draws";
            read.push_back(m.count);
        }
    }
    EXPECT_EQ(read, lock.code) << c.clue << " says another code than the lock takes";
}

INSTANTIATE_TEST_SUITE_P(EveryLock, LockClueTest, ::testing::ValuesIn(kLockClues), test::ByName{});

// Each dial's picture for value i draws i: its digit, its letter counted from A, or, where
// the clue draws the dial's own pictures, a picture unlike every other value's.
TEST(DialPictures, EachValueDrawsItsOwnNumberOrSymbol) {
    Game game;
    for (const auto& lock : GameManagerTables::locks(game.gm())) {
        for (const ValuePictures& pictures : lock.pictures) {
            ASSERT_EQ(pictures.size(), static_cast<std::size_t>(lock.values));
            bool spelled = false;
            const auto values = spelledValues(pictures);
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const auto value = values[i];
                if (value) {
                    spelled = true;
                    EXPECT_EQ(*value, static_cast<int>(i)) << pictures[i]->name << " shows another value";
                } else {
                    EXPECT_FALSE(spelled) << pictures[i]->name << " spells nothing, as its neighbours do";
                }
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_NE(pictures[i]->name, pictures[j]->name) << "two values look alike";
            }
            // A dial that spells nothing is read by its pictures themselves.
            const auto read = readSymbols(test::drawingOf(*pictures.back(), {0, 0, 100, 100}), pictures);
            EXPECT_EQ(read, std::vector<int>{lock.values - 1}) << pictures.back()->name;
        }
    }
}

// --- The three button sequences ---

struct SequenceClue {
    const char* name;
    std::size_t sequence;  // its place in the game's tables
    const char* clue;
    // The pictures a press can mean: the buttons', or, for the bread dial, the dial's.
    std::vector<const char*> symbols;
    bool byButton;  // the symbols are the buttons' (else the step's condition picks one)
};

const std::vector<SequenceClue> kSequenceClues = {
    {"DuckLockFromTheDuckFamily", 0, "duckfam", {"Pushyelsm", "Pushyelbig", "Pushblksm", "Pushblkbig"}, true},
    {"FridgeBoxFromThePaper", 1, "paperBig", {"PushLbtn", "Push7btn", "Pushmarubtn", "Pushdashbtn"}, true},
    {"BreadDialFromTheMemo", 2, "panmemoBig", {"pan1", "pan2", "pan3", "pan4"}, false},
};

void PrintTo(const SequenceClue& c, std::ostream* out) { printCase(c, out); }

class SequenceClueTest : public ::testing::TestWithParam<SequenceClue> {};

TEST_P(SequenceClueTest, TheClueDrawsThePressesInOrder) {
    Game game;
    const SequenceClue& c = GetParam();
    const auto sequences = GameManagerTables::sequences();
    ASSERT_EQ(sequences.size(), 3u);
    ValuePictures pictures;
    for (const char* s : c.symbols)
        pictures.push_back(game.pictureOf(c.byButton ? game.caller(s).path() : s));
    const std::vector<bool game::GameManager::*> pans = {&game::GameManager::pan1on, &game::GameManager::pan2on,
                                                         &game::GameManager::pan3on, &game::GameManager::pan4on};
    std::vector<int> expected;
    for (const auto& step : sequences[c.sequence].steps) {
        if (c.byButton) {
            expected.push_back(static_cast<int>(std::ranges::find(c.symbols, step.button) - c.symbols.begin()));
        } else {
            expected.push_back(static_cast<int>(std::ranges::find(pans, step.when) - pans.begin()));
        }
    }
    EXPECT_EQ(readSymbols(game.drawn(c.clue), pictures), expected) << c.clue << " shows other presses";
}

INSTANTIATE_TEST_SUITE_P(EverySequence, SequenceClueTest, ::testing::ValuesIn(kSequenceClues),
                         test::ByName{});

// --- The switch board, row by row from the top left ---

TEST(SwitchBoardClue, TheArmShowsTheSwitchesThatOpenTheBoard) {
    Game game;
    // Off, a switch shows its on-button's picture; on, its off-button's.
    const ValuePictures looks = {game.pictureOf("on1"), game.pictureOf("off1")};
    EXPECT_EQ(readSymbols(game.drawn("armpitpattern"), looks), GameManagerTables::boardPattern());
}

// The arm's switches read at a glance: each is drawn at least as large as the board's own.
TEST(SwitchBoardClue, TheArmDrawsItsSwitchesAsLargeAsTheBoards) {
    Game game;
    const ScreenRect board = game.object("switch1").screenRect();
    const std::vector<const Picture*> looks = {game.pictureOf("on1"), game.pictureOf("off1")};
    int switches = 0;
    for (const auto& e : game.drawn("armpitpattern")) {
        if (std::ranges::find(looks, e.picture) == looks.end()) continue;
        ++switches;
        EXPECT_GE(e.box.w, board.w - 1) << "a switch of the arm's pattern is narrower than the board's";
        EXPECT_GE(e.box.h, board.h - 1) << "a switch of the arm's pattern is shorter than the board's";
    }
    EXPECT_EQ(switches, static_cast<int>(GameManagerTables::boardPattern().size()));
}

// --- The dressing: the poster's marks are the stall's ingredients ---

TEST(RecipeClue, ThePosterCountsWhatTheStallWants) {
    Game game;
    const auto& juice = *game.object("recipe").get<game::Juice>();
    const std::vector<const SceneObject*> buttons = {&game.object("recipeHotsauce"), &game.object("recipeCilantro"),
                                                     &game.object("recipeLime"), &game.object("recipeHeart")};
    std::vector<int> read;
    for (const MarkCount& m : readCountsByMark(game.drawn("Roomposter"), game.drawn("Roomsunsetwoman"), buttons)) {
        EXPECT_FALSE(m.mark.empty()) << "an ingredient has no mark on the poster";
        read.push_back(m.count);
    }
    EXPECT_EQ(read, (std::vector<int>{juice.correctHotsauceCount, juice.correctCilCount, juice.correctLimeCount,
                                      juice.correctHeartCount}));
}

// --- The donut: the flyer draws, of each stage's buttons, the symbol of one ---

class DonutClue : public ChapterTwoPlay {
protected:
    // The handler each button of a stage's panel calls, with the picture it shows.
    struct Choice {
        std::string handler;
        const Picture* picture;
    };
    std::vector<Choice> stage(const char* panel) {
        std::vector<Choice> out;
        forEachInTree(driver().object(panel), [&](SceneObject& o) {
            const Button* b = o.get<Button>();
            const Image* image = o.get<Image>();
            if (!b || !image || !image->sprite.get()) return;
            const auto calls = b->onClick.names();
            if (!calls.empty()) out.push_back({calls.front().substr(calls.front().find('.') + 1), image->sprite.get()});
        });
        return out;
    }
    // The one choice of the stage whose symbol the flyer draws, or a failure naming them all.
    std::string readStage(const test::Drawing& flyer, const char* panel) {
        const std::vector<Choice> choices = stage(panel);
        ValuePictures pictures;
        for (const Choice& c : choices) pictures.push_back(c.picture);
        const std::vector<int> read = readSymbols(flyer, pictures);
        std::set<int> drawn(read.begin(), read.end());
        if (drawn.size() != 1) {
            ADD_FAILURE() << "the flyer draws " << drawn.size() << " of the choices of " << panel << ", not one";
            return "";
        }
        return choices[static_cast<std::size_t>(*drawn.begin())].handler;
    }
};

TEST_F(DonutClue, TheFlyerOnTheBoardAndUpCloseShowsTheDonutTheGirlTakes) {
    for (const char* flyer : {"lastflyer", "lastflyerBig"}) {
        SCOPED_TRACE(flyer);
        SceneObject& o = driver().object(flyer);
        const bool was = o.activeSelf();
        o.setActive(true);
        const test::Drawing drawing = test::drawingOf(o);
        o.setActive(was);
        std::vector<std::string> donut;
        for (const char* panel : {"donut1", "donut2", "donut3"}) donut.push_back(readStage(drawing, panel));
        if (std::ranges::count(donut, "")) continue;

        // Built and given as the flyer says, she eats it.
        startFresh();
        enterChapterTwo();
        play({"Pushtosec2", "Pushtodonutstation"});
        buildDonut(donut);
        play({"Pushgetdonut", "Closedonut", "Pushtosec2", "Pushtosec1"});
        driver().tap("donutitem");
        press("Pushgivedonut");
        driver().wait(1.0);
        EXPECT_TRUE(driver().visible("yumGirl")) << "the girl does not take " << ::testing::PrintToString(donut);
    }
}

}  // namespace
}  // namespace sv::play
