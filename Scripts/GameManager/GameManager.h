#pragma once
// Chapter one's controller: every object, control and sound that chapter one touches, and
// every tap handler of it. One class, split by area: start.cpp (construction, scene start,
// sound slots), inventory.cpp, locks.cpp, sequences.cpp, hintbook.cpp, settings.cpp, one file
// per area of the house, the street and the town (entrance.cpp, hall.cpp, …, finale.cpp), and
// registry.cpp, which turns the areas' tables and handlers into the class's handlers.
//
// Progress that lasts lives only in progress flags; everything here starts afresh with
// every load of the main scene.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Common.h"
#include "Scripts/GameManager/Effects.h"
#include "Scripts/GameManager/PuzzleState.h"
#include "Scripts/RevealsObjects.h"
#include "Scripts/SecManager.h"

namespace sv {
class ClassRegistry;
}

namespace game {

class GameManager : public Behaviour, public RevealsObjects {
public:
    GameManager();

    // --- Entrance and living rooms ---
    // The ring Room1–Room2–Room3–Room4 and the views reached from it.
    SV_FIELD(ObjectRef, Room1);
    SV_FIELD(ObjectRef, Room2);
    SV_FIELD(ObjectRef, Room3);
    SV_FIELD(ObjectRef, Room4);
    SV_FIELD(ObjectRef, Roomtulip);
    SV_FIELD(ObjectRef, Roomcabinet);
    SV_FIELD(ObjectRef, Roomfan1);
    SV_FIELD(ObjectRef, Roomfan2);
    SV_FIELD(ObjectRef, Roomfan3);
    SV_FIELD(ObjectRef, Roomhandbag);
    // Views of the next areas, which the ring's ways lead into and back from.
    SV_FIELD(ObjectRef, Roomhall);
    SV_FIELD(ObjectRef, Roomdining);
    SV_FIELD(ObjectRef, Roombluedoor);
    SV_FIELD(ObjectRef, bluedoor1);
    SV_FIELD(ObjectRef, bluedoor2);
    SV_FIELD(ObjectRef, Roomstreet);
    // The main door, the letter, the napkin and the vase.
    SV_FIELD(ObjectRef, maindoor1);
    SV_FIELD(ObjectRef, maindoor2);
    SV_FIELD(ObjectRef, letterBig);
    SV_FIELD(ObjectRef, napkinBig);
    SV_FIELD(ObjectRef, vase1);
    SV_FIELD(ObjectRef, vase2);
    // The cabinet, its switch board (onN drawn off, offN drawn on) and the pecker inside.
    SV_FIELD(ObjectRef, cabilock);
    SV_FIELD(ObjectRef, cabilockBig);
    SV_FIELD(ObjectRef, unlock6);
    SV_FIELD(ObjectRef, cabidoor1);
    SV_FIELD(ObjectRef, cabidoor2);
    SV_FIELD(ObjectRef, getpecker);
    SV_FIELD(ObjectRef, on1);   SV_FIELD(ObjectRef, off1);
    SV_FIELD(ObjectRef, on2);   SV_FIELD(ObjectRef, off2);
    SV_FIELD(ObjectRef, on3);   SV_FIELD(ObjectRef, off3);
    SV_FIELD(ObjectRef, on4);   SV_FIELD(ObjectRef, off4);
    SV_FIELD(ObjectRef, on5);   SV_FIELD(ObjectRef, off5);
    SV_FIELD(ObjectRef, on6);   SV_FIELD(ObjectRef, off6);
    SV_FIELD(ObjectRef, on7);   SV_FIELD(ObjectRef, off7);
    SV_FIELD(ObjectRef, on8);   SV_FIELD(ObjectRef, off8);
    SV_FIELD(ObjectRef, on9);   SV_FIELD(ObjectRef, off9);
    SV_FIELD(ObjectRef, on10);  SV_FIELD(ObjectRef, off10);
    SV_FIELD(ObjectRef, on11);  SV_FIELD(ObjectRef, off11);
    SV_FIELD(ObjectRef, on12);  SV_FIELD(ObjectRef, off12);
    SV_FIELD(ObjectRef, on13);  SV_FIELD(ObjectRef, off13);
    SV_FIELD(ObjectRef, on14);  SV_FIELD(ObjectRef, off14);
    SV_FIELD(ObjectRef, on15);  SV_FIELD(ObjectRef, off15);
    SV_FIELD(ObjectRef, on16);  SV_FIELD(ObjectRef, off16);
    // The handbag's lid and the lighter inside.
    SV_FIELD(ObjectRef, baglid1);
    SV_FIELD(ObjectRef, baglid2);
    SV_FIELD(ObjectRef, getlighter);

    // --- Hall, dining room and kitchen ---
    // The hall's side views: bathroom corridor, bedroom corridor, hall art, candle wall.
    SV_FIELD(ObjectRef, Roombathhall);
    SV_FIELD(ObjectRef, Roombedhall);
    SV_FIELD(ObjectRef, Roomhallart);
    SV_FIELD(ObjectRef, Roomcandlewall);
    // The dining room's side views.
    SV_FIELD(ObjectRef, Roomdiningup);
    SV_FIELD(ObjectRef, Roomwindow1);
    SV_FIELD(ObjectRef, Roomwindow2);
    SV_FIELD(ObjectRef, Roomwindow3);
    // The table chain's first two links: marks when done, the places' pictures, the tulip and
    // the ice tea with their clips, the ice tea's place, the blue marking passed to the drops.
    SV_FIELD(ObjectRef, tulipmic);
    SV_FIELD(ObjectRef, iceteamic);
    SV_FIELD(ObjectRef, bluetulipmini);
    SV_FIELD(ObjectRef, tulipmini);
    SV_FIELD(ObjectRef, blueiceteamini);
    SV_FIELD(ObjectRef, tulipset);
    SV_FIELD(ComponentRef<ClipAnimation>, tulipblue);
    SV_FIELD(ObjectRef, tulipbluemini);
    SV_FIELD(ComponentRef<ClipAnimation>, iceteablue);
    SV_FIELD(ObjectRef, seticetea);
    // The bath key where it lies.
    SV_FIELD(ObjectRef, getbathkey);
    SV_FIELD(ObjectRef, bathkey);
    SV_FIELD(ComponentRef<ClipAnimation>, dropsAnim);
    SV_FIELD(ObjectRef, bluedropsmini);
    SV_FIELD(ObjectRef, lemonteamini);
    // The kitchen and its views.
    SV_FIELD(ObjectRef, Roomkitchen);
    SV_FIELD(ObjectRef, Roomslicer);
    SV_FIELD(ObjectRef, Roomfridge);
    SV_FIELD(ObjectRef, Roompantry);
    SV_FIELD(ObjectRef, Roompantryin);
    SV_FIELD(ObjectRef, Roomdish);
    // The freezer and fridge doors, closed and open; the ice, the lemon and the fire places.
    SV_FIELD(ObjectRef, freezerdoor1);
    SV_FIELD(ObjectRef, freezerdoor2);
    SV_FIELD(ObjectRef, fridgedoor1);
    SV_FIELD(ObjectRef, fridgedoor2);
    SV_FIELD(ObjectRef, getice);
    SV_FIELD(ObjectRef, setice);
    SV_FIELD(ObjectRef, getlemon);
    SV_FIELD(ObjectRef, lemon);
    SV_FIELD(ObjectRef, setfire);
    SV_FIELD(ObjectRef, fire);
    SV_FIELD(ComponentRef<ClipAnimation>, iceAnim);
    SV_FIELD(ObjectRef, ice1);
    SV_FIELD(ObjectRef, Roomfridgebox);
    SV_FIELD(ObjectRef, Roomart);
    // The red candle: lit it melts, in two pictures each unlit (1) and melted (2).
    SV_FIELD(ComponentRef<ClipAnimation>, candleAnim);
    SV_FIELD(ObjectRef, redcanmini1);
    SV_FIELD(ObjectRef, redcanmini2);
    SV_FIELD(ObjectRef, redcanmic1);
    SV_FIELD(ObjectRef, redcanmic2);
    SV_FIELD(ObjectRef, redmelt);
    // The bedroom, which the bedroom corridor leads into and back from.
    SV_FIELD(ObjectRef, Roombed);

