#include "app/Driver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/FocusRing.h"
#include "platform/core/Scene.h"

namespace sv {

namespace {

// At most a short prefix of what the input said, cut between UTF-8 characters: an error
// never echoes a long token whole.
std::string shown(std::string_view input) {
    constexpr std::size_t kMost = 48;
    if (input.size() <= kMost) return std::string(input);
    std::size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80) --cut;
    return std::string(input.substr(0, cut)) + "…";
}

std::string inQuotes(std::string_view input) { return "'" + shown(input) + "'"; }

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

double number(std::string_view text, const char* what) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        throw DriverError(std::string(what) + " must be a number, not " + inQuotes(text));
    return v;
}

bool isWithin(const SceneObject* inner, const SceneObject* outer) {
    for (const SceneObject* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

nlohmann::json rectJson(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }

// A count of frames as the loop runs it; a double beyond an int's range has no int value.
int frameCount(double frames, const char* what) {
    const double rounded = std::round(frames);
    if (std::abs(rounded) > std::numeric_limits<int>::max()) throw DriverError(std::string(what) + " is too large");
    return static_cast<int>(rounded);
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)), narrator_(nullptr, options_.speak, languageFor(options_)) {
    options_.headless = true;
    game_ = std::make_unique<Game>(options_, FrontEnd::Headless);
    step();
}

Driver::~Driver() = default;

void Driver::step() {
    running().frame(static_cast<double>(frameIndex_) / kFrameRate);
    ++frameIndex_;
    narrator_.afterFrame(running().runtime());
}

void Driver::beginCommand() {
    commandAudioStart_ = running().audio().record().size();
    commandSpeechStart_ = narrator_.said().size();
}

SceneObject& Driver::object(std::string_view name) const {
    const Runtime& runtime = running().runtime();
    auto lookIn = [&](const Scene& scene) -> SceneObject* {
        if (SceneObject* o = scene.find(name)) return o;
        if (name.find('/') == std::string_view::npos && scene.findAll(name).size() > 1)
            throw DriverError("the name " + inQuotes(name) + " is not unique; use a path");
        return nullptr;
    };
    if (runtime.scene())
        if (SceneObject* o = lookIn(*runtime.scene())) return *o;
    for (const Scene* overlay : runtime.overlays())
        if (SceneObject* o = lookIn(*overlay)) return *o;
    throw DriverError("no object " + inQuotes(name));
}

void Driver::tapPoint(Vec2 point) {
    keys_.tappedAt(point, running().runtime());
    running().runtime().queueTap(point);
    step();
}

void Driver::key(NavKey key) {
    beginCommand();
    navigated(keys_.press(key, running().runtime()), std::string("the key ") + navKeyName(key));
}

void Driver::pad(PadButton button) {
    beginCommand();
    navigated(keys_.press(button, running().runtime()), std::string("the pad's ") + padButtonName(button));
}

void Driver::navigated(KeyboardNavigation::Outcome outcome, const std::string& what) {
    if (outcome == KeyboardNavigation::Outcome::Nothing) throw DriverError(what + " does nothing now");
    if (outcome == KeyboardNavigation::Outcome::Tapped) step();
    if (outcome == KeyboardNavigation::Outcome::Moved) narrator_.focusMoved(*keys_.focused(running().runtime()));
}

bool Driver::spoken(std::string_view text) const {
    const auto& said = narrator_.said();
    return std::any_of(said.begin() + static_cast<std::ptrdiff_t>(std::min(commandSpeechStart_, said.size())), said.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<TappableControl> Driver::tappable() const { return tappableControls(running().runtime()); }

void Driver::press(std::string_view handler) {
    beginCommand();
    const auto target = controlCalling(running().runtime(), handler);
    if (!target) throw DriverError("no control that is tappable now calls " + shown(handler));
    const Vec2 centre = target->control.rect.centre();
    tapPoint(centre);
    for (int i = 1; i < target->taps; ++i) {
        advance(static_cast<int>(std::lround(0.1 * kFrameRate)) - 1);
        tapPoint(centre);
    }
}

void Driver::tap(std::string_view name) {
    beginCommand();
    SceneObject& target = object(name);
    if (!target.activeInHierarchy()) throw DriverError("'" + target.path() + "' is not visible");
    const Vec2 centre = target.screenRect().centre();
    const Hit hit = running().runtime().hitTest(centre);
    const bool reaches = hit.blocker && (isWithin(hit.blocker, &target) ||
                                         (hit.control && isWithin(&target, &hit.control->object())));
    if (!reaches) {
        const std::string other = hit.blocker ? "'" + hit.blocker->path() + "'" : "nothing";
        throw DriverError("a tap on '" + target.path() + "' reaches " + other);
    }
    tapPoint(centre);
}

void Driver::click(float x, float y) {
    beginCommand();
    if (x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) throw DriverError("the point is outside the 1080 x 1920 canvas");
    tapPoint({x, y});
}

std::string Driver::reachedAt(Vec2 point) const { return tapReaches(running().runtime(), point); }

void Driver::wait(double seconds) {
    if (seconds < 0) throw DriverError("cannot wait a negative time");
    if (waitLimit_ >= 0 && seconds > waitLimit_) throw DriverError("waits are limited here");
    beginCommand();
    advance(frameCount(seconds * kFrameRate, "SECONDS"));
}

void Driver::frames(int count) {
    if (count < 0) throw DriverError("cannot run a negative number of frames");
    if (waitLimit_ >= 0 && count > waitLimit_ * kFrameRate) throw DriverError("waits are limited here");
    beginCommand();
    advance(count);
}

void Driver::advance(int count) {
    for (int i = 0; i < count; ++i) step();
}

bool Driver::visible(std::string_view name) const { return object(name).activeInHierarchy(); }
bool Driver::flag(std::string_view key) const { return running().save().has(key); }
std::string Driver::sceneName() const {
    const Scene* scene = running().runtime().scene();
    return scene ? scene->name() : "";
}
bool Driver::logged(std::string_view text) const {
    return running().log().contains(text) ||
           std::any_of(earlierLog_.begin(), earlierLog_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool Driver::played(std::string_view clip) const {
    return running().audio().playedSince(commandAudioStart_, std::string(clip));
}

namespace {

// The names of the visible objects that `pick` takes, in tree order.
template <class Pick>
std::vector<std::string> shownNames(Game& game, Pick pick) {
    std::vector<std::string> names;
    if (Scene* scene = game.runtime().scene()) {
        forEachInTree(scene->root(), [&](SceneObject& o) {
            if (o.parent() && o.activeInHierarchy() && pick(o.name())) names.push_back(o.name());
        });
    }
    return names;
}

}  // namespace

std::vector<std::string> Driver::viewsOf(Game& game) {
    return shownNames(game, [](const std::string& name) { return name.starts_with("Room"); });
}

std::vector<std::string> Driver::flags() const { return running().save().keys(); }

std::string Driver::stateOf(Game& game) {
    const auto items = shownNames(game, [](const std::string& name) { return name.find("_item") != std::string::npos; });
    nlohmann::json state = {{"scene", game.runtime().scene() ? game.runtime().scene()->name() : ""}, {"views", viewsOf(game)},
                            {"items", items}, {"flags", game.save().keys()}, {"time", game.runtime().time()}};
    return state.dump();
}

void Driver::relaunch() {
    running().keepSession();
    restart();
}

void Driver::restart() {
    for (const LogLine& line : running().log().lines()) earlierLog_.push_back(line.text);
    game_.reset();
    frameIndex_ = 0;
    commandAudioStart_ = 0;
    commandSpeechStart_ = narrator_.said().size();
    try {
        game_ = std::make_unique<Game>(options_, FrontEnd::Headless);
    } catch (const std::exception& e) {
        throw DriverError(std::string("the game could not start again: ") + e.what());
    }
    step();
}

Game& Driver::running() const {
    if (!game_) throw DriverError("the game is not running: its last restart failed");
    return *game_;
}

void Driver::background() {
    beginCommand();
    running().device().reportAppState(AppState::Background);
}

void Driver::foreground() {
    beginCommand();
    running().device().reportAppState(AppState::Foreground);
}

void Driver::network(bool on) {
    running().device().setReachability(on ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable);
}

void Driver::screenshot(const std::string& file) {
    // Made here as a new file (never through a link, never over a file), then drawn into.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) throw DriverError(inQuotes(file) + " exists; a screenshot is written only as a new file");
        throw DriverError("cannot write " + inQuotes(file) + ": " + std::strerror(errno));
    }
    ::close(fd);
    try {
        const Runtime& runtime = running().runtime();
        camera_.save(runtime, file, [&](Painter& painter) { drawFocusRing(painter, keys_, runtime); });
    } catch (...) {
        ::unlink(file.c_str());
        throw;
    }
}

namespace {

// One command line, split: the words, and the text after the first words for commands whose
// argument may hold spaces (expect log TEXT, screenshot FILE).
struct CommandLine {
    std::string_view line;
    std::vector<std::string_view> words;

    std::string_view word(std::size_t i) const { return words[i]; }
    // From the word `skip` to the end of the last one, spaces inside kept.
    std::string rest(std::size_t skip) const {
        if (skip >= words.size()) return {};
        const char* from = words[skip].data();
        const char* to = words.back().data() + words.back().size();
        return std::string(from, to);
    }
};

struct Command {
    const char* name;
    int arguments;  // words after the name; -1 when the rest of the line is one argument
    const char* usage;
    std::function<std::string(Driver&, const CommandLine&)> run;
};

std::string ok(bool holds, const std::string& reason) {
    if (!holds) throw DriverError(reason);
    return "ok";
}

std::string listText(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : " ") + name;
    return shown(text);
}

// `expect views|flags NAME…`: exactly these, in any order ("-" for none).
std::string exactly(const char* what, std::vector<std::string> now, const CommandLine& c, std::size_t from) {
    std::vector<std::string> wanted;
    for (std::size_t i = from; i < c.words.size(); ++i)
        if (c.word(i) != "-") wanted.emplace_back(c.word(i));
    std::sort(now.begin(), now.end());
    std::sort(wanted.begin(), wanted.end());
    return ok(now == wanted, std::string("the ") + what + " are [" + listText(now) + "], not [" + listText(wanted) + "]");
}

std::string expectation(Driver& d, const CommandLine& c) {
    const std::string_view what = c.word(1);
    const std::string arg = c.rest(2);
    if (arg.empty()) throw DriverError("usage: expect visible|hidden|flag|noflag|scene|log|played|spoken|views|flags …");
    const std::string q = "\"" + shown(arg) + "\"";
    if (what == "visible") return ok(d.visible(arg), inQuotes(arg) + " is hidden");
    if (what == "hidden") return ok(!d.visible(arg), inQuotes(arg) + " is visible");
    if (what == "flag") return ok(d.flag(arg), "flag " + q + " is absent");
    if (what == "noflag") return ok(!d.flag(arg), "flag " + q + " is present");
    if (what == "scene") return ok(d.sceneName() == arg, "the scene is \"" + d.sceneName() + "\"");
    if (what == "log") return ok(d.logged(arg), "no log line contains " + q);
    if (what == "played") return ok(d.played(arg), q + " did not play during the previous command");
    if (what == "spoken") return ok(d.spoken(arg), "nothing read aloud during the previous command contained " + q);
    if (what == "views") return exactly("views", d.views(), c, 2);
    if (what == "flags") return exactly("flags", d.flags(), c, 2);
    throw DriverError("unknown expectation " + inQuotes(what));
}

nlohmann::json controlJson(const TappableControl& t) {
    return {{"name", t.name}, {"path", t.path}, {"handlers", t.handlers}, {"rect", rectJson(t.rect)}};
}

std::string tappableJson(Driver& d) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& t : d.tappable()) list.push_back(controlJson(t));
    return "ok " + list.dump();
}

std::string focusJson(Driver& d) {
    const auto focused = d.focused();
    return "ok " + (focused ? controlJson(*focused) : nlohmann::json()).dump();
}

NavKey keyNamed(std::string_view name) {
    if (const auto key = navKeyNamed(name)) return *key;
    throw DriverError("unknown key " + inQuotes(name) + " (Tab, Shift+Tab, Enter, Shift+Enter, Space, Left, Right, Escape, Menu)");
}

PadButton padButton(std::string_view name) {
    if (const auto button = padButtonNamed(name)) return *button;
    throw DriverError("unknown pad button " + inQuotes(name) + " (a, b, start, up, down, left, right, lb, rb)");
}

int wholeNumber(std::string_view text) {
    const double n = number(text, "N");
    if (n != std::floor(n)) throw DriverError("N must be a whole number");
    return frameCount(n, "N");
}

// `click X Y`, or with what a recording saw the tap reach: a replay that went another way
// fails at that click instead of tapping on.
void clickCommand(Driver& d, const CommandLine& c) {
    const bool plain = c.words.size() == 3;
    if (!plain && (c.words.size() < 5 || c.word(3) != "reaching")) throw DriverError("usage: click X Y [reaching PATH|nothing]");
    const Vec2 point{static_cast<float>(number(c.word(1), "X")), static_cast<float>(number(c.word(2), "Y"))};
    if (!plain) {
        const std::string wanted = c.rest(4);
        if (const std::string reached = d.reachedAt(point); reached != wanted)
            throw DriverError("the click reaches " + inQuotes(reached) + ", the recording's reached " + inQuotes(wanted));
    }
    d.click(point.x, point.y);
}

// A command that answers a plain "ok" once it has run.
template <class Fn>
std::function<std::string(Driver&, const CommandLine&)> done(Fn fn) {
    return [fn](Driver& d, const CommandLine& c) {
        fn(d, c);
        return std::string("ok");
    };
}

const std::vector<Command>& commands() {
    using C = const CommandLine&;
    static const std::vector<Command> table = {
        {"press", 1, "press HANDLER", done([](Driver& d, C c) { d.press(c.word(1)); })},
        {"tap", 1, "tap NAME", done([](Driver& d, C c) { d.tap(c.word(1)); })},
        {"click", -1, "click X Y [reaching PATH|nothing]", done(clickCommand)},
        {"wait", 1, "wait SECONDS", done([](Driver& d, C c) { d.wait(number(c.word(1), "SECONDS")); })},
        {"frames", 1, "frames N", done([](Driver& d, C c) { d.frames(wholeNumber(c.word(1))); })},
        {"expect", -1, "expect visible|hidden|flag|noflag|scene|log|played|spoken …", expectation},
        {"key", 1, "key NAME", done([](Driver& d, C c) { d.key(keyNamed(c.word(1))); })},
        {"pad", 1, "pad BUTTON", done([](Driver& d, C c) { d.pad(padButton(c.word(1))); })},
        {"tappable", 0, "tappable", [](Driver& d, C) { return tappableJson(d); }},
        {"focus", 0, "focus", [](Driver& d, C) { return focusJson(d); }},
        {"state", 0, "state", [](Driver& d, C) { return "ok " + d.stateJson(); }},
        {"restart", 0, "restart", done([](Driver& d, C) { d.restart(); })},
        {"relaunch", 0, "relaunch", done([](Driver& d, C) { d.relaunch(); })},
        {"background", 0, "background", done([](Driver& d, C) { d.background(); })},
        {"foreground", 0, "foreground", done([](Driver& d, C) { d.foreground(); })},
        {"network", 1, "network on|off", done([](Driver& d, C c) {
             if (c.word(1) != "on" && c.word(1) != "off") throw DriverError("usage: network on|off");
             d.network(c.word(1) == "on");
         })},
        {"screenshot", -1, "screenshot FILE", done([](Driver& d, C c) { d.screenshot(c.rest(1)); })},
        {"quit", 0, "quit", done([](Driver& d, C) { d.requestQuit(); })},
    };
    return table;
}

}  // namespace

std::string Driver::execute(std::string_view line) {
    const CommandLine command{line, words(line)};
    if (command.words.empty() || command.words[0].starts_with("#")) return "";
    try {
        const auto& table = commands();
        const auto it = std::find_if(table.begin(), table.end(), [&](const Command& c) { return command.word(0) == c.name; });
        if (it == table.end()) throw DriverError("unknown command " + inQuotes(command.word(0)));
        const bool shapeOk = it->arguments < 0 ? command.words.size() > 1
                                               : command.words.size() == static_cast<std::size_t>(it->arguments) + 1;
        if (!shapeOk) throw DriverError(std::string("usage: ") + it->usage);
        return it->run(*this, command);
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

bool readScriptLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf& buffer = *in.rdbuf();
    for (int c; (c = buffer.sbumpc()) != std::char_traits<char>::eof();) {
        if (c == '\n') return true;
        if (line.size() == kMaxScriptLine) {
            tooLong = true;
            return true;
        }
        line += static_cast<char>(c);
    }
    in.setstate(std::ios::eofbit);
    return !line.empty() || tooLong;
}

int runDriverScript(Driver& driver, std::istream& in, std::ostream& out, bool stopOnError, const std::string& source) {
    std::string line;
    bool tooLong = false;
    for (std::size_t number = 1; !driver.quitRequested() && readScriptLine(in, line, tooLong); ++number) {
        std::string answer = tooLong ? "error: the line is longer than " + std::to_string(kMaxScriptLine) + " bytes"
                                     : driver.execute(line);
        if (answer.empty()) continue;
        if (answer.starts_with("error: ")) answer.insert(7, source + ":" + std::to_string(number) + ": ");
        out << answer << '\n' << std::flush;
        if (stopOnError && answer.starts_with("error:")) return 1;
        if (tooLong) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

}  // namespace sv
