// At the window's first size, every text a player reads is at least 12 px high and stands out
// 4.5 : 1 from what is behind it, and every control a player taps is at least 44 x 44 px:
// measured on frames drawn at that size, at the title, after every step of the walkthrough
// (each view, close-up, panel and ad on the way) and at every screen `make screens` draws
// (every view and close-up of both chapters, played as it plays them), in both languages.
//
// A text's height is its glyphs' drawn box (the rows where drawing it changed the frame); its
// contrast is between its colour and each pixel behind those glyphs, the frame drawn without
// texts, of which nine in ten must reach the ratio. Each text is judged where it is seen best
// on the way, so a fade or a panel sliding over it does not count against it; writing drawn
// into a picture at less than half its size (a far view of a sign or a wheel whose close-up
// shows it whole) is scenery, read in its close-up. A target is the hit area a tap reaches.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/WindowSession.h"
#include "platform/core/Runtime.h"
#include "platform/render/Fonts.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneRenderer.h"
#include "tests/play/PlaySession.h"

namespace sv::test {
namespace {

constexpr float kMinTextHeight = 12;
constexpr double kMinContrast = 4.5;
constexpr float kMinTarget = 44;

std::vector<std::string> walkthroughCommands() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SV_WALKTHROUGH_DIR))
        if (entry.path().extension() == ".script") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> commands;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() != '#') commands.push_back(line);
    }
    return commands;
}

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Relative luminance of an sRGB colour, components 0..1.
double luminance(double r, double g, double b) { return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b); }

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Rgb {
    double r, g, b;
};

// A frame as the window at its first size draws it, with and without its texts.
class WindowFrame {
public:
    WindowFrame() { painter_.setTransform(OutputTransform::fit(target_.width(), target_.height())); }

    float scale() const { return painter_.transform().scale; }

    struct Text {
        std::string text;
        Vec2 at;              // window pixels
        float height = 0;     // window pixels
        double contrast = 0;  // nine in ten of its pixels reach this
    };

    std::vector<Text> texts(const Runtime& runtime) {
        painter_.recordLines(true);
        painter_.showText(false);
        renderer_.draw(runtime);
        const std::vector<DrawnLine> lines = painter_.drawnLines();
        const std::vector<Uint32> behind = pixels();
        painter_.showText(true);
        renderer_.draw(runtime);
        painter_.recordLines(false);
        const std::vector<Uint32> drawn = pixels();
        // Where lines overlap, a pixel belongs to the one drawn last.
        std::vector<int> owner(drawn.size(), -1);
        std::vector<SDL_Rect> boxes;
        for (const DrawnLine& line : lines) {
            const Vec2 a = painter_.transform().toOutput({line.box.x, line.box.y});
            const Vec2 b = painter_.transform().toOutput({line.box.x + line.box.w, line.box.y + line.box.h});
            const int x0 = std::max(0, static_cast<int>(a.x)), y0 = std::max(0, static_cast<int>(a.y));
            const int x1 = std::min(width(), static_cast<int>(std::ceil(b.x)));
            const int y1 = std::min(height(), static_cast<int>(std::ceil(b.y)));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) owner[static_cast<std::size_t>(y * width() + x)] = static_cast<int>(boxes.size());
            boxes.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        std::vector<Text> out;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const DrawnLine& line = lines[n];
            if (line.color.a < 0.99f || line.scale < 0.5f) continue;  // fading, or scenery
            const int x0 = boxes[n].x, y0 = boxes[n].y, x1 = x0 + boxes[n].w, y1 = y0 + boxes[n].h;
            int top = y1, bottom = y0 - 1;
            std::vector<double> ratios;
            const double alpha = line.color.a;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * width() + x);
                    if (drawn[i] == behind[i] || owner[i] != static_cast<int>(n)) continue;
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    const Rgb bg = rgb(behind[i]);
                    const double text = luminance(line.color.r * alpha + bg.r * (1 - alpha), line.color.g * alpha + bg.g * (1 - alpha),
                                                  line.color.b * alpha + bg.b * (1 - alpha));
                    ratios.push_back(contrast(text, luminance(bg.r, bg.g, bg.b)));
                }
            }
            if (ratios.empty()) continue;  // covered: not seen
            std::sort(ratios.begin(), ratios.end());
            out.push_back({line.text, {static_cast<float>(x0), static_cast<float>(y0)}, static_cast<float>(bottom - top + 1), ratios[ratios.size() / 10]});
        }
        return out;
    }

private:
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }
    std::vector<Uint32> pixels() const {
        const SDL_Surface& s = target_.surface();
        std::vector<Uint32> out(static_cast<std::size_t>(s.w * s.h));
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                std::memcpy(&out[static_cast<std::size_t>(y * s.w + x)],
                            static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel, s.format->BytesPerPixel);
        return out;
    }
    Rgb rgb(Uint32 pixel) const {
        Uint8 r, g, b;
        SDL_GetRGB(pixel, target_.surface().format, &r, &g, &b);
        return {r / 255.0, g / 255.0, b / 255.0};
    }

    Fonts fonts_;
    OffscreenTarget target_{WindowConfig{}.width, WindowConfig{}.height};
    Painter painter_{target_.paintTarget(), fonts_};
    SceneRenderer renderer_{painter_};
};

