// Content files read ahead on worker threads: each comes back as reading it alone would have
// given it, a fault comes when its file is asked for (not before, and not for another file),
// and a file asked for again or never named ahead is read then.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFiles.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::HasSubstr;

std::string faultOf(JsonFiles& files, const std::filesystem::path& path) {
    try {
        files.take(path);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonFiles, HandsOutEachFileAsParsedWithAFaultOnlyForItsOwnFile) {
    const TempDir dir;
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "area/f" + std::to_string(i) + ".json";
        dir.write(name, i == 7 ? "{\"a\": [1,,]}" : R"({"n": )" + std::to_string(i) + R"(, "list": [{"k": "v"}]})");
        paths.push_back(dir.path() / name);
    }
    for (const unsigned threads : {1u, 3u, 0u}) {
        SCOPED_TRACE(threads);
        JsonFiles files(paths, dir.path(), threads);
        // Asked for out of order, the way includes ask.
        for (int i = 39; i >= 0; --i) {
            if (i == 7) {
                EXPECT_THAT(faultOf(files, paths[i]), HasSubstr("area/f7.json: 1:10: malformed JSON"));
                continue;
            }
            const Json parsed = files.take(paths[i]);
            EXPECT_EQ(parsed, Json::parse(R"({"n": )" + std::to_string(i) + R"(, "list": [{"k": "v"}]})"));
            EXPECT_EQ(parsed.begin().key(), "n") << "the written order of keys";
        }
    }
}

TEST(JsonFiles, AFileAskedForAgainOrNeverNamedIsReadWhenAsked) {
    const TempDir dir;
    dir.write("a.json", R"({"v": 1})");
    dir.write("b.json", R"({"v": 2})");
    JsonFiles files({dir.path() / "a.json"}, dir.path());
    EXPECT_EQ(files.take(dir.path() / "a.json")["v"], 1);
    dir.write("a.json", R"({"v": 3})");
    EXPECT_EQ(files.take(dir.path() / "a.json")["v"], 3);
    EXPECT_EQ(files.take(dir.path() / "." / "b.json")["v"], 2);
    EXPECT_THAT(faultOf(files, dir.path() / "missing.json"), HasSubstr("missing.json: cannot be read"));
}

TEST(JsonFiles, LeavingEarlyStopsReadingAhead) {
    const TempDir dir;
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < 200; ++i) {
        dir.write("f" + std::to_string(i) + ".json", "[1, 2, 3]");
        paths.push_back(dir.path() / ("f" + std::to_string(i) + ".json"));
    }
    JsonFiles files(paths, dir.path(), 2);
    EXPECT_EQ(files.take(paths[0]).size(), 3u);
}  // the readers stop and end before the files go (a sanitizer run sees a late one)

}  // namespace
}  // namespace sv::test
