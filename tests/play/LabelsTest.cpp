// Every control of both scenes can be read aloud in both languages, whether content gives it
// a label or not; the load itself refuses a control without one, so this shows the real
// content passes and that the labels content gives are the ones read. A control a player can
// tap is named by content, not by its object's name, which is English and made for code.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Runtime.h"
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
        int tappable = 0;
        forEachInTree(d.game().runtime().scene()->root(), [&](SceneObject& o) {
            for (const auto& c : o.components()) {
                if (!c->handlesTap()) continue;
                ++controls;
                const LocalizedText label = labelOf(o);
                EXPECT_TRUE(label.complete()) << o.path();
                if (!canBeTapped(o)) continue;
                ++tappable;
                EXPECT_TRUE(contentLabelOf(o).complete()) << o.path() << " would be read as \"" << label.en << "\"";
            }
        });
        EXPECT_GE(controls, 10);
        EXPECT_GE(tappable, 10);
    }
}

TEST(Labels, ContentLabelsAreTheOnesRead) {
    PlaySession session;
    Driver& d = session.launch("SUNNYVILLA");
    const std::pair<const char*, const char*> cases[] = {
        {"napkinBigClose", "閉じる"}, {"r1left", "左を見る"}, {"setBtn", "メニュー"}, {"letter", "手紙"}, {"Room1", "玄関ホール"},
        {"tulip_item", "チューリップ"}, {"hb2", "ダイヤル2"}, {"st9", "石9"}, {"on12", "スイッチ12"}, {"off12", "スイッチ12"},
    };
    for (const auto& [name, ja] : cases) EXPECT_EQ(labelOf(d.object(name)).ja, ja) << name;
}

}  // namespace
}  // namespace sv::test
