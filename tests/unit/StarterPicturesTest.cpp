// The starter sprites, composed into a sample room the way a scene would place them. Writes
// starter-room.png, starter-closeup.png and starter-sprites.png beside the test program (in the
// build tree) so that a person can look at them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/content/PictureLibrary.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"

namespace sv {
namespace {

// Beside the test program, wherever the tests are run from.
std::string besideTests(const char* name) {
    // On Linux /proc/self/exe links to the running program, so the answer does not depend on the
    // working directory. canonical follows the link and throws if it cannot.
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string();
}


class StarterPictures : public ::testing::Test {
protected:
    // Runs once before the first test: the library must be filled before sprite() or names() is
    // used, and the tests share it and the fonts.
    static void SetUpTestSuite() {
        library_ = std::make_unique<PictureLibrary>();
        library_->loadFile(std::string(SV_CONTENT_DIR) + "/pictures/common.json");
        library_->validate();
        fonts_ = std::make_unique<Fonts>();
    }
    // Frees both while the program is still running normally, rather than during the destruction
    // of statics at exit.
    static void TearDownTestSuite() {
        fonts_.reset();
        library_.reset();
    }
    static const Picture& sprite(const std::string& name) {
        const Picture* p = library_->find(name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    static inline std::unique_ptr<PictureLibrary> library_;
    static inline std::unique_ptr<Fonts> fonts_;
};

// Distinct colours in a sparse grid of samples: a flat grey box has a handful.
std::size_t colourVariety(const OffscreenTarget& target) {
    // Channels are cut to whole steps of 0 to 255, so tiny float differences do not count as new
    // colours. A 1080 by 1920 target gives 68 by 120 samples, 8160 in all.
    std::set<std::tuple<int, int, int>> seen;
    for (int y = 0; y < target.height(); y += 16) {
        for (int x = 0; x < target.width(); x += 16) {
            const Color c = target.pixel(x, y);
            seen.emplace(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255));
        }
    }
    return seen.size();
}

TEST_F(StarterPictures, SampleRoomComposes) {
    OffscreenTarget target;
    Painter painter(target.paintTarget(), *fonts_);
    painter.clear({0, 0, 0, 1});
    // Later drawings cover earlier ones, so the room comes first, the furniture next, and the
    // arrows and the bar last.
    painter.drawPicture(sprite("room_sample"), {0, 0, 1080, 1920});
    painter.drawPicture(sprite("cabinet_closed"), {700, 900, 320, 420});
    painter.drawPicture(sprite("sofa"), {40, 1030, 520, 300});
    painter.drawPicture(sprite("table_with_vase"), {420, 1130, 360, 460});
    painter.drawPicture(sprite("arrow_left"), {20, 1000, 140, 140});
    painter.drawPicture(sprite("arrow_right"), {920, 1000, 140, 140});
    painter.drawPicture(sprite("arrow_back"), {470, 1560, 140, 140});

    // The inventory bar along the bottom, the second slot selected.
    painter.fillRect({0, 1720, 1080, 200}, {0.36f, 0.22f, 0.13f, 0.92f});
    for (int i = 0; i < 5; ++i) {
        // Slots are 180 wide and start 210 apart, at x 30, 240, 450, 660 and 870. The last ends at
        // 1050, which leaves 30 on the right as on the left.
        const ScreenRect slot{30.0f + static_cast<float>(i) * 210, 1730, 180, 180};
        painter.drawPicture(sprite("inv_slot"), slot);
        // Drawn straight after its slot and in the same box, so the frame lies on top of it.
        if (i == 1) painter.drawPicture(sprite("frame_selected"), slot);
    }
    // Each emoji box is inset by 20 in its slot: the slots at x 30, 240 and 450 give 50, 260 and
    // 470, and y goes from 1730 to 1750. The last two slots stay empty.
    painter.drawShape(EmojiShape{{50, 1750, 140, 140}, "🔑"});
    painter.drawShape(EmojiShape{{260, 1750, 140, 140}, "🌷"});
    painter.drawShape(EmojiShape{{470, 1750, 140, 140}, "🧊"});

    painter.drawText("リビング  Living room", {0, 110, 1080, 80}, {56, {0.35f, 0.2f, 0.1f, 1}, HAlign::Center, VAlign::Middle, true});
    target.savePng(besideTests("starter-room.png"));

    EXPECT_GT(colourVariety(target), 120u);
}

// A paper close-up over the dimmed room: a clue that a player must be able to read.
TEST_F(StarterPictures, CloseUpOverTheRoomIsReadable) {
    OffscreenTarget target;
    Painter painter(target.paintTarget(), *fonts_);
    painter.drawPicture(sprite("room_sample"), {0, 0, 1080, 1920});
    // Must come before the panel, or the paper would be dimmed too. At 0.55 alpha a red value r
    // becomes about 0.055 + 0.45 r, so a mid 0.5 falls to 0.28.
    painter.fillRect({0, 0, 1080, 1920}, {0.1f, 0.05f, 0.02f, 0.55f});
    painter.drawPicture(sprite("panel_paper"), {140, 360, 800, 1000});
    const Color ink{0.3f, 0.18f, 0.08f, 1};
    painter.drawText("ひみつのメモ", {200, 400, 680, 90}, {60, ink, HAlign::Center, VAlign::Middle, true});
    painter.drawText("チューリップは窓のそばに。数字は 3 5 1 8 。The tulip knows the code: look under the vase.",
                     {220, 540, 640, 500}, {46, ink, HAlign::Left, VAlign::Top, false});
    painter.drawPicture(sprite("close_button"), {840, 330, 120, 120});
    painter.drawPicture(sprite("button_wide"), {240, 1180, 600, 150});
    painter.drawText("OK", {240, 1184, 600, 128}, {56, {1, 1, 1, 1}, HAlign::Center, VAlign::Middle, true});
    target.savePng(besideTests("starter-closeup.png"));

    // This point lies on the panel, below the text box that ends at y 1040 and above the button
    // that starts at 1180, so it reads bare paper.
    const Color paper = target.pixel(540, 1100);
    EXPECT_GT(paper.r, 0.9f);  // the panel is not dimmed
    // Left of the panel and below it, so only the dimmed room is there.
    EXPECT_LT(target.pixel(60, 1500).r, 0.5f);
}

TEST_F(StarterPictures, EverySpriteDrawsSomething) {
    // Four columns of 270 fill the width, and four rows take 1080 of the height, which gives room
    // for sixteen sprites.
    OffscreenTarget target(1080, 1100);
    Painter painter(target.paintTarget(), *fonts_);
    const Color background{0.5f, 0.5f, 0.5f, 1};
    painter.clear(background);
    const float cell = 270;
    int index = 0;
    for (const std::string& name : library_->names()) {
        const Picture& p = sprite(name);
        // The tighter side sets the scale, so the sprite keeps its shape within 230 by 210. A 460
        // by 210 picture gets min(0.5, 1) = 0.5 and is drawn 230 by 105.
        const float k = std::min((cell - 40) / p.size.x, (cell - 60) / p.size.y);
        // Cells fill row by row: index 5 is column 1, row 1, at (270, 270).
        const ScreenRect cellBox{static_cast<float>(index % 4) * cell, static_cast<float>(index / 4) * cell, cell, cell};
        // Centred across the cell and 10 below its top. The sprite ends at 220 at the lowest, and
        // the name starts at 222, so the two never overlap.
        const ScreenRect box{cellBox.x + (cell - p.size.x * k) / 2, cellBox.y + 10, p.size.x * k, p.size.y * k};
        painter.drawPicture(p, box);
        painter.drawText(name, {cellBox.x, cellBox.y + cell - 48, cell, 40}, {26, {1, 1, 1, 1}, HAlign::Center, VAlign::Middle, false});
        // Samples the middle column at 60% of the height. A sprite that is clear there, or has
        // exactly the background's grey, fails even if it draws elsewhere.
        const Color centre = target.pixel(static_cast<int>(box.centre().x), static_cast<int>(box.y + box.h * 0.6f));
        EXPECT_NE(centre, background) << name;
        ++index;
    }
    target.savePng(besideTests("starter-sprites.png"));
}

}  // namespace
}  // namespace sv
