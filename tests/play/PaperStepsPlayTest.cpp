// The lamp post's paper is read as one sequence, not as one row turned into the other: over
// every board button it draws, in reading order, stands the number of its press, 1 to the
// last, and no number stands alone.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "tests/play/PlaySession.h"
#include "tests/support/DrawnElements.h"

namespace sv::play {
namespace {

TEST(PaperSteps, EachButtonOnThePaperStandsUnderTheNumberOfItsPress) {
    test::PlaySession session;
    Driver& driver = session.launch("SUNNYVILLA");
    // The board's own button pictures, as the fridge box draws them.
    std::set<std::string> buttons;
    for (const char* name : {"fridgebtnL", "fridgebtn7", "fridgebtnmaru", "fridgebtndash"})
        buttons.insert(driver.object(name).get<Image>()->sprite.get()->name);

    SceneObject& paper = driver.object("paperBig");
    paper.setActive(true);
    const test::Drawing drawing = test::drawingOf(paper);
    std::vector<std::size_t> symbols;
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        if (drawing[i].picture && buttons.count(drawing[i].picture->name)) symbols.push_back(i);
        const std::string& key = drawing[i].key;
        if (!key.empty() && key.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(i);
    }
    ASSERT_GE(symbols.size(), 2u);
    EXPECT_EQ(numbers.size(), symbols.size()) << "a number the buttons do not account for";

    // The number over a button: the nearest whose centre lies above the button, within its width.
    auto numberOver = [&](const test::DrawnElement& button) -> std::string {
        const test::DrawnElement* best = nullptr;
        for (std::size_t n : numbers) {
            const auto& number = drawing[n];
            const Vec2 c = number.box.centre();
            if (c.x < button.box.x || c.x > button.box.x + button.box.w || c.y > button.box.y) continue;
            if (!best || c.y > best->box.centre().y) best = &number;
        }
        return best ? best->key : "none";
    };
    int press = 0;
    for (const auto& row : test::readingRows(drawing, symbols))
        for (std::size_t i : row) {
            ++press;
            EXPECT_EQ(numberOver(drawing[i]), std::to_string(press)) << "press " << press << " on the paper";
        }
}

}  // namespace
}  // namespace sv::play
