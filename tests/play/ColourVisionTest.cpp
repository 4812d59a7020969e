// Nothing a player needs is told by colour alone: every clue's marks, every dial head and every
// lock's shut and open look stay apart on the rendered frame when seen as a protanope, a
// deuteranope or a tritanope sees them (Machado, Oliveira and Fernandes 2009, severity 1.0,
// applied in linear RGB). Each case declares what must stay apart: the marks a picture draws
// (by sprite or glyph), or one place of the screen before and after the lock opens.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Screenshot.h"
#include "platform/render/OffscreenTarget.h"
#include "tests/play/PlaySession.h"
#include "tests/support/CaseName.h"
#include "tests/support/DrawnElements.h"

namespace sv::test {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix m;
};

const std::vector<Vision> kVisions = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Two looks are told apart when, cell by cell over a grid laid on both, at least this share of
// the cells differ by this much in CIELAB (a difference of 20 is plain at a glance); or where
// they differ in little (a clock hand's place), when the simulation keeps most of that
// difference, which colour alone would not.
constexpr int kGrid = 32;
constexpr double kCellApart = 20;
constexpr double kShareApart = 0.12;
constexpr double kShareKept = 0.7;

using Linear = std::array<double, 3>;

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

std::array<double, 3> lab(const Linear& rgb) {
    const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// A place of the frame averaged into kGrid x kGrid cells of linear RGB.
using Cells = std::vector<Linear>;

Cells cellsOf(const SDL_Surface& s, ScreenRect r) {
    Cells out(kGrid * kGrid, Linear{});
    std::vector<int> counts(out.size(), 0);
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    const int x1 = std::min(s.w, static_cast<int>(r.x + r.w)), y1 = std::min(s.h, static_cast<int>(r.y + r.h));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel,
                        s.format->BytesPerPixel);
            Uint8 c[3];
            SDL_GetRGB(pixel, s.format, &c[0], &c[1], &c[2]);
            const std::size_t cell = static_cast<std::size_t>((y - y0) * kGrid / std::max(1, y1 - y0) * kGrid +
                                                              (x - x0) * kGrid / std::max(1, x1 - x0));
            for (int k = 0; k < 3; ++k) out[cell][k] += toLinear(c[k] / 255.0);
            ++counts[cell];
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        for (double& v : out[i]) v /= std::max(1, counts[i]);
    return out;
}

Linear seen(const Vision& v, const Linear& c) {
    Linear out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(v.m[i][0] * c[0] + v.m[i][1] * c[1] + v.m[i][2] * c[2], 0.0, 1.0);
    return out;
}

// The share of cells that look plainly different to this eye.
double shareApart(const Vision& v, const Cells& a, const Cells& b) {
    int apart = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto la = lab(seen(v, a[i])), lb = lab(seen(v, b[i]));
        const double d = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
        if (d >= kCellApart) ++apart;
    }
    return static_cast<double>(apart) / static_cast<double>(a.size());
}

struct Look {
    std::string what;
    Cells cells;
};

