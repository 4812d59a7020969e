// Every place that takes an item takes it over the whole thing it stands for: a tap anywhere
// on the drawn thing (the smallest picture drawn under the place's middle, or the place's own
// picture) reaches the place, not only a small mark on it. The places are every control
// whose handler uses an item, in both chapters.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/RevealsObjects.h"
#include "platform/ui/Button.h"
#include "tests/fixtures/GameManagerTables.h"
#include "tests/play/PlaySession.h"
#include "tests/support/CaseName.h"
#include "tests/support/DrawnElements.h"

namespace sv::play {
namespace {

using game::GameManagerTables;
using test::Drawing;
using test::DrawnElement;

// Handlers written as code rather than rows that use an item: the main door's lemon key and
// chapter two's donut.
const char* const kCodedUses[] = {"GameManager.Pushlock", "SecManager.Pushgivedonut"};

std::vector<std::string> itemUses() {
    std::vector<std::string> out(std::begin(kCodedUses), std::end(kCodedUses));
    for (const std::string& handler : GameManagerTables::itemUses()) out.push_back("GameManager." + handler);
    return out;
}

struct UseTarget {
    std::string name;  // the case's
    std::string handler;
    std::string path;  // the control's object
};
void PrintTo(const UseTarget& t, std::ostream* out) { *out << t.path; }

SceneObject* find(SceneObject& root, const std::string& path) {
    SceneObject* found = nullptr;
    forEachInTree(root, [&](SceneObject& o) {
        if (!found && o.path() == path) found = &o;
    });
    return found;
}

// Every control of the main scene that calls an item use, found in the content as loaded.
std::vector<UseTarget> useTargets() {
    test::PlaySession session;
    Driver& d = session.launch("SUNNYVILLA");
    std::vector<UseTarget> out;
    const std::vector<std::string> uses = itemUses();
    forEachInTree(d.game().runtime().scene()->root(), [&](SceneObject& o) {
        if (const Button* b = o.get<Button>())
            for (const std::string& n : b->onClick.names())
                if (std::ranges::find(uses, n) != uses.end()) out.push_back({o.path(), n, o.path()});
    });
    return out;
}

bool samePlace(const DrawnElement& a, const DrawnElement& b) {
    return a.key == b.key && std::abs(a.box.x - b.box.x) < 1 && std::abs(a.box.y - b.box.y) < 1 &&
           std::abs(a.box.w - b.box.w) < 1 && std::abs(a.box.h - b.box.h) < 1;
}
float area(const ScreenRect& r) { return r.w * r.h; }
bool holds(const ScreenRect& outer, const ScreenRect& inner) {
    return outer.x <= inner.x + 1 && outer.y <= inner.y + 1 && outer.x + outer.w >= inner.x + inner.w - 1 &&
           outer.y + outer.h >= inner.y + inner.h - 1 && area(outer) > area(inner) * 1.05f;
}
bool closedShape(const DrawnElement& e) {
    for (const char* kind : {"rect ", "roundrect ", "ellipse ", "polygon "})
        if (e.key.starts_with(kind)) return true;
    return false;
}

// The thing a place stands for. A place that draws its own picture stands for the smallest
// picture drawn under it that holds that picture (a mark on a bowl stands for the bowl), else
// for its own picture; not where that picture is another control's. A place that draws nothing stands for the smallest picture, else
// shape, drawn under its middle at least half its size. Whole-view backgrounds are no thing.
std::optional<DrawnElement> thingUnder(const Drawing& all, const Drawing& own, const ScreenRect& hit, const ScreenRect& whole,
                                       const std::vector<ScreenRect>& controls) {
    const bool drawsItself = !own.empty() && own.front().picture;
    auto smallest = [&](auto&& accepts) {
        std::optional<DrawnElement> best;
        for (const DrawnElement& e : all) {
            if (std::ranges::any_of(own, [&](const DrawnElement& o) { return samePlace(o, e); })) break;  // drawn over it from here
            const bool background = e.box.w >= whole.w * 0.9f && e.box.h >= whole.h * 0.5f;
            if (background || !e.box.contains(hit.centre()) || !accepts(e)) continue;
            if (!best || area(e.box) < area(best->box)) best = e;
        }
        return best;
    };
    if (drawsItself) {
        // Not another control's face: a keyhole on a lid is the keyhole.
        const auto holder = smallest([&](const DrawnElement& e) {
            return e.picture && holds(e.box, own.front().box) && std::ranges::find(controls, e.box) == controls.end();
        });
        return holder ? holder : own.front();
    }
    const auto bigEnough = [&](const DrawnElement& e) { return area(e.box) * 2 >= area(hit); };
    if (auto picture = smallest([&](const DrawnElement& e) { return e.picture && bigEnough(e); })) return picture;
    return smallest([&](const DrawnElement& e) { return closedShape(e) && bigEnough(e); });
}

// What each handler shows, across the scene's controllers.
std::map<std::string, std::vector<SceneObject*>> shownByHandler(SceneObject& root) {
    std::map<std::string, std::vector<SceneObject*>> out;
    forEachInTree(root, [&](SceneObject& o) {
        for (const auto& c : o.components())
            if (const auto* reveals = dynamic_cast<const game::RevealsObjects*>(c.get()))
                reveals->forEachShownBy([&](std::string_view handler, SceneObject& shown) { out[std::string(handler)].push_back(&shown); });
    });
    return out;
}

class UseTargets : public ::testing::TestWithParam<UseTarget> {};

TEST_P(UseTargets, ATapAnywhereOnTheDrawnThingReachesIt) {
    const UseTarget& target = GetParam();
    // Past the opening, with no ad over the play.
    test::PlaySession session({"Gotlemonopening"});
    Options options = session.options("SUNNYVILLA");
    options.ads = AdFill::Off;
    Driver d(options);
    d.wait(1.0);
    d.press("Pushhowto");
    SceneObject& root = d.game().runtime().scene()->root();
    SceneObject* place = find(root, target.path);
    ASSERT_NE(place, nullptr);
    SceneObject* top = place;
    while (top->parent() != &root) top = top->parent();
    // Its view or close-up alone on screen, the place shown in it.
    for (const auto& child : root.children()) {
        const std::string& n = child->name();
        if (n.starts_with("Room") || n.ends_with("Big")) child->setActive(false);
    }
    const bool authoredShown = place->activeSelf();
    for (SceneObject* o = place; o != &root; o = o->parent()) o->setActive(true);
    // A place that a step shows comes with what that step shows beside it (a candle put in
    // its holder with the candle's hotspot).
    if (!authoredShown)
        for (const auto& [handler, shown] : shownByHandler(root))
            if (std::ranges::find(shown, place) != shown.end())
                for (SceneObject* o : shown) o->setActive(true);
    d.frames(1);

    const ScreenRect hit = place->screenRect();
    const Drawing own = test::drawingOf(*place);
    const Drawing all = test::drawingOf(*top);
    std::vector<ScreenRect> controls;
    forEachInTree(*top, [&](SceneObject& o) {
        if (&o != place && o.get<Button>() && o.activeInHierarchy()) controls.push_back(o.screenRect());
    });
    const std::optional<DrawnElement> thing = thingUnder(all, own, hit, top->screenRect(), controls);
    ASSERT_TRUE(thing) << "nothing is drawn where " << target.path << " takes an item";

    // Its middle part: a drawn thing's box holds its shadow and round corners.
    int missed = 0, tried = 0;
    std::string where;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const Vec2 p{thing->box.x + thing->box.w * (0.15f + 0.175f * static_cast<float>(col)),
                         thing->box.y + thing->box.h * (0.15f + 0.175f * static_cast<float>(row))};
            ++tried;
            const std::string reached = d.reachedAt(p);
            if (reached == target.path) continue;
            ++missed;
            if (where.empty()) where = reached;
        }
    EXPECT_EQ(missed, 0) << target.path << " (" << target.handler << ") takes an item on " << tried - missed << " of " << tried
                         << " points of " << thing->key << "; a tap elsewhere on it reaches " << where;
}

INSTANTIATE_TEST_SUITE_P(BothChapters, UseTargets, ::testing::ValuesIn(useTargets()), test::ByName{});

}  // namespace
}  // namespace sv::play
