// One room frame through the scene renderer, off-screen: a view of about 80 objects (room,
// furniture, pick-ups, switches, dials, clue texts, arrows, a dimmed door), the header with
// its buttons and the inventory bar with sixteen item toggles, one selected.
// Argument: the output width (1080: the reference canvas; 540: the window's default size).

#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "platform/core/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace sv {
namespace {

// Both users index this with i % 10, so the number of entries and that 10 must change together.
const char* const kEmoji[] = {"🔑", "🌷", "🧊", "🍋", "🦆", "🍩", "🕯️", "📼", "🪙", "🎾"};

// The demo scene's content with a bench room of its own built on top (the demo's objects
// hidden), so the frame is drawn exactly as the game draws one.
class BenchRoom {
public:
    // game_ is made without a window; the benchmark draws its objects with a painter of its own.
    // The demo's top-level objects are hidden before build() runs, since the same loop afterwards
    // would hide the bench room too.
    BenchRoom() : game_(options(), FrontEnd::Headless) {
        game_.frame(0);
        SceneObject& root = game_.runtime().scene()->root();
        for (const auto& top : root.children()) top->setActive(false);
        build(root);
    }
    const Runtime& runtime() { return game_.runtime(); }

private:
    // Static because it runs while game_ is being initialised, before the object's members exist.
    static Options options() {
        Options o;
        o.scene = "Demo";
        o.saveDir = std::filesystem::temp_directory_path() / "sv-bench-save";
        return o;
    }
    const Picture* sprite(const char* name) { return game_.content().pictures().find(name); }
    // Each call stores a new picture, even for an emoji already used: i = 3 and i = 13 both give
    // entry 3, but as two pictures. The shape fills its 100 x 100 picture.
    const Picture* emoji(int i) {
        pictures_.push_back({kEmoji[i % 10], {100, 100}, {EmojiShape{{0, 0, 100, 100}, kEmoji[i % 10]}}});
        return &pictures_.back();
    }
    const Picture* knob() {
        pictures_.push_back({"knob", {60, 60}, {EllipseShape{{0, 0, 60, 60}, {Color{0.9f, 0.6f, 0.2f, 1}, {}, Color{0.4f, 0.2f, 0.1f, 1}, 4}}}});
        return &pictures_.back();
    }

    // Returns the new object so that calls can nest: the result is the parent of further objects,
    // or takes a component straight away.
    static SceneObject& place(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
        SceneObject& o = parent.addChild(name);
        o.setLocalPosition(pos);
        o.setSize(size);
        return o;
    }
    // Returns the component, not the object, so a caller can go on with .object().add<Button>() in
    // one expression.
    static Image& image(SceneObject& o, const Picture* sprite) {
        Image& i = o.add<Image>();
        i.sprite.assign(sprite);
        return i;
    }
    static void text(SceneObject& o, const std::string& s, float size) {
        Text& t = o.add<Text>();
        t.text = s;
        t.fontSize = size;
    }

