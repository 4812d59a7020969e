// A picture is drawn scaled to whatever box shows it, and an emoji keeps its shape where an
// ellipse does not: a badge drawn into a box of other proportions shows a round emoji in an
// oval ring. So a picture with a circle in it is shown at its own proportions, by the objects
// of both scenes and by the pictures that draw it into their own.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Game.h"
#include "platform/content/Picture.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "tests/support/World.h"

namespace sv {
namespace {

bool sameProportions(float w1, float h1, float w2, float h2) {
    return w1 > 0 && h1 > 0 && w2 > 0 && h2 > 0 && std::fabs((w1 / h1) / (w2 / h2) - 1) <= 0.05f;
}

bool drawsCircle(const Picture& picture) {
    for (const Shape& shape : picture.shapes) {
        if (const auto* ellipse = std::get_if<EllipseShape>(&shape)) {
            if (sameProportions(ellipse->box.w, ellipse->box.h, 1, 1)) return true;
        } else if (const auto* use = std::get_if<UseShape>(&shape)) {
            if (use->picture && drawsCircle(*use->picture)) return true;
        }
    }
    return false;
}

class RoundShapes : public ::testing::TestWithParam<const char*> {
protected:
    RoundShapes() {
        options_.saveDir = saveDir_.path();
        options_.scene = GetParam();
        game_ = std::make_unique<Game>(options_, FrontEnd::Headless);
    }

    test::TempDir saveDir_;
    Options options_;
    std::unique_ptr<Game> game_;
};

TEST_P(RoundShapes, ObjectsShowCirclesRound) {
    const std::unique_ptr<Scene> scene = game_->content().build(GetParam(), game_->runtime());
    int checked = 0;
    forEachInTree(scene->root(), [&](const SceneObject& object) {
        const Image* image = object.get<Image>();
        const Picture* picture = image ? image->sprite.get() : nullptr;
        if (!picture || !drawsCircle(*picture)) return;
        ++checked;
        EXPECT_TRUE(sameProportions(object.size().x, object.size().y, picture->size.x, picture->size.y))
            << object.path() << " shows " << picture->name << " (" << picture->size.x << " by " << picture->size.y
            << ") in a box of " << object.size().x << " by " << object.size().y;
    });
    EXPECT_GT(checked, 0) << "no picture with a circle was found: the check itself is broken";
}

// The picture library is the same for both scenes.
TEST(RoundShapesInPictures, PicturesDrawCircledPicturesRound) {
    test::TempDir saveDir;
    Options options;
    options.saveDir = saveDir.path();
    Game game(options, FrontEnd::Headless);
    const PictureLibrary& pictures = game.content().pictures();
    for (const std::string& name : pictures.names()) {
        for (const Shape& shape : pictures.find(name)->shapes) {
            const auto* use = std::get_if<UseShape>(&shape);
            if (!use || !use->picture || !drawsCircle(*use->picture)) continue;
            EXPECT_TRUE(sameProportions(use->box.w, use->box.h, use->picture->size.x, use->picture->size.y))
                << name << " draws " << use->name << " (" << use->picture->size.x << " by " << use->picture->size.y
                << ") into " << use->box.w << " by " << use->box.h;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothScenes, RoundShapes, ::testing::Values("TitleScene", "SUNNYVILLA"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv
