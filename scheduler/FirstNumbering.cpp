/*
 * Turns a yes-or-no solver into a search for the lexicographically first numbering in draw order.
 * One solve settles whether any numbering exists; then each team in turn has its number lowered by
 * repeated solves and is fixed in `placed`, which binds the solves for later teams.
 */
#include "FirstNumbering.h"

#include <bit>

namespace sferandi {

namespace {

NumberSet Below(std::int32_t number) { return NumberBit(number) - 1; }

// Needs a non-empty set: for an empty one the result lies past the last number.
std::int32_t Lowest(NumberSet numbers) { return std::countr_zero(numbers) + 1; }

// The team's number in the model's last solution; a team without
// constraints takes the lowest number still open that no other team holds.
std::int32_t NumberInSolution(const NumberingModel& model, std::int32_t team, NumberSet open) {
    return model.Constrained(team) ? model.NumberOf(team) : Lowest(model.FreeNumbers() & open);
}

}  // namespace

DrawnNumbers FirstInDrawOrder(NumberingModel& model, std::span<const std::size_t> active,
                              std::span<const std::int32_t> order,
                              std::span<const std::int32_t> rival) {
    DrawnNumbers drawn;
    std::vector<Placement> placed;
    drawn.verdict = model.Solve(active, placed);
    if (drawn.verdict != Verdict::kSatisfiable) {
        return drawn;
    }
    // The model's last solution always completes the teams placed so far.
    NumberSet open = AllNumbers(static_cast<std::int32_t>(order.size()));
    // With no rival this starts false, so `rival[i]` is never read.
    bool tied = !rival.empty();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::int32_t team = order[i];
        std::int32_t number = NumberInSolution(model, team, open);
        // Each satisfiable answer strictly lowers `number`, so this ends: with 1, 2 and 5 open and
        // 5 held, it asks for {1, 2}, and on getting 2 asks for {1}.
        for (NumberSet lower = open & Below(number); lower != 0; lower = open & Below(number)) {
            const NumberWanted wanted{team, lower};
            const Verdict verdict = model.Solve(active, placed, &wanted);
            if (RunStopped(verdict)) {
                return {verdict, {}};
            }
            if (verdict == Verdict::kUnsatisfiable) {
                break;
            }
            number = NumberInSolution(model, team, lower);
        }
        // The first difference decides: against a rival 3, 1, 2, drawing 3, 2 stops at once, since
        // 2 is already the lowest possible after 3.
        if (tied && number != rival[i]) {
            if (number > rival[i]) {
                return {Verdict::kUnsatisfiable, {}};
            }
            tied = false;
        }
        placed.push_back({team, number});
        open &= ~NumberBit(number);
        drawn.numbers.push_back(number);
    }
    if (tied) {
        return {Verdict::kUnsatisfiable, {}};
    }
    return drawn;
}

}  // namespace sferandi
