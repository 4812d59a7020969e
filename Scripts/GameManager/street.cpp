// The street with its tape deck, the sunset and the rain, the papers, the women in the rain,
// the drops' link of the dining table chain and the fridge box's button board.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::streetArea() {
    using G = GameManager;
    const Effects<G> shuts = {hide(&G::cassette2), show(&G::cassette1)};
    const auto takesOut = [shuts](ObjectRef G::* inDeck, ObjectRef G::* exit, ObjectRef G::* tape) {
        return rule(isShown(inDeck), hide(inDeck, exit), show(tape), show(&G::sunsetin, &G::tosunset), shuts);
    };
    // Each tape goes in over the one before it, which comes back to the bar.
    const Rule<G> putsIn[] = {
        rule(selected(items::puddle), useUp(items::puddle), show(&G::puddlein), hide(&G::sunsetin), hide(&G::tosunset),
             show(&G::topuddle)),
        rule(selected(items::nighttape), useUp(items::nighttape), when(isShown(&G::puddlein), show(&G::puddle_item)),
             hide(&G::puddlein), show(&G::nightin), hide(&G::topuddle), show(&G::tonight)),
        rule(selected(items::lemonparty), useUp(items::lemonparty), when(isShown(&G::nightin), show(&G::nighttape_item)),
             hide(&G::nightin), show(&G::lemonin), hide(&G::tonight), show(&G::tolemonparty)),
    };
    static const Area area = {.rows = {
        // Pushtostreet also brings the player back from the pole, the sunset, the rain and
        // the first night view.
        {"Pushtostreet", show(&G::Roomstreet), hide(&G::Roomfan3, &G::Roompole, &G::Roomsunset, &G::Roompuddle, &G::Roomtonight)},
        // The paper on the lamp shows its code to whoever looks: the board counts from then on.
        {"Pushtopole", show(&G::Roompole), hide(&G::Roomstreet), record("Gotpaper")},
        {"Pushtosunset", show(&G::Roomsunset), hide(&G::Roomstreet, &G::Roomposter, &G::Roomsunsetwoman)},
        {"Pushtoposter", show(&G::Roomposter), hide(&G::Roomsunset)},
        {"Pushtosunsetwoman", show(&G::Roomsunsetwoman), hide(&G::Roomsunset)},
        // Coming back into the rain also closes the woman's comments.
        {"Pushtopuddle", show(&G::Roompuddle),
         hide(&G::Roomstreet, &G::Roomloveposter, &G::Roomumbrella, &G::Roomrainwoman, &G::lovecom, &G::morecom)},
        {"Pushtoloveposter", show(&G::Roomloveposter), hide(&G::Roompuddle)},
        {"Pushrainwoman1", show(&G::Roomumbrella), hide(&G::Roompuddle)},
        {"Pushrainwoman2", show(&G::Roomrainwoman), hide(&G::Roompuddle)},

        // The papers are clues: taking one is what lets its puzzle count.
        {"Pushgetpaper", hide(&G::getpaper), show(&G::paper_item, &G::paperBig), play(&G::Item), record("Gotpaper")},
        {"Pushgetlovepaper", hide(&G::getlovepaper), show(&G::lovepaper_item, &G::lovepaperBig), play(&G::Item),
         record("Gotlovepaper")},
        // The woman under the umbrella hands her drops over.
        {"Pushgetdrops", hide(&G::getdrops, &G::rainwoman1), show(&G::drops_item, &G::dropsBig, &G::rainwoman2), play(&G::Item)},
        {"Pushgetpuddle", hide(&G::getpuddle), show(&G::puddle_item, &G::puddleBig), play(&G::Item)},
        {"Pushgetnighttape", hide(&G::getnighttape), show(&G::nighttape_item, &G::nighttapeBig), play(&G::Item)},

        // The drops' link of the dining table chain: the blue marking moves on to the cream's place.
        {"Pushsetdrops", when(selected(items::drops), hide(&G::drops_item, &G::setdrops, &G::bluedropsmini),
                              show(&G::dropstablemini, &G::creambluemini, &G::dropsmic), clip(&G::dropsAnim, "dropsAnim2"),
                              clip(&G::creamAnim, "creamAnim"), play(&G::Soft))},

        // The tape in the deck decides the street's one exit; each tape takes out only the one
        // before it, so the tapes go in in the order sunset, puddle, night, lemon party. A tape
        // taken out comes back to the bar: with no tape in hand the open deck gives back the
        // tape it holds and shuts on the sunset's again, so no road closes for good.
        // A tap on the shut deck with a tape in hand opens it and puts the tape in at once.
        {"Pushcassette1", show(&G::cassette2), hide(&G::cassette1), play(&G::Drop), firstOf(putsIn[0], putsIn[1], putsIn[2])},
        {"Pushcassette2", play(&G::Drop),
         firstOf(putsIn[0], putsIn[1], putsIn[2],
                 takesOut(&G::puddlein, &G::topuddle, &G::puddle_item),
                 takesOut(&G::nightin, &G::tonight, &G::nighttape_item),
                 takesOut(&G::lemonin, &G::tolemonparty, &G::lemonparty_item),
                 otherwise(shuts))},

        // The woman in the rain wants the love sliced; her comments close on a tap, hers too.
        {"Pushwomanbig",
         firstOf(rule(selected(items::love), show(&G::morecom), hide(&G::lovecom)),
                 rule(selected(items::slicedlove), show(&G::womanbig2), hide(&G::womanbig1), useUp(items::slicedlove),
                      hide(&G::lovecom, &G::morecom)),
                 rule(isShown(&G::lovecom), hide(&G::lovecom)),
                 otherwise(show(&G::lovecom), hide(&G::morecom)))},
        {"Pushlovecom", hide(&G::lovecom)},
        {"Pushmorecom", hide(&G::morecom)},
    }, .sequences = {
        // The fridge box's board: L, 7, maru, dash, L, L, counted only once the paper is taken.
        // Its lamps show how much of the code has gone in, so a press that counts is seen
        // apart from one that does not.
        {.precondition = "Gotpaper",
         .press = &G::Click,
         .steps = {{"PushLbtn", &G::frstep1, {logLine("step1 true"), show(&G::frlamp1)}},
                   {"Push7btn", &G::frstep2, {logLine("step2 true"), show(&G::frlamp2)}},
                   {"Pushmarubtn", &G::frstep3, {logLine("step3 true"), show(&G::frlamp3)}},
                   {"Pushdashbtn", &G::frstep4, {logLine("step4 true"), show(&G::frlamp4)}},
                   {"PushLbtn", &G::frstep5, {logLine("step5 true"), show(&G::frlamp5)}},
                   {"PushLbtn", &G::frstep6,
                    {logLine("step6 true"), show(&G::frlamp6), show(&G::unlock7), hide(&G::fridgebuttons), hide(&G::fridgeboxdoor1),
                     show(&G::fridgeboxdoor2), useUp(items::paper)}}},
         .resetButton = "Pushfrrestbtn",
         .cleared = {logLine("all false"), hide(&G::frlamp1, &G::frlamp2, &G::frlamp3, &G::frlamp4, &G::frlamp5, &G::frlamp6)}},
    }};
    return area;
}

}  // namespace game
