/*
 * Turns drawings into numbers, working on flat lists of drawn elements. Symbol reading first
 * indexes what each value's picture draws, matches the clue's elements against that index, then
 * puts the matches in reading order. The counting functions need no index and compare element keys
 * directly: one ties marks to dials by distance, the other groups a single key by rows. An
 * element's end index points past whatever it draws inside, which lets a loop step over a picture
 * it has dealt with.
 */
#include "tests/play/ClueReading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace sv::play {

namespace {

using test::Drawing;
using test::DrawnElement;

// A text, an emoji or a picture used: what a symbol may be drawn as (shapes and lines are the
// drawing's own).
bool namesASymbol(const DrawnElement& e) {
    return e.picture || (e.points.empty() && e.key.find(' ') == std::string::npos && e.key != "line");
}

// Keys a picture draws inside itself, each with its largest height relative to the picture.
std::map<std::string, float> keysOf(const Picture& picture) {
    // Drawn at its own size, so a box height over size.y is a fraction: 40 in a picture 80 high is
    // noted as 0.5.
    const Drawing drawing = test::drawingOf(picture, {0, 0, picture.size.x, picture.size.y});
    std::map<std::string, float> out;
    auto note = [&](const std::string& key, float h) { out[key] = std::max(out[key], h / picture.size.y); };
    for (std::size_t i = 1; i < drawing.size(); ++i) {
        if (!namesASymbol(drawing[i])) continue;
        note(drawing[i].key, drawing[i].box.h);
        // A text is noted by its characters too, so a picture drawing 12 is found under 12, 1 and
        // 2.
        if (!drawing[i].picture)
            for (const std::string& c : test::charactersOf(drawing[i].key)) note(c, drawing[i].box.h);
    }
    return out;
}

struct Found {
    int value;
    ScreenRect box;
};

// Keeps references, so the clue and the values must outlive it. keys_ runs parallel to values_,
// and an index into either is the value itself.
class SymbolReader {
public:
    SymbolReader(const Drawing& clue, const ValuePictures& values) : clue_(clue), values_(values) {
        for (const Picture* p : values) keys_.push_back(keysOf(*p));
    }

    std::vector<Found> read() {
        // First pass: heights of every key in the clue, for keys that two values draw at two sizes.
        for (const DrawnElement& e : clue_) tallest_[e.key] = std::max(tallest_[e.key], e.box.h);
        std::vector<Found> found;
        // Tries the whole picture first, then the key, then single characters. A match jumps to
        // end so that its inner elements are not read again; a picture that matches nothing is
        // stepped into, as its contents may still match.
        for (std::size_t i = 0; i < clue_.size();) {
            const DrawnElement& e = clue_[i];
            if (auto v = wholePicture(e)) {
                found.push_back({*v, e.box});
                i = e.end;
            } else if (!namesASymbol(e)) {
                ++i;
            } else if (auto k = byKey(e.key, e.box.h)) {
                found.push_back({*k, e.box});
                i = e.end;
            } else if (!e.picture && test::charactersOf(e.key).size() > 1) {
                const auto chars = test::charactersOf(e.key);
                // Characters get equal shares of the width: three in a box 90 wide at x 10 start
                // at 10, 40 and 70, which is what orders them later.
                const float w = e.box.w / static_cast<float>(chars.size());
                for (std::size_t c = 0; c < chars.size(); ++c)
                    if (auto kc = byKey(chars[c], e.box.h))
                        found.push_back({*kc, {e.box.x + w * static_cast<float>(c), e.box.y, w, e.box.h}});
                ++i;
            } else {
                ++i;
            }
        }
        return found;
    }

private:
    std::optional<int> wholePicture(const DrawnElement& e) const {
        if (!e.picture) return std::nullopt;
        for (std::size_t v = 0; v < values_.size(); ++v)
            if (values_[v]->name == e.picture->name) return static_cast<int>(v);
        return std::nullopt;
    }

    // The one value whose picture draws `key`, or, where several draw it at different sizes,
    // the one whose size among them matches the element's among the clue's of that key.
    std::optional<int> byKey(const std::string& key, float height) const {
        std::vector<std::pair<int, float>> drawers;
        for (std::size_t v = 0; v < values_.size(); ++v)
            if (auto it = keys_[v].find(key); it != keys_[v].end()) drawers.push_back({static_cast<int>(v), it->second});
        if (drawers.empty()) return std::nullopt;
        if (drawers.size() == 1) return drawers.front().first;
        float largest = 0;
        for (auto [v, h] : drawers) largest = std::max(largest, h);
        const auto tallest = tallest_.find(key);
        // Both sides are scaled to their tallest before comparing. If two values draw a key at 0.8
        // and 0.4, their ratios are 1 and 0.5; an element 30 high where the clue's tallest is 60
        // gives 0.5 and reads as the second. A key that is no element of the clue by itself, such
        // as a character of a longer text, counts as 1.
        const float relative = tallest == tallest_.end() || tallest->second <= 0 ? 1 : height / tallest->second;
        std::optional<int> best;
        float bestGap = std::numeric_limits<float>::max();
        bool tie = false;
        for (auto [v, h] : drawers) {
            const float gap = std::abs(h / largest - relative);
            // Gaps within 0.05 of each other are too close to call, and the key then reads as
            // nothing unless a later value fits clearly better.
            if (std::abs(gap - bestGap) < 0.05f) tie = true;
            else if (gap < bestGap) best = v, bestGap = gap, tie = false;
        }
        return tie ? std::nullopt : best;
    }

