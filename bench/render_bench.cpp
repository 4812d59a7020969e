// A room-like frame at 1080 x 1920 off-screen with the software renderer: the starter room
// background, furniture, navigation arrows, an inventory bar, emoji items, labels and a few
// translucent shapes, about 80 objects in all.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/content/PictureLibrary.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"

namespace sv {
namespace {

struct Scene {
    PictureLibrary library;
    Scene() {
        library.loadFile(std::string(SV_CONTENT_DIR) + "/pictures/common.json");
        library.validate();
    }
    const Picture& operator[](const std::string& name) const { return *library.find(name); }
};

void drawRoomFrame(Painter& painter, const Scene& scene, int frame) {
    static const char* const kEmoji[] = {"🔑", "🌷", "🧊", "🍋", "🦆", "🍩", "🕯️", "📼", "🪙", "🎾"};
    painter.clear({0, 0, 0, 1});
    painter.drawPicture(scene["room_sample"], {0, 0, 1080, 1920});
    painter.drawPicture(scene["cabinet_closed"], {700, 900, 320, 420});
    painter.drawPicture(scene["sofa"], {40, 1030, 520, 300});
    painter.drawPicture(scene["table_with_vase"], {420, 1130, 360, 460});
    for (int i = 0; i < 30; ++i) {  // pick-ups and clues lying around
        const float x = static_cast<float>(60 + (i * 137) % 900);
        const float y = static_cast<float>(200 + (i * 211) % 1400);
        painter.drawShape(EmojiShape{{x, y, 90, 90}, kEmoji[i % 10]});
    }
    for (int i = 0; i < 12; ++i) {  // switches, dials and marks: flat and translucent shapes
        const float x = static_cast<float>(80 + i * 80);
        painter.drawShape(EllipseShape{{x, 960, 60, 60}, {Color{0.9f, 0.6f, 0.2f, 1}, {}, Color{0.4f, 0.2f, 0.1f, 1}, 4}});
        painter.drawShape(RectShape{{x, 1040, 60, 30}, 8, {Color{0, 0, 0, 0.3f}, {}, {}, 0}});
    }
    for (int i = 0; i < 14; ++i) {  // labels and clue texts
        const std::string text = i % 2 ? "ダイヤルを回す " + std::to_string(i) : "Code " + std::to_string(1000 + i * 37);
        painter.drawText(text, {40.0f + static_cast<float>(i % 2) * 520, 1100.0f + static_cast<float>(i / 2) * 60, 500, 56},
                         {40, {0.2f, 0.1f, 0.05f, 1}, HAlign::Left, VAlign::Middle, i % 4 == 0});
    }
    painter.drawPicture(scene["arrow_left"], {20, 1000, 140, 140});
    painter.drawPicture(scene["arrow_right"], {920, 1000, 140, 140});
    painter.drawPicture(scene["arrow_back"], {470, 1560, 140, 140});
    painter.fillRect({0, 1720, 1080, 200}, {0.36f, 0.22f, 0.13f, 0.92f});
    for (int i = 0; i < 5; ++i) {
        const ScreenRect slot{30.0f + static_cast<float>(i) * 210, 1730, 180, 180};
        painter.drawPicture(scene["inv_slot"], slot);
        painter.drawShape(EmojiShape{{slot.x + 25, slot.y + 25, 130, 130}, kEmoji[(i + frame) % 10]});
        if (i == frame % 5) painter.drawPicture(scene["frame_selected"], slot);
    }
    // A fading title: colour changes every frame must not rasterise again.
    const float fade = static_cast<float>(frame % 60) / 60.0f;
    painter.drawText("リビング Living room", {0, 110, 1080, 80}, {56, {0.35f, 0.2f, 0.1f, fade}, HAlign::Center, VAlign::Middle, true});
}

// Argument 1: the painter fills the target surface itself; 0: everything goes through
// SDL_Renderer, as with a window's renderer.
void BM_RoomFrame(benchmark::State& state) {
    const Scene scene;
    Fonts fonts;
    OffscreenTarget target;
    Painter painter(state.range(0) ? target.paintTarget() : PaintTarget{target.renderer(), nullptr}, fonts);
    int frame = 0;
    while (frame < 10) drawRoomFrame(painter, scene, frame++);  // every inventory emoji once: the caches are warm
    const PainterStats warm = painter.stats();
    for (auto _ : state) {
        drawRoomFrame(painter, scene, frame++);
        SDL_RenderFlush(target.renderer());
    }
    state.counters["rasterised"] = static_cast<double>(painter.stats().textLinesRasterised - warm.textLinesRasterised +
                                                       painter.stats().emojiRasterised - warm.emojiRasterised);
}
BENCHMARK(BM_RoomFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The first frame of a view: every text line and emoji rasterised.
void BM_RoomFrameCold(benchmark::State& state) {
    const Scene scene;
    Fonts fonts;
    OffscreenTarget target;
    for (auto _ : state) {
        Painter painter(target.paintTarget(), fonts);
        drawRoomFrame(painter, scene, 0);
        SDL_RenderFlush(target.renderer());
    }
}
BENCHMARK(BM_RoomFrameCold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv

BENCHMARK_MAIN();
