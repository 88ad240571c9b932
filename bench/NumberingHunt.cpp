// The hunt for the numbering solver's slowest case: sets drawn from every
// family of NumberingInstances.h in turn, each solved and timed, each
// answer checked on the calendar it gives. Times are the solving thread's
// processor time, which other work on the machine barely changes; the
// wall time of the slowest cases is shown beside it.
//
//   sferandi_numbering_hunt SECONDS [FIRST_SEED]

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ConstraintCheck.h"
#include "NumberingInstances.h"
#include "NumberingSolver.h"

namespace {

using namespace sferandi;
using Clock = std::chrono::steady_clock;

// One solved set. Family and seed are enough to draw the problem again, so the problem itself is
// not kept.
struct Timed {
    double seconds = 0;  // processor time
    double wall = 0;
    bench::Family family{};
    std::uint64_t seed = 0;
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of the calling thread alone. A single reading means little; the difference
// between two readings taken on the same thread is what counts.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Keeps the list sorted, slowest first, and at most five long: the sixth entry is dropped after
// sorting, so front() is the slowest set so far.
void Keep(std::vector<Timed>& slowest, const Timed& timed) {
    slowest.push_back(timed);
    std::ranges::sort(slowest, [](const Timed& a, const Timed& b) { return a.seconds > b.seconds; });
    if (slowest.size() > 5) {
        slowest.pop_back();
    }
}

// Draws the set again to print it as source, then ends the whole process with status 1: the first
// mismatch stops the hunt, and no summary follows.
void Fail(const char* what, const Timed& timed) {
    std::printf("MISMATCH (%s) family %s seed %llu\n%s\n", what,
                std::string(bench::FamilyName(timed.family)).c_str(),
                static_cast<unsigned long long>(timed.seed),
                bench::AsSource(bench::DrawInstance(timed.family, timed.seed)).c_str());
    std::exit(1);
}

// The answer keeps every constraint. A run out of time is no mismatch: it
// is counted, and its time is among the slowest.
void Check(const NumberingProblem& problem, const NumberingOutcome& outcome, const Timed& timed) {
    // A refusal carries no numbering, so there is no calendar to test it on and it passes through
    // here.
    if (outcome.numbering && !BrokenConstraints(problem, *outcome.numbering).empty()) {
        Fail("broken constraint", timed);
    }
}

void Report(const char* title, const std::vector<Timed>& slowest) {
    std::printf("%s\n", title);
    for (const Timed& timed : slowest) {
        std::printf("  %.4f s (wall %.4f s)  %s seed %llu\n", timed.seconds, timed.wall,
                    std::string(bench::FamilyName(timed.family)).c_str(),
                    static_cast<unsigned long long>(timed.seed));
    }
    // Only the slowest set is printed in full. The list is empty when the time budget allowed no
    // round at all.
    if (!slowest.empty()) {
        std::printf("%s\n", bench::AsSource(bench::DrawInstance(slowest.front().family,
                                                                slowest.front().seed))
                                .c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SECONDS [FIRST_SEED]\n", argv[0]);
        return 2;
    }
    // Text that is not a number gives 0, and the loop below then never starts.
    const double budget = std::strtod(argv[1], nullptr);
    std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

    std::vector<Timed> slowest;
    // One entry for each family, at the same index as in kFamilies.
    std::vector<Timed> slowestPerFamily(std::size(bench::kFamilies));
    long solved = 0;
    long refused = 0;
    long reversed = 0;
    long outOfTime = 0;
    const Clock::time_point start = Clock::now();
    // The time is checked between seeds, not between sets, so each family gets the same number of
    // sets and a run can last longer than the budget.
    while (SecondsSince(start) < budget) {
        for (std::size_t f = 0; f < std::size(bench::kFamilies); ++f) {
            const bench::Family family = bench::kFamilies[f];
            const NumberingProblem problem = bench::DrawInstance(family, seed);
            const Clock::time_point begun = Clock::now();
            // Both clocks start after the set has been drawn, so the times cover the solver and
            // not the drawing.
            const double processorBegun = ThreadSeconds();
            const NumberingOutcome outcome = SolveNumbering(problem);
            const Timed timed{ThreadSeconds() - processorBegun, SecondsSince(begun), family, seed};

            Check(problem, outcome, timed);
            Keep(slowest, timed);
            if (timed.seconds > slowestPerFamily[f].seconds) {
                slowestPerFamily[f] = timed;
            }
            ++solved;
            // Reads as (numbering or timedOut) ? 0 : 1. A run out of time has no numbering either,
            // but it is counted as out of time and not as a refusal.
            refused += outcome.numbering || outcome.timedOut ? 0 : 1;
            outOfTime += outcome.timedOut ? 1 : 0;
            reversed += outcome.numbering && outcome.numbering->roundsReversed ? 1 : 0;
        }
        ++seed;
        // Starting from seed 1, the first progress line comes after seed 499 is done. At least one
        // round has finished by then, so slowest has a front. The flush shows the line at once
        // even when the output goes to a pipe.
        if (seed % 500 == 0) {
            std::printf("seed %llu: %ld sets, slowest %.4f s\n",
                        static_cast<unsigned long long>(seed), solved, slowest.front().seconds);
            std::fflush(stdout);
        }
    }
    std::printf("%ld sets in %.0f s (seeds up to %llu): %ld refused, %ld on the reversed table, "
                "%ld out of time\ntimes: the solving thread's processor time\n",
                solved, SecondsSince(start), static_cast<unsigned long long>(seed), refused,
                reversed, outOfTime);
    Report("slowest:", slowest);
    std::printf("slowest per family:\n");
    for (const Timed& timed : slowestPerFamily) {
        std::printf("  %.4f s  %s seed %llu\n", timed.seconds,
                    std::string(bench::FamilyName(timed.family)).c_str(),
                    static_cast<unsigned long long>(timed.seed));
    }
    return 0;
}