    const Drawing& clue_;
    const ValuePictures& values_;
    std::vector<std::map<std::string, float>> keys_;
    std::map<std::string, float> tallest_;
};

bool small(const DrawnElement& e) { return e.box.w < 400 && e.box.h < 400; }

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::vector<int> readSymbols(const Drawing& clue, const ValuePictures& values) {
    const std::vector<Found> found = SymbolReader(clue, values).read();
    Drawing places;
    std::vector<std::size_t> all;
    for (const Found& f : found) {
        // Each place has the same index as its match in found, so the rows of indices lead
        // straight back to the values.
        all.push_back(places.size());
        places.push_back({"", f.box});
    }
    std::vector<int> out;
    for (const auto& row : test::readingRows(places, all))
        for (std::size_t i : row) out.push_back(found[i].value);
    return out;
}

std::vector<MarkCount> readCountsByMark(const Drawing& clue, const Drawing& lock, const std::vector<const SceneObject*>& dials) {
    std::set<std::string> clueKeys;
    for (const DrawnElement& e : clue)
        if (small(e)) clueKeys.insert(e.key);
    // The first element of a dial's drawing identifies its picture, so that the search below can
    // step over dials wherever the lock draws them.
    std::set<std::string> dialPictures;
    for (const SceneObject* d : dials) {
        const Drawing drawn = test::drawingOf(*d);
        if (!drawn.empty()) dialPictures.insert(drawn.front().key);
    }
    std::vector<MarkCount> out;
    for (const SceneObject* dial : dials) {
        // A button that draws the mark itself (an ingredient), else the mark nearest the dial.
        std::string nearest;
        // The first fitting element wins, and a mark found here turns off the search of the lock's
        // drawing.
        for (const DrawnElement& e : test::drawingOf(*dial))
            if (nearest.empty() && small(e) && clueKeys.contains(e.key) && namesASymbol(e)) nearest = e.key;
        const Vec2 middle = dial->screenRect().centre();
        float best = std::numeric_limits<float>::max();
        std::string mark;
        for (std::size_t i = 0; nearest.empty() && i < lock.size(); ++i) {
            const DrawnElement& e = lock[i];
            if (dialPictures.contains(e.key)) {
                i = e.end - 1;  // nothing inside a dial marks it
                continue;
            }
            if (!small(e) || !clueKeys.contains(e.key) || !namesASymbol(e)) continue;
            // Distance runs between box centres; at equal distance the mark drawn earlier stays.
            // Nothing reserves a mark, so two dials may share one.
            if (const float d = distance(e.box.centre(), middle); d < best) best = d, mark = e.key;
        }
        if (nearest.empty()) nearest = mark;
        int count = 0;
        // A dial without a mark still gets an entry, with count 0, which keeps the result in step
        // with dials.
        for (std::size_t i = 0; i < clue.size(); ++i)
            if (!nearest.empty() && clue[i].key == nearest && !test::crossedOut(clue, i)) ++count;
        out.push_back({nearest, count});
    }
    return out;
}

std::vector<int> readCountsByRow(const Drawing& clue) {
    std::map<std::string, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < clue.size(); ++i)
        if (small(clue[i]) && clue[i].key != "line") byKey[clue[i].key].push_back(i);
    // Among equally frequent keys the first in map order wins. An empty map has to be caught
    // before most is used.
    const auto most = std::ranges::max_element(byKey, {}, [](const auto& kv) { return kv.second.size(); });
    std::vector<int> out;
    if (most == byKey.end()) return out;
    // Only rows holding the mark are counted: rows of 3, 1 and 4 give 3, 1, 4, and a row without
    // it adds no zero.
    for (const auto& row : test::readingRows(clue, most->second)) out.push_back(static_cast<int>(row.size()));
    return out;
}

std::vector<std::optional<int>> spelledValues(const ValuePictures& pictures) {
    // Texts every value draws (a clock face's 12) spell none of them.
    std::vector<std::set<std::string>> texts;
    for (const Picture* p : pictures) {
        std::set<std::string> own;
        for (const DrawnElement& e : test::drawingOf(*p, {0, 0, p->size.x, p->size.y}))
            if (!e.picture) own.insert(e.key);
        texts.push_back(std::move(own));
    }
    auto spells = [](const std::string& t) -> std::optional<int> {
        // Two digits at most, so stoi cannot overflow; 07 reads as 7. Letters count from zero, A
        // as 0 and C as 2.
        if (!t.empty() && t.size() <= 2 && std::ranges::all_of(t, [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(t);
        if (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z') return t[0] - 'A';
        return std::nullopt;
    };
    std::vector<std::optional<int>> out;
    for (const auto& own : texts) {
        std::optional<int> value;
        // A text counts only if some picture lacks it, so a lone picture spells nothing. Texts
        // come in sorted order and the last one that spells a value is kept.
        for (const std::string& t : own)
            if (std::ranges::any_of(texts, [&](const auto& other) { return !other.contains(t); }))
                if (auto v = spells(t)) value = v;
        out.push_back(value);
    }
    return out;
}

}  // namespace sv::play