struct ColourCase {
    const char* name;
    const char* steps;                   // how the player gets there, see run()
    const char* shows;                   // the object whose drawing holds the marks
    std::vector<const char*> marks = {};  // each must stay apart from every other
    const char* open = "";               // for a lock: what opens it
    const char* light = nullptr;         // for a lock: the object whose place shows shut or open
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

// The ways there, as a player walks them.
#define HALL "Pushtoroom4 Pushtohall "
#define BATH HALL "Pushtobathhall Pushbathdoor Pushtobathroom "
#define KITCHEN "Pushtoroom4 Pushtoroom3 Pushtodining PushBacktokitchen "
#define POOL "Pushtoroom2 Pushtofan2 Pushtobluedoor Pushbluedoor1 Pushtopoolhall "
#define BEDROOM HALL "Pushtobedhall Pushbeddoor1 Pushtobedroom "
#define RAIN "Pushtoroom2 Pushtofan3 Pushtostreet Pushtosunset Pushtoposter Pushgetpuddle Pushitemclose Puddleitem " \
             "Pushtosunset Pushtostreet Pushcassette1 "
#define HEARTS {"love_heart_red", "love_heart_orange", "love_heart_yellow", "love_heart_green", "love_heart_blue"}

const std::vector<ColourCase> kCases = {
    {"HandbagClue", "Pushtoroom2 Pushtofan1 Pushnapkin", "napkinBig", {"🐱", "⭐", "🌙"}},
    {"HandbagLock", "Pushtoroom4 Pushtoroom3 Pushtohandbag Pushbaglock", "baglockBig", {"🐱", "⭐", "🌙"},
     "Pushhb1*3 Pushhb2*5 Pushhb3", "baglockBigOpenedMark"},
    {"FreezerClue", KITCHEN "Pushtopantry Pushtopantryin", "Roompantryin", {"🍎", "🥚", "🐟"}},
    {"FreezerLock", KITCHEN "Pushtofridge Pushfridgelock", "fridgelockBig", {"🍎", "🥚", "🐟"},
     "Pushf1*3 Pushf2*5 Pushf3*2", "unlock1Mark"},
    {"PurpleLock", POOL "Pushpurplock", "purplockBig", {}, "Pushp1*7 Pushp2*4 Pushp3*19", "unlock3Mark"},
    {"TileClue", POOL "Pushtopool Pushtopot1", "potpink1", {"🐟", "🐚", "🦀"}},
    {"TileLock", BATH "Pushtotile", "Roomtile", {"🐟", "🐚", "🦀"}, "Pushtl1*6 Pushtl2 Pushtl3*5", "unlock5"},
    {"DuckClue", BATH, "duckfam", {"bath_duck_yellow", "bath_duck_black"}},
    {"DuckLock", BATH "Pushtosink Pushsinklock", "sinklockBig", {"bath_duck_yellow", "bath_duck_black"},
     "Pushyelsm Pushyelsm Pushblkbig Pushyelbig Pushblksm Pushyelsm Pushblksm", "unlock4"},
    {"SwitchBoard", "Pushtocabinet Pushcabilock Pushon3", "cabilockBig", {"switch_up", "switch_down"},
     "Pushon8 Pushon10 Pushon11 Pushon13", "cabilockBigShut"},
    {"FridgeBoxClue", "Pushtoroom2 Pushtofan3 Pushtostreet Pushtopole Pushgetpaper", "paperBig",
     {"street_board_L", "street_board_7", "street_board_maru", "street_board_dash"}},
    {"FridgeBoxLamps", KITCHEN "Pushtofridge Pushfridgedoor1 Pushtofridgebox", "Roomfridgebox",
     {"street_board_L", "street_board_7", "street_board_maru", "street_board_dash"}, "PushLbtn", "frlamp1"},
    {"RecipeClue", "Pushtoroom2 Pushtofan3 Pushtostreet Pushtosunset Pushtoposter", "Roomposter",
     {"street_hotsauce", "🌿", "street_lime", "❤️"}},
    {"LoveClue", RAIN "Pushtopuddle Pushtoloveposter Pushgetlovepaper", "lovepaperBig", HEARTS},
    {"LoveLock", BEDROOM "Pushtolovebox Pushlovelock", "lovelockBig", HEARTS,
     "Pushlov1*4 Pushlov2 Pushlov3*5 Pushlov4*2 Pushlov5*6", "unlock8Mark"},
    {"ClockClue", BEDROOM "Pushtobedroom2 Pushtodomino Pushdominolid1", "dominolid2", {"lock_clo_1", "lock_clo_3", "lock_clo_5"}},
    {"ClockLock", BEDROOM "Pushtoclock", "Roomclock", {}, "Pushclo1 Pushclo2*3 Pushclo3*5", "unlock12"},
    {"StoneClue", "show:Roomscreen", "Roomscreen", {"lock_st_0", "lock_st_1"}},
    {"StoneLock", "show:stonelockBig Pushst1", "stonelockBig", {"lock_st_0", "lock_st_1"}},
    {"SwitchClue", "show:Roomarmpit show:armpitpattern", "armpitpattern", {"switch_up", "switch_down"}},
    {"BreadClue", "show:panmemoBig", "panmemoBig", {"🥐", "🍞", "🥖", "🥯"}},
    {"LockerMarks", "show:Roomlocker", "Roomlocker", {"nt_mark_red", "nt_mark_blue", "nt_mark_green", "nt_mark_yellow"}},
    {"BakeryLamps", "show:panlockBig", "panlockBig", {}, "show:grnlight1", "grnlight1"},
    {"CardReader", "show:tencardBig", "tencardBig", {}, "show:tengrn1", "tengrn1"},
    {"ElevatorLock", "show:elelockBig", "elelockBig", {}, "show:forkAnimLamp", "forkAnimLamp"},
};

#undef HALL
#undef BATH
#undef KITCHEN
#undef POOL
#undef BEDROOM
#undef RAIN
#undef HEARTS

// Steps: a handler pressed ("Push…", or "Pushhb1*3" three times); "show:NAME" shows an object
// the long way there would (the night town's close-ups, seen without the night's walk).
void run(Driver& d, const std::string& steps) {
    std::istringstream in(steps);
    for (std::string step; in >> step;) {
        if (step.starts_with("show:")) {
            d.object(step.substr(5)).setActive(true);
            continue;
        }
        const auto star = step.find('*');
        const int times = star == std::string::npos ? 1 : std::stoi(step.substr(star + 1));
        for (int i = 0; i < times; ++i) d.press(step.substr(0, star));
    }
    d.wait(1.5);
}

class ColourVision : public ::testing::TestWithParam<ColourCase> {};

class Frames {
public:
    explicit Frames(Driver& d) : d_(d) {}
    const SDL_Surface& now() { return camera_.draw(d_.game().runtime()).surface(); }

private:
    Driver& d_;
    ScreenshotCamera camera_;
};

// Where each mark is first drawn in the object's drawing.
std::vector<Look> marksOf(Driver& d, Frames& frames, const ColourCase& c) {
    const Drawing drawing = drawingOf(d.object(c.shows));
    const SDL_Surface& frame = frames.now();
    std::vector<Look> looks;
    for (const char* mark : c.marks) {
        auto it = std::ranges::find_if(drawing, [&](const DrawnElement& e) { return e.key == mark; });
        if (it == drawing.end()) {
            ADD_FAILURE() << c.shows << " draws no " << mark;
            continue;
        }
        looks.push_back({mark, cellsOf(frame, it->box)});
    }
    return looks;
}

void report(const ColourCase& c, const Look& a, const Look& b) {
    std::string row = std::string(c.name) + ": " + a.what + " / " + b.what;
    const double normal = shareApart(kVisions.front(), a.cells, b.cells);
    EXPECT_GT(normal, 0) << c.name << ": " << a.what << " and " << b.what << " are drawn alike";
    for (const Vision& v : kVisions) {
        const double share = shareApart(v, a.cells, b.cells);
        char cell[48];
        std::snprintf(cell, sizeof cell, " | %s %3.0f%%", v.name, share * 100);
        row += cell;
        EXPECT_TRUE(share >= kShareApart || share >= kShareKept * normal)
            << c.name << ": " << a.what << " and " << b.what << " look alike in " << v.name;
    }
    std::cout << row << "\n";
}

TEST_P(ColourVision, WhatTellsTheAnswerStaysApartInEverySimulation) {
    const ColourCase& c = GetParam();
    PlaySession session({"Gotlemonopening", "Gotnapkin", "Gotbathdoor", "Gotbeddoor", "Gotducklove", "Gotlovepaper",
                         "Gotmelt", "Gotseepot", "Gotseearmpit", "Gotdomino", "Gotpaper"});
    Driver& d = session.launch("SUNNYVILLA");
    d.press("Pushhowto");
    run(d, c.steps);
    Frames frames(d);
    const std::vector<Look> marks = marksOf(d, frames, c);
    for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) report(c, marks[j], marks[i]);
    if (!c.light) return;
    const ScreenRect place = d.object(c.light).screenRect();
    const Look shut{"shut", cellsOf(frames.now(), place)};
    run(d, c.open);
    report(c, shut, {"open", cellsOf(frames.now(), place)});
}

