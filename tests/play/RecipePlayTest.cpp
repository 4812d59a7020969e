// The dressing recipe at the sunset stall, tapped as a player taps it: mixtures right in
// several orders and wrong by each count, checked against the log, the animations on the
// counter and what is left after; a tap while a portion goes in (a wait, not a refusal); the
// dressing into the bar.

#include "tests/play/StreetPlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Recipe : public StreetPlay {
protected:
    // Starts from Room1 with nothing open, because the walk to the street begins there. walk()
    // checks the view after each tap, so a broken road fails here and not in the recipe checks.
    void toStall() {
        toStreet();
        walk({{"tosunset", "Roomsunset"}, {"sunsetstall", "Roomsunsetwoman"}});
    }
    // The recipe's lines since `from`.
    std::vector<std::string> recipeLines(std::size_t from) {
        // Keeps the log's order and drops what other parts of the game wrote. None of the starts
        // begins another, so a line is taken once at most. With `from` at the log's size the
        // result is empty.
        std::vector<std::string> lines;
        const auto& all = driver().game().log().lines();
        for (std::size_t i = from; i < all.size(); ++i)
            for (const char* start : {"Heart", "Hotsauce", "Cilantro", "Lime", "Checking", "Expected", "Recipe", "Correct",
                                      "All counts", "Maximum"})
                if (all[i].text.starts_with(start)) lines.push_back(all[i].text);
        return lines;
    }
    // Taken before a tap, this is the mark that recipeLines() reads from, so that earlier lines
    // stay out of the comparison.
    std::size_t logSize() { return driver().game().log().lines().size(); }
    // A tap on an ingredient, its piece on the way to the bowl, and the portion in.
    void portion(const std::string& ingredient) {
        // The two waits add up to 1.1 s: at 0.5 s the piece is still moving, and by the end the
        // bowl takes the next tap. With a shorter wait the following portion would meet the wait
        // mark and not be counted.
        EXPECT_THAT(listen("Add" + ingredient).audible, ElementsAre("Soft"));
        driver().wait(0.5);
        EXPECT_TRUE(driver().visible("recipe" + ingredient + "Piece")) << ingredient << " on its way";
        driver().wait(0.6);
    }
};

// One case of the table: a name for the failure trace, the portions in the order they are tapped,
// and whether they match the recipe.
struct Mixture {
    const char* name;
    std::vector<std::string> portions;
    bool right;
};

TEST_F(Recipe, SixPortionsAreJudgedAndOnlyTheRecipeGivesTheDressing) {
    // Each mixture has six portions, since the recipe is judged only when the bowl is full. A
    // wrong one therefore misses in two counts at least: "a heart" has one heart too many and two
    // hot sauce where three are expected.
    const std::vector<Mixture> mixtures = {
        {"the poster's order", {"Hotsauce", "Hotsauce", "Hotsauce", "Cilantro", "Lime", "Lime"}, true},
        {"mixed up", {"Lime", "Hotsauce", "Cilantro", "Hotsauce", "Lime", "Hotsauce"}, true},
        {"four hot sauce", {"Hotsauce", "Hotsauce", "Hotsauce", "Hotsauce", "Cilantro", "Lime"}, false},
        {"two cilantro", {"Hotsauce", "Hotsauce", "Hotsauce", "Cilantro", "Cilantro", "Lime"}, false},
        {"three lime", {"Hotsauce", "Hotsauce", "Cilantro", "Lime", "Lime", "Lime"}, false},
        {"a heart", {"Heart", "Hotsauce", "Hotsauce", "Cilantro", "Lime", "Lime"}, false},
    };
    for (const Mixture& m : mixtures) {
        SCOPED_TRACE(m.name);
        // A solved bowl stays full for good, so each mixture needs a game of its own.
        relaunch();
        toStall();
        // Taps the first five only. The sixth comes after the mark, so that the lines read back
        // belong to the portion that sets off the judging.
        for (std::size_t i = 0; i + 1 < m.portions.size(); ++i) portion(m.portions[i]);
        const std::size_t mark = logSize();
        portion(m.portions.back());
        const std::vector<std::string> lines = recipeLines(mark);
        // The sixth portion logs its own count, the check and the expected recipe, and a right
        // mixture adds the praise as a fourth line. A wrong one gets its reset line later. This
        // must be an ASSERT, because the lines are indexed below.
        ASSERT_EQ(lines.size(), m.right ? 4u : 3u);
        EXPECT_EQ(lines[2], "Expected Recipe: Hotsaucce = 3, Cilantro = 1, Lime = 2, Heart = 0");
        // The seventh tap is refused while the mixture is full.
        std::size_t seventh = logSize();
        EXPECT_THAT(listen("AddLime").audible, ElementsAre("Soft"));
        EXPECT_THAT(recipeLines(seventh), ElementsAre("Maximum item limit reached!"));
        EXPECT_TRUE(driver().visible("refusedMark")) << "a full mixture refuses";
        EXPECT_FALSE(driver().visible("waitMark"));
        if (m.right) {
            EXPECT_EQ(lines[3], "Correct recipe! Well done!");
            EXPECT_TRUE(driver().visible("Pancover"));
            EXPECT_TRUE(driver().visible("getdressing"));
            driver().wait(1.5);
            EXPECT_TRUE(driver().visible("dressingAnimShine"));
            // The mark stands before the refused tap, so the list holds that refusal and the
            // praise, which is logged a second time during the wait.
            EXPECT_THAT(recipeLines(seventh), ElementsAre("Maximum item limit reached!", "Correct recipe! Well done!"));
            seventh = logSize();
            driver().tap("recipeHeart");
            EXPECT_THAT(recipeLines(seventh), ElementsAre("Maximum item limit reached!")) << "solved: full for good";
        } else {
            EXPECT_TRUE(driver().visible("dressingAnimCross"));
            EXPECT_FALSE(driver().visible("getdressing"));
            driver().wait(1.5);
            // The reset comes after the refusal: the seventh tap still met a full bowl, and the
            // counts went back to zero during the wait.
            EXPECT_THAT(recipeLines(seventh), ElementsAre("Maximum item limit reached!", "All counts reset to zero. Try again!"));
            EXPECT_FALSE(driver().visible("dressingAnimCross"));
            // A count of 1 shows that the reset reached the limes: after "three lime" a count that
            // had been kept would read 4.
            const std::size_t again = logSize();
            portion("Lime");
            EXPECT_EQ(recipeLines(again).front(), "Lime added. Total lime: 1");
        }
    }
}

