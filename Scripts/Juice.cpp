/*
 * Runs a mixing puzzle in which taps add portions of four ingredients until the mixture is full
 * and is judged. A tap goes through add to the ingredient's coroutine, which waits out the
 * animation, raises the count, redraws the marks and calls CheckRecipe. A right mixture reveals
 * the pick-up; a wrong one is emptied after its own animation. The four counts and
 * isPlayingAnimation are shared by all these steps and decide whether a tap is accepted.
 */
#include "Scripts/Juice.h"

#include <string>

#include "platform/content/ClassRegistry.h"

namespace game {

// Each ingredient is a row of member pointers, so add and addPortion serve all four without a
// branch. The values follow the field order of Ingredient: coroutine, animator, trigger, count and
// log text.
const Juice::Ingredient Juice::heart{&Juice::PlayHeartAnimation, &Juice::heartAnimator, "hearty", &Juice::heartCount,
                                     "Heart added. Total heart: "};
const Juice::Ingredient Juice::hotsauce{&Juice::PlayEggCrackAnimation, &Juice::hotsauceAnimator, "Hotty",
                                        &Juice::hotsauceCount, "Hotsauce added. Total hotsauce: "};
const Juice::Ingredient Juice::cilantro{&Juice::PlayMilkCrackAnimation, &Juice::cilAnimator, "Cilanty", &Juice::cilCount,
                                        "Cilantro added. Total cilantro: "};
const Juice::Ingredient Juice::lime{&Juice::PlayLimeAnimation, &Juice::limeAnimator, "Limey", &Juice::limeCount,
                                    "Lime added. Total lime: "};

void Juice::visitLiveState(sv::LiveState& state) {
    Behaviour::visitLiveState(state);
    state.value("hotsauceCount", hotsauceCount);
    state.value("cilCount", cilCount);
    state.value("limeCount", limeCount);
    state.value("heartCount", heartCount);
}

void Juice::AddHeart() { add(heart); }
void Juice::AddHotsauce() { add(hotsauce); }
void Juice::AddCilantro() { add(cilantro); }
void Juice::AddLime() { add(lime); }

// Every tap sounds; a tap while a portion is still going in adds nothing, and shows the wait.
void Juice::add(const Ingredient& ingredient) {
    Soft->play();
    // Counts rise only when an animation ends, so portions() doesn't include the one under way.
    // Without this check, two quick taps with one place left would both pass the limit below, the
    // total would end at maxItems + 1, and CheckRecipe would skip its judgement from then on.
    if (isPlayingAnimation) {
        if (waitCue) waitCue->show();
        return;
    }
    if (portions() < maxItems) {
        start((this->*ingredient.animation)());
    } else {
        log().info("Maximum item limit reached!");
        refuseTap();
    }
}

void Juice::refuseTap() {
    if (refusedCue) refusedCue->show();
}

// As many marks shown as portions are in.
void Juice::showPortions() {
    // The marks fill from the front: with 2 portions in, marks 0 and 1 are shown and the rest
    // hidden. The same loop clears them all once the counts are zero.
    for (std::size_t i = 0; i < portionMarks.size(); ++i)
        portionMarks[i]->setActive(static_cast<std::int32_t>(i) < portions());
}

Task Juice::PlayHeartAnimation() { return addPortion(heart); }
Task Juice::PlayEggCrackAnimation() { return addPortion(hotsauce); }
Task Juice::PlayMilkCrackAnimation() { return addPortion(cilantro); }
Task Juice::PlayLimeAnimation() { return addPortion(lime); }

// The busy flag covers the judging too: it clears only after CheckRecipe has seen the portion.
Task Juice::addPortion(const Ingredient& ingredient) {
    isPlayingAnimation = true;
    // The animator is optional; without one the wait still runs and the portion still counts.
    if (const auto& animator = this->*ingredient.animator) animator->setTrigger(ingredient.trigger);
    co_await wait(animationDuration);
    const std::int32_t total = ++(this->*ingredient.count);
    showPortions();
    log().info(ingredient.added + std::to_string(total));
    CheckRecipe();
    isPlayingAnimation = false;
}

void Juice::CheckRecipe() {
    const auto n = [](std::int32_t count) { return std::to_string(count); };
    log().info("Checking recipe: Hotsaucce = " + n(hotsauceCount) + ", Cilantro = " + n(cilCount) +
               ", Lime = " + n(limeCount) + " , Heart = " + n(heartCount));
    log().info("Expected Recipe: Hotsaucce = " + n(correctHotsauceCount) + ", Cilantro = " + n(correctCilCount) +
               ", Lime = " + n(correctLimeCount) + ", Heart = " + n(correctHeartCount));
    // Judged only at exactly maxItems, so a wrong choice early on brings no reaction until the
    // mixture is full.
    if (portions() != maxItems) {
        log().info("Recipe check skipped until maximum items are added.");
        return;
    }
    // Only the four totals matter, not the order in which the portions went in.
    if (hotsauceCount == correctHotsauceCount && cilCount == correctCilCount && limeCount == correctLimeCount &&
        heartCount == correctHeartCount) {
        // The animation is started and not awaited, so the cover and the pick-up are shown without
        // waiting for dressingAnimationDuration.
        start(PlayCorrectRecipeAnimation());
        log().info("Correct recipe! Well done!");
        Pancover->setActive(true);
        getdressing->setActive(true);
    } else {
        start(PlayWrongRecipeAnimation());
    }
}

// The mixture stays full: the puzzle is solved for the rest of the scene.
Task Juice::PlayCorrectRecipeAnimation() {
    if (dressingAnimator) dressingAnimator->setTrigger("Dressy2");
    co_await wait(dressingAnimationDuration);
    log().info("Correct recipe! Well done!");
}

// Until the counts go back to zero the full mixture refuses more portions.
Task Juice::PlayWrongRecipeAnimation() {
    if (dressingAnimator) dressingAnimator->setTrigger("Dressy1");
    co_await wait(dressingAnimationDuration);
    // Reset only after the wait, because addPortion clears the busy flag meanwhile and the full
    // count is then what holds taps back.
    hotsauceCount = cilCount = limeCount = heartCount = 0;
    showPortions();
    log().info("All counts reset to zero. Try again!");
}

// Moves the dressing from the scene to the bar and opens its close-up. The counts are left alone,
// so the mixture stays full and later ingredient taps are refused.
void Juice::Pushgetdressing() {
    dressingAnim->setActive(false);
    dressing->setActive(false);
    getdressing->setActive(false);
    dressing_item->setActive(true);
    dressingBig->setActive(true);
    Item->play();
}

// Any portion may be the one that completes a right mixture, which reveals the pick-up.
const std::vector<Juice::Handler>& Juice::handlers() {
    using J = Juice;
    // One table feeds both registerClass and forEachShownBy. The third value lists what a handler
    // may show, even if only after the animation, and must be kept in step with the code by hand.
    static const std::vector<Handler> all = {
        {"AddHeart", &J::AddHeart, {&J::Pancover, &J::getdressing}},
        {"AddHotsauce", &J::AddHotsauce, {&J::Pancover, &J::getdressing}},
        {"AddCilantro", &J::AddCilantro, {&J::Pancover, &J::getdressing}},
        {"AddLime", &J::AddLime, {&J::Pancover, &J::getdressing}},
        {"Pushgetdressing", &J::Pushgetdressing, {&J::dressing_item, &J::dressingBig}},
    };
    return all;
}

void Juice::registerClass(sv::ClassRegistry& registry) {
    sv::ClassBuilder<Juice> builder = registry.add<Juice>("Juice");
    for (const Handler& handler : handlers()) builder.handler(handler.name, handler.body);
}

void Juice::forEachShownBy(const ShownVisitor& visit) const {
    for (const Handler& handler : handlers())
        for (ObjectRef Juice::* shown : handler.shows) visit(handler.name, *(this->*shown));
}

}  // namespace game
