#pragma once
// Fills straight into a 32-bit ARGB/XRGB surface, for a painter that owns the surface its
// software renderer draws into (flush that renderer first). SDL's software renderer costs
// about 50 ns per queued rectangle, which dominates shapes made of thousands of one-row
// runs, and blends one channel at a time (a full-screen dimming layer: 4 ms at 1080 x 1920).
// These fill a run in a few nanoseconds plus the pixels, and blend four pixels at a time.

#include <SDL2/SDL.h>

#include <span>

namespace sv {

// Whether fillRects() and blendRects() can write into `surface`.
bool canBlendInto(const SDL_Surface& surface);

void fillRects(SDL_Surface& surface, std::span<const SDL_Rect> rects, SDL_Color color);

// Blends `color` (straight alpha) over every rectangle, clipped to the surface, as
// SDL_BLENDMODE_BLEND does.
void blendRects(SDL_Surface& surface, std::span<const SDL_Rect> rects, SDL_Color color);

// Blends an ARGB image (straight alpha) into the surface with its top-left corner at (x, y),
// clipped to the surface's clip rectangle, every channel first scaled by `mod` (opaque white
// leaves it): exactly the pixels SDL's software renderer gives for the same texture blended
// with that colour and alpha modulation, several times faster.
void blendImage(SDL_Surface& surface, const SDL_Surface& image, int x, int y, SDL_Color mod);

}  // namespace sv
