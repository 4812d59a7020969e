#pragma once
// Text lines and emoji rasterised into surfaces of their own, apart from any painter. The
// pixels depend only on the font file, the size and the string, so any thread may do it with
// a font of its own (FreeType faces are not to be shared between threads).

#include <string>

#include "platform/render/SdlHandles.h"

namespace sv {

// The line in white, its alpha the glyphs' coverage; nullptr where SDL_ttf fails.
SurfacePtr rasteriseTextLine(TTF_Font* font, const std::string& line);
// The emoji's drawn part (the font's bitmaps carry margins) scaled so that its longer side
// is `side` pixels; nullptr where SDL_ttf fails.
SurfacePtr rasteriseEmoji(TTF_Font* emojiFont, const std::string& glyph, int side);

}  // namespace sv
