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
//
// Conditions guard a part of a list: `when(selected(ice), ...)`, `when(hasFlag("Gotmelt"), ...)`,
// `firstOf(rule(cond, ...), rule(cond, ...), otherwise(...))` takes the first rule that holds.
//
// Beside its steps a list keeps the objects it may show, under any of its conditions, so that
// a content check can follow the ways through the scene without pressing anything; and the
// looks of what it opens (`opened`), so that a scene start can draw them again.

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Common.h"

namespace game {

// The save store and the log of the game a component runs in.
inline SaveStore& saveStoreOf(const Component& owner) { return owner.object().scene().runtime().services().save; }
inline Log& logOf(const Component& owner) { return owner.object().scene().runtime().services().log; }

// An item of the inventory bar: its icon, the toggle that selects it, and its close-up. An item is
// selected while its toggle is on and its icon is shown (the toggle first: an icon that left
// the bar keeps its toggle on, and must not count).
template <class Owner>
struct ItemParts {
    ObjectRef Owner::* icon;
    ComponentRef<Toggle> Owner::* toggle;
    ObjectRef Owner::* closeUp;
};

template <class Owner>
bool isSelected(const Owner& owner, ItemParts<Owner> item) {
    return (owner.*item.toggle)->isOn() && (owner.*item.icon)->activeInHierarchy();
}

// Effects that do not need their owner's fields, usable in any owner's list.
struct RecordFlag {
    const char* key;
};
struct WriteLog {
    const char* text;
};
struct FlagPresent {
    const char* key;
};

template <class Owner>
class Effects;
template <class Owner>
struct Opening;
template <class Owner>
struct Condition;

template <class Part, class Owner>
concept EffectPart = std::same_as<std::decay_t<Part>, Effects<Owner>> || std::same_as<std::decay_t<Part>, RecordFlag> ||
                     std::same_as<std::decay_t<Part>, WriteLog> || std::same_as<std::decay_t<Part>, Opening<Owner>>;

template <class Owner>
class Effects {
public:
    using Step = std::function<void(Owner&)>;
    using Target = std::function<SceneObject&(const Owner&)>;

    Effects() = default;
    template <EffectPart<Owner>... Parts>
        requires(sizeof...(Parts) != 1 || !(std::same_as<std::decay_t<Parts>, Effects> && ...))
    Effects(Parts&&... parts) {
        (add(std::forward<Parts>(parts)), ...);
    }

    static Effects of(Step step) {
        Effects one;
        one.steps_.push_back(std::move(step));
        one.unguarded_ = true;
        return one;
    }

    void apply(Owner& owner) const {
        for (const Step& step : steps_) step(owner);
    }

    // Counts `target` among the objects these effects may show.
    Effects& mayShow(Target target) {
        shown_.push_back(std::move(target));
        return *this;
    }
    // Carries what `other` may show and open as well (a guarded or chosen part).
    Effects& describesAlso(const Effects& other) {
        shown_.insert(shown_.end(), other.shown_.begin(), other.shown_.end());
        redraws_.insert(redraws_.end(), other.redraws_.begin(), other.redraws_.end());
        return *this;
    }
    // The objects these effects may show, under the owner's bound fields.
    void forEachShown(const Owner& owner, const std::function<void(SceneObject&)>& visit) const {
        for (const Target& target : shown_) visit(target(owner));
    }
    // Draws again the look of each opening whose flag the save holds.
    void redrawOpened(Owner& owner) const {
        for (const Step& redraw : redraws_) redraw(owner);
    }

