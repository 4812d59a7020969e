// Opening addresses: only http and https reach the system, as one argument, without a shell;
// the addresses built in are all of that kind.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include "BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "tests/support/World.h"

namespace sv {
namespace {

TEST(OpenUrlTest, OnlyPlainHttpAndHttpsAddressesAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme may be in any case but needs something after "://". Spaces and control
    // characters, including 0x7f, are refused wherever they stand, and so is a text such as
    // "--help", which an opener could take for an option.
    const Case cases[] = {
        {"https://sunnyvilla.example.com/", true},
        {"http://sunnyvilla.example.com/privacy/", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://example.com/?a=1&b=$(id);c`id`", true},  // harmless without a shell
        {"https://", false},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"--help", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
        {"https://example.com/\x7f", false},
        {" https://example.com/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.openable) << '"' << c.url << '"';
}

TEST(OpenUrlTest, RefusedAddressesNeverReachTheOpener) {
    Log log;
    std::vector<std::string> handed;
    // The callback takes the place of the system's opener, so the test starts no browser and sees
    // exactly what would be handed over.
    Device device(log, "en", [&](const std::string& url) { handed.push_back(url); });
    EXPECT_FALSE(device.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(device.openUrl("https://example.com/x"));
    EXPECT_EQ(handed, std::vector<std::string>{"https://example.com/x"});
    // The device's own list holds just the addresses passed on; the refused one is found in the
    // log instead.
    EXPECT_EQ(device.openedUrls(), handed);
    EXPECT_TRUE(log.contains("Refused to open \"file:///etc/passwd\""));
}

TEST(OpenUrlTest, BuiltInAddressesAreOpenable) {
    for (const char* url : {build::kUrlHome, build::kUrlPrivacy, build::kUrlStore, build::kUrlSocial})
        EXPECT_TRUE(isOpenableUrl(url)) << url;
}

TEST(OpenUrlTest, AdUnitsFollowTheTargetPlatform) {
    const std::string platform = build::kTargetPlatform;
    ASSERT_TRUE(platform == "android" || platform == "ios") << platform;
    for (const char* unit : {build::kAdUnitInterstitial, build::kAdUnitBanner, build::kAdUnitRewarded, build::kAdUnitAppOpen})
        EXPECT_FALSE(std::string(unit).empty());
    // Turning one side into a std::string makes this compare the texts; two bare const char* would
    // compare pointers.
    EXPECT_NE(std::string(build::kAdUnitInterstitial), build::kAdUnitBanner);
}

// A stand-in xdg-open on PATH that writes its arguments, one per line, to a file.
TEST(OpenUrlTest, XdgOpenGetsTheAddressAsOneArgumentWithoutAShell) {
    test::TempDir dir;
    const auto record = dir.path() / "args";
    const auto marker = dir.path() / "pwned";
    // The script writes to a .tmp file and renames it when done. The record thus appears complete,
    // and the polling loop below, which only looks for its existence, cannot read half of it.
    dir.write("bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.string() + ".tmp'\nmv '" +
                                  record.string() + ".tmp' '" + record.string() + "'\n");
    chmod((dir.path() / "bin/xdg-open").c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", ((dir.path() / "bin").string() + ":" + savedPath).c_str(), 1);

    // Full of characters a shell acts on: it would split the text at ; and &, and run the id
    // commands, which create the marker file.
    const std::string url = "https://example.com/?q=1;x=$(id>" + marker.string() + ")&`id>" + marker.string() + "`";
    openWithXdgOpen(url);
    // The opener may still be running when the call returns, so wait for its record, at most 500 x
    // 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", savedPath.c_str(), 1);

    std::ifstream in(record);
    std::stringstream args;
    args << in.rdbuf();
    // The script writes one line per argument, so a single line equal to the address proves that
    // it arrived whole and alone.
    EXPECT_EQ(args.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace sv
