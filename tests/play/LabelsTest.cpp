// Every control of both scenes can be read aloud in both languages, whether content gives it
// a label or not; the load itself refuses a control without one, so this shows the real
// content passes and that the labels content gives are the ones read.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "tests/play/PlaySession.h"

namespace sv::test {
namespace {

TEST(Labels, EveryControlOfBothScenesHasOneInBothLanguages) {
    for (const char* scene : {"TitleScene", "SUNNYVILLA"}) {
        SCOPED_TRACE(scene);
        PlaySession session;
        Driver& d = session.launch(scene);
        int controls = 0;
        forEachInTree(d.game().runtime().scene()->root(), [&](SceneObject& o) {
            for (const auto& c : o.components()) {
                if (!c->handlesTap()) continue;
                ++controls;
                const LocalizedText label = labelOf(o);
                EXPECT_TRUE(label.complete()) << o.path();
            }
        });
        EXPECT_GE(controls, 10);
    }
}

TEST(Labels, ContentLabelsAreTheOnesRead) {
    PlaySession session;
    Driver& d = session.launch("SUNNYVILLA");
    const std::pair<const char*, const char*> cases[] = {
        {"napkinBigClose", "閉じる"}, {"r1left", "左を見る"}, {"setBtn", "メニュー"}, {"letter", "手紙"}, {"Room1", "玄関ホール"},
    };
    for (const auto& [name, ja] : cases) EXPECT_EQ(labelOf(d.object(name)).ja, ja) << name;
}

}  // namespace
}  // namespace sv::test