    // --- Pool wing ---
    // The purple cabinet (closed, open) with the sticker inside, and the sticker's place on the
    // blue door.
    SV_FIELD(ObjectRef, purp1);
    SV_FIELD(ObjectRef, purp2);
    SV_FIELD(ObjectRef, getsticker);
    SV_FIELD(ObjectRef, setsticker);
    SV_FIELD(ComponentRef<ClipAnimation>, stickerAnim);
    // The views behind the blue door.
    SV_FIELD(ObjectRef, Roompoolhall);
    SV_FIELD(ObjectRef, Roompool);
    SV_FIELD(ObjectRef, Roombench);
    SV_FIELD(ObjectRef, Roomtea);
    SV_FIELD(ObjectRef, Roompot1);
    SV_FIELD(ObjectRef, Roompot2);
    SV_FIELD(ObjectRef, Roompot3);
    SV_FIELD(ObjectRef, bluedoormini);
    // The pick-ups: the first yellow candle, the duck, the tea (and the cup where it stands).
    SV_FIELD(ObjectRef, getyellowcan);
    SV_FIELD(ObjectRef, getduck);
    SV_FIELD(ObjectRef, gettea);
    SV_FIELD(ObjectRef, teamini);
    // The three pots, each in its two pictures.
    SV_FIELD(ObjectRef, potpink1);    SV_FIELD(ObjectRef, potpink2);
    SV_FIELD(ObjectRef, potgreen1);   SV_FIELD(ObjectRef, potgreen2);
    SV_FIELD(ObjectRef, potyellow1);  SV_FIELD(ObjectRef, potyellow2);

    // --- Bathroom and wax room ---
    // The hole the pecker makes, the bath door (closed, open) and the bathroom's views.
    SV_FIELD(ObjectRef, holemini);
    SV_FIELD(ObjectRef, bathdoor1);
    SV_FIELD(ObjectRef, bathdoor2);
    SV_FIELD(ObjectRef, Roombath);
    SV_FIELD(ObjectRef, Roomsink);
    SV_FIELD(ObjectRef, Roomtile);
    SV_FIELD(ObjectRef, Roomtub);
    SV_FIELD(ObjectRef, Roombathwindow);
    SV_FIELD(ObjectRef, Roomlemon1);  // the tub's lemon water, whose way back is the tub's
    SV_FIELD(ObjectRef, Roomlemon2);
    // The window: the curtain in its two pictures and the duck's place.
    SV_FIELD(ObjectRef, curtain1);
    SV_FIELD(ObjectRef, curtain2);
    SV_FIELD(ObjectRef, setduck);
    SV_FIELD(ComponentRef<ClipAnimation>, duckAnim);
    // The sink: its duck lock (seen in the view, close, opened) and its sliding door.
    SV_FIELD(ObjectRef, sinklock);
    SV_FIELD(ObjectRef, sinklockBig);
    SV_FIELD(ObjectRef, unlock4);
    SV_FIELD(ObjectRef, sinkdoor);
    SV_FIELD(ObjectRef, getbook);
    // The tub's tap and its water.
    SV_FIELD(ObjectRef, runwater);
    SV_FIELD(ComponentRef<ClipAnimation>, bathAnim);
    // The girl at the pool: the book for her, her reading and asleep, her arm and its hair.
    SV_FIELD(ObjectRef, givebook);
    SV_FIELD(ComponentRef<ClipAnimation>, poolgirlAnim);
    SV_FIELD(ObjectRef, readingmini);
    SV_FIELD(ObjectRef, sleepingmini);
    SV_FIELD(ObjectRef, armhairmini);
    SV_FIELD(ComponentRef<ClipAnimation>, armAnim);
    SV_FIELD(ObjectRef, setwax);
    SV_FIELD(ObjectRef, Roomarm);
    SV_FIELD(ObjectRef, Roomarmpit);
    // The two yellow candles: the second one's pick-up, their places, the candles standing
    // there (buttons), their flames and their pictures unlit (1, 2) and lit (3, 4).
    SV_FIELD(ObjectRef, getyellowcan2);
    SV_FIELD(ObjectRef, setcan1);
    SV_FIELD(ObjectRef, setcan2);
    SV_FIELD(ComponentRef<ClipAnimation>, yeAnim1);
    SV_FIELD(ComponentRef<ClipAnimation>, yeAnim2);
    SV_FIELD(ObjectRef, ye1);
    SV_FIELD(ObjectRef, ye1b);
    SV_FIELD(ObjectRef, yec1);
    SV_FIELD(ObjectRef, yec2);
    SV_FIELD(ObjectRef, waxkeyhole);
    SV_FIELD(ObjectRef, yemini1);  SV_FIELD(ObjectRef, yemini2);  SV_FIELD(ObjectRef, yemic1);  SV_FIELD(ObjectRef, yemic2);
    SV_FIELD(ObjectRef, yemini3);  SV_FIELD(ObjectRef, yemini4);  SV_FIELD(ObjectRef, yemic3);  SV_FIELD(ObjectRef, yemic4);
    SV_FIELD(ComponentRef<ClipAnimation>, waxkeyAnim);
    // The wax room and its table, the wax, the wax key and the pecker's place.
    SV_FIELD(ObjectRef, Roomwax);
    SV_FIELD(ObjectRef, Roomwaxtable);
    SV_FIELD(ObjectRef, getwax);
    SV_FIELD(ObjectRef, waxmini);
    SV_FIELD(ObjectRef, getwaxkey);
    SV_FIELD(ComponentRef<ClipAnimation>, peckerAnim);
    SV_FIELD(ObjectRef, setpecker);