    // A sound: heard, not seen, so a tap whose other steps are all turned away is refused.
    Effects& heardOnly() {
        unguarded_ = false;
        return *this;
    }
    // Marks these effects as applied only where one of `tests` holds (a `when`, a choice).
    Effects& guardedBy(std::vector<Condition<Owner>> tests) {
        guards_ = std::move(tests);
        unguarded_ = false;
        return *this;
    }
    // How a tap on these effects would be turned away now, before they are applied: every
    // step waits for a condition and none holds. A spot that takes an item where every
    // condition asks for one; a door or lid that stays shut where some condition asks for
    // a flag (a key door opens with its key or its flag).
    // Whether some step waits for an item selected in the bar: the tap uses an item.
    bool testsItem() const {
        return std::any_of(guards_.begin(), guards_.end(), [](const Condition<Owner>& guard) { return guard.testsItem; });
    }
    enum class Refusal { None, Item, Shut };
    Refusal refusal(const Owner& owner) const {
        if (unguarded_ || guards_.empty()) return Refusal::None;
        bool onlyItems = true;
        for (const Condition<Owner>& guard : guards_) {
            if (guard.holds(owner)) return Refusal::None;
            onlyItems = onlyItems && guard.testsItem;
        }
        return onlyItems ? Refusal::Item : Refusal::Shut;
    }

private:
    void add(Effects more) {
        for (Step& step : more.steps_) steps_.push_back(std::move(step));
        describesAlso(more);
        for (Condition<Owner>& guard : more.guards_) guards_.push_back(std::move(guard));
        unguarded_ = unguarded_ || more.unguarded_;
    }
    void add(Opening<Owner> opening) {
        add(opening.steps);
        redraws_.push_back([flag = opening.flag, look = std::move(opening.look)](Owner& owner) {
            if (saveStoreOf(owner).has(flag)) look.apply(owner);
        });
    }
    void add(RecordFlag flag) {
        unguarded_ = true;
        steps_.push_back([key = flag.key](Owner& owner) { saveStoreOf(owner).record(key); });
    }
    void add(WriteLog line) {
        unguarded_ = true;
        steps_.push_back([text = line.text](Owner& owner) { logOf(owner).info(text); });
    }

    std::vector<Step> steps_;
    std::vector<Target> shown_;
    std::vector<Step> redraws_;
    std::vector<Condition<Owner>> guards_;
    bool unguarded_ = false;  // some step applies whatever holds
};

// Something opened for good: its steps, the last of which records its flag, and the part of
// them that draws it open.
template <class Owner>
struct Opening {
    const char* flag;
    Effects<Owner> steps;
    Effects<Owner> look;
};

// The steps of an opening that draw it open.
template <class Owner>
struct Look {
    Effects<Owner> effects;
};

// A handler that is nothing but a list of effects.
template <class Owner>
struct Row {
    template <EffectPart<Owner>... Parts>
    Row(const char* handler, Parts&&... parts) : handler(handler), effects(std::forward<Parts>(parts)...) {}

