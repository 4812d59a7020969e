/*
 * Walks a built scene from onBound and refuses it with a list of content faults. contentFaults
 * first gathers facts about the whole tree: Reachability simulates taps to learn which objects can
 * be shown, and textsSetByCode collects the texts that behaviours refer to. It then visits each
 * object below the root and tests it against those facts and its own name, state and strings.
 * ContentCheck::onBound turns a non-empty list into a BindError.
 */
#include "Scripts/ContentCheck.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "Scripts/LocalizeText.h"
#include "Scripts/RevealsObjects.h"
#include "platform/core/Event.h"
#include "platform/content/Picture.h"
#include "platform/core/PhraseBreaks.h"

namespace game {

namespace {

// The first view of each chapter: everything a player sees is reached from one of them.
constexpr const char* kFirstViews[] = {"Room1", "Roomsec1"};

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
// The size test must come first, because the subtraction would wrap round for a name shorter than
// the suffix; startsWith needs none, as substr cuts its count to what is there.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// What a player needs to see to get on: a view, a pick-up spot (tappable), a lock, a door.
const char* kindOf(const SceneObject& object) {
    const std::string_view name = object.name();
    if (startsWith(name, "Room")) return "view";
    // A name starting with get is settled here: without a Button it has no kind, even if it ends
    // in lock.
    if (startsWith(name, "get")) return object.get<Button>() ? "pick-up spot" : nullptr;
    if (endsWith(name, "lock")) return "lock";
    if (endsWith(name, "door1") || endsWith(name, "door2")) return "door";
    return nullptr;
}

// Latin letters, kana, kanji and full-width letters: a string with any of them is read.
bool hasLetters(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Decodes one UTF-8 character: the lead byte gives the length and top bits, and each
        // further byte adds six. ゲ is E3 82 B2: E3 gives 3, 82 makes it C2, B2 makes it 30B2,
        // which is in the kana range. The bound on k stops a cut-off sequence from reading past
        // the end.
        std::uint32_t code = byte;
        std::size_t length = 1;
        if (byte >= 0xF0) code = byte & 0x07u, length = 4;
        else if (byte >= 0xE0) code = byte & 0x0Fu, length = 3;
        else if (byte >= 0xC0) code = byte & 0x1Fu, length = 2;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += length;
        const bool latin = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        const bool kana = code >= 0x3040 && code <= 0x30FF;
        const bool kanji = code >= 0x4E00 && code <= 0x9FFF;
        const bool fullWidth = code >= 0xFF21 && code <= 0xFF5A;
        if (latin || kana || kanji || fullWidth) return true;
    }
    return false;
}

void forEachObject(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) forEachObject(*child, visit);
}

// Works out what a player could bring on screen. shown_ only grows, since hiding is not followed,
// so the result is what can be shown at some time, not all at once.
class Reachability {
public:
    explicit Reachability(const Scene& scene) {
        forEachObject(scene.root(), [&](const SceneObject& object) {
            for (const auto& component : object.components()) {
                if (const auto* reveals = dynamic_cast<const RevealsObjects*>(component.get()))
                    reveals->forEachShownBy([&](std::string_view handler, SceneObject& shown) {
                        // The key is the component's type name, a dot and the handler, the form in
                        // which follow looks up an event's call; components of one type share an
                        // entry.
                        shownBy_[component->typeName() + "." + std::string(handler)].push_back(&shown);
                    });
                for (const FieldBase* field : component->fields())
                    if (const Event* event = field->asEvent())
                        for (std::string& call : event->names()) calls_.push_back({&object, std::move(call)});
            }
        });
        for (const char* first : kFirstViews)
            if (const SceneObject* view = scene.findUnique(first)) shown_.insert(view);
        // Needs the whole tree collected, since a control may show an object anywhere in it.
        follow();
    }

    // Shown at start, by a chain of taps from a first view, or by a clip of an animation
    // above it, with every ancestor too.
    bool canShow(const SceneObject& object) const {
        // One hidden ancestor keeps an object off screen, so each level must pass by itself:
        // active, shown by a tap, or below an animation.
        for (const SceneObject* at = &object; at; at = at->parent())
            if (!at->activeSelf() && !shown_.count(at) && !underAnimation(*at)) return false;
        return true;
    }

private:
    // Clips reveal what lies under the animated object; the handler only plays them.
    static bool underAnimation(const SceneObject& object) {
        for (const SceneObject* at = object.parent(); at; at = at->parent())
            if (at->get<ClipAnimation>() || at->get<AnimationTrigger>()) return true;
        return false;
    }

    struct Call {
        const SceneObject* control;
        std::string handler;
    };

