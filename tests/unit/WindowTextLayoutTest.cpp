// The main scene in a real window (Xvfb under `make test`) at the sizes players try: the
// how-to panel and a read page of the hint book break every text into the same lines, drawn
// in the same places on the canvas, whatever pixel size the glyphs are drawn at. Skipped
// where no display is set.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/WindowSession.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/save/SaveStore.h"
#include "tests/support/OnDisplay.h"
#include "tests/support/WindowClick.h"
#include "tests/support/World.h"

namespace sv {
namespace {

struct WindowSize {
    int width, height;
    friend std::ostream& operator<<(std::ostream& out, const WindowSize& s) { return out << s.width << " x " << s.height; }
};

// The lines of the two screens, as the window drew them.
struct Screens {
    std::vector<DrawnLine> howTo;
    std::vector<DrawnLine> hintPage;
};

class WindowTextLayout : public test::OnDisplay, public ::testing::WithParamInterface<const char*> {
protected:
    // A player who has seen the opening, in the parameter's language, without ads (they come
    // and go with the real clock, so two windows would not show the same frame).
    Screens screensAt(WindowSize size) {
        const test::TempDir save;
        {
            Log quiet;
            SaveStore(save.path(), quiet).record("Gotlemonopening");
        }
        Options options;
        options.scene = "SUNNYVILLA";
        options.saveDir = save.path();
        options.language = GetParam();
        options.ads = AdFill::Off;
        WindowSession session(options, WindowConfig{size.width, size.height, {}, {}, {}});
        Screens screens;
        screens.howTo = linesWhenStill(session);
        for (const char* control : {"howtoOk", "hintBtn", "h1"}) click(session, control);
        screens.hintPage = linesWhenStill(session);
        return screens;
    }

    // The lines of the last frame drawn once nothing moves any more.
    static std::vector<DrawnLine> linesWhenStill(WindowSession& session) {
        session.painter().recordLines(true);
        for (int quiet = 0, i = 0; quiet < 30 && i < 1200; ++i) {
            const std::uint64_t drawn = session.framesDrawn();
            session.step();
            quiet = session.framesDrawn() == drawn ? quiet + 1 : 0;
        }
        return session.painter().drawnLines();
    }

    static void click(WindowSession& session, const char* name) {
        const SceneObject* control = session.game().runtime().scene()->find(name);
        ASSERT_NE(control, nullptr) << name;
        test::clickAt(session, control->screenRect().centre());
    }

    // The same lines in the same order, each where the other one is: glyphs drawn at another
    // pixel size (rounded, and hinted) are a few per cent wider or narrower, so a line may
    // shift a little sideways (half its width's change when centred), never down into the next.
    static void expectAlike(const std::vector<DrawnLine>& expected, const std::vector<DrawnLine>& actual) {
        std::vector<std::string> expectedTexts, actualTexts;
        for (const DrawnLine& line : expected) expectedTexts.push_back(line.text);
        for (const DrawnLine& line : actual) actualTexts.push_back(line.text);
        ASSERT_EQ(actualTexts, expectedTexts);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ScreenRect& want = expected[i].box;
            const ScreenRect& got = actual[i].box;
            const float widthSlack = 0.06f * want.w + 4;
            EXPECT_NEAR(got.y, want.y, 4) << expected[i].text;
            EXPECT_NEAR(got.w, want.w, widthSlack) << expected[i].text;
            EXPECT_NEAR(got.x, want.x, widthSlack) << expected[i].text;
        }
    }
};

TEST_P(WindowTextLayout, EveryTextLaysOutAlikeAtEveryWindowSize) {
    const Screens reference = screensAt({540, 960});
    ASSERT_GT(reference.howTo.size(), 5u) << "the how-to panel's texts";
    ASSERT_GT(reference.hintPage.size(), 5u) << "the hint book's texts";
    for (const WindowSize size : {WindowSize{500, 900}, WindowSize{1280, 720}}) {
        SCOPED_TRACE(::testing::PrintToString(size));
        const Screens screens = screensAt(size);
        {
            SCOPED_TRACE("how to play");
            expectAlike(reference.howTo, screens.howTo);
        }
        {
            SCOPED_TRACE("hint book");
            expectAlike(reference.hintPage, screens.hintPage);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowTextLayout, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv
