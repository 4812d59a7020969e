// Button sequences: the steps done are a prefix of the code, so a press is judged against the
// one step that comes next; one that does not count shows the refusal mark.

#include <algorithm>

#include "Scripts/GameManager/GameManager.h"

namespace game {

void GameManager::pressSequence(const ButtonSequence& sequence, std::string_view button) {
    (this->*sequence.press)->play();
    const std::size_t done = stepsDone(sequence);
    const bool isStep = button != (sequence.resetButton ? sequence.resetButton : "");
    if (isStep && done < sequence.steps.size() && services().save.has(sequence.precondition)) {
        const SequenceStep& next = sequence.steps[done];
        if (next.button == button && (!next.when || this->*next.when)) {
            this->*next.done = true;
            next.accepted.apply(*this);
            return;
        }
    }
    clearSequence(sequence);
    // A press that does not count says so where it was made, as does a reset with nothing to clear.
    if (isStep || done == 0) refusedCue->show();
}

void GameManager::clearSequence(const ButtonSequence& sequence) {
    for (const SequenceStep& step : sequence.steps) this->*step.done = false;
    sequence.cleared.apply(*this);
}

std::size_t GameManager::stepsDone(const ButtonSequence& sequence) const {
    const auto firstOpen = std::ranges::find_if(sequence.steps, [this](const SequenceStep& step) { return !(this->*step.done); });
    return static_cast<std::size_t>(firstOpen - sequence.steps.begin());
}

}  // namespace game
