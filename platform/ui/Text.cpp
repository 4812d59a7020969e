/*
 * Maps the alignment words to enum values and checks them, with the font size, when the component
 * is bound. The mappings fall back to the centre for an unknown word, so only onBound reports a
 * misspelling.
 */
#include "platform/ui/Text.h"

#include <cstdio>
#include <string>

#include "platform/core/Geometry.h"

namespace sv {

HAlign Text::horizontal() const {
    const std::string& a = align;
    return a == "left" ? HAlign::Left : a == "right" ? HAlign::Right : HAlign::Center;
}

VAlign Text::vertical() const {
    const std::string& a = valign;
    return a == "top" ? VAlign::Top : a == "bottom" ? VAlign::Bottom : VAlign::Middle;
}

void Text::onBound() {
    const std::string& h = align;
    const std::string& v = valign;
    if (h != "left" && h != "center" && h != "right") throw BindError("align must be left, center or right, not '" + h + "'");
    if (v != "top" && v != "middle" && v != "bottom") throw BindError("valign must be top, middle or bottom, not '" + v + "'");
    // A glyph taller than the canvas cannot be seen, and drawing one costs memory by its size.
    const float size = fontSize;
    // Negated so that NaN, which fails both comparisons, is rejected as well.
    if (!(size > 0 && size <= kCanvasHeight)) {
        char given[32];
        // %g keeps the message short: 0.5 reads "0.5", where std::to_string would give "0.500000".
        std::snprintf(given, sizeof given, "%g", size);
        throw BindError("fontSize must be above 0 and at most " + std::to_string(static_cast<int>(kCanvasHeight)) +
                        ", the canvas's height, not " + given);
    }
}

}  // namespace sv
