// What a tap takes away or swaps for another picture (a pick-up, an opened door, box or lid,
// a woman helped) is drawn so in every view: after each tap on a thing in a room, no other
// view still draws the picture the tap took away. Generated over every button of every room
// view of the main scene, each tapped in turn from a save in which every door, lid and box
// may open; a view is looked at as a player sees it, shown for a frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/content/Picture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ActiveMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/play/PlaySession.h"

namespace sv::play {
namespace {

using ::testing::IsEmpty;

// Every lasting flag that lets a door, lid or box open on its tap.
const std::initializer_list<const char*> kEverythingOpens = {
    "Gotlemonopening", "Gotcabilock", "Gotbaglock", "Gotpurplock", "Gotfridgelock", "Gotbathdoor", "Gotducklock",
    "Gotbeddoor", "Gotlovelock", "Gotsliced", "Gotdomino", "Gotpanlock", "Gottenlock", "Gotm1locker", "Gotmidin",
    "Gotm02", "Gotpaper", "Gotpanmemo", "Gotsetlemoncream"};

bool isView(const SceneObject& o) { return o.name().rfind("Room", 0) == 0 && o.getAll<Image>().size() == 1; }

const SceneObject* viewOf(const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->parent())
        if (isView(*at)) return at;
    return nullptr;
}

// Pictures of a thing that are signs of it, not the thing itself, and stay when it is taken.
struct Sign {
    const char* view;
    const char* picture;
    const char* why;
};
const Sign kSigns[] = {
    {"Roomsunset", "street_dressing", "the poster shows the dressing the recipe makes"},
    {"Roomposter", "street_dressing", "the poster shows the dressing the recipe makes"},
    {"Roomplush", "bedroom_slicedlove", "the bear holds a slice of heart: a hint of what the woman wants"},
};

bool isSignOf(const SceneObject& view, const std::string& picture) {
    // The mark every opened lock shares is the same sign wherever a lock is open.
    if (picture == "lock_opened") return true;
    for (const Sign& sign : kSigns)
        if (view.name() == sign.view && picture == sign.picture) return true;
    return false;
}

// Another thing to tap that looks the same (the bedroom's door beside the bathroom's) is a
// thing of its own, not a far view of this one; a far view is a picture or a way into it.
bool isAnotherThing(const SceneObject& o) {
    const Button* button = o.get<Button>();
    if (!button) return false;
    for (const std::string& call : button->onClick.names())
        if (call.find(".Pushto") == std::string::npos && call.find(".PushBack") == std::string::npos) return true;
    return false;
}

class DrawingKeptTrue : public ::testing::Test {
protected:
    DrawingKeptTrue() : session_(kEverythingOpens), driver_(session_.launch("SUNNYVILLA")) {
        driver_.wait(1.0);
        root_ = &driver_.game().runtime().scene()->root();
        forEachInTree(*root_, [&](SceneObject& o) {
            if (!isView(o)) return;
            views_.push_back(&o);
            std::set<std::string>& drawn = drawnIn_[&o];
            forEachInTree(o, [&](SceneObject& under) {
                for (const Image* image : under.getAll<Image>()) namesOf(image->sprite.get(), drawn);
            });
        });
    }

    static void namesOf(const Picture* picture, std::set<std::string>& out) {
        if (!picture || !out.insert(picture->name).second) return;
        for (const Shape& shape : picture->shapes)
            if (const auto* use = std::get_if<UseShape>(&shape)) namesOf(use->picture, out);
    }

    std::map<const SceneObject*, bool> flags() const {
        std::map<const SceneObject*, bool> all;
        forEachInTree(*root_, [&](SceneObject& o) { all[&o] = o.activeSelf(); });
        return all;
    }

    // The names of the sprites of `o` and of everything active under it.
    static void spritesOf(SceneObject& o, std::set<std::string>& out) {
        forEachInTree(o, [&](SceneObject& under) {
            for (const Image* image : under.getAll<Image>())
                if (image->sprite.get()) out.insert(image->sprite.get()->name);
        });
    }

