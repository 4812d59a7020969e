// The phrases file may not split a word the segmenter keeps whole: for every such word the
// shipped file names, a file breaking it at any of its characters is refused at load, naming
// the word; the shipped file itself loads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::HasSubstr;

nlohmann::json shippedPhrases() {
    std::ifstream in(std::string(SV_CONTENT_DIR) + "/japanese-phrases.json");
    return nlohmann::json::parse(in);
}

// The offsets between the UTF-8 characters of `word`.
std::vector<std::size_t> insideOf(const std::string& word) {
    std::vector<std::size_t> at;
    for (std::size_t i = 1; i < word.size(); ++i)
        if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) at.push_back(i);
    return at;
}

TEST(JapanesePhrases, APhraseEndingInsideAWholeWordIsRefusedAtEveryCharacter) {
    const nlohmann::json shipped = shippedPhrases();
    const auto whole = shipped.at("whole").get<std::vector<std::string>>();
    ASSERT_FALSE(whole.empty());
    int cases = 0;
    for (const std::string& word : whole) {
        const std::string text = "赤い" + word + "です";
        for (const std::size_t at : insideOf(word)) {
            SCOPED_TRACE(text + " split after byte " + std::to_string(at));
            const nlohmann::json file = {{"about", "test"},
                                         {"whole", whole},
                                         {"phrases", {{text, {"赤い" + word.substr(0, at), word.substr(at) + "です"}}}}};
            try {
                World world({{"japanese-phrases.json", file.dump()}});
                ADD_FAILURE() << "loaded";
            } catch (const ContentError& e) {
                EXPECT_THAT(e.what(), HasSubstr("split the word \"" + word + "\""));
                EXPECT_THAT(e.what(), HasSubstr("scripts/segment-japanese"));
            }
            ++cases;
        }
        // Breaks around the word are fine.
        const nlohmann::json around = {{"about", "test"}, {"whole", whole}, {"phrases", {{text, {"赤い", word, "です"}}}}};
        EXPECT_NO_THROW(World({{"japanese-phrases.json", around.dump()}})) << word;
    }
    EXPECT_GE(cases, 5);
}

TEST(JapanesePhrases, TheShippedFileKeepsItsWholeWordsWhole) {
    const nlohmann::json shipped = shippedPhrases();
    const auto whole = shipped.at("whole").get<std::vector<std::string>>();
    for (const char* word : {"ろうそく", "女の子"}) EXPECT_THAT(whole, ::testing::Contains(word));
    EXPECT_NO_THROW(World({{"japanese-phrases.json", shipped.dump()}}));
}

}  // namespace
}  // namespace sv::test
