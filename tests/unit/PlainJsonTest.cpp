// The one-pass parser: what it takes comes out as nlohmann's parser gives it (kinds of number,
// key order, escapes, UTF-8), and whatever it leaves is read the careful way, which has the
// messages: faults, \u escapes, keys written twice, too deep a nesting, numbers too large.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/content/PlainJson.h"

namespace sv::test {
namespace {

// Equal as trees, with the same kind of value everywhere (1 and 1u and 1.0 compare equal).
bool sameTree(const Json& a, const Json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !sameTree(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameTree(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return std::signbit(a.get<double>()) == std::signbit(b.get<double>()) && a == b;
    return a == b;
}

void expectTakenAsNlohmannReadsIt(const std::string& text) {
    const auto plain = parsePlainJson(text);
    ASSERT_TRUE(plain.has_value()) << text;
    EXPECT_TRUE(sameTree(*plain, Json::parse(text))) << text << "\n" << plain->dump();
}

std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(PlainJson, TakesPlainJsonAsNlohmannReadsIt) {
    const std::string cases[] = {
        R"({"b": 1, "a": -2, "c": 1.5, "d": 1e3, "e": -0.25E-2, "f": 0, "g": -0, "h": -0.0})",
        R"( [true, false, null, {}, [], "", [[1], {"x": {"y": []}}]] )",
        "\t\r\n{\"key\"\t:\n\"value\"\r}\n",
        R"(["quote \" backslash \\ slash \/ \b\f\n\r\t", "a\\b"])",
        "[\"日本語のテキスト\", \"😀 emoji\", \"é\", \"\x7f\"]",
        "[18446744073709551615, -9223372036854775808, 9223372036854775807, 1.7976931348623157e308, 5e-324]",
        "[0.1, 123456789012345678, 1E+2, 2e-0]",
        nested(256),
    };
    for (const auto& text : cases) expectTakenAsNlohmannReadsIt(text);
}

TEST(PlainJson, LeavesToTheCarefulReadingWhatItDoesNotTake) {
    const std::string cases[] = {
        // faults
        "", "  ", "{", R"({"a": 1,})", "[1,]", "[1 2]", R"({"a" 1})", "{1: 2}", R"({"a": 1} x)", "[01]", "[1.]",
        "[.5]", "[+1]", "[-]", "[1e]", "[tru]", "[nul]", "[True]", "// note\n{}", "[NaN]", "'a'", R"(["a)",
        "[\"tab\tinside\"]", "[\"\\x\"]", "[\"\xC0\x80\"]", "[\"\xC2\"]", "[\"\xE3\x81\"]", "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]", "[\"\xF5\x80\x80\x80\"]", "[\"\x80\"]", "[\"\xE0\x80\xAF\"]",
        std::string("[\"a\0b\"]", 7),
        // well-formed, but the careful reading's to decide
        "\xEF\xBB\xBF{}", R"(["\u0041"])", R"({"a": 1, "a": 2})", nested(257), "[1e400]", "[1e-400]",
        "[18446744073709551616]", "[-9223372036854775809]",
    };
    for (const auto& text : cases) EXPECT_FALSE(parsePlainJson(text).has_value()) << text;
}

TEST(PlainJson, ObjectsHaveRoomForTheMemberTheSceneReaderAdds) {
    const auto plain = parsePlainJson(R"({"a": {"b": 1, "c": 2}})");
    ASSERT_TRUE(plain.has_value());
    EXPECT_GE((*plain)["a"].get_ref<const Json::object_t&>().capacity(), 3u);
}

TEST(PlainJson, TakesEveryContentFileAsNlohmannReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SV_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        SCOPED_TRACE(entry.path().string());
        expectTakenAsNlohmannReadsIt(std::string(std::istreambuf_iterator<char>(in), {}));
        ++files;
    }
    EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace sv::test