    // How often the view, shown for a frame as a player would see it, draws `picture`
    // (through its objects' images and the pictures they use), leaving out what the tap
    // changed and other things to tap.
    int timesDrawn(SceneObject& view, const std::string& picture, const std::set<const SceneObject*>& changed) {
        const bool was = view.activeSelf();
        view.setActive(true);
        driver_.frames(1);
        int times = 0;
        if (view.activeInHierarchy()) {
            forEachInTree(view, [&](SceneObject& o) {
                if (!o.activeInHierarchy() || isAnotherThing(o)) return;
                for (const SceneObject* at = &o; at; at = at->parent()) {
                    if (changed.contains(at)) return;
                    // A far view that follows another thing (the other yellow candle) is that thing's.
                    if (const ActiveMirror* m = at->get<ActiveMirror>(); m && !changed.contains(m->source.get())) return;
                }
                for (const Image* image : o.getAll<Image>()) times += occurrences(image->sprite.get(), picture);
            });
        }
        view.setActive(was);
        return times;
    }
    static int occurrences(const Picture* in, const std::string& picture) {
        if (!in) return 0;
        if (in->name == picture) return 1;
        int n = 0;
        for (const Shape& shape : in->shapes)
            if (const auto* use = std::get_if<UseShape>(&shape)) n += occurrences(use->picture, picture);
        return n;
    }
    static void setFlags(const std::map<const SceneObject*, bool>& flags) {
        for (const auto& [o, active] : flags) const_cast<SceneObject*>(o)->setActive(active);
    }

    // The views that draw a picture the tap took away as often as before it.
    std::vector<std::string> stillDrawn(const std::set<std::string>& gone, const std::map<const SceneObject*, bool>& before,
                                        const std::map<const SceneObject*, bool>& after) {
        std::set<const SceneObject*> changed;
        for (const auto& [o, was] : before) changed.insert(o);
        std::vector<std::string> found;
        for (SceneObject* view : views_) {
            for (const std::string& picture : gone) {
                if (!drawnIn_[view].contains(picture)) continue;
                const int now = timesDrawn(*view, picture, changed);
                if (now == 0) continue;
                setFlags(before);
                const int then = timesDrawn(*view, picture, changed);
                setFlags(after);
                if (now >= then && !isSignOf(*view, picture))
                    found.push_back(view->name() + " still draws " + picture + " (" + std::to_string(then) + " times before)");
            }
        }
        driver_.frames(1);
        return found;
    }

    test::PlaySession session_;
    Driver& driver_;
    SceneObject* root_ = nullptr;
    std::vector<SceneObject*> views_;
    // Every picture a view could draw, whatever is shown in it now.
    std::map<const SceneObject*, std::set<std::string>> drawnIn_;
};

TEST_F(DrawingKeptTrue, WhatATapTakesAwayIsGoneFromEveryView) {
    std::vector<Button*> buttons;
    // The ending's way back to the title leaves the scene, and this test with it.
    const auto leavesTheScene = [](Button& b) {
        const auto calls = b.onClick.names();
        return std::find(calls.begin(), calls.end(), "MenuManager.PushbackBtn") != calls.end();
    };
    forEachInTree(*root_, [&](SceneObject& o) {
        if (Button* b = o.get<Button>(); b && viewOf(o) && !isView(o) && !leavesTheScene(*b)) buttons.push_back(b);
    });
    int swaps = 0;
    for (Button* button : buttons) {
        SceneObject& thing = button->object();
        const auto all = flags();
        button->onClick.invoke();
        driver_.frames(1);
        // What the tap changed, as it was and as it is now.
        std::map<const SceneObject*, bool> before, after;
        std::set<std::string> gone, kept;
        bool moved = false;
        for (const auto& [o, was] : all) {
            SceneObject& now = const_cast<SceneObject&>(*o);
            if (was == now.activeSelf()) continue;
            if (isView(now)) moved = true;
            before[o] = was;
            after[o] = now.activeSelf();
            if (was && viewOf(now)) spritesOf(now, gone);
            if (!was) spritesOf(now, kept);
        }
        // A way to another view is not a change of a thing; nor is a picture the tap shows too.
        if (moved) continue;
        for (const std::string& k : kept) gone.erase(k);
        if (gone.empty()) continue;
        ++swaps;
        EXPECT_THAT(stillDrawn(gone, before, after), IsEmpty()) << "after a tap on " << thing.name();
    }
    EXPECT_GT(swaps, 30) << "the taps that take or open things were not found";
}

}  // namespace
}  // namespace sv::play