    // Taps every control that can be shown until nothing new shows.
    void follow() {
        std::vector<bool> tapped(calls_.size(), false);
        // A new object can make an earlier call tappable, hence another pass. If call 0 sits in a
        // hidden view that call 1 shows, pass one skips 0 and taps 1, and pass two taps 0. Each
        // call is tapped once at most, so the loop ends.
        for (bool more = true; more;) {
            more = false;
            for (std::size_t i = 0; i < calls_.size(); ++i) {
                if (tapped[i] || !canShow(*calls_[i].control)) continue;
                tapped[i] = true;
                const auto shows = shownBy_.find(calls_[i].handler);
                if (shows == shownBy_.end()) continue;
                // The |= still performs each insert once more is true, where || would skip the
                // rest.
                for (const SceneObject* object : shows->second) more |= shown_.insert(object).second;
            }
        }
    }

    std::unordered_map<std::string, std::vector<const SceneObject*>> shownBy_;
    std::vector<Call> calls_;
    std::unordered_set<const SceneObject*> shown_;
};

// The texts some behaviour writes while the game runs: they need no two strings in content.
std::unordered_set<const Text*> textsSetByCode(const Scene& scene) {
    std::unordered_set<const Text*> texts;
    forEachObject(scene.root(), [&](const SceneObject& object) {
        for (const auto& component : object.components())
            for (const FieldBase* field : component->fields()) {
                // Skips unassigned fields, so get below has a target. A reference is enough to
                // count; whether the behaviour writes to the text is not examined.
                if (!field->componentTarget()) continue;
                if (const auto* ref = dynamic_cast<const ComponentRef<Text>*>(field)) texts.insert(ref->get());
            }
    });
    return texts;
}

// The texts of a picture and of the pictures it uses.
void forEachPictureText(const Picture* picture, const std::function<void(const std::string&)>& visit) {
    // Also ends the recursion for a UseShape that has no picture.
    if (!picture) return;
    for (const Shape& shape : picture->shapes) {
        if (const auto* text = std::get_if<TextShape>(&shape)) visit(text->text);
        if (const auto* use = std::get_if<UseShape>(&shape)) forEachPictureText(use->picture, visit);
    }
}

// Every text the object draws, in either language.
void forEachDrawnText(const SceneObject& object, const std::function<void(const std::string&)>& visit) {
    if (const Text* text = object.get<Text>()) visit(text->text.value());
    if (const Image* image = object.get<Image>()) forEachPictureText(image->sprite, visit);
    if (const auto* localize = object.get<LocalizeText>()) {
        visit(localize->localizedText().ja);
        forEachPictureText(localize->japanesePicture(), visit);
    }
}

bool localized(const SceneObject& object) {
    for (const auto& component : object.components())
        if (component->localizedText().complete()) return true;
    return false;
}

}  // namespace

std::vector<std::string> contentFaults(const Scene& scene) {
    std::vector<std::string> faults;
    const Reachability reach(scene);
    const std::unordered_set<const Text*> setByCode = textsSetByCode(scene);
    const PhraseBreaks* phrases = scene.runtime().phraseBreaks();
    // Strings already reported, so that one drawn by many objects gives a single fault, at the
    // first in tree order.
    std::unordered_set<std::string> unlisted;
    forEachObject(scene.root(), [&](const SceneObject& object) {
        if (&object == &scene.root()) return;
        const std::string& name = object.name();
        if (const char* kind = kindOf(object); kind && !reach.canShow(object))
            faults.push_back(std::string(kind) + " '" + object.path() +
                             "' is shown by no chain of taps from Room1 or Roomsec1");
        // The handlers that open a door show its second picture and hide its first.
        if (endsWith(name, "door1") && !object.activeSelf())
            faults.push_back("door '" + object.path() + "' starts hidden; its handlers expect it shown at start");
        if (endsWith(name, "door2") && object.activeSelf())
            faults.push_back("door '" + object.path() + "' starts shown; its handlers expect it hidden at start");
        const Text* text = object.get<Text>();
        // Text without letters, such as 12:30, needs no translation and passes.
        if (text && hasLetters(text->text.value()) && !localized(object) && !setByCode.count(text))
            faults.push_back("text '" + object.path() + "' reads \"" + text->text.value() +
                             "\" in one language only: it needs a LocalizeText with both strings");
        forEachDrawnText(object, [&](const std::string& drawn) {
            // Without a phrase list every Japanese string counts as unlisted. The insert comes
            // last so that only strings that fail the other tests are remembered.
            if (!hasJapanese(drawn) || (phrases && phrases->find(drawn)) || !unlisted.insert(drawn).second) return;
            faults.push_back("text '" + object.path() + "' reads \"" + drawn +
                             "\", whose phrases are not in japanese-phrases.json: run scripts/segment-japanese");
        });
    });
    return faults;
}

void ContentCheck::onBound() {
    const std::vector<std::string> faults = contentFaults(object().scene());
    if (faults.empty()) return;
    std::string message = std::to_string(faults.size()) + " content fault(s): " + faults.front();
    for (std::size_t i = 1; i < faults.size(); ++i) message += "; " + faults[i];
    throw BindError(message);
}

}  // namespace game
