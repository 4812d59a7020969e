// The hint book: 24 pages turned through their neighbours, each opening on a nudge with a
// cover tapped away to read the answer, the rewarded ad that uncovers the route at the top,
// and every page of both sets read in both languages.

#include "tests/play/MainScenePlay.h"

#include <set>

#include "platform/ads/AdNetwork.h"
#include "platform/ui/Text.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;

// Sizes the first title table and drives every loop over the pages. The last-page check names
// Pushh24 and the page number check ends in / 24 as plain text, so a change here has to be made
// there too.
constexpr int kPages = 24;

// Page 5 is the object hint5, and its Number, Title, Nudge and Text objects add that word to the
// name. Its cover is h5, and the arrows leading to it call Pushtohint5.
std::string page(int n) { return "hint" + std::to_string(n); }
std::string cover(int n) { return "h" + std::to_string(n); }
std::string turnTo(int n) { return "Pushtohint" + std::to_string(n); }

class HintBook : public MainScenePlay {
protected:
    // Collects every visible page instead of stopping at the first, so a check against a single
    // number fails both when two pages overlap and when none is shown.
    std::vector<int> shownPages() const {
        std::vector<int> shown;
        for (int n = 1; n <= kPages; ++n)
            if (driver().visible(page(n))) shown.push_back(n);
        return shown;
    }
    // Turns page by page to page `to`, through the arrows of the page shown.
    void turnPages(int from, int to) {
        // The header has no step because n moves inside the body, one page towards the target.
        // From 2 to 5 this presses Pushtohint3, Pushtohint4 and Pushtohint5, checking the page
        // after each; with from equal to to it presses nothing. Callers pass the page on show as
        // from.
        for (int n = from; n != to;) {
            n += to > n ? 1 : -1;
            press(turnTo(n));
            EXPECT_THAT(shownPages(), ElementsAre(n));
        }
    }
    // Needs a session whose ad network has an ad to give, with the book already open.
    void watchRewardedAd() {
        press("ShowAdMobReward");
        EXPECT_TRUE(reachable().empty()) << "the ad covers the game";
        EXPECT_FALSE(canTapService("ads.close")) << "not before its countdown has run";
        // Polls in half-second steps until the close button can be tapped. The limit of twice the
        // countdown keeps the loop from running forever if the button never comes.
        for (double waited = 0; !canTapService("ads.close") && waited < 2 * AdNetwork::kRewardCountdown; waited += 0.5)
            driver().wait(0.5);
        press("ads.close");
    }
};

TEST_F(HintBook, ItTurnsEveryPageBothWaysAndReopensWhereItWasLeft) {
    EXPECT_THAT(listen("PushhintBtn").audible, ElementsAre("Keyboard"));
    EXPECT_THAT(shownPages(), ElementsAre(2)) << "the page for the first step, the letter";
    turnPages(2, 1);
    turnPages(1, kPages);
    // The whole set is compared, not just the presence of some handlers. The last page therefore
    // offers a turn back to 23 but none onward, and nothing of the view behind the book can be
    // reached.
    EXPECT_EQ(reachable(), (Handlers{"Pushhintclose", "Pushh24", turnTo(kPages - 1), "ShowAdMobReward"}));
    // The book is left on page 5, not on page 2 where it first opened, so that reopening on 5 can
    // only come from the remembered place.
    turnPages(kPages, 5);

    press("Pushhintclose");
    EXPECT_FALSE(driver().visible("hintPanel"));
    EXPECT_TRUE(reachable().contains("Pushlock")) << "the view takes taps again";
    press("PushhintBtn");
    EXPECT_THAT(shownPages(), ElementsAre(5));
}

TEST_F(HintBook, ACoverTappedAwayStaysAwayUntilTheGameIsRelaunched) {
    press("PushhintBtn");
    turnPages(2, 5);
    press("Pushh5");
    EXPECT_FALSE(driver().visible(cover(5)));
    play({"Pushhintclose", "PushhintBtn"});
    EXPECT_FALSE(driver().visible(cover(5)));
    turnPages(5, 4);
    EXPECT_TRUE(driver().visible(cover(4))) << "each page has its own cover";

    relaunch();
    press("PushhintBtn");
    EXPECT_THAT(shownPages(), ElementsAre(2)) << "the book opens at the page for the next step again";
    // Page 5 is brought up again so that the check falls on the very cover that was tapped away
    // before the relaunch.
    turnPages(2, 5);
    EXPECT_TRUE(driver().visible(cover(5)));
}

