#pragma once
// In-memory puzzle booleans, each declared with its start value in one line:
//
//   SV_PUZZLE(iceset, false);
//
// declares the public member and enters it, with its start value, in its owner's table, which
// `reset()` applies at every scene start and `visit()` hands to a kept session. No second
// list of the booleans to keep in step.

#include <vector>

#include "platform/core/LiveState.h"

namespace game {

class PuzzleState {
public:
    PuzzleState() = default;
    // The table points into its owner, which therefore never moves.
    PuzzleState(const PuzzleState&) = delete;
    PuzzleState& operator=(const PuzzleState&) = delete;

    bool declare(const char* name, bool& member, bool start) {
        entries_.push_back({name, &member, start});
        return start;
    }
    void reset() const {
        for (const Entry& entry : entries_) *entry.member = entry.start;
    }
    void visit(sv::LiveState& state) const {
        for (const Entry& entry : entries_) state.value(entry.name, *entry.member);
    }

private:
    struct Entry {
        const char* name;
        bool* member;
        bool start;
    };
    std::vector<Entry> entries_;
};

}  // namespace game

// The owner declares `PuzzleState puzzleState_;` before its first puzzle boolean.
#define SV_PUZZLE(name, start) bool name = puzzleState_.declare(#name, name, start)
