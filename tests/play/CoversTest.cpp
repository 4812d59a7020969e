// What a closed lid, door, box or cover hides cannot be tapped: nowhere on a control's whole
// area beneath it, not only at its centre, does a tap reach the control while it is shut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "tests/play/PlaySession.h"
#include "tests/support/CaseName.h"

namespace sv::play {
namespace {

struct Cover {
    const char* name;
};

// Every lid, door, box and cover of both chapters, as the scene starts them: shut.
const std::vector<Cover> kCovers = {
    {"maindoor1"},  {"cabidoor1"},  {"baglid1"},   {"freezerdoor1"}, {"fridgedoor1"}, {"fridgeboxdoor1"},
    {"bathdoor1"},  {"bluedoor1"},  {"purp1"},     {"curtain1"},     {"sinkdoor"},    {"armhairmini"},
    {"beddoor1"},   {"loveboxlid"}, {"slicerlid"}, {"dominolid1"},   {"m01door1"},    {"m02door1"},
    {"m03door1"},   {"m04door1"},   {"middoor1"},  {"pandoor1"},     {"tennisdoor1"}, {"ball1"},
    {"ball2"},      {"courtball1"}, {"courtball2"},
};

void PrintTo(const Cover& c, std::ostream* out) { *out << c.name; }

bool isControl(const SceneObject& o) { return o.get<Button>() || o.get<Toggle>(); }

// The view a cover sits in: its nearest ancestor named Room…, or its top-level object.
SceneObject& viewOf(SceneObject& o) {
    SceneObject* view = &o;
    for (SceneObject* up = &o; up->parent() && up->parent()->parent(); up = up->parent())
        if (up->name().starts_with("Room")) return *up;
        else view = up->parent();
    return *view;
}

// Shows the view alone, as navigating there would, with everything above it shown.
void showAlone(Scene& scene, SceneObject& view) {
    for (const auto& top : scene.root().children())
        if (top->name().starts_with("Room")) top->setActive(false);
    forEachInTree(scene.root(), [](SceneObject& o) {
        if (o.name().starts_with("Room") && o.parent() && o.parent()->parent()) o.setActive(false);
    });
    for (SceneObject* up = &view; up; up = up->parent()) up->setActive(true);
    // The panels a first start opens over every view.
    for (const char* panel : {"howto", "openPanel"})
        if (SceneObject* o = scene.find(panel)) o->setActive(false);
}

bool within(const SceneObject* o, const SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

bool overlaps(ScreenRect a, ScreenRect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

class CoverTest : public ::testing::TestWithParam<Cover> {};

TEST_P(CoverTest, NothingBeneathAShutCoverCanBeTappedAnywhereOnIt) {
    test::PlaySession session;
    Driver& driver = session.launch("SUNNYVILLA");
    Runtime& runtime = driver.game().runtime();
    Scene& scene = *runtime.scene();
    SceneObject& cover = driver.object(GetParam().name);
    ASSERT_TRUE(cover.activeSelf()) << "the scene starts it shut";
    SceneObject& view = viewOf(cover);
    showAlone(scene, view);
    ASSERT_TRUE(cover.activeInHierarchy());
    const ScreenRect shut = cover.screenRect();

    // The controls drawn before the cover (beneath it) that share some of its area.
    std::vector<SceneObject*> beneath;
    bool before = true;
    forEachInTree(view, [&](SceneObject& o) {
        if (&o == &cover) before = false;
        if (before && &o != &view && isControl(o) && o.activeInHierarchy() && overlaps(o.screenRect(), shut))
            beneath.push_back(&o);
    });
    for (SceneObject* control : beneath) {
        const ScreenRect area = control->screenRect();
        // A grid of points a few pixels apart over the whole area, its edges included.
        constexpr int kSteps = 40;
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j) {
                const Vec2 p{area.x + area.w * (static_cast<float>(i) + 0.5f) / kSteps,
                             area.y + area.h * (static_cast<float>(j) + 0.5f) / kSteps};
                const Hit hit = runtime.hitTest(p);
                ASSERT_TRUE(within(hit.blocker, view)) << "something over the view takes the tap at (" << p.x << ", " << p.y << ")";
                if (hit.control && &hit.control->object() == control) {
                    ADD_FAILURE() << control->path() << " can be tapped at (" << p.x << ", " << p.y << ") while "
                                  << cover.path() << " is shut";
                    return;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCover, CoverTest, ::testing::ValuesIn(kCovers), test::ByName{});

}  // namespace
}  // namespace sv::play
