// espeak-ng turns labels into speech in both of the game's languages.

#include "platform/audio/espeak/EspeakSpeech.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(EspeakVoice, SaysALabelInEitherLanguage) {
    const auto voice = EspeakVoice::open();
    ASSERT_TRUE(voice) << "espeak-ng has no voice data (Debian's espeak-ng-data)";
    for (const auto& [text, language] : {std::pair{"Close the ad", "en"}, std::pair{"とじる", "ja"}}) {
        const std::vector<std::int16_t> samples = voice->synthesise(text, language);
        const double seconds = static_cast<double>(samples.size()) / voice->sampleRate();
        EXPECT_GT(seconds, 0.2) << text;
        EXPECT_LT(seconds, 5.0) << text;
    }
}

}  // namespace
}  // namespace sv
