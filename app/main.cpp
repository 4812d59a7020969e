// Sunnyvilla: in a window, or headless for tests and scripts (see --help).

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Driver.h"
#include "app/Options.h"
#include "app/WindowFrontEnd.h"
#include "platform/content/ContentError.h"

namespace {

// The script is opened before the Driver is constructed, so an unreadable path ends with status 2
// without starting one. Otherwise the status is whatever runDriverScript returns.
int runHeadless(const sv::Options& options) {
    // Declared outside the if because the stream reference below may refer to it until the script
    // ends.
    std::ifstream scriptFile;
    if (options.script) {
        scriptFile.open(*options.script);
        if (!scriptFile) {
            std::fprintf(stderr, "sunnyvilla: cannot read the script %s\n", options.script->c_str());
            return 2;
        }
    }
    sv::Driver driver(options);
    std::istream& in = options.script ? static_cast<std::istream&>(scriptFile) : std::cin;
    return sv::runDriverScript(driver, in, std::cout, options.script.has_value(),
                               options.script ? options.script->string() : std::string("stdin"));
}

}  // namespace

int main(int argc, char** argv) {
    sv::Options options;
    try {
        // Starting at argv + 1 leaves out the program's name.
        options = sv::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "sunnyvilla: %s\n\n%s", e.what(), sv::usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(sv::usageText(), stdout);
        return 0;
    }
    // Status 1 means a failure while running, 2 a bad command line or script path. ContentError is
    // caught first, since the std::exception handler would otherwise take any that derives from
    // it.
    try {
        return options.headless ? runHeadless(options) : sv::runWindow(options);
    } catch (const sv::ContentError& e) {
        std::fprintf(stderr, "sunnyvilla: the content is malformed: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sunnyvilla: %s\n", e.what());
        return 1;
    }
}
