#pragma once
// Chapter two's controller: the sweets area's four walls and ten stations with their tap
// toys, the donut builder, and the game's list of effect sound sources with the mute switch
// the settings menu calls. Handlers that are only shows and hides are table rows (see
// SecManager.cpp); the candy drop, the donut's taking and giving and the mute have logic.
//
// Nothing of chapter two is recorded: all of it starts afresh with every load of the main
// scene.

#include <vector>

#include "Scripts/Common.h"
#include "Scripts/GameManager/Effects.h"
#include "Scripts/RevealsObjects.h"

namespace sv {
class ClassRegistry;
}

namespace game {

class SecManager : public Behaviour, public RevealsObjects {
public:
    // --- The ring of walls and the stations reached from them ---
    SV_FIELD(ObjectRef, Roomsec1);
    SV_FIELD(ObjectRef, Roomsec2);
    SV_FIELD(ObjectRef, Roomsec3);
    SV_FIELD(ObjectRef, Roomsec4);
    SV_FIELD(ObjectRef, Roomdrop);
    SV_FIELD(ObjectRef, Roomramenwall);
    SV_FIELD(ObjectRef, Roomoyster);
    SV_FIELD(ObjectRef, candy);
    SV_FIELD(ObjectRef, oy1);  SV_FIELD(ObjectRef, oy2);  SV_FIELD(ObjectRef, oy3);
    SV_FIELD(ObjectRef, oy4);  SV_FIELD(ObjectRef, oy5);  SV_FIELD(ObjectRef, oy6);
    SV_FIELD(ObjectRef, Roomdonutstation);

    // --- The donut station: three choice panels, making, the finished donut ---
    SV_FIELD(ObjectRef, donut1);
    SV_FIELD(ObjectRef, donut2);
    SV_FIELD(ObjectRef, donut3);
    SV_FIELD(ObjectRef, building);
    SV_FIELD(ObjectRef, enjoy);
    SV_FIELD(ObjectRef, builtdonut);
    SV_FIELD(ObjectRef, getdonut);
    // The layers of the station's donut: the dough (first stage), then the sprinkles of the
    // second stage (four) and the third (six).
    SV_FIELD(ObjectRef, rasdo);     SV_FIELD(ObjectRef, banado);    SV_FIELD(ObjectRef, pisdo);
    SV_FIELD(ObjectRef, bludo);
    SV_FIELD(ObjectRef, spcoco);    SV_FIELD(ObjectRef, spalmond);  SV_FIELD(ObjectRef, sprain);
    SV_FIELD(ObjectRef, spcookie);
    SV_FIELD(ObjectRef, spstraw);   SV_FIELD(ObjectRef, splov);     SV_FIELD(ObjectRef, spor);
    SV_FIELD(ObjectRef, spcat);     SV_FIELD(ObjectRef, spmar);     SV_FIELD(ObjectRef, sphon);
    // The same layers on the close-up, and the dough on the bar's icon.
    SV_FIELD(ObjectRef, rasdobig);     SV_FIELD(ObjectRef, banadobig);    SV_FIELD(ObjectRef, pisdobig);
    SV_FIELD(ObjectRef, bludobig);
    SV_FIELD(ObjectRef, spcocobig);    SV_FIELD(ObjectRef, spalmondbig);  SV_FIELD(ObjectRef, sprainbig);
    SV_FIELD(ObjectRef, spcookiebig);
    SV_FIELD(ObjectRef, spstrawbig);   SV_FIELD(ObjectRef, splovbig);     SV_FIELD(ObjectRef, sporbig);
    SV_FIELD(ObjectRef, spcatbig);     SV_FIELD(ObjectRef, spmarbig);     SV_FIELD(ObjectRef, sphonbig);
    SV_FIELD(ObjectRef, banadoitem);   SV_FIELD(ObjectRef, rasdoitem);    SV_FIELD(ObjectRef, bludoitem);
    SV_FIELD(ObjectRef, pisdoitem);
    SV_FIELD(ObjectRef, donutitem);
    SV_FIELD(ObjectRef, donutBig);

