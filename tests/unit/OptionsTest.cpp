/*
 * Runs parseOptions on whole command lines. Accepted ones are compared with an Options built from
 * the defaults plus the expected changes, both turned into text by describe. Refused ones must
 * throw std::invalid_argument with a message that names the reason.
 */
#include "app/Options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace sv {
namespace {

using ::testing::HasSubstr;

// Every option as one line, so that a mismatch shows which.
std::string describe(const Options& o) {
    // The comparison sees only what is written here: an option missing from this line could be
    // parsed wrongly without a test failing. Unset optional values show as "-", enums as their
    // numbers.
    std::ostringstream out;
    out << "headless=" << o.headless << " help=" << o.help << " script=" << (o.script ? o.script->string() : "-")
        << " saveDir=" << o.saveDir.string() << " lang=" << o.language << " scene=" << o.scene
        << " content=" << o.contentDir.string() << " ads=" << static_cast<int>(o.ads)
        << " region=" << static_cast<int>(o.consentRegion) << " consentFail=" << static_cast<int>(o.consentFailure)
        << " offline=" << o.offline << " exitAfter=" << (o.exitAfterFrames ? std::to_string(*o.exitAfterFrames) : "-")
        << " logFile=" << (o.logFile ? o.logFile->string() : "-") << " speak=" << o.speak
        << " record=" << (o.record ? o.record->string() : "-");
    return out.str();
}

struct GoodLine {
    std::vector<std::string> args;
    Options expected;
};

// Starts from the defaults, so each row states only what its arguments change. The plain function
// pointer accepts the lambdas because they capture nothing.
Options with(void (*change)(Options&)) {
    Options o;
    change(o);
    return o;
}

TEST(Options, GoodCommandLines) {
    // A value may follow as the next argument or after "=", and both forms can be mixed on one
    // line. When an option is repeated the last value wins: scene A, then B, gives B. An empty
    // line gives the defaults.
    const GoodLine lines[] = {
        {{}, Options{}},
        {{"--help"}, with([](Options& o) { o.help = true; })},
        {{"--headless", "--script", "play.txt", "--scene", "Demo"}, with([](Options& o) {
             o.headless = true;
             o.script = "play.txt";
             o.scene = "Demo";
         })},
        {{"--ads=nofill", "--consent-region=eea", "--offline", "--lang", "ja"}, with([](Options& o) {
             o.ads = AdFill::NoFill;
             o.consentRegion = ConsentRegion::Eea;
             o.offline = true;
             o.language = "ja";
         })},
        {{"--save-dir", "/tmp/saves", "--content=assets", "--exit-after-frames", "30", "--log-file", "run.log",
          "--ads", "off", "--consent-fail", "show"},
         with([](Options& o) {
             o.saveDir = "/tmp/saves";
             o.contentDir = "assets";
             o.exitAfterFrames = 30;
             o.logFile = "run.log";
             o.ads = AdFill::Off;
             o.consentFailure = ConsentFailure::ShowForm;
         })},
        {{"--scene", "A", "--scene", "B"}, with([](Options& o) { o.scene = "B"; })},
        {{"--speak", "--record", "session.txt"}, with([](Options& o) {
             o.speak = true;
             o.record = "session.txt";
         })},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(::testing::PrintToString(line.args));
        EXPECT_EQ(describe(parseOptions(line.args)), describe(line.expected));
    }
}

TEST(Options, BadCommandLinesAreRefusedWithTheReason) {
    // Each reason is a part of the message, not all of it. An argument that begins an option is
    // not taken as a value, so "--scene --headless" lacks one. Numbers must be whole to the last
    // character, which rules out "12x". The last two rows hold options that are valid in
    // themselves but not in that combination: a script needs headless mode, a recording needs the
    // window.
    const std::pair<std::vector<std::string>, const char*> lines[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"play.txt"}, "unknown option 'play.txt'"},
        {{"-h"}, "unknown option '-h'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--lang="}, "--lang needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--ads", "maybe"}, "--ads takes fill|nofill|off, not 'maybe'"},
        {{"--consent-region=us"}, "--consent-region takes eea|other, not 'us'"},
        {{"--consent-fail", "twice"}, "--consent-fail takes"},
        {{"--offline=yes"}, "--offline takes no value"},
        {{"--exit-after-frames", "0"}, "a whole number above 0, not '0'"},
        {{"--exit-after-frames", "12x"}, "a whole number above 0, not '12x'"},
        {{"--script", "play.txt"}, "--script goes with --headless"},
        {{"--headless", "--record", "session.txt"}, "--record is for the window"},
    };
    for (const auto& [args, reason] : lines) {
        SCOPED_TRACE(::testing::PrintToString(args));
        try {
            parseOptions(args);
            // Unlike FAIL, this does not return from the test, so the remaining rows still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(reason));
        }
    }
}

}  // namespace
}  // namespace sv
