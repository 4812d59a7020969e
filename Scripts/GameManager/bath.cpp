// The bathroom (sink, tile wall, tub, window with the duck family), the girl at the pool and
// the wax room with its two candle places, the wax key hole and the pecker's place.

#include "Scripts/GameManager/GameManager.h"

namespace game {


const GameManager::Area& GameManager::bathArea() {
    using G = GameManager;
    // A candle place takes either yellow candle, the first one first; the one used leaves the bar.
    const auto placeCandle = [](const Effects<G>& placed) {
        return firstOf(rule(selected(items::yellowcan), placed, useUp(items::yellowcan)),
                       rule(selected(items::yellowcan2), placed, useUp(items::yellowcan2)));
    };
    // The lighter on a placed candle: it burns; if the other one burns already, the key hole
    // shows and the flame goes up once more. The lighter goes with its last use only: lit
    // first, the candles leave it for the red candle and the fire.
    struct Candle {
        ObjectRef G::* flame;
        ComponentRef<ClipAnimation> G::* animation;
        const char* clipName;
        ObjectRef G::* unlitMini;
        ObjectRef G::* unlitMic;
        ObjectRef G::* litMini;
        ObjectRef G::* litMic;
        const char* burns;
        const char* otherBurns;
    };
    const Condition<G> lighterDoneElsewhere = allOf(hasFlag("Gotmelt"), condition<G>(hasFlag("Gotsetfire")));
    const auto light = [lighterDoneElsewhere](const Candle& c) {
        const Effects<G> burning = {hide(c.unlitMini, c.unlitMic), show(c.litMini, c.litMic)};
        return Effects<G>{
            when(selected(items::lighter), show(c.flame), clip(c.animation, c.clipName), burning, play(&G::Lighter),
                 record(c.burns)),
            when(allOf(selected(items::lighter), hasFlag(c.otherBurns)), show(&G::waxkeyhole), show(c.flame),
                 burning, when(lighterDoneElsewhere, useUp(items::lighter)), clip(c.animation, c.clipName),
                 play(&G::Lighter), record(c.burns))};
    };
    const Candle candle1 = {&G::yec1, &G::yeAnim1, "yeAnim1", &G::yemini1, &G::yemic1, &G::yemini3, &G::yemic3,
                            "Gotye1", "Gotye2"};
    const Candle candle2 = {&G::yec2, &G::yeAnim2, "yeAnim2", &G::yemini2, &G::yemic2, &G::yemini4, &G::yemic4,
                            "Gotye2", "Gotye1"};

    static const Area area = {
        .rows = {
            {"Pushtobathroom", show(&G::Roombath), hide(&G::Roombathhall)},
            {"Pushtosink", show(&G::Roomsink), hide(&G::Roombath)},
            {"Pushtotile", show(&G::Roomtile), hide(&G::Roombath)},
            {"Pushtotub", show(&G::Roomtub), hide(&G::Roombath, &G::Roomlemon2, &G::Roomlemon1)},
            {"Pushtobathwindow", show(&G::Roombathwindow), hide(&G::Roombath)},
            {"PushBacktobath", show(&G::Roombath), hide(&G::Roomtile, &G::Roomtub, &G::Roombathwindow, &G::Roomsink)},
            {"Pusharmpit", show(&G::Roomarm), hide(&G::Roombench, &G::Roomarmpit)},
            // The armpit holds the switch board's pattern: seeing it lets the board open.
            {"Pusharmpitup", show(&G::Roomarmpit), hide(&G::Roomarm), record("Gotseearmpit")},
            {"Pushtoroomwax", show(&G::Roomwax), hide(&G::Roomart, &G::Roomwaxtable)},
            {"Pushtoroomwaxtable", show(&G::Roomwaxtable), hide(&G::Roomwax)},

            // The key opens the bath door once and for all; it stays shut silently without.
            {"Pushbathdoor",
             firstOf(rule(selected(items::bathkey), show(&G::bathdoor2), hide(&G::bathdoor1), useUp(items::bathkey),
                          play(&G::Door), record("Gotbathdoor")),
                     rule(hasFlag("Gotbathdoor"), show(&G::bathdoor2), hide(&G::bathdoor1), play(&G::Door)))},

            // The family comes to the duck on the window the first time the curtain opens again,
            // once per run (and from the flag at every start).
            {"Pushcurtain1", show(&G::curtain2), hide(&G::curtain1), play(&G::Cloth)},
            {"Pushcurtain2",
             firstOf(rule(allOf(hasFlag("Gotsetduck"), notSet(&G::yeslove)), show(&G::duckfam, &G::duckfammini),
                          hide(&G::winduck, &G::winduckmini), show(&G::curtain1), hide(&G::curtain2),
                          set(&G::yeslove, true), clip(&G::duckAnim, "duckyAnim"), play(&G::Cloth),
                          record("Gotducklove")),
                     otherwise(show(&G::curtain1), hide(&G::curtain2), play(&G::Cloth)))},
            {"Pushsetduck", when(selected(items::duck), show(&G::winduck, &G::winduckmini), hide(&G::setduck),
                                 useUp(items::duck), play(&G::Soft), record("Gotsetduck"))},

            {"Pushsinklock", show(&G::sinklockBig)},
            {"Pushsinklockclose", hide(&G::sinklockBig)},
            // Every tap sounds; the door slides only once the duck lock is open, to and fro.
            {"Pushsinkdoor",
             play(&G::Soft),
             when(hasFlag("Gotducklock"),
                  firstOf(rule(notSet(&G::sinkset), placeAt(&G::sinkdoor, {52, 336}), set(&G::sinkset, true)),
                          otherwise(placeAt(&G::sinkdoor, {-112, 336}), set(&G::sinkset, false))),
                  play(&G::Slide))},

            {"Pushgetbook", show(&G::book_item, &G::bookBig), hide(&G::getbook), play(&G::Item)},
            {"Pushgetyellowcan2", show(&G::yellowcan_item2, &G::yellowcanBig), hide(&G::getyellowcan2), play(&G::Item)},
            {"Pushrunwater", hide(&G::runwater), clip(&G::bathAnim, "bathAnim"), play(&G::Water)},

            // The girl reads herself to sleep; then her arm can be waxed.
            {"Pushgivebook", when(selected(items::book), show(&G::sleepingmini),
                                  hide(&G::book_item, &G::givebook, &G::readingmini),
                                  clip(&G::poolgirlAnim, "poolgirlAnim"), play(&G::Soft))},
            // The hair hides the pattern until the wax takes it off: from then on the pattern
            // can be read here, so the board takes it as if the armpit had been looked at.
            {"Pushsetwax", when(selected(items::wax), hide(&G::wax_item, &G::setwax, &G::armhairmini),
                                clip(&G::armAnim, "armAnim"), play(&G::Wax), record("Gotseearmpit"))},

            {"Pushsetcan1", placeCandle({hide(&G::setcan1), show(&G::ye1, &G::yemini1, &G::yemic1), play(&G::Soft)})},
            {"Pushsetcan2", placeCandle({hide(&G::setcan2), show(&G::ye1b, &G::yemini2, &G::yemic2), play(&G::Soft)})},
            {"Pushye1", light(candle1)},
            {"Pushye1b", light(candle2)},

            {"Pushgetwaxkey", show(&G::waxkey_item, &G::waxkeyBig), hide(&G::getwaxkey), play(&G::Item)},
            {"Pushwaxkeyhole", when(selected(items::waxkey), hide(&G::waxkey_item, &G::waxkeyhole),
                                    clip(&G::waxkeyAnim, "waxkeyAnim"), play(&G::Unlock))},
            {"Pushgetwax", show(&G::wax_item, &G::waxBig), hide(&G::waxmini, &G::getwax), play(&G::Item)},
            {"Pushsetpecker", when(selected(items::pecker), show(&G::holemini), hide(&G::pecker_item, &G::setpecker),
                                   clip(&G::peckerAnim, "peckerAnim"))},
        },
        // The sink's duck lock: the family on the window shows the seven taps; its lamps light as
        // they go in, as the fridge box's do.
        .sequences = {{
            .precondition = "Gotducklove",
            .press = &G::Keyboard,
            .steps = {{"Pushyelsm", &G::dstep1, {show(&G::dlamp1), logLine("step1 true")}},
                      {"Pushyelsm", &G::dstep2, {show(&G::dlamp2), logLine("step2 true")}},
                      {"Pushblkbig", &G::dstep3, {show(&G::dlamp3), logLine("step3 true")}},
                      {"Pushyelbig", &G::dstep4, {show(&G::dlamp4), logLine("step4 true")}},
                      {"Pushblksm", &G::dstep5, {show(&G::dlamp5), logLine("step5 true")}},
                      {"Pushyelsm", &G::dstep6, {show(&G::dlamp6), logLine("step6 true")}},
                      {"Pushblksm", &G::dstep7,
                       {show(&G::dlamp7), opened("Gotducklock", look(show(&G::unlock4), hide(&G::sinklock))), play(&G::Unlock),
                        logLine("step7 true")}}},
            .resetButton = "Pushduckreset",
            .cleared = {logLine("all false"), hide(&G::dlamp1, &G::dlamp2, &G::dlamp3, &G::dlamp4, &G::dlamp5, &G::dlamp6, &G::dlamp7)},
        }},
    };
    return area;
}

}  // namespace game