    const char* handler;
    Effects<Owner> effects;
};

// --- Effects ---

// The scene object a field names: an object field its object, a component field the object
// that carries the component (an animation shown, played and hidden again).
inline SceneObject& objectOf(const ObjectRef& field) { return *field; }
template <class T>
SceneObject& objectOf(const ComponentRef<T>& field) {
    return field->object();
}

// Shows or hides scene objects, in the order given.
template <class Owner, class... Members>
Effects<Owner> show(Members Owner::*... members) {
    Effects<Owner> effects(Effects<Owner>::of([members](Owner& owner) { objectOf(owner.*members).setActive(true); })...);
    (effects.mayShow([members](const Owner& owner) -> SceneObject& { return objectOf(owner.*members); }), ...);
    return effects;
}

template <class Owner, class... Members>
Effects<Owner> hide(Members Owner::*... members) {
    return Effects<Owner>(Effects<Owner>::of([members](Owner& owner) { objectOf(owner.*members).setActive(false); })...);
}

// Takes an item out of the bar: its icon goes, its toggle stays as it is.
template <class Owner>
Effects<Owner> useUp(ItemParts<Owner> item) {
    return hide(item.icon);
}

// Plays a sound source once.
template <class Owner>
Effects<Owner> play(SoundSource* Owner::* source) {
    return Effects<Owner>::of([source](Owner& owner) { (owner.*source)->play(); }).heardOnly();
}

// Plays a sound source that content sets as a field.
template <class Owner>
Effects<Owner> play(ComponentRef<SoundSource> Owner::* source) {
    return Effects<Owner>::of([source](Owner& owner) { (owner.*source)->play(); }).heardOnly();
}

// Calls a member function of the owner that takes nothing.
template <class Owner>
Effects<Owner> call(void (Owner::*method)()) {
    return Effects<Owner>::of([method](Owner& owner) { (owner.*method)(); });
}

// Plays a clip of a clip animation once.
template <class Owner>
Effects<Owner> clip(ComponentRef<ClipAnimation> Owner::* animation, const char* name) {
    return Effects<Owner>::of([animation, name](Owner& owner) { (owner.*animation)->play(name); });
}

// Cuts off whatever clip the animation is playing, so that its later keys bring nothing back.
template <class Owner>
Effects<Owner> stopClip(ComponentRef<ClipAnimation> Owner::* animation) {
    return Effects<Owner>::of([animation](Owner& owner) { (owner.*animation)->stop(); });
}

// Fires a named trigger of an animation state machine.
template <class Owner>
Effects<Owner> trigger(ComponentRef<AnimationTrigger> Owner::* animation, const char* name) {
    return Effects<Owner>::of([animation, name](Owner& owner) { (owner.*animation)->setTrigger(name); });
}

// Starts a timed sequence of the owner; `shows` names what its body may show.
template <class Owner, class... Members>
Effects<Owner> sequence(Task (Owner::*body)(), Members Owner::*... shows) {
    Effects<Owner> started =
        Effects<Owner>::of([body](Owner& owner) { owner.scene().scheduler().start(owner, (owner.*body)()); });
    (started.mayShow([shows](const Owner& owner) -> SceneObject& { return objectOf(owner.*shows); }), ...);
    return started;
}

// Sets a puzzle boolean of the owner.
template <class Owner>
Effects<Owner> set(bool Owner::* state, bool value) {
    return Effects<Owner>::of([state, value](Owner& owner) { owner.*state = value; });
}

// Moves an object to a local position (its parent's coordinates, y up).
template <class Owner>
Effects<Owner> placeAt(ObjectRef Owner::* member, Vec2 position) {
    return Effects<Owner>::of([member, position](Owner& owner) { (owner.*member)->setLocalPosition(position); });
}

// Records a progress flag.
inline RecordFlag record(const char* key) { return {key}; }

// The steps that draw something open, within `opened`.
template <class Owner, EffectPart<Owner>... Parts>
Look<Owner> look(Effects<Owner> first, Parts&&... rest) {
    return {Effects<Owner>(std::move(first), std::forward<Parts>(rest)...)};
}

template <class Owner>
Effects<Owner> stepsOf(Look<Owner> part) {
    return std::move(part.effects);
}
template <class Owner, EffectPart<Owner> Part>
Effects<Owner> stepsOf(Part&& part) {
    return Effects<Owner>(std::forward<Part>(part));
}
template <class Owner>
Effects<Owner> lookOf(const Look<Owner>& part) {
    return part.effects;
}
template <class Owner, EffectPart<Owner> Part>
Effects<Owner> lookOf(const Part&) {
    return {};
}

// Applies the parts in order, then records `flag`. Puzzle state is not saved, so a scene start
// applies the `look` parts again where the flag is present: a continued game shows a lock it
// opened as open, not shut over the lid it lets through.
template <class Owner, class... Parts>
Opening<Owner> opened(const char* flag, Look<Owner> first, Parts&&... rest) {
    Effects<Owner> drawn(lookOf<Owner>(first), lookOf<Owner>(rest)...);
    Effects<Owner> steps(stepsOf<Owner>(std::move(first)), stepsOf<Owner>(std::forward<Parts>(rest))..., RecordFlag{flag});
    return {flag, std::move(steps), std::move(drawn)};
}

// Writes an info line to the log.
inline WriteLog logLine(const char* text) { return {text}; }

// --- Conditions ---

template <class Owner>
struct Condition {
    std::function<bool(const Owner&)> holds;
    bool testsItem = false;  // asks for an item selected in the bar
};

// A progress flag is present.
inline FlagPresent hasFlag(const char* key) { return {key}; }

template <class Owner>
Condition<Owner> condition(FlagPresent flag) {
    return {[key = flag.key](const Owner& owner) { return saveStoreOf(owner).has(key); }};
}
template <class Owner>
Condition<Owner> condition(Condition<Owner> test) {
    return test;
}

// A puzzle boolean is set, or is not.
template <class Owner>
Condition<Owner> isSet(bool Owner::* state) {
    return {[state](const Owner& owner) { return owner.*state; }};
}
template <class Owner>
Condition<Owner> notSet(bool Owner::* state) {
    return {[state](const Owner& owner) { return !(owner.*state); }};
}

// An object is shown by its own flag (its view may be hidden).
template <class Owner>
Condition<Owner> isShown(ObjectRef Owner::* member) {
    return {[member](const Owner& owner) { return (owner.*member)->activeSelf(); }};
}

// An item is selected in the bar.
template <class Owner>
Condition<Owner> selected(ItemParts<Owner> item) {
    return {[item](const Owner& owner) { return isSelected(owner, item); }, true};
}

// An object is hidden by its own flag.
template <class Owner>
Condition<Owner> isHidden(ObjectRef Owner::* member) {
    return {[member](const Owner& owner) { return !(owner.*member)->activeSelf(); }};
}

// Every one of several conditions holds.
template <class Owner, class... More>
Condition<Owner> allOf(Condition<Owner> first, More... more) {
    std::vector<Condition<Owner>> tests{std::move(first), condition<Owner>(more)...};
    const bool testsItem = std::any_of(tests.begin(), tests.end(), [](const Condition<Owner>& t) { return t.testsItem; });
    return {[tests = std::move(tests)](const Owner& owner) {
                for (const Condition<Owner>& test : tests)
                    if (!test.holds(owner)) return false;
                return true;
            },
            testsItem};
}

template <class Owner, class... More>
Condition<Owner> allOf(FlagPresent first, Condition<Owner> second, More... more) {
    return allOf(condition<Owner>(first), std::move(second), more...);
}

// The effects that follow apply only while a condition holds.
template <class Owner, EffectPart<Owner>... Parts>
Effects<Owner> when(Condition<Owner> test, Effects<Owner> first, Parts&&... rest) {
    Effects<Owner> body(std::move(first), std::forward<Parts>(rest)...);
    Effects<Owner> guarded = Effects<Owner>::of([holds = test.holds, body](Owner& owner) {
        if (holds(owner)) body.apply(owner);
    });
    return guarded.describesAlso(body).guardedBy({std::move(test)});
}
template <class Owner, EffectPart<Owner>... Parts>
Effects<Owner> when(FlagPresent test, Effects<Owner> first, Parts&&... rest) {
    return when(condition<Owner>(test), std::move(first), std::forward<Parts>(rest)...);
}

// One rule of a choice: its condition and its effects.
template <class Owner>
struct Rule {
    Condition<Owner> test;
    Effects<Owner> effects;
};

template <class Owner, EffectPart<Owner>... Parts>
Rule<Owner> rule(Condition<Owner> test, Effects<Owner> first, Parts&&... rest) {
    return {std::move(test), Effects<Owner>(std::move(first), std::forward<Parts>(rest)...)};
}
template <class Owner, EffectPart<Owner>... Parts>
Rule<Owner> rule(FlagPresent test, Effects<Owner> first, Parts&&... rest) {
    return rule(condition<Owner>(test), std::move(first), std::forward<Parts>(rest)...);
}

// The rule that always holds, last in a choice.
template <class Owner, EffectPart<Owner>... Parts>
Rule<Owner> otherwise(Effects<Owner> first, Parts&&... rest) {
    return {{[](const Owner&) { return true; }}, Effects<Owner>(std::move(first), std::forward<Parts>(rest)...)};
}

// Applies the first rule whose condition holds; none holding does nothing.
template <class Owner, class... Rules>
Effects<Owner> firstOf(Rule<Owner> first, Rules... more) {
    std::vector<Rule<Owner>> rules{std::move(first), std::move(more)...};
    Effects<Owner> chosen = Effects<Owner>::of([rules](Owner& owner) {
        for (const Rule<Owner>& candidate : rules) {
            if (!candidate.test.holds(owner)) continue;
            candidate.effects.apply(owner);
            return;
        }
    });
    std::vector<Condition<Owner>> tests;
    for (const Rule<Owner>& candidate : rules) {
        chosen.describesAlso(candidate.effects);
        tests.push_back(candidate.test);
    }
    return chosen.guardedBy(std::move(tests));
}

}  // namespace game
