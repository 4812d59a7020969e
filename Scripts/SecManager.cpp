#include "Scripts/SecManager.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/content/ClassRegistry.h"

namespace game {

// The scene is complete here and nothing has run yet: the sources found now are the ones
// the mute switch governs for the life of the scene.
void SecManager::onAwake() {
    for (SoundSource* source : scene().componentsOnActiveObjects<SoundSource>())
        if (source->object().compareTag("SFX")) sfxSources.push_back(source);
}

void SecManager::onStart() { clearDonutChoices(); }

void SecManager::visitLiveState(sv::LiveState& state) {
    Behaviour::visitLiveState(state);
    state.value("strawberryon", strawberryon);
    state.value("coconutson", coconutson);
    state.value("bananaon", bananaon);
    state.value("haveperfdonut", haveperfdonut);
    state.value("muteSFX", muteSFX);
}

void SecManager::SetMuteSFX(bool state) {
    muteSFX = state;
    for (SoundSource* source : sfxSources) source->setMute(muteSFX);
}

// A wall shows itself and hides both neighbours and its own stations, so one handler turns
// to it and backs out of its stations alike.
const SecManager::Rows& SecManager::navigationRows() {
    using S = SecManager;
    static const Rows rows = {
        {"Pushtosec1", show(&S::Roomsec1),
         hide(&S::Roomsec2, &S::Roomsec4, &S::Roomdrop, &S::Roomramenwall, &S::Roomoyster, &S::Roompost, &S::perfcom,
              &S::notthis),
         call(&S::ResetCandy)},
        {"Pushtosec2", show(&S::Roomsec2), hide(&S::Roomsec1, &S::Roomsec3, &S::Roomdonutstation)},
        {"Pushtosec3", show(&S::Roomsec3),
         hide(&S::Roomsec2, &S::Roomsec4, &S::Roomicestation, &S::Roomicefridge1, &S::Roomicefridge2)},
        {"Pushtosec4", show(&S::Roomsec4), hide(&S::Roomsec1, &S::Roomsec3, &S::Roomteastation, &S::Roomdumpplate)},
        {"Pushtoroomdrop", show(&S::Roomdrop), hide(&S::Roomsec1)},
        {"Pushtoramenwall", show(&S::Roomramenwall), hide(&S::Roomsec1)},
        {"Pushtooyster", show(&S::Roomoyster), hide(&S::Roomsec1)},
        {"Pushtopost", show(&S::Roompost), hide(&S::Roomsec1)},
        {"Pushtodonutstation", show(&S::Roomdonutstation), hide(&S::Roomsec2)},
        {"Pushtoicestation", show(&S::Roomicestation), hide(&S::Roomsec3)},
        {"Pushtoicefridge1", show(&S::Roomicefridge1), hide(&S::Roomsec3)},
        {"Pushtoicefridge2", show(&S::Roomicefridge2), hide(&S::Roomsec3)},
        {"Pushtodumpplate", show(&S::Roomdumpplate), hide(&S::Roomsec4)},
        {"Pushtoteastation", show(&S::Roomteastation), hide(&S::Roomsec4)},
    };
    return rows;
}

// The tap toys. What the scoop brings (the ball and the three pick-ups) comes from its clip,
// which eating cuts off, so that the cone is left eaten whenever it is.
const SecManager::Rows& SecManager::stationRows() {
    using S = SecManager;
    static const Rows rows = {
        {"Pushgetscoop", clip(&S::scoopAnim, "scoopAnim"), hide(&S::getscoop)},
        {"Pushgetcherry", hide(&S::getcherry), show(&S::cherrytop), play(&S::Soft)},
        {"Pushgetmarble", hide(&S::getmarble), show(&S::marbletop), play(&S::Soft)},
        {"Pushgetstars", hide(&S::getstars), show(&S::startop), play(&S::Soft)},
        // The cone with the scoop still in its place has nothing to give back.
        {"Pusheatcream", when(isHidden(&S::getscoop), stopClip(&S::scoopAnim), hide(&S::startop, &S::marbletop, &S::cherrytop,
                                                                                   &S::icetop),
                              show(&S::getscoop), hide(&S::getcherry, &S::getmarble, &S::getstars), play(&S::Bite1))},

        {"Pushteahandle", when(isShown(&S::teaglass1), hide(&S::teaglass1), show(&S::teaglass2))},
        {"Pushteaglass2", show(&S::teaglass1), hide(&S::teaglass2), play(&S::Gulp)},

        // Two of the six oysters are the crunchy kind.
        {"Pushoy1", hide(&S::oy1), play(&S::Slurp)},
        {"Pushoy2", hide(&S::oy2), play(&S::Slurp)},
        {"Pushoy3", hide(&S::oy3), play(&S::Oyster)},
        {"Pushoy4", hide(&S::oy4), play(&S::Slurp)},
        {"Pushoy5", hide(&S::oy5), play(&S::Oyster)},
        {"Pushoy6", hide(&S::oy6), play(&S::Slurp)},

        {"Pushdu1", hide(&S::du1), play(&S::Bite1)},
        {"Pushdu2", hide(&S::du2), play(&S::Bite1)},
        {"Pushdu3", hide(&S::du3), play(&S::Bite1)},
        {"Pushdu4", hide(&S::du4), play(&S::Bite1)},
        {"Pushdu5", hide(&S::du5), play(&S::Bite1)},
        {"Pushdu6", hide(&S::du6), play(&S::Bite1)},
        {"Pushdu7", hide(&S::du7), play(&S::Bite1)},
        {"Pushdu8", hide(&S::du8), play(&S::Bite1)},
        {"Pushdu9", hide(&S::du9), play(&S::Bite1)},
        {"Pushdu10", hide(&S::du10), play(&S::Bite1)},

        {"Pushseeflyer", show(&S::lastflyerBig)},
        {"Pushcloseflyer", hide(&S::lastflyerBig)},
    };
    return rows;
}

// Each choice puts its layer on the station's donut and its close-up (the dough also on
// the bar's icon) and opens the next stage; the third stage starts the making.
const SecManager::Rows& SecManager::donutRows() {
    using S = SecManager;
    static const Rows rows = {
        {"Pushrasberrybtn", hide(&S::donut1), show(&S::rasdo, &S::rasdobig, &S::rasdoitem, &S::donut2), play(&S::Click)},
        {"Pushbananabtn", hide(&S::donut1), show(&S::banado, &S::banadobig, &S::banadoitem, &S::donut2),
         set(&S::bananaon, true), play(&S::Click)},
        {"Pushbluebtn", hide(&S::donut1), show(&S::bludo, &S::bludobig, &S::bludoitem, &S::donut2), play(&S::Click)},
        {"Pushpisbtn", hide(&S::donut1), show(&S::pisdo, &S::pisdobig, &S::pisdoitem, &S::donut2), play(&S::Click)},

        {"Pushcocobtn", hide(&S::donut2), show(&S::spcoco, &S::spcocobig, &S::donut3), set(&S::coconutson, true),
         play(&S::Click)},
        {"Pushalmondbtn", hide(&S::donut2), show(&S::spalmond, &S::spalmondbig, &S::donut3), play(&S::Click)},
        {"Pushrainbtn", hide(&S::donut2), show(&S::sprain, &S::sprainbig, &S::donut3), play(&S::Click)},
        {"Pushcookiebtn", hide(&S::donut2), show(&S::spcookie, &S::spcookiebig, &S::donut3), play(&S::Click)},

        {"Pushlovbtn", hide(&S::donut3), show(&S::splov, &S::splovbig, &S::building), sequence(&S::BuildingDonut, &S::enjoy, &S::builtdonut),
         play(&S::Click)},
        {"Pushstrawbtn", hide(&S::donut3), show(&S::spstraw, &S::spstrawbig, &S::building),
         set(&S::strawberryon, true), sequence(&S::BuildingDonut, &S::enjoy, &S::builtdonut), play(&S::Click)},
        {"Pushorbtn", hide(&S::donut3), show(&S::spor, &S::sporbig, &S::building), sequence(&S::BuildingDonut, &S::enjoy, &S::builtdonut),
         play(&S::Click)},
        {"Pushcatbtn", hide(&S::donut3), show(&S::spcat, &S::spcatbig, &S::building), sequence(&S::BuildingDonut, &S::enjoy, &S::builtdonut),
         play(&S::Click)},
        {"Pushmarbtn", hide(&S::donut3), show(&S::spmar, &S::spmarbig, &S::building), sequence(&S::BuildingDonut, &S::enjoy, &S::builtdonut),
         play(&S::Click)},
        {"Pushhonbtn", hide(&S::donut3), show(&S::sphon, &S::sphonbig, &S::building), sequence(&S::BuildingDonut, &S::enjoy, &S::builtdonut),
         play(&S::Click)},

        {"DonutitemD", show(&S::donutBig)},
        {"Closedonut", hide(&S::donutBig)},
    };
    return rows;
}

// A donut that is not the perfect one is refused: the station starts again at the first
// stage with no layer left on the station, the close-up or the icon.
const Effects<SecManager>& SecManager::donutRefused() {
    using S = SecManager;
    static const Effects<SecManager> refused = {
        show(&S::notthis), hide(&S::donutitem), call(&S::clearDonutChoices), hide(&S::perfcom, &S::enjoy),
        show(&S::donut1),
        hide(&S::rasdo, &S::banado, &S::pisdo, &S::bludo, &S::spcoco, &S::spalmond, &S::sprain, &S::spcookie,
             &S::spstraw, &S::splov, &S::spor, &S::spcat, &S::spmar, &S::sphon),
        hide(&S::rasdobig, &S::banadobig, &S::pisdobig, &S::bludobig, &S::spcocobig, &S::spalmondbig, &S::sprainbig,
             &S::spcookiebig, &S::spstrawbig, &S::splovbig, &S::sporbig, &S::spcatbig, &S::spmarbig, &S::sphonbig),
        hide(&S::banadoitem, &S::rasdoitem, &S::bludoitem, &S::pisdoitem)};
    return refused;
}

// The handle always clacks; a new drop starts only once the last one's time is over.
void SecManager::PushHandle() {
    Gacha->play();
    if (!isPlayingAnimation) start(PlayDropAnimation());
}

Task SecManager::PlayDropAnimation() {
    isPlayingAnimation = true;
    if (dropAnimator) dropAnimator->setTrigger("sourAnim1");
    co_await wait(animationDuration);
    isPlayingAnimation = false;
}

// A dispenser drawn without an animator still lets the candy be eaten.
void SecManager::Eatcandy() {
    candy->setActive(false);
    if (dropAnimator) dropAnimator->setTrigger("sourAnim2");
}

void SecManager::ResetCandy() { candy->setActive(false); }

Task SecManager::BuildingDonut() {
    co_await wait(3.0);
    building->setActive(false);
    enjoy->setActive(true);
    builtdonut->setActive(true);
    Soft->play();
}

// The donut is judged when it is taken: only banana, coconut and strawberry together make
// the perfect one, and any other leaves nothing of its choices for the next build.
void SecManager::Pushgetdonut() {
    if (strawberryon && bananaon && coconutson)
        haveperfdonut = true;
    else
        clearDonutChoices();
    getdonut->setActive(false);
    builtdonut->setActive(false);
    donutBig->setActive(true);
    donutitem->setActive(true);
    Item->play();
}

void SecManager::Donutitem() { donuttoggle->setIsOn(true); }

void SecManager::Pushgivedonut() {
    // Without the donut she asks for it; asked again, she stops.
    if (!donutSelected()) {
        perfcom->setActive(!perfcom->activeSelf());
        notthis->setActive(false);
        return;
    }
    if (!haveperfdonut) {
        donutRefused().apply(*this);
        return;
    }
    yumAnim->play("yumAnim");
    donutitem->setActive(false);
    perfcom->setActive(false);
    givedonut->setActive(false);
}

// The toggle first: a donut that has left the bar keeps its toggle on, and must not count.
bool SecManager::donutSelected() const { return donuttoggle->isOn() && donutitem->activeInHierarchy(); }

void SecManager::clearDonutChoices() { strawberryon = coconutson = bananaon = haveperfdonut = false; }

void SecManager::registerClass(sv::ClassRegistry& registry) {
    using S = SecManager;
    sv::ClassBuilder<S> builder = registry.add<S>("SecManager");
    const sv::ClassInfo& info = *registry.find("SecManager");
    // A second handler under one name would silently replace the first.
    const auto add = [&](const std::string& name, std::function<void(S&)> handler) {
        if (info.findHandler(name)) throw std::logic_error("SecManager handler registered twice: " + name);
        builder.handler(name, std::move(handler));
    };
    for (const Rows* rows : {&navigationRows(), &stationRows(), &donutRows()})
        for (const Row<S>& row : *rows)
            add(row.handler, [&row](S& s) {
                const bool refused = row.effects.refusal(s) != Effects<S>::Refusal::None;
                row.effects.apply(s);
                if (refused && s.refusedCue) s.refusedCue->show();
            });

    for (const Method& method : methods()) add(method.handler, method.body);
}

const std::vector<SecManager::Method>& SecManager::methods() {
    using S = SecManager;
    static const std::vector<Method> all = {
        {"PushHandle", &S::PushHandle},     {"Eatcandy", &S::Eatcandy},
        {"ResetCandy", &S::ResetCandy},     {"Pushgetdonut", &S::Pushgetdonut, {&S::donutBig, &S::donutitem}},
        {"Donutitem", &S::Donutitem},       {"Pushgivedonut", &S::Pushgivedonut, {&S::perfcom}},
    };
    return all;
}

void SecManager::forEachShownBy(const ShownVisitor& visit) const {
    for (const Rows* rows : {&navigationRows(), &stationRows(), &donutRows()})
        for (const Row<SecManager>& row : *rows)
            row.effects.forEachShown(*this, [&](SceneObject& shown) { visit(row.handler, shown); });
    for (const Method& method : methods())
        for (ObjectRef SecManager::* shown : method.shows) visit(method.handler, *(this->*shown));
}

bool SecManager::isShowing() const {
    for (const FieldBase* field : fields()) {
        const auto* view = dynamic_cast<const ObjectRef*>(field);
        if (view && std::string_view(field->name()).starts_with("Room") && (*view)->activeSelf()) return true;
    }
    return false;
}

}  // namespace game
