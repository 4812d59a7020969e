// Where F12's screenshots go: the XDG pictures folder, else ~/Pictures; names that never
// overwrite an earlier shot.

#include "app/PicturesFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/World.h"

namespace sv {
namespace {

// HOME and XDG_CONFIG_HOME pointed into a temporary folder for one test.
class PicturesFolderTest : public ::testing::Test {
protected:
    // The old values must be kept before setenv replaces them. Only the config folder is created,
    // because userDirs writes into it and an ofstream does not make missing folders.
    void SetUp() override {
        keep("HOME");
        keep("XDG_CONFIG_HOME");
        setenv("HOME", (dir_.path() / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_.path() / "config").c_str(), 1);
        std::filesystem::create_directories(dir_.path() / "config");
    }
    void TearDown() override {
        // A variable that was unset before is removed again rather than set to an empty string,
        // which programs may treat differently.
        for (const auto& [name, value] : kept_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // Opening truncates the file, so each call replaces the previous setting.
    void userDirs(const std::string& line) const { std::ofstream(dir_.path() / "config" / "user-dirs.dirs") << line << "\n"; }

    test::TempDir dir_;

private:
    void keep(const char* name) {
        // Copied into a string below, since a later setenv may invalidate the pointer getenv
        // returned.
        const char* value = std::getenv(name);
        kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

// Covers, in turn, no settings file, a path under $HOME, an absolute path, and a relative path,
// which is ignored in favour of Pictures.
TEST_F(PicturesFolderTest, FollowsTheUserDirectoriesElseHomePictures) {
    const std::filesystem::path home = dir_.path() / "home";
    EXPECT_EQ(picturesFolder(), home / "Pictures");
    userDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(picturesFolder(), home / "Bilder");
    userDirs("XDG_PICTURES_DIR=\"/srv/shots\"");
    EXPECT_EQ(picturesFolder(), "/srv/shots");
    userDirs("XDG_PICTURES_DIR=\"relative/shots\"");
    EXPECT_EQ(picturesFolder(), home / "Pictures");
}

TEST_F(PicturesFolderTest, AShotNeverReplacesAnEarlierOne) {
    // A moment in January 2027, so the year starts with 20 in any time zone.
    const std::time_t when = 1'800'000'000;
    const std::filesystem::path first = screenshotFileIn(dir_.path(), when);
    EXPECT_TRUE(first.filename().string().starts_with("sunnyvilla-20"));
    EXPECT_EQ(first.extension(), ".png");
    // The file has to exist for the second call, with the same time, to pick the -2 name.
    std::ofstream(first) << "png";
    const std::filesystem::path second = screenshotFileIn(dir_.path(), when);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.filename().string().ends_with("-2.png"));
}

}  // namespace
}  // namespace sv