TEST_F(HintBook, WatchingTheRewardedAdToItsEndUncoversTheRouteForTheRestOfTheSession) {
    press("PushhintBtn");
    EXPECT_TRUE(driver().visible("hinttop"));
    watchRewardedAd();
    EXPECT_TRUE(driver().visible("hintPanel"));
    EXPECT_FALSE(driver().visible("hinttop"));
    EXPECT_TRUE(driver().visible("hintRoute"));
    // Turning a page shows that the book takes taps again once the ad is closed.
    turnPages(2, 3);

    play({"Pushhintclose", "PushhintBtn"});
    EXPECT_FALSE(driver().visible("hinttop"));
    relaunch();
    press("PushhintBtn");
    EXPECT_TRUE(driver().visible("hinttop")) << "nothing of the reward is stored";
}

TEST_F(HintBook, TheUncoveredRouteIsTheRouteOfTheSetOnShow) {
    press("PushhintBtn");
    watchRewardedAd();
    EXPECT_TRUE(driver().visible("hintRoute"));
    EXPECT_FALSE(driver().visible("hints2Route"));

    // The Gotmaindoor flag makes the book show its second set. The relaunch also drops the reward
    // earned above, which is why the ad is watched a second time.
    relaunchHaving({"Gotmaindoor"});
    press("PushhintBtn");
    watchRewardedAd();
    EXPECT_TRUE(driver().visible("hints2Route"));
    EXPECT_FALSE(driver().visible("hintRoute")) << "chapter one's route is not the way on";
}

TEST_F(HintBook, WithoutAnAdToShowTheAdButtonChangesNothingAndTheBookStillWorks) {
    startFresh(AdFill::NoFill);
    press("PushhintBtn");
    // Taken before the ad button is pressed, so the comparison below can show that the press
    // neither added nor removed a reachable handler.
    const Handlers book = reachable();
    press("ShowAdMobReward");
    EXPECT_TRUE(driver().logged("Rewarded ad not loaded"));
    EXPECT_FALSE(canTapService("ads.close"));
    EXPECT_TRUE(driver().visible("hinttop"));
    EXPECT_EQ(reachable(), book);

    press("Pushh2");
    EXPECT_FALSE(driver().visible(cover(2)));
    turnPages(2, 3);
    press("Pushhintclose");
    EXPECT_FALSE(driver().visible("hintPanel"));
}

// Each page's title, in the order the game is solved.
struct PageTitle {
    const char* en;
    const char* ja;
};
// Page n has its title at index n - 1. The fixed size rejects an extra entry at compile time, but
// a forgotten one compiles and leaves null titles at the end.
constexpr PageTitle kFirstSet[kPages] = {
    {"Getting around", "はじめに"},
    {"The doormat", "玄関マット"},
    {"The little table by the door", "玄関の小さなテーブル"},
    {"The sofa", "ソファ"},
    {"The armchair", "ひじかけ椅子"},
    {"The hall", "ろうか"},
    {"The kitchen", "キッチン"},
    {"The freezer", "冷凍庫"},
    {"The dining room", "ダイニング"},
    {"The blue door", "青いドア"},
    {"The tea room", "ティールーム"},
    {"The bathroom", "お風呂"},
    {"The girl by the pool", "プールの女の子"},
    {"The cabinet by the front door", "玄関のキャビネット"},
    {"The wax room's post", "ろうの部屋の柱"},
    {"The pots by the pool", "プールのつぼ"},
    {"The wax room's table", "ろうの部屋のテーブル"},
    {"The street", "通り"},
    {"The tape deck", "ラジカセ"},
    {"The rain", "雨の通り"},
    {"The bedroom", "寝室"},
    {"The night town", "夜の町"},
    {"The caf\u00e9 window", "カフェの窓"},
    {"The bakery and the court", "パン屋とテニスコート"},
};
// Has no fixed size: the second set's test takes its page count from this table, so an added entry
// makes it tap one more tab.
constexpr PageTitle kSecondSet[] = {
    {"The street's tape deck", "通りのラジカセ"},
    {"The front door at home", "家の玄関"},
    {"The girl at the entrance", "入口の女の子"},
    {"The donut shop", "ドーナツ屋さん"},
    {"Back at the entrance", "ふたたび入口へ"},
    {"The stalls", "お店めぐり"},
};