    // --- Street and rain ---
    // The third link of the dining table chain: the drops' place and the cream's next to it.
    SV_FIELD(ObjectRef, dropsmic);
    SV_FIELD(ObjectRef, setdrops);
    SV_FIELD(ComponentRef<ClipAnimation>, creamAnim);
    SV_FIELD(ObjectRef, dropstablemini);
    SV_FIELD(ObjectRef, creambluemini);
    // The street and the views it leads to.
    SV_FIELD(ObjectRef, Roompole);
    SV_FIELD(ObjectRef, Roomsunset);
    SV_FIELD(ObjectRef, Roomsunsetwoman);
    SV_FIELD(ObjectRef, Roomposter);
    SV_FIELD(ObjectRef, Roompuddle);
    SV_FIELD(ObjectRef, Roomloveposter);
    SV_FIELD(ObjectRef, Roomrainwoman);
    SV_FIELD(ObjectRef, Roomumbrella);
    // The tape deck: closed and open, the tape in it, and the one exit that tape opens.
    SV_FIELD(ObjectRef, cassette1);
    SV_FIELD(ObjectRef, cassette2);
    SV_FIELD(ObjectRef, sunsetin);
    SV_FIELD(ObjectRef, puddlein);
    SV_FIELD(ObjectRef, nightin);
    SV_FIELD(ObjectRef, lemonin);
    SV_FIELD(ObjectRef, tosunset);
    SV_FIELD(ObjectRef, topuddle);
    SV_FIELD(ObjectRef, tonight);
    SV_FIELD(ObjectRef, tolemonparty);
    // Pick-up spots of the street's items.
    SV_FIELD(ObjectRef, getpaper);
    SV_FIELD(ObjectRef, getlovepaper);
    SV_FIELD(ObjectRef, getdrops);
    SV_FIELD(ObjectRef, getpuddle);
    SV_FIELD(ObjectRef, getnighttape);
    // The two women in the rain and the second one's answers.
    SV_FIELD(ObjectRef, rainwoman1);
    SV_FIELD(ObjectRef, rainwoman2);
    SV_FIELD(ObjectRef, womanbig1);
    SV_FIELD(ObjectRef, womanbig2);
    SV_FIELD(ObjectRef, lovecom);
    SV_FIELD(ObjectRef, morecom);
    // The fridge box, its board of buttons and its opened picture.
    SV_FIELD(ObjectRef, fridgeboxdoor1);
    SV_FIELD(ObjectRef, fridgeboxdoor2);
    SV_FIELD(ObjectRef, fridgebuttons);
    // The board's lamps: one lit per step of the code entered, all out when it is cleared.
    SV_FIELD(ObjectRef, dlamp1);  SV_FIELD(ObjectRef, dlamp2);  SV_FIELD(ObjectRef, dlamp3);  SV_FIELD(ObjectRef, dlamp4);
    SV_FIELD(ObjectRef, dlamp5);  SV_FIELD(ObjectRef, dlamp6);  SV_FIELD(ObjectRef, dlamp7);
    SV_FIELD(ObjectRef, frlamp1);  SV_FIELD(ObjectRef, frlamp2);  SV_FIELD(ObjectRef, frlamp3);  SV_FIELD(ObjectRef, frlamp4);
    SV_FIELD(ObjectRef, frlamp5);  SV_FIELD(ObjectRef, frlamp6);
    SV_FIELD(ObjectRef, unlock7);

    // --- Bedroom ---
    // The bed key, and the bed door in the bed hall's view.
    SV_FIELD(ObjectRef, bedkey);
    SV_FIELD(ObjectRef, getbedkey);
    SV_FIELD(ObjectRef, beddoor1);
    SV_FIELD(ObjectRef, beddoor2);
    // The second main view and the five close views.
    SV_FIELD(ObjectRef, Roombed2);
    SV_FIELD(ObjectRef, Roomlovebox);
    SV_FIELD(ObjectRef, Roomplush);
    SV_FIELD(ObjectRef, Roomcircle);
    SV_FIELD(ObjectRef, Roomclock);
    SV_FIELD(ObjectRef, Roomdomino);
    // The love box with the love inside, and the slicer that slices it.
    SV_FIELD(ObjectRef, loveboxlid);
    SV_FIELD(ObjectRef, loveboxlid2);
    SV_FIELD(ObjectRef, getlove);
    SV_FIELD(ObjectRef, setslicer);
    SV_FIELD(ObjectRef, slicerlid);
    SV_FIELD(ComponentRef<ClipAnimation>, sliceAnim);
    SV_FIELD(ObjectRef, getslicedlove);
    SV_FIELD(ObjectRef, slicedlove);

    // --- Night town and midnight ---
    // The first night view and the ring Roomnt1–Roomnt4 with the views off it.
    SV_FIELD(ObjectRef, Roomtonight);
    SV_FIELD(ObjectRef, Roomnt1);
    SV_FIELD(ObjectRef, Roomnt2);
    SV_FIELD(ObjectRef, Roomnt3);
    SV_FIELD(ObjectRef, Roomnt4);
    SV_FIELD(ObjectRef, Roomcream);
    SV_FIELD(ObjectRef, Roomdump);
    SV_FIELD(ObjectRef, Roommidnight);
    SV_FIELD(ObjectRef, Roomlocker);
    SV_FIELD(ObjectRef, Roomelefront);
    SV_FIELD(ObjectRef, Roomdonut);
    SV_FIELD(ObjectRef, Roomtennisfront);
    SV_FIELD(ObjectRef, Roomscreen);
    SV_FIELD(ObjectRef, Roomlockerup);
    SV_FIELD(ObjectRef, Roomlockerdown);
    // The locker's doors (the fourth, m02, opens with the locker key).
    SV_FIELD(ObjectRef, m01door1);  SV_FIELD(ObjectRef, m01door2);
    SV_FIELD(ObjectRef, m03door1);  SV_FIELD(ObjectRef, m03door2);
    SV_FIELD(ObjectRef, m04door1);  SV_FIELD(ObjectRef, m04door2);
    // The mid card, its slot and the mid door.
    SV_FIELD(ObjectRef, getmidcard);
    SV_FIELD(ObjectRef, midcard);
    SV_FIELD(ObjectRef, setmidin);
    SV_FIELD(ComponentRef<ClipAnimation>, midinAnim);
    SV_FIELD(ObjectRef, middoor1);
    SV_FIELD(ObjectRef, middoor2);
    // Inside the midnight shop: the counter's happiness prompt, the ramen and its stages.
    SV_FIELD(ObjectRef, Roomhapiness);
    SV_FIELD(ObjectRef, Roomcounter);
    SV_FIELD(ObjectRef, Roomplanter);
    SV_FIELD(ComponentRef<ClipAnimation>, hapinessAnim);
    SV_FIELD(ObjectRef, counter);
    SV_FIELD(ObjectRef, getramen);
    SV_FIELD(ObjectRef, ramen);
    SV_FIELD(ObjectRef, ramen1);
    SV_FIELD(ObjectRef, ramen2);
    SV_FIELD(ObjectRef, ramen3);
    // The three coins and the cream cat who takes them.
    SV_FIELD(ObjectRef, getcoin1);
    SV_FIELD(ObjectRef, getcoin2);
    SV_FIELD(ObjectRef, getcoin3);
    SV_FIELD(ComponentRef<ClipAnimation>, lemoncreamAnim);
    SV_FIELD(ObjectRef, creamcom);
    SV_FIELD(ObjectRef, creamTray);  // out once the cat has given the cream
    SV_FIELD(ObjectRef, talkice);
    SV_FIELD(ObjectRef, creamy);
    SV_FIELD(ObjectRef, getcream);
    // The dining table's spray-cream place and the oyster sauce's place after it.
    SV_FIELD(ObjectRef, setspcream);
    SV_FIELD(ObjectRef, spcreammini);
    SV_FIELD(ObjectRef, creammic);
    SV_FIELD(ObjectRef, blueoysermini);
    SV_FIELD(ComponentRef<ClipAnimation>, oysterAnim);
    // The mini key and the domino box's key hole.
    SV_FIELD(ObjectRef, minikey);
    SV_FIELD(ObjectRef, getminikey);
    SV_FIELD(ObjectRef, setminikey);
    // The elevator's lock, which the fork opens.
    SV_FIELD(ObjectRef, elelock);
    SV_FIELD(ObjectRef, elelockBig);
    SV_FIELD(ObjectRef, unlock11);
    SV_FIELD(ObjectRef, setfork);
    SV_FIELD(ObjectRef, toelevator);
    SV_FIELD(ComponentRef<ClipAnimation>, forkAnim);
    SV_FIELD(ComponentRef<ClipAnimation>, eleAnim);
    SV_FIELD(ObjectRef, Roomelevator1);
    SV_FIELD(ObjectRef, Roomelevator2);
    SV_FIELD(ObjectRef, Roommoon);
    SV_FIELD(ObjectRef, Roomatm);
    // The lemon-cream machine, its lever and the spray cream it makes.
    SV_FIELD(ObjectRef, setlemoncream);
    SV_FIELD(ObjectRef, creamset);
    SV_FIELD(ComponentRef<ClipAnimation>, sprinkleAnim);
    SV_FIELD(ObjectRef, levercover);
    SV_FIELD(ObjectRef, spcream);
    SV_FIELD(ObjectRef, getspcream);

