#pragma once

// How much search one run of the numbering solver may spend. The budget is
// counted in the SAT solver's conflicts, which depend on the input alone:
// the same set gets the same answer on a quiet machine and on a busy one.
// The clock is only a far guard against a fault, such as a solver stuck
// without conflicts.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace sferandi {

// The moment a run gives up without an answer, whatever its budget.
using Deadline = std::chrono::steady_clock::time_point;

class SearchBudget {
public:
    // `stop`, when given and set, passes the guard at once.
    SearchBudget(std::int64_t conflicts, Deadline guard, const std::atomic<bool>* stop = nullptr)
        : allowed_(conflicts), guard_(guard), stop_(stop) {}

    void Spend() { ++used_; }
    bool Spent() const { return used_ >= allowed_; }
    std::int64_t Used() const { return used_; }
    bool GuardPassed() const {
        return (stop_ && stop_->load(std::memory_order_relaxed)) ||
               std::chrono::steady_clock::now() >= guard_;
    }

private:
    std::int64_t allowed_;
    std::int64_t used_ = 0;
    Deadline guard_;
    const std::atomic<bool>* stop_;
};

}  // namespace sferandi
