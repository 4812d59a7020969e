// Every view and close-up of chapter two, reached by the buttons a player taps from the first
// wall: each shows exactly its view. (make screens draws them, walked in from the street.)

#include <ostream>

#include "platform/audio/SoundSource.h"
#include "tests/play/ChapterTwoPlay.h"

namespace sv::play {
namespace {

struct Screen {
    const char* name;              // the case: the view or close-up and what it shows
    std::vector<std::string> way;  // from Roomsec1: handlers, "wait" (for a drop, a scoop, a bake), "tap NAME"
    const char* view;              // the one view under it
    // Left out in most rows, which then run in the fresh game the fixture starts. When true, the
    // game is relaunched with the main door's flag before the way is walked.
    bool secondHintSet = false;    // the main door was opened in an earlier run

    // GoogleTest finds this by its name and argument type and prints the row's name in a failure,
    // where it would otherwise dump the struct's bytes.
    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

// Each row is a complete way from the first wall and relies on no other row. A close-up lists the
// view beneath it, so donutBig expects Roomdonutstation. The name also becomes the test's name, so
// it must stay unique after its dashes turn into underscores.
const Screen kScreens[] = {
    {"Roomsec1", {}, "Roomsec1"},
    {"Roomsec1-request", {"Pushgivedonut"}, "Roomsec1"},
    {"Roomdrop", {"Pushtoroomdrop"}, "Roomdrop"},
    {"Roomdrop-candy", {"Pushtoroomdrop", "PushHandle", "wait"}, "Roomdrop"},
    {"Roomdrop-sour", {"Pushtoroomdrop", "PushHandle", "wait", "Eatcandy"}, "Roomdrop"},
    {"Roomramenwall", {"Pushtoramenwall"}, "Roomramenwall"},
    {"Roomoyster", {"Pushtooyster"}, "Roomoyster"},
    {"Roompost", {"Pushtopost"}, "Roompost"},
    {"lastflyerBig", {"Pushtopost", "Pushseeflyer"}, "Roompost"},
    {"Roomsec2", {"Pushtosec2"}, "Roomsec2"},
    {"Roomdonutstation", {"Pushtosec2", "Pushtodonutstation"}, "Roomdonutstation"},
    {"Roomdonutstation-stage2", {"Pushtosec2", "Pushtodonutstation", "Pushbananabtn"}, "Roomdonutstation"},
    {"Roomdonutstation-stage3", {"Pushtosec2", "Pushtodonutstation", "Pushbananabtn", "Pushcocobtn"}, "Roomdonutstation"},
    {"Roomdonutstation-building",
     {"Pushtosec2", "Pushtodonutstation", "Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"},
     "Roomdonutstation"},
    {"Roomdonutstation-finished",
     {"Pushtosec2", "Pushtodonutstation", "Pushbananabtn", "Pushcocobtn", "Pushstrawbtn", "wait"},
     "Roomdonutstation"},
    {"donutBig",
     {"Pushtosec2", "Pushtodonutstation", "Pushbananabtn", "Pushcocobtn", "Pushstrawbtn", "wait", "Pushgetdonut"},
     "Roomdonutstation"},
    {"donutBig-other",
     {"Pushtosec2", "Pushtodonutstation", "Pushbluebtn", "Pushrainbtn", "Pushhonbtn", "wait", "Pushgetdonut"},
     "Roomdonutstation"},
    {"Roomsec1-yum",
     {"Pushtosec2", "Pushtodonutstation", "Pushbananabtn", "Pushcocobtn", "Pushstrawbtn", "wait", "Pushgetdonut",
      "Closedonut", "Donutitem", "Pushtosec2", "Pushtosec1", "Pushgivedonut", "wait"},
     "Roomsec1"},
    {"Roomsec1-refused",
     {"Pushtosec2", "Pushtodonutstation", "Pushpisbtn", "Pushalmondbtn", "Pushcatbtn", "wait", "Pushgetdonut",
      "Closedonut", "Donutitem", "Pushtosec2", "Pushtosec1", "Pushgivedonut"},
     "Roomsec1"},
    {"Roomsec3", {"Pushtosec4", "Pushtosec3"}, "Roomsec3"},
    {"Roomicestation", {"Pushtosec4", "Pushtosec3", "Pushtoicestation"}, "Roomicestation"},
    {"Roomicestation-scooped", {"Pushtosec4", "Pushtosec3", "Pushtoicestation", "Pushgetscoop", "wait"}, "Roomicestation"},
    {"Roomicestation-toppings",
     {"Pushtosec4", "Pushtosec3", "Pushtoicestation", "Pushgetscoop", "wait", "Pushgetcherry", "Pushgetmarble",
      "Pushgetstars"},
     "Roomicestation"},
    {"Roomicefridge1", {"Pushtosec4", "Pushtosec3", "Pushtoicefridge1"}, "Roomicefridge1"},
    {"Roomicefridge2", {"Pushtosec4", "Pushtosec3", "Pushtoicefridge2"}, "Roomicefridge2"},
    {"Roomsec4", {"Pushtosec4"}, "Roomsec4"},
    {"Roomteastation", {"Pushtosec4", "Pushtoteastation"}, "Roomteastation"},
    {"Roomteastation-poured", {"Pushtosec4", "Pushtoteastation", "Pushteahandle"}, "Roomteastation"},
    {"Roomdumpplate", {"Pushtosec4", "Pushtodumpplate"}, "Roomdumpplate"},
    {"hints2", {"PushhintBtn"}, "Roomsec1", true},
    {"hints2-read", {"PushhintBtn", "tap sechinttab6", "tap sechintcover6"}, "Roomsec1", true},
};

// GoogleTest builds a new fixture for each row, so every way starts in a fresh game on Roomsec1.
class ChapterTwoScreens : public ChapterTwoPlay, public ::testing::WithParamInterface<Screen> {};

TEST_P(ChapterTwoScreens, EachIsReachedByButtonsOverItsOneView) {
    const Screen& screen = GetParam();
    if (screen.secondHintSet) {
        relaunchHaving({"Gotmaindoor"});
        // The relaunch undoes the way in that the constructor took, so it has to be taken again
        // before the first step.
        enterChapterTwo();
    }
    // A step is a pause, a tap on a named object, or else a handler. "tap sechinttab6" loses its
    // first four characters and taps sechinttab6; "Eatcandy" is pressed as it stands. The one
    // pause of 3.1 s is long enough for the slowest case, the bake, and so serves the drop and the
    // scoop too.
    for (const std::string& step : screen.way) {
        if (step == "wait")
            driver().wait(3.1);
        else if (step.starts_with("tap "))
            driver().tap(step.substr(4));
        else
            press(step);
    }
    // Checked once, at the end of the way: exactly one view is open, and it is the row's.
    EXPECT_EQ(views(), std::vector<std::string>{screen.view});
}

// The function at the end names each case after its row instead of its index, so a single screen
// can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(ChapterTwo, ChapterTwoScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) {
                             // A copy, because the row's name is constant. GoogleTest accepts only
                             // letters, digits and underscores here, so "Roomdrop-candy" becomes
                             // "Roomdrop_candy".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace sv::play