    // --- Domino, pan, tennis and the finale ---
    // The domino box's lid and the pan memo inside.
    SV_FIELD(ObjectRef, dominolid1);
    SV_FIELD(ObjectRef, dominolid2);
    SV_FIELD(ObjectRef, getpanmemo);
    // The pan lock: a dial of four pictures, its button, five green lights, and the door.
    SV_FIELD(ObjectRef, panlock);
    SV_FIELD(ObjectRef, panlockBig);
    SV_FIELD(ObjectRef, unlock13);
    SV_FIELD(ObjectRef, pan1);  SV_FIELD(ObjectRef, pan2);  SV_FIELD(ObjectRef, pan3);  SV_FIELD(ObjectRef, pan4);
    SV_FIELD(ObjectRef, grnlight1);  SV_FIELD(ObjectRef, grnlight2);  SV_FIELD(ObjectRef, grnlight3);
    SV_FIELD(ObjectRef, grnlight4);  SV_FIELD(ObjectRef, grnlight5);
    SV_FIELD(ObjectRef, pandoor1);
    SV_FIELD(ObjectRef, pandoor2);
    // The tennis card, the card reader and the tennis door; the court and its balls.
    SV_FIELD(ObjectRef, gettenniscard);
    SV_FIELD(ObjectRef, cardreader);
    SV_FIELD(ObjectRef, tencardBig);
    SV_FIELD(ObjectRef, settencard);
    SV_FIELD(ObjectRef, unlock14);
    SV_FIELD(ObjectRef, tengrn1);
    SV_FIELD(ObjectRef, tengrn2);
    SV_FIELD(ObjectRef, tennisdoor1);
    SV_FIELD(ObjectRef, tennisdoor2);
    SV_FIELD(ObjectRef, Roomcourt);
    SV_FIELD(ObjectRef, Roomball);
    SV_FIELD(ObjectRef, ball1);  SV_FIELD(ObjectRef, remove1);
    SV_FIELD(ObjectRef, ball2);  SV_FIELD(ObjectRef, remove2);
    // The bath bomb, and the bath it turns into lemon water.
    SV_FIELD(ObjectRef, getbathbomb);
    SV_FIELD(ObjectRef, addbathbomb);
    // The oyster, and the oyster sauce set on the dining table.
    SV_FIELD(ObjectRef, getoyster);
    SV_FIELD(ObjectRef, oystermini);
    SV_FIELD(ObjectRef, setoyster);
    SV_FIELD(ObjectRef, oystersaucemini);
    SV_FIELD(ObjectRef, oystermic);
    // The lemon key and the ending; the locker key and the last locker door.
    SV_FIELD(ObjectRef, getlemonkey);
    SV_FIELD(ObjectRef, lemonkey);
    SV_FIELD(ObjectRef, Roomending);
    SV_FIELD(ObjectRef, getlockerkey);
    SV_FIELD(ObjectRef, m02door1);
    SV_FIELD(ObjectRef, m02door2);
    // The lemon party tape and the way into chapter two under the yellow fade.
    SV_FIELD(ObjectRef, getlemonparty);
    SV_FIELD(ObjectRef, Roomsec1);
    SV_FIELD(ObjectRef, yelfade);

