#pragma once
// What one frame draws, item by item in drawing order, as SceneRenderer::summarise walks the
// trees: each picture with its box and tint, each text with its box and style, each slider
// bar with its box and colour. Pictures and fonts do not change while the game runs, so two equal summaries draw the
// same pixels on the same output, and a window can leave out a frame that repeats the one on
// screen. Items are kept from frame to frame, so their texts keep their storage.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Picture.h"

namespace sv {

class FrameSummary {
public:
    void clear() { used_ = 0; }
    void addPicture(const Picture& picture, const ScreenRect& box, Color tint);
    void addText(std::string_view text, const ScreenRect& box, const TextStyle& style);
    void addBar(const ScreenRect& box, Color color);

    std::size_t size() const { return used_; }
    friend bool operator==(const FrameSummary& a, const FrameSummary& b);

private:
    enum class Kind { Picture, Text, Bar };
    struct Item {
        Kind kind = Kind::Picture;
        const Picture* picture = nullptr;  // a picture's
        ScreenRect box;
        Color color;      // a picture's tint, a bar's colour
        TextStyle style;  // a text's
        std::string text;  // a text's
        friend bool operator==(const Item&, const Item&) = default;
    };
    Item& next(Kind kind, const ScreenRect& box);

    std::vector<Item> items_;
    std::size_t used_ = 0;
};

}  // namespace sv