    // --- Tea, dumplings, the ice-cream station and its two fridges ---
    SV_FIELD(ObjectRef, Roomteastation);
    SV_FIELD(ObjectRef, Roomdumpplate);
    SV_FIELD(ObjectRef, Roomicestation);
    SV_FIELD(ObjectRef, Roomicefridge1);
    SV_FIELD(ObjectRef, Roomicefridge2);
    SV_FIELD(ComponentRef<ClipAnimation>, scoopAnim);
    SV_FIELD(ObjectRef, getcherry);  SV_FIELD(ObjectRef, getmarble);  SV_FIELD(ObjectRef, getstars);
    SV_FIELD(ObjectRef, cherrytop);  SV_FIELD(ObjectRef, marbletop);  SV_FIELD(ObjectRef, startop);
    SV_FIELD(ObjectRef, icetop);
    SV_FIELD(ObjectRef, getscoop);
    SV_FIELD(ObjectRef, teaglass1);
    SV_FIELD(ObjectRef, teaglass2);
    SV_FIELD(ObjectRef, du1);  SV_FIELD(ObjectRef, du2);  SV_FIELD(ObjectRef, du3);  SV_FIELD(ObjectRef, du4);
    SV_FIELD(ObjectRef, du5);  SV_FIELD(ObjectRef, du6);  SV_FIELD(ObjectRef, du7);  SV_FIELD(ObjectRef, du8);
    SV_FIELD(ObjectRef, du9);  SV_FIELD(ObjectRef, du10);

    // --- The post, the donut's receiver and its two remarks, the flyer ---
    SV_FIELD(ObjectRef, Roompost);
    SV_FIELD(ObjectRef, givedonut);
    SV_FIELD(ComponentRef<ClipAnimation>, yumAnim);
    SV_FIELD(ObjectRef, perfcom);
    SV_FIELD(ObjectRef, notthis);
    SV_FIELD(ObjectRef, lastflyerBig);

    // --- The donut being built: which of the perfect choices it got, and whether the one
    // taken is the perfect one. Cleared together, at scene start and after a refusal ---
    bool strawberryon = false, coconutson = false, bananaon = false, haveperfdonut = false;
    SV_FIELD(ComponentRef<Toggle>, donuttoggle);
    // A tap a toy turns away (the full glass, the empty cone) shows the refusal's mark.
    SV_FIELD(OptionalRef<sv::SoundCue>, refusedCue);

    // The last value given to SetMuteSFX, shared by every instance for the life of the
    // process. Nothing reads it back: a new scene's sources keep their authored setting.
    static inline bool muteSFX = false;
    // The sources tagged "SFX" on objects that were active when the scene was created.
    std::vector<SoundSource*> sfxSources;

    // Mutes or unmutes every collected effect source.
    void SetMuteSFX(bool state);
    // Whether the player is in the sweets area: one of its views (a field named Room…) is shown.
    bool isShowing() const;

    // --- Handlers with logic of their own (the rest are table rows) ---
    void PushHandle();
    void Eatcandy();
    void ResetCandy();
    void Pushgetdonut();
    void Donutitem();
    void Pushgivedonut();

    // The class, its table rows and its handlers.
    static void registerClass(sv::ClassRegistry& registry);
    void forEachShownBy(const ShownVisitor& visit) const override;
    // Its fields, the donut's choices and the effects' mute.
    void visitLiveState(sv::LiveState& state) override;

protected:
    void onAwake() override;
    void onStart() override;

private:
    friend struct SecManagerInspector;  // tests read the drop's state

    using Rows = std::vector<Row<SecManager>>;
    // A handler with logic of its own and the objects that logic may show.
    struct Method {
        const char* handler;
        void (SecManager::*body)();
        std::vector<ObjectRef SecManager::*> shows = {};
    };
    static const std::vector<Method>& methods();
    static const Rows& navigationRows();
    static const Rows& stationRows();
    static const Rows& donutRows();
    static const Effects<SecManager>& donutRefused();

    void clearDonutChoices();
    bool donutSelected() const;
    Task PlayDropAnimation();
    Task BuildingDonut();

    // The effect sounds of chapter two.
    SV_FIELD(ComponentRef<SoundSource>, Item);
    SV_FIELD(ComponentRef<SoundSource>, Gulp);
    SV_FIELD(ComponentRef<SoundSource>, Bite1);
    SV_FIELD(ComponentRef<SoundSource>, Slurp);
    SV_FIELD(ComponentRef<SoundSource>, Oyster);
    SV_FIELD(ComponentRef<SoundSource>, Soft);
    SV_FIELD(ComponentRef<SoundSource>, Gacha);
    SV_FIELD(ComponentRef<SoundSource>, Click);
    // The candy dispenser. Without an animator the drop still blocks the handle for its time.
    SV_FIELD(OptionalRef<AnimationTrigger>, dropAnimator);

public:
    // How long a drop blocks the next one, in seconds; the scene may set another.
    SV_FIELD(Number, animationDuration, 1.0f);

private:
    bool isPlayingAnimation = false;
};

}  // namespace game