    // --- Inventory: each item's icon in the bar, its toggle and its close-up ---
    SV_FIELD(ObjectRef, tulip_item);        SV_FIELD(ComponentRef<Toggle>, tuliptoggle);        SV_FIELD(ObjectRef, tulipBig);
    SV_FIELD(ObjectRef, lighter_item);      SV_FIELD(ComponentRef<Toggle>, lightertoggle);      SV_FIELD(ObjectRef, lighterBig);
    SV_FIELD(ObjectRef, ice_item);          SV_FIELD(ComponentRef<Toggle>, icetoggle);          SV_FIELD(ObjectRef, iceBig);
    SV_FIELD(ObjectRef, lemon_item);        SV_FIELD(ComponentRef<Toggle>, lemontoggle);        SV_FIELD(ObjectRef, lemonBig);
    SV_FIELD(ObjectRef, sticker_item);      SV_FIELD(ComponentRef<Toggle>, stickertoggle);      SV_FIELD(ObjectRef, stickerBig);
    SV_FIELD(ObjectRef, yellowcan_item);    SV_FIELD(ComponentRef<Toggle>, yellowcantoggle);    SV_FIELD(ObjectRef, yellowcanBig);
    SV_FIELD(ObjectRef, duck_item);         SV_FIELD(ComponentRef<Toggle>, ducktoggle);         SV_FIELD(ObjectRef, duckBig);
    SV_FIELD(ObjectRef, tea_item);          SV_FIELD(ComponentRef<Toggle>, teatoggle);          SV_FIELD(ObjectRef, teaBig);
    SV_FIELD(ObjectRef, lemontea_item);     SV_FIELD(ComponentRef<Toggle>, lemonteatoggle);     SV_FIELD(ObjectRef, lemonteaBig);
    SV_FIELD(ObjectRef, bathkey_item);      SV_FIELD(ComponentRef<Toggle>, bathkeytoggle);      SV_FIELD(ObjectRef, bathkeyBig);
    SV_FIELD(ObjectRef, book_item);         SV_FIELD(ComponentRef<Toggle>, booktoggle);         SV_FIELD(ObjectRef, bookBig);
    SV_FIELD(ObjectRef, yellowcan_item2);   SV_FIELD(ComponentRef<Toggle>, yellowcantoggle2);   // shows yellowcanBig
    SV_FIELD(ObjectRef, waxkey_item);       SV_FIELD(ComponentRef<Toggle>, waxkeytoggle);       SV_FIELD(ObjectRef, waxkeyBig);
    SV_FIELD(ObjectRef, wax_item);          SV_FIELD(ComponentRef<Toggle>, waxtoggle);          SV_FIELD(ObjectRef, waxBig);
    SV_FIELD(ObjectRef, pecker_item);       SV_FIELD(ComponentRef<Toggle>, peckertoggle);       SV_FIELD(ObjectRef, peckerBig);
    SV_FIELD(ObjectRef, paper_item);        SV_FIELD(ComponentRef<Toggle>, papertoggle);        SV_FIELD(ObjectRef, paperBig);
    SV_FIELD(ObjectRef, puddle_item);       SV_FIELD(ComponentRef<Toggle>, puddletoggle);       SV_FIELD(ObjectRef, puddleBig);
    SV_FIELD(ObjectRef, lovepaper_item);    SV_FIELD(ComponentRef<Toggle>, lovepapertoggle);    SV_FIELD(ObjectRef, lovepaperBig);
    SV_FIELD(ObjectRef, drops_item);        SV_FIELD(ComponentRef<Toggle>, dropstoggle);        SV_FIELD(ObjectRef, dropsBig);
    SV_FIELD(ObjectRef, bedkey_item);       SV_FIELD(ComponentRef<Toggle>, bedkeytoggle);       SV_FIELD(ObjectRef, bedkeyBig);
    SV_FIELD(ObjectRef, love_item);         SV_FIELD(ComponentRef<Toggle>, lovetoggle);         SV_FIELD(ObjectRef, loveBig);
    SV_FIELD(ObjectRef, slicedlove_item);   SV_FIELD(ComponentRef<Toggle>, slicedlovetoggle);   SV_FIELD(ObjectRef, slicedloveBig);
    SV_FIELD(ObjectRef, nighttape_item);    SV_FIELD(ComponentRef<Toggle>, nighttapetoggle);    SV_FIELD(ObjectRef, nighttapeBig);
    SV_FIELD(ObjectRef, coin1_item);        SV_FIELD(ComponentRef<Toggle>, coin1toggle);        SV_FIELD(ObjectRef, coin1Big);
    SV_FIELD(ObjectRef, coin2_item);        SV_FIELD(ComponentRef<Toggle>, coin2toggle);        // shows coin1Big
    SV_FIELD(ObjectRef, coin3_item);        SV_FIELD(ComponentRef<Toggle>, coin3toggle);        // shows coin1Big
    SV_FIELD(ObjectRef, midcard_item);      SV_FIELD(ComponentRef<Toggle>, midcardtoggle);      SV_FIELD(ObjectRef, midcardBig);
    SV_FIELD(ObjectRef, ramen_item);        SV_FIELD(ComponentRef<Toggle>, ramentoggle);        SV_FIELD(ObjectRef, ramenBig);
    SV_FIELD(ObjectRef, emptyramen_item);   SV_FIELD(ComponentRef<Toggle>, emptyramentoggle);   SV_FIELD(ObjectRef, emptyramenBig);
    SV_FIELD(ObjectRef, fork_item);         SV_FIELD(ComponentRef<Toggle>, forktoggle);         SV_FIELD(ObjectRef, forkBig);
    SV_FIELD(ObjectRef, cream_item);        SV_FIELD(ComponentRef<Toggle>, creamtoggle);        SV_FIELD(ObjectRef, creamBig);
    SV_FIELD(ObjectRef, spcream_item);      SV_FIELD(ComponentRef<Toggle>, spcreamtoggle);      SV_FIELD(ObjectRef, spcreamBig);
    SV_FIELD(ObjectRef, minikey_item);      SV_FIELD(ComponentRef<Toggle>, minikeytoggle);      SV_FIELD(ObjectRef, minikeyBig);
    SV_FIELD(ObjectRef, panmemo_item);      SV_FIELD(ComponentRef<Toggle>, panmemotoggle);      SV_FIELD(ObjectRef, panmemoBig);
    SV_FIELD(ObjectRef, dressing_item);     SV_FIELD(ComponentRef<Toggle>, dressingtoggle);     SV_FIELD(ObjectRef, dressingBig);
    SV_FIELD(ObjectRef, tenniscard_item);   SV_FIELD(ComponentRef<Toggle>, tenniscardtoggle);   SV_FIELD(ObjectRef, tenniscardBig);
    SV_FIELD(ObjectRef, bathbomb_item);     SV_FIELD(ComponentRef<Toggle>, bathbombtoggle);     SV_FIELD(ObjectRef, bathbombBig);
    SV_FIELD(ObjectRef, oyster_item);       SV_FIELD(ComponentRef<Toggle>, oystertoggle);       SV_FIELD(ObjectRef, oysterBig);
    SV_FIELD(ObjectRef, oystersauce_item);  SV_FIELD(ComponentRef<Toggle>, oystersaucetoggle);  SV_FIELD(ObjectRef, oystersauceBig);
    SV_FIELD(ObjectRef, lemonkey_item);     SV_FIELD(ComponentRef<Toggle>, lemonkeytoggle);     SV_FIELD(ObjectRef, lemonkeyBig);
    SV_FIELD(ObjectRef, lockerkey_item);    SV_FIELD(ComponentRef<Toggle>, lockerkeytoggle);    SV_FIELD(ObjectRef, lockerkeyBig);
    SV_FIELD(ObjectRef, lemonparty_item);   SV_FIELD(ComponentRef<Toggle>, lemonpartytoggle);   SV_FIELD(ObjectRef, lemonpartyBig);

    // --- Combination locks: dial objects (each with an image), one picture per value,
    // the lock as seen in its view, its close-up and its opened picture ---
    SV_FIELD(ObjectArray, HBLock);   SV_FIELD(SpriteArray, HBLockpicture);
    SV_FIELD(ObjectRef, baglock);    SV_FIELD(ObjectRef, baglockBig);     SV_FIELD(ObjectRef, unlock2);
    SV_FIELD(ObjectArray, FRLock);   SV_FIELD(SpriteArray, FRLockpicture);
    SV_FIELD(ObjectArray, FRBLock);  SV_FIELD(SpriteArray, FRBLockpicture);
    SV_FIELD(ObjectArray, FRCLock);  SV_FIELD(SpriteArray, FRCLockpicture);
    SV_FIELD(ObjectRef, fridgelock); SV_FIELD(ObjectRef, fridgelockBig);  SV_FIELD(ObjectRef, unlock1);
    SV_FIELD(ObjectArray, PULock);   SV_FIELD(SpriteArray, PULockpicture);
    SV_FIELD(ObjectRef, purplock);   SV_FIELD(ObjectRef, purplockBig);    SV_FIELD(ObjectRef, unlock3);
    SV_FIELD(ObjectArray, TLLock);   SV_FIELD(SpriteArray, TLLockpicture);
    SV_FIELD(ObjectArray, TLBLock);  SV_FIELD(SpriteArray, TLBLockpicture);
    SV_FIELD(ObjectArray, TLCLock);  SV_FIELD(SpriteArray, TLCLockpicture);
    SV_FIELD(ObjectRef, unlock5);    SV_FIELD(ComponentRef<ClipAnimation>, tileAnim);
    SV_FIELD(ObjectArray, LOVLock);  SV_FIELD(SpriteArray, LOVLockpicture);
    SV_FIELD(ObjectRef, lovelock);   SV_FIELD(ObjectRef, lovelockBig);    SV_FIELD(ObjectRef, unlock8);
    SV_FIELD(ObjectArray, STLock);   SV_FIELD(SpriteArray, STLockpicture);
    SV_FIELD(ObjectRef, stonelock);  SV_FIELD(ObjectRef, stonelockBig);   SV_FIELD(ObjectRef, unlock9);
    SV_FIELD(ComponentRef<ClipAnimation>, midcardAnim);
    SV_FIELD(ObjectArray, LKLock);   SV_FIELD(SpriteArray, LKLockpicture);
    SV_FIELD(ObjectRef, lockerlock); SV_FIELD(ObjectRef, lockerlockBig);  SV_FIELD(ObjectRef, unlock10);
    SV_FIELD(ObjectArray, CLOLock);  SV_FIELD(SpriteArray, CLOLockpicture);
    SV_FIELD(ObjectArray, CLOBLock); SV_FIELD(SpriteArray, CLOBLockpicture);
    SV_FIELD(ObjectArray, CLOCLock); SV_FIELD(SpriteArray, CLOCLockpicture);
    SV_FIELD(ObjectRef, unlock12);   SV_FIELD(ComponentRef<ClipAnimation>, clockAnim);
    SV_FIELD(ObjectRef, clockback);  SV_FIELD(ObjectRef, circleya);

