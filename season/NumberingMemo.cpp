/*
 * Holds one question with its outcome behind a mutex. Find compares whole problems and returns a
 * copy, which a later Keep cannot disturb.
 */
#include "NumberingMemo.h"

namespace sferandi::season {

std::optional<NumberingOutcome> NumberingMemo::Find(const NumberingProblem& problem) const {
    const std::lock_guard lock(mutex_);
    if (last_ && last_->first == problem) {
        ++hits_;
        return last_->second;
    }
    return std::nullopt;
}

void NumberingMemo::Keep(const NumberingProblem& problem, const NumberingOutcome& outcome) {
    // The earlier answer stays in place; a settled conflict, unlike this, is kept.
    if (outcome.undecided != Undecided::kNo) {
        return;
    }
    const std::lock_guard lock(mutex_);
    last_.emplace(problem, outcome);
}

std::size_t NumberingMemo::Hits() const {
    const std::lock_guard lock(mutex_);
    return hits_;
}

}  // namespace sferandi::season
