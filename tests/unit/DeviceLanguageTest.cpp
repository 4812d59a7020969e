// The device's language as the locale environment gives it.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/Device.h"

namespace sv {
namespace {

// Sets the locale variables for one case and puts them back afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) set(kNames[i], saved_[i]);
    }
    // No value removes the variable, while an empty string sets it to empty. The last argument of
    // setenv makes it replace an existing value.
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

    static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::array<std::optional<std::string>, 3> saved_;
};

TEST(DeviceLanguage, TakesTheLanguageOfTheFirstLocaleVariableSet) {
    struct Case {
        std::optional<std::string> lcAll, lcMessages, lang;
        const char* language;
    };
    // Country, encoding and modifier are cut off, and C, POSIX or nothing at all gives English.
    // The last row shows that an empty LC_ALL is passed over like an unset one.
    const Case cases[] = {
        {{}, {}, "ja_JP.UTF-8", "ja"},
        {{}, {}, "fr_FR@euro", "fr"},
        {{}, {}, "C", "en"},
        {{}, {}, "C.UTF-8", "en"},
        {{}, {}, "POSIX", "en"},
        {{}, {}, {}, "en"},
        {{}, "ja_JP.UTF-8", "en_US.UTF-8", "ja"},
        {"de_DE.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", "de"},
        {"", {}, "ja_JP", "ja"},
    };
    // Made before the first change, so the destructor puts the environment back however the test
    // ends.
    const LocaleEnvironment restore;
    for (const Case& c : cases) {
        LocaleEnvironment::set("LC_ALL", c.lcAll);
        LocaleEnvironment::set("LC_MESSAGES", c.lcMessages);
        LocaleEnvironment::set("LANG", c.lang);
        EXPECT_EQ(languageFromEnvironment(), c.language) << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " "
                                                         << c.lang.value_or("-");
    }
}

}  // namespace
}  // namespace sv