    void build(SceneObject& root) {
        image(place(root, "backdrop", {0, 0}, {1080, 1920}), sprite("demo_backdrop"));
        // Positions are offsets from the parent's centre: 885 plus half the height of 150 is 960,
        // half the canvas height, so the header ends at the canvas edge.
        SceneObject& header = place(root, "header", {0, 885}, {1080, 150});
        text(place(header, "title", {0, 10}, {700, 100}), "リビング Living room", 56);
        image(place(header, "hintButton", {-460, 0}, {120, 120}), emoji(5)).object().add<Button>();
        image(place(header, "menuButton", {460, 0}, {120, 120}), emoji(6)).object().add<Button>();

        SceneObject& view = place(root, "RoomBench", {0, 150}, {1080, 1320});
        image(view, sprite("demo_room"));
        image(place(view, "sofa", {-260, -350}, {520, 300}), sprite("sofa"));
        image(place(view, "table", {60, -420}, {360, 460}), sprite("table_with_vase"));
        image(place(view, "cabinet", {330, -150}, {320, 420}), sprite("cabinet_closed"));
        for (int i = 0; i < 30; ++i) {
            // Fixed strides wrapped by the remainder scatter the pick-ups the same way on every
            // run, so results compare. For i = 7, x is -450 + 959 % 900 = -391 and y is 550 - 1477
            // % 1100 = 173.
            const Vec2 pos{static_cast<float>(-450 + (i * 137) % 900), static_cast<float>(550 - (i * 211) % 1100)};
            image(place(view, "pickup" + std::to_string(i), pos, {90, 90}), emoji(i)).object().add<Button>();
        }
        // The twelve switches run from x = -440 to 440, 80 apart, each with its own knob picture.
        for (int i = 0; i < 12; ++i)
            image(place(view, "switch" + std::to_string(i), {static_cast<float>(-440 + i * 80), -20}, {60, 60}), knob()).object().add<Button>();
        for (int i = 0; i < 4; ++i)
            image(place(view, "dial" + std::to_string(i), {static_cast<float>(-180 + i * 120), 80}, {110, 110}),
                  sprite(i % 2 ? "demo_dial_1" : "demo_dial_2"));
        // Two clues share a row, since i / 2 drops the remainder: i = 4 is "Code 1148" at x = -250
        // and i = 5 the Japanese text at x = 250, both at y = -440.
        for (int i = 0; i < 8; ++i) {
            const std::string clue = i % 2 ? "ダイヤルを回す " + std::to_string(i) : "Code " + std::to_string(1000 + i * 37);
            text(place(view, "clue" + std::to_string(i), {static_cast<float>(i % 2 ? 250 : -250), static_cast<float>(-560 + (i / 2) * 60)}, {500, 56}),
                 clue, 40);
        }
        image(place(view, "toLeft", {-460, 0}, {140, 140}), sprite("arrow_left")).object().add<Button>();
        image(place(view, "toRight", {460, 0}, {140, 140}), sprite("arrow_right")).object().add<Button>();
        image(place(view, "toBack", {0, -560}, {140, 140}), sprite("arrow_back")).object().add<Button>();
        SceneObject& door = place(view, "door", {390, 250}, {240, 480});
        image(door, sprite("demo_door"));
        door.add<Button>().setInteractable(false);
        place(view, "progress", {0, 620}, {400, 16}).add<Slider>().setValue(0.5f);

        SceneObject& bar = place(root, "inventory", {0, -650}, {1080, 280});
        image(bar, sprite("demo_bar"));
        const char* const items[] = {"demo_item_key", "demo_item_tulip", "demo_item_lemon"};
        for (int i = 0; i < 16; ++i) {
            // Two rows of eight: i = 10 is column 2 of the second row, at x = -472 + 2 * 135 =
            // -202 and y = -65.
            const Vec2 pos{static_cast<float>(-472 + (i % 8) * 135), i < 8 ? 65.0f : -65.0f};
            SceneObject& icon = place(bar, "item" + std::to_string(i), pos, {125, 125});
            image(icon, sprite(items[i % 3]));
            icon.add<Toggle>();
            SceneObject& mark = place(icon, "mark" + std::to_string(i), {0, 0}, {125, 125});
            image(mark, sprite("frame_selected"));
            // Every item has a mark in the tree, but only that of item 3 is active.
            mark.setActive(i == 3);
        }
    }

    Game game_;
    // A deque keeps its elements in place when it grows at the end, so the pointers emoji() and
    // knob() have handed out stay valid. A vector could move the pictures.
    std::deque<Picture> pictures_;
};

// Room, fonts, target and painter are set up once, outside the timing, and declared so that each
// outlives what is built on it. The loop never calls Game::frame, so it times drawing alone.
void BM_SceneFrame(benchmark::State& state) {
    BenchRoom room;
    Fonts fonts;
    const int width = static_cast<int>(state.range(0));
    // Multiplying first keeps the ratio in whole numbers: 540 * 16 / 9 is 960, while 16 / 9 by
    // itself would be 1.
    OffscreenTarget target(width, width * 16 / 9);
    Painter painter(target.paintTarget(), fonts);
    painter.setTransform(OutputTransform::fit(target.width(), target.height()));
    SceneRenderer renderer(painter);
    renderer.draw(room.runtime());  // the view's first frame fills the caches
    // Taken after the warming draw, so the counter below covers the timed frames only. It is a
    // total over all iterations, and 0 means no text line or emoji was rasterised again.
    const PainterStats warm = painter.stats();
    for (auto _ : state) {
        renderer.draw(room.runtime());
        // SDL may queue drawing commands; flushing inside the loop makes each iteration pay for
        // its own.
        SDL_RenderFlush(target.renderer());
    }
    state.counters["rasterised"] = static_cast<double>(painter.stats().textLinesRasterised - warm.textLinesRasterised +
                                                       painter.stats().emojiRasterised - warm.emojiRasterised);
    state.SetLabel("goal 4 ms at 1080");
}
BENCHMARK(BM_SceneFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv

BENCHMARK_MAIN();
