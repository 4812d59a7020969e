/*
 * Checks that the regular, bold and emoji fonts are located by file name, and that a missing one
 * raises a FontError giving its path.
 */
#include "platform/render/Fonts.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(Fonts, FindsTheThreeFaces) {
    const FontFiles files = FontFiles::locate();
    EXPECT_NE(files.regular.find("NotoSansCJK-Regular"), std::string::npos);
    EXPECT_NE(files.bold.find("NotoSansCJK-Bold"), std::string::npos);
    EXPECT_NE(files.emoji.find("NotoColorEmoji"), std::string::npos);
}

TEST(Fonts, AFontThatCannotBeOpenedSaysWhich) {
    FontFiles files = FontFiles::locate();
    // The other two paths stay as located, so the message must single out this one.
    files.emoji = "/nonexistent/NotoColorEmoji.ttf";
    try {
        const Fonts fonts(files);
        FAIL();
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open font /nonexistent/NotoColorEmoji.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace sv
