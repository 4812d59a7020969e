// The game opens no internet socket: the title, the consent form (given consent, so the ads
// load and show too) and the main scene, played headless under strace, which records every
// socket and connect of the game and its children.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/World.h"

namespace sv {
namespace {

constexpr const char* kScript = R"(frames 3
press consent.accept
press PushStartButton
wait 6.2
expect scene SUNNYVILLA
press ads.close
press PushopenBtn
press PushopenBtn2
wait 2.1
press Pushhowto
press PushsetBtn
background
foreground
wait 1
quit
)";

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(NoNetwork, TheTitleConsentAndMainSceneOpenNoInternetSocket) {
    if (std::system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed (scripts/install-deps installs it)";
    const test::TempDir dir;
    dir.write("script.txt", kScript);
    const std::string trace = (dir.path() / "trace.txt").string();
    // LeakSanitizer stops the world through ptrace, which strace already holds: in a sanitized
    // build the traced game keeps every other check but its leak report.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                                "strace -f -qq -e trace=socket,connect,sendto,sendmsg -o '" + trace + "' '" SV_GAME_BINARY
                                "' --headless --consent-region eea --lang en --save-dir '" + (dir.path() / "save").string() +
                                "' --script '" + (dir.path() / "script.txt").string() + "' > '" + (dir.path() / "out.txt").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string output = readText(dir.path() / "out.txt");
    if (output.find("PTRACE_TRACEME") != std::string::npos || output.find("ptrace(") != std::string::npos)
        GTEST_SKIP() << "this machine does not let strace trace: " << output;
    ASSERT_EQ(status, 0) << output;
    const std::string calls = readText(trace);
    EXPECT_NE(output.find("ok"), std::string::npos);
    for (const char* family : {"AF_INET", "AF_INET6", "AF_PACKET"}) {
        std::istringstream lines(calls);
        for (std::string line; std::getline(lines, line);)
            EXPECT_EQ(line.find(family), std::string::npos) << "an internet socket: " << line;
    }
}

}  // namespace
}  // namespace sv