// Kana mark a Japanese text; an English one has none.
bool readsJapanese(const std::string& text) {
    // These are the first two of the three UTF-8 bytes of the hiragana and katakana from U+3040 to
    // U+30FF; は, for example, is E3 81 AF. A text in kanji alone, such as the title 寝室, has none
    // of them and would count as English, so this suits the longer hints, while titles are
    // compared word for word.
    for (const char* lead : {"\xE3\x81", "\xE3\x82", "\xE3\x83"})
        if (text.find(lead) != std::string::npos) return true;
    return false;
}

class HintBookPages : public HintBook, public ::testing::WithParamInterface<const char*> {
protected:
    // Starts the session in the parameter's language, with an ad available, before the test body
    // runs.
    HintBookPages() { startFresh(AdFill::Fill, GetParam()); }

    bool japanese() const { return std::string(GetParam()) == "ja"; }
    std::string textOf(const std::string& name) const { return driver().object(name).get<Text>()->text.value(); }
    const char* title(const PageTitle& page) const { return japanese() ? page.ja : page.en; }

    // A hint just uncovered: in the session's language and unlike every hint read before it.
    void expectOwnHint(const std::string& body, std::set<std::string>& read) const {
        const std::string text = textOf(body);
        EXPECT_EQ(readsJapanese(text), japanese()) << body << ": " << text;
        // The insertion fails on a text already in the set. Nudges and answers of one test share
        // that set, so an answer repeating an earlier page's nudge is caught as well.
        EXPECT_TRUE(read.insert(text).second) << body << " repeats another page: " << text;
    }
};

TEST_P(HintBookPages, EveryPageOfTheFirstSetShowsItsOwnHintInTheLanguage) {
    press("PushhintBtn");
    // The book of a fresh game opens on page 2, so it is turned back once; from there the loop
    // only turns forward, skipping the turn for page 1.
    press(turnTo(1));
    std::set<std::string> read;
    for (int n = 1; n <= kPages; ++n) {
        if (n > 1) press(turnTo(n));
        SCOPED_TRACE("page " + std::to_string(n));
        EXPECT_THAT(shownPages(), ElementsAre(n));
        EXPECT_EQ(textOf(page(n) + "Number"), std::to_string(n) + " / 24");
        EXPECT_EQ(textOf(page(n) + "Title"), title(kFirstSet[n - 1]));
        // The page opens on a nudge; the cover lies over the answer until it is tapped away.
        EXPECT_TRUE(driver().visible(page(n) + "Nudge"));
        expectOwnHint(page(n) + "Nudge", read);
        EXPECT_TRUE(driver().visible(cover(n)));
        // Taps the cover object itself, where the tests above press its handler by name.
        driver().tap(cover(n));
        EXPECT_FALSE(driver().visible(cover(n)));
        EXPECT_TRUE(driver().visible(page(n) + "Text"));
        expectOwnHint(page(n) + "Text", read);
    }
}

TEST_P(HintBookPages, EveryPageOfTheSecondSetShowsItsOwnHintInTheLanguage) {
    // The titles and hints are still checked against the parameter, so the language chosen in the
    // constructor has to survive this relaunch.
    relaunchHaving({"Gotmaindoor"});
    press("PushhintBtn");
    EXPECT_FALSE(driver().visible("hints1"));
    EXPECT_TRUE(driver().visible("hints2")) << "a continued game after the front door shows the second set";
    std::set<std::string> read;
    for (std::size_t n = 1; n <= std::size(kSecondSet); ++n) {
        const std::string at = std::to_string(n);
        SCOPED_TRACE("second set, page " + at);
        driver().tap("sechinttab" + at);
        // Checks all the pages after each tab, so a tab that opens its own page without hiding the
        // previous one fails.
        for (std::size_t other = 1; other <= std::size(kSecondSet); ++other)
            EXPECT_EQ(driver().visible("sechint" + std::to_string(other)), other == n) << other;
        EXPECT_EQ(textOf("sechint" + at + "Title"), title(kSecondSet[n - 1]));
        // The page opens on a nudge; the answer's card comes over its cover when the cover is tapped.
        EXPECT_TRUE(driver().visible("sechint" + at + "Nudge"));
        expectOwnHint("sechint" + at + "Nudge", read);
        EXPECT_FALSE(driver().visible("sechinttext" + at));
        driver().tap("sechintcover" + at);
        EXPECT_TRUE(driver().visible("sechinttext" + at));
        expectOwnHint("sechinttext" + at + "Body", read);
    }
}

// The generator ends the test names in en and ja instead of 0 and 1. GoogleTest accepts only
// letters, digits and underscores there, so a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, HintBookPages, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv::play
