/*
 * Turns the command line into an Options value and, the other way, an Options value into the
 * arguments a replay needs. parseOptions looks each option up in one of two tables, flags or
 * options with a value, whose lambdas write straight into the result. Rules that involve two
 * options are checked once the loop is done. The choice maps serve both directions: choose reads a
 * name into an enum value, and nameOf finds the name again for playArguments.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace sv {

const char* usageText() {
    return R"(usage: sunnyvilla [options]

Plays Sunnyvilla in a window, or without one for tests and scripts.

  --headless                 run without window or sound; read driver commands
  --script FILE              with --headless: read commands from FILE (else stdin);
                             the first error ends the run with status 1
  --save-dir DIR             where progress is kept (default $XDG_DATA_HOME/sunnyvilla,
                             else ~/.local/share/sunnyvilla)
  --lang CODE                language, e.g. ja or en (default: from the locale)
  --scene NAME               start scene (default TitleScene)
  --content DIR              content folder (default: the one the game was built with)
  --ads fill|nofill|off      what the offline ad network answers (default fill)
  --consent-region eea|other whether privacy consent is asked for (default other)
  --consent-fail update|load|show
                             make that step of the consent service fail (for tests)
  --offline                  report no internet connection
  --exit-after-frames N      end after N frames (start-up measurements)
  --log-file FILE            also write the log to FILE
  --speak                    read aloud what the keyboard focuses and the views
                             entered (F2 in the window turns it on and off)
  --record FILE              write what the player does in the window to FILE as
                             driver commands, for --headless --script FILE
  --help                     show this text
)";
}

namespace {

template <class Enum>
Enum choose(const std::string& option, const std::string& value, const std::map<std::string, Enum>& choices) {
    // On a miss the message lists the map's keys in sorted order: --ads with x says "--ads takes
    // fill|nofill|off, not 'x'".
    const auto it = choices.find(value);
    if (it != choices.end()) return it->second;
    std::string names;
    for (const auto& [name, e] : choices) names += (names.empty() ? "" : "|") + name;
    throw std::invalid_argument(option + " takes " + names + ", not '" + value + "'");
}

const std::map<std::string, AdFill> kAdFills = {{"fill", AdFill::Fill}, {"nofill", AdFill::NoFill}, {"off", AdFill::Off}};
const std::map<std::string, ConsentRegion> kConsentRegions = {{"eea", ConsentRegion::Eea}, {"other", ConsentRegion::Other}};
// ConsentFailure::None has no name here, so it cannot be asked for on the command line, and
// playArguments must leave the option out for it.
const std::map<std::string, ConsentFailure> kConsentFailures = {
    {"update", ConsentFailure::Update}, {"load", ConsentFailure::LoadForm}, {"show", ConsentFailure::ShowForm}};

// A value without an entry gives an empty string, which parseOptions would refuse as an option's
// value.
template <class Enum>
std::string nameOf(const std::map<std::string, Enum>& choices, Enum value) {
    for (const auto& [name, e] : choices)
        if (e == value) return name;
    return "";
}

std::uint64_t wholeNumber(const std::string& option, const std::string& value) {
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole text must be digits: "12x" stops short of the end, "-1" and "+5" do not parse as
    // unsigned, and a number too large for 64 bits sets ec.
    if (ec != std::errc() || end != value.data() + value.size() || n == 0)
        throw std::invalid_argument(option + " takes a whole number above 0, not '" + value + "'");
    return n;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    using Setter = std::function<void(const std::string&)>;
    // The lambdas hold o by reference, so both tables are good only within this call.
    const std::map<std::string, Setter> withValue = {
        {"--script", [&](const std::string& v) { o.script = v; }},
        {"--save-dir", [&](const std::string& v) { o.saveDir = v; }},
        {"--lang", [&](const std::string& v) { o.language = v; }},
        {"--scene", [&](const std::string& v) { o.scene = v; }},
        {"--content", [&](const std::string& v) { o.contentDir = v; }},
        {"--ads", [&](const std::string& v) { o.ads = choose("--ads", v, kAdFills); }},
        {"--consent-region", [&](const std::string& v) { o.consentRegion = choose("--consent-region", v, kConsentRegions); }},
        {"--consent-fail", [&](const std::string& v) { o.consentFailure = choose("--consent-fail", v, kConsentFailures); }},
        {"--exit-after-frames", [&](const std::string& v) { o.exitAfterFrames = wholeNumber("--exit-after-frames", v); }},
        {"--log-file", [&](const std::string& v) { o.logFile = v; }},
        {"--record", [&](const std::string& v) { o.record = v; }},
    };
    const std::map<std::string, std::function<void()>> flags = {
        {"--headless", [&] { o.headless = true; }},
        {"--offline", [&] { o.offline = true; }},
        {"--speak", [&] { o.speak = true; }},
        {"--help", [&] { o.help = true; }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // "--lang=ja" becomes "--lang" and "ja". The cut is at the first '=', so "--save-dir=a=b"
        // keeps "a=b" as its value.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        if (const auto f = flags.find(arg); f != flags.end()) {
            if (inlineValue) throw std::invalid_argument(arg + " takes no value");
            // --help only sets its flag; parsing goes on, and a bad option after it still throws.
            f->second();
            continue;
        }
        const auto s = withValue.find(arg);
        if (s == withValue.end()) throw std::invalid_argument("unknown option '" + args[i] + "'");
        if (!inlineValue) {
            // A next argument that starts with "--" is taken for another option, not a value. A
            // value that really begins so has to be given inline, as in "--record=--x".
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) throw std::invalid_argument(arg + " needs a value");
            // Moving i on keeps the loop from reading the value as an option of its own.
            value = args[++i];
        }
        // Catches "--lang=" as well as an empty argument given separately.
        if (value.empty()) throw std::invalid_argument(arg + " needs a value");
        // An option given twice overwrites its earlier value, so the last one counts.
        s->second(value);
    }
    // Checked after the loop, so --script may come before --headless.
    if (o.script && !o.headless) throw std::invalid_argument("--script goes with --headless");
    if (o.record && o.headless) throw std::invalid_argument("--record is for the window; a headless run is its script already");
    return o;
}

// Scene, language, ads and consent region are written even at their defaults, so a replay does not
// depend on those staying the same. The language is passed in because o.language may be empty,
// meaning the locale's. Where files go, the frame limit and --headless are left out.
std::vector<std::string> playArguments(const Options& o, const std::string& language) {
    std::vector<std::string> args = {"--scene", o.scene, "--lang", language, "--ads", nameOf(kAdFills, o.ads),
                                      "--consent-region", nameOf(kConsentRegions, o.consentRegion)};
    if (o.consentFailure != ConsentFailure::None) args.insert(args.end(), {"--consent-fail", nameOf(kConsentFailures, o.consentFailure)});
    // Made absolute so that the arguments still find the folder from another working directory.
    if (!o.contentDir.empty()) args.insert(args.end(), {"--content", std::filesystem::absolute(o.contentDir).string()});
    if (o.offline) args.emplace_back("--offline");
    if (o.speak) args.emplace_back("--speak");
    return args;
}

}  // namespace sv