    // --- Hint book: the panel, the two hint sets, 24 pages and their covers ---
    SV_FIELD(ObjectRef, hintPanel);
    SV_FIELD(ObjectRef, hints1);
    SV_FIELD(ObjectRef, hints2);
    SV_FIELD(ObjectRef, hint1);   SV_FIELD(ObjectRef, hint2);   SV_FIELD(ObjectRef, hint3);   SV_FIELD(ObjectRef, hint4);
    SV_FIELD(ObjectRef, hint5);   SV_FIELD(ObjectRef, hint6);   SV_FIELD(ObjectRef, hint7);   SV_FIELD(ObjectRef, hint8);
    SV_FIELD(ObjectRef, hint9);   SV_FIELD(ObjectRef, hint10);  SV_FIELD(ObjectRef, hint11);  SV_FIELD(ObjectRef, hint12);
    SV_FIELD(ObjectRef, hint13);  SV_FIELD(ObjectRef, hint14);  SV_FIELD(ObjectRef, hint15);  SV_FIELD(ObjectRef, hint16);
    SV_FIELD(ObjectRef, hint17);  SV_FIELD(ObjectRef, hint18);  SV_FIELD(ObjectRef, hint19);  SV_FIELD(ObjectRef, hint20);
    SV_FIELD(ObjectRef, hint21);  SV_FIELD(ObjectRef, hint22);  SV_FIELD(ObjectRef, hint23);  SV_FIELD(ObjectRef, hint24);
    SV_FIELD(ObjectRef, h1);   SV_FIELD(ObjectRef, h2);   SV_FIELD(ObjectRef, h3);   SV_FIELD(ObjectRef, h4);
    SV_FIELD(ObjectRef, h5);   SV_FIELD(ObjectRef, h6);   SV_FIELD(ObjectRef, h7);   SV_FIELD(ObjectRef, h8);
    SV_FIELD(ObjectRef, h9);   SV_FIELD(ObjectRef, h10);  SV_FIELD(ObjectRef, h11);  SV_FIELD(ObjectRef, h12);
    SV_FIELD(ObjectRef, h13);  SV_FIELD(ObjectRef, h14);  SV_FIELD(ObjectRef, h15);  SV_FIELD(ObjectRef, h16);
    SV_FIELD(ObjectRef, h17);  SV_FIELD(ObjectRef, h18);  SV_FIELD(ObjectRef, h19);  SV_FIELD(ObjectRef, h20);
    SV_FIELD(ObjectRef, h21);  SV_FIELD(ObjectRef, h22);  SV_FIELD(ObjectRef, h23);  SV_FIELD(ObjectRef, h24);
    SV_FIELD(ObjectArray, sechinttabs);  // the second set's page tabs, in page order

    // --- Settings menu, sound switches, how-to panel ---
    SV_FIELD(ObjectRef, menuPanel);
    SV_FIELD(ObjectRef, mutebtn);
    SV_FIELD(ObjectRef, unmutebtn);
    SV_FIELD(ObjectRef, BGMPanel);
    SV_FIELD(ObjectRef, BGMoffbtn);
    SV_FIELD(ObjectRef, BGMonbtn);
    SV_FIELD(ObjectRef, howto);
    SV_FIELD(OptionalRef<SecManager>, secScript);  // the effect-sound mute goes through it
    // The captions switch: captionsOffbtn shown while sounds are captioned, captionsOnbtn
    // while they are not.
    SV_FIELD(ObjectRef, captionsOffbtn);
    SV_FIELD(ObjectRef, captionsOnbtn);
    // A refused item sounds Refuse, whose cue shows the refusal's mark. Where the scene stays
    // silent (a spot that takes an item tapped with none, a door or lid still shut) only the
    // cue shows: the refusal's or the locked sound's.
    SV_FIELD(ComponentRef<SoundSource>, Refuse);
    SV_FIELD(ComponentRef<SoundCue>, refusedCue);
    SV_FIELD(ComponentRef<SoundCue>, shutCue);

    // --- What the scene start sets from flags ---
    SV_FIELD(ObjectRef, openPanel);
    SV_FIELD(ObjectRef, duckfam);
    SV_FIELD(ObjectRef, duckfammini);
    SV_FIELD(ObjectRef, winduck);
    SV_FIELD(ObjectRef, winduckmini);

    // --- In-memory puzzle state: start values, applied at every scene start, never saved ---
private:
    PuzzleState puzzleState_;

public:
    SV_PUZZLE(on1set, false);   SV_PUZZLE(on2set, false);   SV_PUZZLE(on3set, false);   SV_PUZZLE(on4set, false);
    SV_PUZZLE(on5set, false);   SV_PUZZLE(on6set, false);   SV_PUZZLE(on7set, false);   SV_PUZZLE(on8set, false);
    SV_PUZZLE(on9set, false);   SV_PUZZLE(on10set, false);  SV_PUZZLE(on11set, false);  SV_PUZZLE(on12set, false);
    SV_PUZZLE(on13set, false);  SV_PUZZLE(on14set, false);  SV_PUZZLE(on15set, false);  SV_PUZZLE(on16set, false);
    SV_PUZZLE(iceset, false);   SV_PUZZLE(fireset, false);
    SV_PUZZLE(yeslove, false);
    SV_PUZZLE(dstep1, false);   SV_PUZZLE(dstep2, false);   SV_PUZZLE(dstep3, false);   SV_PUZZLE(dstep4, false);
    SV_PUZZLE(dstep5, false);   SV_PUZZLE(dstep6, false);   SV_PUZZLE(dstep7, false);
    SV_PUZZLE(sinkset, false);
    SV_PUZZLE(frstep1, false);  SV_PUZZLE(frstep2, false);  SV_PUZZLE(frstep3, false);  SV_PUZZLE(frstep4, false);
    SV_PUZZLE(frstep5, false);  SV_PUZZLE(frstep6, false);
    SV_PUZZLE(pan1on, true);    SV_PUZZLE(pan2on, false);   SV_PUZZLE(pan3on, false);   SV_PUZZLE(pan4on, false);
    SV_PUZZLE(panstep1, false); SV_PUZZLE(panstep2, false); SV_PUZZLE(panstep3, false); SV_PUZZLE(panstep4, false);
    SV_PUZZLE(panstep5, false);

    // --- Handlers with logic of their own, by area (the rest are table rows) ---
    // entrance.cpp
    void Pushlock();
    // hintbook.cpp
    void PushhintBtn();
    // settings.cpp
    void MuteSFX();
    void UnmuteSFX();
    void PushcaptionsOn();
    void PushcaptionsOff();
    // hall.cpp: hall, dining room and kitchen
    // pool.cpp: pool wing
    // bath.cpp: bathroom and wax room
    // street.cpp: street and rain
    // bedroom.cpp
    // nighttown.cpp: night town and midnight
    // finale.cpp: domino, pan, tennis and the finale
    Task YelfadeStart();

