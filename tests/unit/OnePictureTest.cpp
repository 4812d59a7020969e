// One picture per thing: every close-up of both chapters (a side view with a back arrow, an
// overlay named …Big) says what it shows of the places it is seen from, and each of those
// things is drawn from the same picture there and in the close-up. What is drawn is read from
// the scene as built: the sprites of every image under an object, and every picture those
// draw through `use` shapes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/content/Picture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CloseUpOf.h"
#include "platform/ui/Image.h"
#include "tests/support/World.h"

namespace sv {
namespace {

void addDrawn(const Picture* picture, std::set<const Picture*>& drawn) {
    if (!picture || !drawn.insert(picture).second) return;
    for (const Shape& shape : picture->shapes)
        if (const auto* use = std::get_if<UseShape>(&shape)) addDrawn(use->picture, drawn);
}

// Every picture an object and everything under it draw, shown now or not.
std::set<const Picture*> drawnBy(SceneObject& object) {
    std::set<const Picture*> drawn;
    forEachInTree(object, [&](SceneObject& o) {
        for (const Image* image : o.getAll<Image>()) addDrawn(image->sprite.get(), drawn);
    });
    return drawn;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A side view leads back with an arrow of its own; an overlay that enlarges a thing is a …Big.
bool isCloseUp(const SceneObject& object) {
    if (endsWith(object.name(), "Big")) return true;
    if (object.name().rfind("Room", 0) != 0) return false;
    for (const auto& child : object.children()) {
        const Image* image = child->get<Image>();
        if (image && image->sprite.get() && image->sprite.get()->name == "arrow_back") return true;
    }
    return false;
}

class OnePicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Options options;
        options.saveDir = saveDir_->path();
        options.scene = "SUNNYVILLA";
        game_ = std::make_unique<Game>(options, FrontEnd::Headless);
        scene_ = game_->content().build("SUNNYVILLA", game_->runtime());
    }
    static void TearDownTestSuite() {
        scene_.reset();
        game_.reset();
    }

    static std::vector<SceneObject*> closeUps() {
        std::vector<SceneObject*> found;
        forEachInTree(scene_->root(), [&](SceneObject& o) {
            if (isCloseUp(o)) found.push_back(&o);
        });
        return found;
    }

    static inline std::unique_ptr<test::TempDir> saveDir_ = std::make_unique<test::TempDir>();
    static inline std::unique_ptr<Game> game_;
    static inline std::unique_ptr<Scene> scene_;
};

TEST_F(OnePicture, BothChaptersHaveCloseUpsOfViewsAndOfItems) {
    const auto all = closeUps();
    auto has = [&](const char* name) {
        for (const SceneObject* o : all)
            if (o->name() == name) return true;
        return false;
    };
    EXPECT_TRUE(has("Roomslicer"));
    EXPECT_TRUE(has("Roomdrop"));
    EXPECT_TRUE(has("tulipBig"));
    EXPECT_TRUE(has("donutBig"));
    EXPECT_FALSE(has("Room1"));
}

// An item's close-up, the …Big of an item in the bar (…_item), shows the item as the bar and
// the rooms do.
TEST_F(OnePicture, EveryItemsCloseUpSaysWhereTheItemIsSeen) {
    int items = 0;
    for (SceneObject* closeUp : closeUps()) {
        const std::string& name = closeUp->name();
        if (!endsWith(name, "Big") || !scene_->findUnique(name.substr(0, name.size() - 3) + "_item")) continue;
        ++items;
        const auto* of = closeUp->get<CloseUpOf>();
        EXPECT_TRUE(of && of->seenIn.size() > 0 && of->things.size() > 0)
            << name << " does not say, in closeUpOf, where its item is seen and what picture they share";
    }
    EXPECT_GE(items, 35);
}

// Every close-up, side view or overlay, names where it is seen from and what it shares with
// those places, so that the comparison below runs over all of them.
TEST_F(OnePicture, EveryCloseUpDeclaresItself) {
    const auto all = closeUps();
    for (SceneObject* closeUp : all) {
        const auto* of = closeUp->get<CloseUpOf>();
        EXPECT_TRUE(of && of->seenIn.size() > 0 && of->things.size() > 0)
            << closeUp->name() << " does not say, in closeUpOf, where it is seen from and what it shares with it";
    }
    EXPECT_GE(all.size(), 130u) << "the close-ups of both chapters were not found";
}

TEST_F(OnePicture, EachThingIsDrawnFromOnePictureInTheCloseUpAndWhereverItIsSeen) {
    std::size_t compared = 0;
    for (SceneObject* closeUp : closeUps()) {
        const auto* of = closeUp->get<CloseUpOf>();
        if (!of) continue;
        ++compared;
        const auto inCloseUp = drawnBy(*closeUp);
        for (const Picture* thing : of->things.items()) {
            EXPECT_TRUE(inCloseUp.count(thing)) << closeUp->name() << " does not draw " << thing->name;
            for (SceneObject* place : of->seenIn.items())
                EXPECT_TRUE(drawnBy(*place).count(thing))
                    << place->name() << " does not draw " << thing->name << ", which its close-up " << closeUp->name()
                    << " shows";
        }
    }
    EXPECT_GE(compared, 130u) << "the close-ups compared were not all of both chapters";
}

}  // namespace
}  // namespace sv