INSTANTIATE_TEST_SUITE_P(EveryClueAndLock, ColourVision, ::testing::ValuesIn(kCases), ByName{});

// The measure itself: two patches that differ in colour only are apart to the normal eye and
// alike to the eye that cannot tell those colours, and a shape stays apart for every eye.
TEST(ColourVisionMeasure, ColourOnlyDifferencesVanishForTheEyeThatMissesThem) {
    auto patch = [](const char* hex) {
        const unsigned v = static_cast<unsigned>(std::stoul(hex + 1, nullptr, 16));
        return Cells(kGrid * kGrid, Linear{toLinear((v >> 16 & 255) / 255.0), toLinear((v >> 8 & 255) / 255.0),
                                           toLinear((v & 255) / 255.0)});
    };
    struct Pair {
        const char* a;
        const char* b;
        const char* missedBy;
    };
    for (const Pair& p : {Pair{"#d9453a", "#7a9a2a", "deuteranopia"}, Pair{"#ff8a00", "#b8c800", "protanopia"},
                          Pair{"#20a020", "#20a0a0", "tritanopia"}}) {
        for (const Vision& v : kVisions) {
            const double share = shareApart(v, patch(p.a), patch(p.b));
            if (v.name == std::string("normal")) {
                EXPECT_EQ(share, 1) << p.a << " / " << p.b;
            } else if (v.name == std::string(p.missedBy)) {
                EXPECT_EQ(share, 0) << p.a << " / " << p.b << " in " << v.name;
            }
        }
    }
    // A white square on half of a red patch against the same red: apart however seen.
    Cells red = patch("#d9453a"), marked = red;
    for (std::size_t i = 0; i < marked.size() / 2; ++i) marked[i] = Linear{1, 1, 1};
    for (const Vision& v : kVisions) EXPECT_GE(shareApart(v, red, marked), 0.5) << v.name;
}

}  // namespace
}  // namespace sv::test
