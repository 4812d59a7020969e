#pragma once
// Rules written as data: an ordered list of effects that a handler applies to its owner.
//
//   const Effects<GameManager> opened = {show(&GameManager::unlock2), hide(&GameManager::baglock),
//                                        play(&GameManager::Unlock), record("Gotbaglock")};
//   opened.apply(*this);
//
// The order written is the order applied; it is part of the rule. Effects name their
// objects by member pointer, so a misspelt or mistyped field does not compile. A row ties
// such a list to the handler name a button calls.

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "Scripts/Common.h"

namespace game {

// The save store of the game a component runs in.
inline SaveStore& saveStoreOf(const Component& owner) { return owner.object().scene().runtime().services().save; }

// Effects that do not need their owner's fields, usable in any owner's list.
struct RecordFlag {
    const char* key;
};
struct FlagPresent {
    const char* key;
};

template <class Owner>
class Effects;

template <class Part, class Owner>
concept EffectPart = std::same_as<std::decay_t<Part>, Effects<Owner>> || std::same_as<std::decay_t<Part>, RecordFlag>;

template <class Owner>
class Effects {
public:
    using Step = std::function<void(Owner&)>;

    Effects() = default;
    template <EffectPart<Owner>... Parts>
        requires(sizeof...(Parts) != 1 || !(std::same_as<std::decay_t<Parts>, Effects> && ...))
    Effects(Parts&&... parts) {
        (add(std::forward<Parts>(parts)), ...);
    }

    static Effects of(Step step) {
        Effects one;
        one.steps_.push_back(std::move(step));
        return one;
    }

    void apply(Owner& owner) const {
        for (const Step& step : steps_) step(owner);
    }

private:
    void add(Effects more) {
        for (Step& step : more.steps_) steps_.push_back(std::move(step));
    }
    void add(RecordFlag flag) {
        steps_.push_back([key = flag.key](Owner& owner) { saveStoreOf(owner).record(key); });
    }

    std::vector<Step> steps_;
};

// A handler that is nothing but a list of effects.
template <class Owner>
struct Row {
    template <EffectPart<Owner>... Parts>
    Row(const char* handler, Parts&&... parts) : handler(handler), effects(std::forward<Parts>(parts)...) {}

    const char* handler;
    Effects<Owner> effects;
};

// Shows or hides scene objects, in the order given.
template <class Owner, class... Members>
Effects<Owner> show(Members Owner::*... members) {
    return Effects<Owner>(Effects<Owner>::of([members](Owner& owner) { (owner.*members)->setActive(true); })...);
}

template <class Owner, class... Members>
Effects<Owner> hide(Members Owner::*... members) {
    return Effects<Owner>(Effects<Owner>::of([members](Owner& owner) { (owner.*members)->setActive(false); })...);
}

// Plays a sound source once.
template <class Owner>
Effects<Owner> play(SoundSource* Owner::* source) {
    return Effects<Owner>::of([source](Owner& owner) { (owner.*source)->play(); });
}

// Plays a clip of a clip animation once.
template <class Owner>
Effects<Owner> clip(ComponentRef<ClipAnimation> Owner::* animation, const char* name) {
    return Effects<Owner>::of([animation, name](Owner& owner) { (owner.*animation)->play(name); });
}

// Starts a timed sequence of the owner.
template <class Owner>
Effects<Owner> sequence(Task (Owner::*body)()) {
    return Effects<Owner>::of([body](Owner& owner) { owner.scene().scheduler().start(owner, (owner.*body)()); });
}

// Records a progress flag.
inline RecordFlag record(const char* key) { return {key}; }

// The effects that follow apply only while a progress flag is present.
inline FlagPresent hasFlag(const char* key) { return {key}; }

template <class Owner, EffectPart<Owner>... Parts>
Effects<Owner> when(FlagPresent test, Effects<Owner> first, Parts&&... rest) {
    Effects<Owner> body(std::move(first), std::forward<Parts>(rest)...);
    return Effects<Owner>::of([key = test.key, body = std::move(body)](Owner& owner) {
        if (saveStoreOf(owner).has(key)) body.apply(owner);
    });
}

}  // namespace game
