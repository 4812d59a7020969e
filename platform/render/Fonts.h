#pragma once
// The game's three font faces: Noto Sans CJK Regular and Bold (Japanese and Latin text) and
// Noto Color Emoji (pictures). A missing font is a FontError whose message says which font
// and which package provides it.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/MappedFile.h"
#include "platform/render/SdlHandles.h"

namespace sv {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FontFiles {
    std::string regular;
    std::string bold;
    std::string emoji;

    // The Debian paths when present, else what fontconfig's fc-match finds; in the web page,
    // the fonts it carries.
    static FontFiles locate();
};

// Owns the open faces (and one TTF_Init). One Fonts serves any number of painters.
// The text faces are resized on demand: set the size with text() right before each use,
// never keep a size across calls.
class Fonts {
public:
    // Noto Color Emoji holds bitmaps of this one size; other sizes are scaled from it.
    static constexpr int kEmojiBitmapSize = 109;

    // `spareEmojiFaces` more faces of the emoji font, for threads that rasterise emoji beside
    // the one that uses emoji() (Painter::rasteriseAhead).
    explicit Fonts(const FontFiles& files = FontFiles::locate(), int spareEmojiFaces = 0);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Shapes a sample with every face, so that what a face reads and builds on its first use
    // (its layout tables, its shaping plan) is done now, on this thread, and not in a first
    // frame. Changes nothing drawn.
    void warmUp();

    TTF_Font* text(bool bold, int pixelSize);
    TTF_Font* emoji() { return emoji_.font.get(); }
    const std::vector<FontPtr>& spareEmoji() const { return spareEmoji_; }

private:
    struct Library {
        Library();
        ~Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };
    // A face read from its file mapped into memory; the mapping outlives the font.
    struct Face {
        Face(const std::string& path, int pixelSize);
        MappedFile file;
        FontPtr font;
        int size;
    };
    Library library_;  // first in, last out
    Face regular_;
    Face bold_;
    Face emoji_;
    std::vector<FontPtr> spareEmoji_;  // read from emoji_'s mapping
};

}  // namespace sv