// Too soon is not wrong: the tap shows the wait mark, never the refusal's cross.
TEST_F(Recipe, ATapWhileAPortionGoesInAddsNothingAndShowsTheWaitNotARefusal) {
    toStall();
    const std::size_t mark = logSize();
    driver().tap("recipeHotsauce");
    // At 0.3 s the piece is still on its way; portion() sees it moving as late as 0.5 s.
    driver().wait(0.3);
    EXPECT_THAT(listen("AddCilantro").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("waitMark"));
    EXPECT_FALSE(driver().visible("refusedMark"));
    EXPECT_THAT(listen("AddHotsauce").audible, ElementsAre("Soft"));
    EXPECT_FALSE(driver().visible("recipeCilantroPiece"));
    // Long enough for the hot sauce to land, and for an ignored tap to show up if it had only been
    // put off. The log then holds one portion's lines, with hot sauce at 1 and cilantro at 0.
    driver().wait(1.0);
    EXPECT_THAT(recipeLines(mark), ElementsAre("Hotsauce added. Total hotsauce: 1",
                                               "Checking recipe: Hotsaucce = 1, Cilantro = 0, Lime = 0 , Heart = 0",
                                               "Expected Recipe: Hotsaucce = 3, Cilantro = 1, Lime = 2, Heart = 0",
                                               "Recipe check skipped until maximum items are added."));
}

TEST_F(Recipe, TheDressingGoesIntoTheBarAsAChapterOneItem) {
    toStall();
    // Another right order, with the cilantro first and the hot sauce last: one, two and three
    // portions make the six.
    for (const char* ingredient : {"Cilantro", "Lime", "Lime", "Hotsauce", "Hotsauce", "Hotsauce"}) portion(ingredient);
    EXPECT_THAT(listen("Pushgetdressing").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("dressing_item"));
    EXPECT_TRUE(driver().visible("dressingBig"));
    EXPECT_FALSE(driver().visible("dressingAnim"));
    EXPECT_FALSE(driver().visible("getdressing"));
    // The big picture is closed first, so that seeing it again at the end comes from the press on
    // the selected item.
    press("Pushitemclose");
    driver().tap("dressing_item");
    EXPECT_TRUE(driver().visible("dressingframe")) << "selected in the bar like any item";
    press("DressingitemD");
    EXPECT_TRUE(driver().visible("dressingBig"));
}

}  // namespace
}  // namespace sv::play
