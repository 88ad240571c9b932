// The hunt for the numbering solver's slowest case: sets drawn from every
// family of NumberingInstances.h in turn, each solved and timed, each
// answer checked on the calendar it gives. Times are the solving thread's
// processor time, which other work on the machine barely changes; the
// wall time of the slowest cases is shown beside it.
//
//   sferandi_numbering_hunt SECONDS [FIRST_SEED] [--family NAME] [--answers FILE] [--minimal]
//   sferandi_numbering_hunt --show FAMILY SEED
//
// --family draws from that family only; --answers writes every set's
// answer, one line each, so that two builds of the solver can be compared
// on the same seeds. --minimal also checks that every conflict named is
// refused and met without any one of its constraints. --show prints one set as source, for a benchmark or a
// test.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ConstraintCheck.h"
#include "NumberingInstances.h"
#include "NumberingSolver.h"

namespace {

using namespace sferandi;
using Clock = std::chrono::steady_clock;

struct Timed {
    double seconds = 0;  // processor time
    double wall = 0;
    std::int64_t conflicts = 0;  // of the solver's search budget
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

// The conflict's constraints alone are refused, and met without any one.
bool Minimal(const NumberingProblem& problem, const std::vector<std::size_t>& conflict) {
    const auto solveWithout = [&](std::size_t left) {
        NumberingProblem fewer{problem.teamCount, problem.returnLeg, problem.drawOrder, {}};
        for (std::size_t i = 0; i < conflict.size(); ++i) {
            if (i != left) {
                fewer.constraints.push_back(problem.constraints[conflict[i]]);
            }
        }
        return SolveNumbering(fewer);
    };
    if (solveWithout(conflict.size()).conflict.empty()) {
        return false;
    }
    for (std::size_t left = 0; left < conflict.size(); ++left) {
        if (!solveWithout(left).numbering) {
            return false;
        }
    }
    return true;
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
        std::printf("  %.4f s (wall %.4f s, %lld conflicts)  %s seed %llu\n", timed.seconds,
                    timed.wall, static_cast<long long>(timed.conflicts),
                    std::string(bench::FamilyName(timed.family)).c_str(),
                    static_cast<unsigned long long>(timed.seed));
    }
    if (!slowest.empty()) {
        std::printf("%s\n", bench::AsSource(bench::DrawInstance(slowest.front().family,
                                                                slowest.front().seed))
                                .c_str());
    }
}

// family, seed, then the numbering (team of each number, and the reading),
// the conflict, or the reason for no answer.
void WriteAnswer(std::FILE* file, const Timed& timed, const NumberingOutcome& outcome) {
    std::fprintf(file, "%s %llu", std::string(bench::FamilyName(timed.family)).c_str(),
                 static_cast<unsigned long long>(timed.seed));
    if (outcome.numbering) {
        std::fprintf(file, " %s %s", outcome.numbering->venuesSwapped ? "swapped" : "plain",
                     outcome.numbering->roundsReversed ? "reversed" : "forward");
        for (const std::int32_t team : outcome.numbering->teamOfNumber) {
            std::fprintf(file, " %d", static_cast<int>(team));
        }
    } else if (!outcome.conflict.empty()) {
        std::fprintf(file, " conflict");
        for (const std::size_t constraint : outcome.conflict) {
            std::fprintf(file, " %zu", constraint);
        }
    } else {
        std::fprintf(file, " undecided");
    }
    std::fprintf(file, "\n");
}

bool NoAnswer(const NumberingOutcome& outcome) {
    return !outcome.numbering && outcome.conflict.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--show") == 0) {
        const std::optional<bench::Family> family = bench::FamilyNamed(argv[2]);
        if (!family) {
            std::fprintf(stderr, "unknown family %s\n", argv[2]);
            return 2;
        }
        const NumberingProblem problem =
            bench::DrawInstance(*family, std::strtoull(argv[3], nullptr, 10));
        std::printf("%s\n", bench::AsSource(problem).c_str());
        return 0;
    }
    std::vector<bench::Family> families(std::begin(bench::kFamilies), std::end(bench::kFamilies));
    std::FILE* answers = nullptr;
    bool checkMinimal = false;
    std::vector<const char*> positional;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (valued && std::strcmp(argv[i], "--family") == 0) {
            const std::optional<bench::Family> family = bench::FamilyNamed(argv[++i]);
            if (!family) {
                std::fprintf(stderr, "unknown family %s\n", argv[i]);
                return 2;
            }
            families = {*family};
        } else if (valued && std::strcmp(argv[i], "--answers") == 0) {
            answers = std::fopen(argv[++i], "w");
            if (answers == nullptr) {
                std::perror(argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--minimal") == 0) {
            checkMinimal = true;
        } else {
            positional.push_back(argv[i]);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        std::fprintf(stderr,
                     "usage: %s SECONDS [FIRST_SEED] [--family NAME] [--answers FILE] [--minimal]\n"
                     "       %s --show FAMILY SEED\n",
                     argv[0], argv[0]);
        return 2;
    }
    const double budget = std::strtod(positional[0], nullptr);
    std::uint64_t seed = positional.size() > 1 ? std::strtoull(positional[1], nullptr, 10) : 1;

    std::vector<Timed> slowest;
    std::vector<Timed> slowestPerFamily(families.size());
    long solved = 0;
    long refused = 0;
    long reversed = 0;
    long undecided = 0;
    std::int64_t mostConflicts = 0;
    std::vector<double> times;
    const Clock::time_point start = Clock::now();
    while (SecondsSince(start) < budget) {
        for (std::size_t f = 0; f < families.size(); ++f) {
            const bench::Family family = families[f];
            const NumberingProblem problem = bench::DrawInstance(family, seed);
            const Clock::time_point begun = Clock::now();
            const double processorBegun = ThreadSeconds();
            const NumberingOutcome outcome = SolveNumbering(problem);
            const Timed timed{ThreadSeconds() - processorBegun, SecondsSince(begun),
                              outcome.conflictsSpent, family, seed};
            mostConflicts = std::max(mostConflicts, timed.conflicts);
            times.push_back(timed.seconds);

            Check(problem, outcome, timed);
            if (checkMinimal && !outcome.conflict.empty() && !Minimal(problem, outcome.conflict)) {
                Fail("conflict not minimal", timed);
            }
            if (answers != nullptr) {
                WriteAnswer(answers, timed, outcome);
            }
            Keep(slowest, timed);
            if (timed.seconds > slowestPerFamily[f].seconds) {
                slowestPerFamily[f] = timed;
            }
            ++solved;
            refused += outcome.conflict.empty() ? 0 : 1;
            undecided += NoAnswer(outcome) ? 1 : 0;
            reversed += outcome.numbering && outcome.numbering->roundsReversed ? 1 : 0;
        }
        ++seed;
        if (seed % 500 == 0) {
            std::printf("seed %llu: %ld sets, slowest %.4f s\n",
                        static_cast<unsigned long long>(seed), solved, slowest.front().seconds);
            std::fflush(stdout);
        }
    }
    std::printf("%ld sets in %.0f s (seeds up to %llu): %ld refused, %ld on the reversed table, "
                "%ld undecided, at most %lld conflicts\n"
                "times: the solving thread's processor time\n",
                solved, SecondsSince(start), static_cast<unsigned long long>(seed), refused,
                reversed, undecided, static_cast<long long>(mostConflicts));
    std::ranges::sort(times);
    const auto share = [&](double fraction) {
        return times.empty() ? 0.0 : times[static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1))];
    };
    std::printf("median %.4f s, 95%% within %.4f s, 99%% within %.4f s\n", share(0.5),
                share(0.95), share(0.99));
    if (answers != nullptr && std::fclose(answers) != 0) {
        std::perror("answers");
        return 1;
    }
    Report("slowest:", slowest);
    std::printf("slowest per family:\n");
    for (const Timed& timed : slowestPerFamily) {
        std::printf("  %.4f s  %s seed %llu\n", timed.seconds,
                    std::string(bench::FamilyName(timed.family)).c_str(),
                    static_cast<unsigned long long>(timed.seed));
    }
    return 0;
}