    using BarItem = ItemParts<GameManager>;

    // The class, its table rows and its handlers.
    static void registerClass(sv::ClassRegistry& registry);
    void forEachShownBy(const ShownVisitor& visit) const override;
    // Each handler's list of effects, from every table of the class.
    static void forEachEffects(const std::function<void(std::string_view handler, const Effects<GameManager>&)>& visit);
    // What this game opened, drawn open again at a scene start.
    void redrawOpenings();

    // Refuses a scene whose controller lacks sound sources, carries them out of slot order, or
    // whose lock arrays do not fit.
    void onBound() override;
    // Its fields, the puzzle booleans and the locks' digits.
    void visitLiveState(sv::LiveState& state) override;

protected:
    void onStart() override;

private:
    friend struct GameManagerTables;  // tests read the sound slots

    using Digits = std::vector<std::int32_t>;
    using Rows = std::vector<Row<GameManager>>;

    // An item's two handlers: select (turns its toggle on) and close-up (shows its close-up
    // and hides others, in the order of `open`).
    struct InventoryItem {
        const char* select;
        const char* closeUp;
        BarItem item;
        Effects<GameManager> open;
    };

    // One digit array of a lock with its dials; `dialHandlers[i]` turns dial i through
    // `check`, the wheel's dial check.
    struct LockWheel {
        Digits GameManager::* numbers;
        ObjectArray GameManager::* dials;
        SpriteArray GameManager::* pictures;
        void (GameManager::*check)(int);
        std::vector<const char*> dialHandlers;
    };
    struct LockCloseUp {
        const char* openHandler;
        const char* closeHandler;
        ObjectRef GameManager::* closeUp;
    };
    struct CombinationLock {
        std::vector<LockWheel> wheels;
        int values;              // every dial runs 0 … values-1
        std::vector<int> code;   // over the dials of all wheels, in order
        const char* precondition;  // the flag without which the code opens nothing; nullptr: none
        Effects<GameManager> success;
        std::optional<LockCloseUp> closeUp;  // none: the dials sit in a room view
    };

    // One switch of the cabinet's board: `on` is drawn while it is off, `off` while it is on.
    struct BoardSwitch {
        const char* onHandler;
        const char* offHandler;
        ObjectRef GameManager::* on;
        ObjectRef GameManager::* off;
        bool GameManager::* isSet;
        bool inPattern;
    };

    // A handler with logic of its own, registered under its method's name (GAME_HANDLER),
    // with the objects its logic may show.
    struct Method {
        const char* handler;
        void (GameManager::*body)();
        std::vector<ObjectRef GameManager::*> shows = {};
    };

    // A button sequence: each press first plays `press`; a press that makes the next step
    // (its button, and its `when` state if it has one, while the precondition flag is
    // present) sets that step and applies its effects; any other press, and the reset
    // button, clears every step and applies `cleared`. The steps done are always a prefix.
    struct SequenceStep {
        const char* button;
        bool GameManager::* done;
        Effects<GameManager> accepted;
        bool GameManager::* when = nullptr;
    };
    struct ButtonSequence {
        const char* precondition;
        SoundSource* GameManager::* press;
        std::vector<SequenceStep> steps;
        const char* resetButton;  // nullptr: none
        Effects<GameManager> cleared;
    };

    // What an area's file gives the class: its table rows, its handlers with logic, its
    // button sequences.
    struct Area {
        Rows rows;
        std::vector<Method> methods = {};
        std::vector<ButtonSequence> sequences = {};
    };
    static const std::vector<const Area*>& areas();

    // sequences.cpp
    void pressSequence(const ButtonSequence& sequence, std::string_view button);
    void clearSequence(const ButtonSequence& sequence);
    std::size_t stepsDone(const ButtonSequence& sequence) const;

    // start.cpp
    struct SoundSlot {
        const char* name;  // the clip its source carries
        SoundSource* GameManager::* source;
    };
    static const std::vector<SoundSlot>& soundSlots();
    void bindSoundSlots();

    // inventory.cpp
    static const std::vector<InventoryItem>& inventoryItems();
    static Effects<GameManager> closeItemCloseUps();
    void selectItem(const InventoryItem& entry);

    // locks.cpp
    static const std::vector<CombinationLock>& combinationLocks();
    static std::pair<const CombinationLock*, const LockWheel*> wheelOf(Digits GameManager::* numbers);
    void zeroDigitArrays();
    void checkLockArrays() const;
    void pushDial(const LockWheel& wheel, int dial);
    void turnDial(Digits GameManager::* numbers, int buttonNo);
    bool codeMatches(const CombinationLock& lock) const;
    Task ClockTimer();
    Task SlicerLidLifts();
    void HBBNumbers(int buttonNo);
    void FRRNumbers(int buttonNo);
    void FRBBNumbers(int buttonNo);
    void FRCCNumbers(int buttonNo);
    void PUUNumbers(int buttonNo);
    void TLLNumbers(int buttonNo);
    void TLBBNumbers(int buttonNo);
    void TLCCNumbers(int buttonNo);
    void LOVVNumbers(int buttonNo);
    void STTNumbers(int buttonNo);
    void LKKNumbers(int buttonNo);
    void CLOONumbers(int buttonNo);
    void CLOBBNumbers(int buttonNo);
    void CLOCCNumbers(int buttonNo);

    // hintbook.cpp
    static const Area& hintBookArea();
    static const std::vector<ObjectRef GameManager::*>& hintPages();
    static const std::vector<ObjectRef GameManager::*>& hintCovers();
    void turnToPage(std::size_t page);
    void removeCover(std::size_t page);
    void showSecondHintSet();
    // The first page of the first set whose step is not done yet.
    std::size_t firstSetPage() const;
    // The pages the book last opened at by itself, one per set.
    std::size_t firstSetOpened_ = 1;
    std::size_t secondSetOpened_ = 1;

    // settings.cpp
    static const Area& settingsArea();
    void switchSFX(bool muted);
    void switchCaptions(bool on);
    void showCaptionsSwitch();
    // A tap that a row's conditions turned away: a refused item, a door or lid still shut.
    void answerRefusal(Effects<GameManager>::Refusal refusal);
    bool anItemIsSelected() const;

    // entrance.cpp
    static const Area& entranceArea();
    static const std::vector<BoardSwitch>& boardSwitches();
    static const Effects<GameManager>& boardOpened();
    void switchOn(const BoardSwitch& tapped);
    void switchOff(const BoardSwitch& tapped);
    void turnSwitch(const BoardSwitch& which, bool on);
    bool boardCompletedBy(const BoardSwitch& tapped) const;

    // The later areas, one file each.
    static const Area& hallArea();
    static const Area& poolArea();
    static const Area& bathArea();
    static const Area& streetArea();
    static const Area& bedroomArea();
    static const Area& nighttownArea();
    static const Area& finaleArea();

    // Digit arrays, created with the sizes of the lock table.
    Digits HBNumbers, FRNumbers, FRBNumbers, FRCNumbers, PUNumbers, TLNumbers, TLBNumbers, TLCNumbers, LOVNumbers,
        STNumbers, LKNumbers, CLONumbers, CLOBNumbers, CLOCNumbers;

