#pragma once
// The dressing recipe: four ingredient buttons each add one portion to a mixture, one at a
// time behind a short animation. A full mixture (maxItems portions) is judged against the
// expected counts: right reveals the dressing, wrong empties the mixture for a new try. The
// player sees only animations; the lines below go to the log. The dressing is chapter one's
// item: its icon and close-up are GameManager's.

#include <cstdint>
#include <vector>

#include "Scripts/Common.h"
#include "Scripts/RevealsObjects.h"

namespace sv {
class ClassRegistry;
}

namespace game {

class Juice : public Behaviour, public RevealsObjects {
public:
    SV_FIELD(ObjectRef, Pancover);
    SV_FIELD(ObjectRef, getdressing);
    SV_FIELD(ObjectRef, dressing);
    SV_FIELD(ObjectRef, dressing_item);
    SV_FIELD(ObjectRef, dressingBig);
    SV_FIELD(ObjectRef, dressingAnim);

private:
    SV_FIELD(ComponentRef<SoundSource>, Item);
    SV_FIELD(ComponentRef<SoundSource>, Soft);

public:
    // A missing animation machine only skips its trigger.
    SV_FIELD(OptionalRef<AnimationTrigger>, cilAnimator);
    SV_FIELD(OptionalRef<AnimationTrigger>, hotsauceAnimator);
    SV_FIELD(OptionalRef<AnimationTrigger>, limeAnimator);
    SV_FIELD(OptionalRef<AnimationTrigger>, heartAnimator);
    SV_FIELD(OptionalRef<AnimationTrigger>, dressingAnimator);
    SV_FIELD(Number, animationDuration, 1.0f);
    SV_FIELD(Number, dressingAnimationDuration, 1.5f);

private:
    std::int32_t hotsauceCount = 0;
    std::int32_t cilCount = 0;
    std::int32_t limeCount = 0;
    std::int32_t heartCount = 0;

public:
    SV_FIELD(Integer, correctHotsauceCount, 3);
    SV_FIELD(Integer, correctCilCount, 1);
    SV_FIELD(Integer, correctLimeCount, 2);
    SV_FIELD(Integer, correctHeartCount, 0);
    SV_FIELD(Integer, maxItems, 6);
    // What the player sees of the mixture: one mark shown per portion in, a refusal where a
    // tap adds nothing to a full mixture, and a wait mark where a tap comes while a portion is
    // still going in (it is not the wrong ingredient).
    SV_FIELD(ObjectArray, portionMarks, false);
    SV_FIELD(OptionalRef<SoundCue>, refusedCue);
    SV_FIELD(OptionalRef<SoundCue>, waitCue);

    void AddHeart();
    void AddHotsauce();
    void AddCilantro();
    void AddLime();
    void Pushgetdressing();

    // The class and its handlers.
    static void registerClass(sv::ClassRegistry& registry);
    void forEachShownBy(const ShownVisitor& visit) const override;
    // Its fields and the portions in the bowl.
    void visitLiveState(sv::LiveState& state) override;

private:
    // A handler the buttons call and the objects it may show.
    struct Handler {
        const char* name;
        void (Juice::*body)();
        std::vector<ObjectRef Juice::*> shows = {};
    };
    static const std::vector<Handler>& handlers();

    // What tells the four ingredients apart.
    struct Ingredient {
        Task (Juice::*animation)();
        OptionalRef<AnimationTrigger> Juice::* animator;
        const char* trigger;
        std::int32_t Juice::* count;
        const char* added;  // the log line's text before the new total
    };
    static const Ingredient heart, hotsauce, cilantro, lime;

    void add(const Ingredient& ingredient);
    Task addPortion(const Ingredient& ingredient);
    std::int32_t portions() const { return hotsauceCount + cilCount + limeCount + heartCount; }
    void CheckRecipe();
    void showPortions();
    void refuseTap();

    Task PlayHeartAnimation();
    Task PlayEggCrackAnimation();
    Task PlayMilkCrackAnimation();
    Task PlayLimeAnimation();
    Task PlayCorrectRecipeAnimation();
    Task PlayWrongRecipeAnimation();

    bool isPlayingAnimation = false;
};

}  // namespace game
