/*
 * Finds visible pictures by experiment: it renders the scene once for reference, then blanks one
 * matching image at a time, renders again and compares the bytes. Each image gets its sprite back
 * before the next is tried, so every comparison differs from the reference by one image alone.
 */
#include "tests/play/ClueOnScreen.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <variant>

#include "app/Screenshot.h"
#include "platform/content/Picture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Image.h"

namespace sv::play {
namespace {

// A match may sit at any depth, since used pictures are searched in turn; a null picture counts as
// no match.
bool draws(const Picture* picture, const std::set<std::string>& pictures) {
    if (!picture) return false;
    if (pictures.contains(picture->name)) return true;
    for (const Shape& shape : picture->shapes)
        if (const auto* use = std::get_if<UseShape>(&shape); use && draws(use->picture, pictures)) return true;
    return false;
}

// Copies the rows whole, pitch times height, so the reference frame stays as it was while later
// draws happen.
std::vector<unsigned char> pixels(const OffscreenTarget& target) {
    const SDL_Surface& s = target.surface();
    const auto* first = static_cast<const unsigned char*>(s.pixels);
    return {first, first + static_cast<std::size_t>(s.pitch) * static_cast<std::size_t>(s.h)};
}

}  // namespace

std::vector<std::string> objectsShowing(Driver& driver, const std::set<std::string>& pictures) {
    const Runtime& runtime = driver.game().runtime();
    ScreenshotCamera camera;
    const std::vector<unsigned char> frame = pixels(camera.draw(runtime));
    std::vector<std::string> showing;
    forEachInTree(runtime.scene()->root(), [&](SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        for (Image* image : object.getAll<Image>()) {
            const Sprite sprite = image->sprite.get();
            if (!draws(sprite, pictures)) continue;
            // Drawn without this picture, does the frame look any different?
            image->sprite.assign(nullptr);
            const bool seen = pixels(camera.draw(runtime)) != frame;
            image->sprite.assign(sprite);
            // An object with two visible matching images is named twice.
            if (seen) showing.push_back(object.name());
        }
    });
    return showing;
}

}  // namespace sv::play