    // Sound slots, bound at start from this object's sound sources (see soundSlots()).
    SoundSource *Locked = nullptr, *Click = nullptr, *Item = nullptr, *Unlock = nullptr, *Door = nullptr,
                *Slide = nullptr, *Swish = nullptr, *Paper = nullptr, *Cabi = nullptr, *Drop = nullptr,
                *Bite1 = nullptr, *Water = nullptr, *Gulp = nullptr, *Cloth = nullptr, *Lever = nullptr,
                *Soft = nullptr, *Cutlery = nullptr, *Wax = nullptr, *Oyster = nullptr, *Lighter = nullptr,
                *Keyboard = nullptr;
};


// A handler with logic of its own in an area's table, named once.
// What its logic may show follows the name: GAME_HANDLER(Pushlock, &G::maindoor2).
#define GAME_HANDLER(name, ...) ::game::GameManager::Method{#name, &::game::GameManager::name, {__VA_ARGS__}}

// The items of the bar, each described once; rows name them (`selected(items::ice)`,
// `useUp(items::ice)`) and the inventory's table gives each its handlers.
namespace items {
inline constexpr GameManager::BarItem tulip{&GameManager::tulip_item, &GameManager::tuliptoggle, &GameManager::tulipBig};
inline constexpr GameManager::BarItem lighter{&GameManager::lighter_item, &GameManager::lightertoggle, &GameManager::lighterBig};
inline constexpr GameManager::BarItem ice{&GameManager::ice_item, &GameManager::icetoggle, &GameManager::iceBig};
inline constexpr GameManager::BarItem lemon{&GameManager::lemon_item, &GameManager::lemontoggle, &GameManager::lemonBig};
inline constexpr GameManager::BarItem sticker{&GameManager::sticker_item, &GameManager::stickertoggle, &GameManager::stickerBig};
inline constexpr GameManager::BarItem yellowcan{&GameManager::yellowcan_item, &GameManager::yellowcantoggle, &GameManager::yellowcanBig};
inline constexpr GameManager::BarItem duck{&GameManager::duck_item, &GameManager::ducktoggle, &GameManager::duckBig};
inline constexpr GameManager::BarItem tea{&GameManager::tea_item, &GameManager::teatoggle, &GameManager::teaBig};
inline constexpr GameManager::BarItem lemontea{&GameManager::lemontea_item, &GameManager::lemonteatoggle, &GameManager::lemonteaBig};
inline constexpr GameManager::BarItem bathkey{&GameManager::bathkey_item, &GameManager::bathkeytoggle, &GameManager::bathkeyBig};
inline constexpr GameManager::BarItem book{&GameManager::book_item, &GameManager::booktoggle, &GameManager::bookBig};
inline constexpr GameManager::BarItem yellowcan2{&GameManager::yellowcan_item2, &GameManager::yellowcantoggle2, &GameManager::yellowcanBig};
inline constexpr GameManager::BarItem waxkey{&GameManager::waxkey_item, &GameManager::waxkeytoggle, &GameManager::waxkeyBig};
inline constexpr GameManager::BarItem wax{&GameManager::wax_item, &GameManager::waxtoggle, &GameManager::waxBig};
inline constexpr GameManager::BarItem pecker{&GameManager::pecker_item, &GameManager::peckertoggle, &GameManager::peckerBig};
inline constexpr GameManager::BarItem paper{&GameManager::paper_item, &GameManager::papertoggle, &GameManager::paperBig};
inline constexpr GameManager::BarItem puddle{&GameManager::puddle_item, &GameManager::puddletoggle, &GameManager::puddleBig};
inline constexpr GameManager::BarItem lovepaper{&GameManager::lovepaper_item, &GameManager::lovepapertoggle, &GameManager::lovepaperBig};
inline constexpr GameManager::BarItem drops{&GameManager::drops_item, &GameManager::dropstoggle, &GameManager::dropsBig};
inline constexpr GameManager::BarItem bedkey{&GameManager::bedkey_item, &GameManager::bedkeytoggle, &GameManager::bedkeyBig};
inline constexpr GameManager::BarItem love{&GameManager::love_item, &GameManager::lovetoggle, &GameManager::loveBig};
inline constexpr GameManager::BarItem slicedlove{&GameManager::slicedlove_item, &GameManager::slicedlovetoggle, &GameManager::slicedloveBig};
inline constexpr GameManager::BarItem nighttape{&GameManager::nighttape_item, &GameManager::nighttapetoggle, &GameManager::nighttapeBig};
inline constexpr GameManager::BarItem coin1{&GameManager::coin1_item, &GameManager::coin1toggle, &GameManager::coin1Big};
inline constexpr GameManager::BarItem coin2{&GameManager::coin2_item, &GameManager::coin2toggle, &GameManager::coin1Big};
inline constexpr GameManager::BarItem coin3{&GameManager::coin3_item, &GameManager::coin3toggle, &GameManager::coin1Big};
inline constexpr GameManager::BarItem midcard{&GameManager::midcard_item, &GameManager::midcardtoggle, &GameManager::midcardBig};
inline constexpr GameManager::BarItem ramen{&GameManager::ramen_item, &GameManager::ramentoggle, &GameManager::ramenBig};
inline constexpr GameManager::BarItem emptyramen{&GameManager::emptyramen_item, &GameManager::emptyramentoggle, &GameManager::emptyramenBig};
inline constexpr GameManager::BarItem fork{&GameManager::fork_item, &GameManager::forktoggle, &GameManager::forkBig};
inline constexpr GameManager::BarItem cream{&GameManager::cream_item, &GameManager::creamtoggle, &GameManager::creamBig};
inline constexpr GameManager::BarItem spcream{&GameManager::spcream_item, &GameManager::spcreamtoggle, &GameManager::spcreamBig};
inline constexpr GameManager::BarItem minikey{&GameManager::minikey_item, &GameManager::minikeytoggle, &GameManager::minikeyBig};
inline constexpr GameManager::BarItem panmemo{&GameManager::panmemo_item, &GameManager::panmemotoggle, &GameManager::panmemoBig};
inline constexpr GameManager::BarItem dressing{&GameManager::dressing_item, &GameManager::dressingtoggle, &GameManager::dressingBig};
inline constexpr GameManager::BarItem tenniscard{&GameManager::tenniscard_item, &GameManager::tenniscardtoggle, &GameManager::tenniscardBig};
inline constexpr GameManager::BarItem bathbomb{&GameManager::bathbomb_item, &GameManager::bathbombtoggle, &GameManager::bathbombBig};
inline constexpr GameManager::BarItem oyster{&GameManager::oyster_item, &GameManager::oystertoggle, &GameManager::oysterBig};
inline constexpr GameManager::BarItem oystersauce{&GameManager::oystersauce_item, &GameManager::oystersaucetoggle, &GameManager::oystersauceBig};
inline constexpr GameManager::BarItem lemonkey{&GameManager::lemonkey_item, &GameManager::lemonkeytoggle, &GameManager::lemonkeyBig};
inline constexpr GameManager::BarItem lockerkey{&GameManager::lockerkey_item, &GameManager::lockerkeytoggle, &GameManager::lockerkeyBig};
inline constexpr GameManager::BarItem lemonparty{&GameManager::lemonparty_item, &GameManager::lemonpartytoggle, &GameManager::lemonpartyBig};
}  // namespace items

}  // namespace game