// The best each text or target is seen at on the way, and where.
struct Best {
    double value = -1;
    std::string where;
    void note(double v, const std::string& at) {
        if (v > value) value = v, where = at;
    }
};

class Survey {
public:
    explicit Survey(Driver& d) : d_(d) {}

    void here(const std::string& where) {
        for (const WindowFrame::Text& t : frame_.texts(d_.game().runtime())) {
            // The same words at the same place of the window are one text.
            const std::string key = t.text + " at " + std::to_string(static_cast<int>(t.at.x) / 8) + "," +
                                    std::to_string(static_cast<int>(t.at.y) / 8);
            heights_[key].note(t.height, where);
            contrasts_[key].note(t.contrast, where);
        }
        for (const TappableControl& c : d_.tappable())
            targets_[c.path].note(std::min(c.rect.w, c.rect.h) * frame_.scale(), where);
        ++steps_;
    }

    // Fails each text and target that is never seen well enough; prints the least of each.
    void judge(const std::string& language) {
        report(language, "smallest text", "px high", heights_, kMinTextHeight);
        report(language, "lowest contrast", ": 1", contrasts_, kMinContrast);
        report(language, "smallest target", "px across", targets_, kMinTarget);
    }
    int steps() const { return steps_; }
    std::size_t texts() const { return heights_.size(); }

private:
    static void report(const std::string& language, const char* what, const char* unit,
                       const std::map<std::string, Best>& all, double least) {
        const std::pair<const std::string, Best>* lowest = nullptr;
        for (const auto& entry : all) {
            if (!lowest || entry.second.value < lowest->second.value) lowest = &entry;
            EXPECT_GE(entry.second.value, least) << language << ": \"" << entry.first << "\" is at best "
                                                 << entry.second.value << " " << unit << ", " << entry.second.where;
        }
        if (lowest)
            std::cout << language << ": " << what << " " << lowest->second.value << " " << unit << ": \"" << lowest->first
                      << "\", " << lowest->second.where << "\n";
    }

    Driver& d_;
    WindowFrame frame_;
    std::map<std::string, Best> heights_, contrasts_, targets_;
    int steps_ = 0;
};

bool adShowing(Driver& d) {
    const auto controls = d.tappable();
    return std::any_of(controls.begin(), controls.end(), [](const TappableControl& c) {
        return std::find(c.handlers.begin(), c.handlers.end(), "ads.close") != c.handlers.end();
    });
}

// Each shot of `make screens` for the language: its save, its scene and its commands, with
// the survey taken where it draws its screen.
void surveyScreens(Survey& survey, const std::string& language) {
    const TempDir plan;
    ASSERT_EQ(std::system(("sh " SV_MAKE_SCREENS " --plan " + plan.path().string()).c_str()), 0);
    int shots = 0;
    for (const auto& group : std::filesystem::directory_iterator(plan.path())) {
        std::ifstream run(group.path() / "run");
        std::string lang, scene;
        if (!(run >> lang >> scene) || lang != language) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(group.path()))
            if (entry.path().extension() == ".shot") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            PlaySession session({}, language);
            std::filesystem::copy_file(group.path() / "save.json", session.saveFile());
            Driver& d = session.launch(scene);
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("screenshot ", 0) == 0) {
                    survey.here("in " + std::filesystem::path(line.substr(11)).stem().string());
                    ++shots;
                    continue;
                }
                const std::string answer = d.execute(line);
                ASSERT_EQ(answer.rfind("ok", 0), 0u) << file << ": " << line << ": " << answer;
            }
        }
    }
    EXPECT_GT(shots, 250);
}

class Readable : public ::testing::TestWithParam<const char*> {};

TEST_P(Readable, TextsAndTargetsAtTheWindowsFirstSize) {
    PlaySession session({}, GetParam());
    Driver& d = session.launch("TitleScene");
    Survey survey(d);
    survey.here("at the title");
    for (const std::string& command : walkthroughCommands()) {
        if (adShowing(d)) {
            survey.here("over an ad");
            d.execute("press ads.close");
        }
        const std::string answer = d.execute(command);
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
        survey.here("after " + command);
    }
    surveyScreens(survey, GetParam());
    EXPECT_GT(survey.steps(), 800);
    EXPECT_GT(survey.texts(), 100u);
    survey.judge(GetParam());
}

// The contrast measure against the ratios the accessibility guidelines give: black on white
// is 21 : 1, and #767676 is the lightest grey that reaches 4.5 : 1 on white.
TEST(ReadableMeasure, ContrastIsTheGuidelinesRatio) {
    EXPECT_NEAR(contrast(luminance(0, 0, 0), luminance(1, 1, 1)), 21, 1e-9);
    const double grey = luminance(0x76 / 255.0, 0x76 / 255.0, 0x76 / 255.0);
    const double lighter = luminance(0x77 / 255.0, 0x77 / 255.0, 0x77 / 255.0);
    EXPECT_GE(contrast(grey, luminance(1, 1, 1)), kMinContrast);
    EXPECT_LT(contrast(lighter, luminance(1, 1, 1)), kMinContrast);
}

INSTANTIATE_TEST_SUITE_P(, Readable, ::testing::Values("en", "ja"), [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv::test
