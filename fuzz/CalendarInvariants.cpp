/*
 * Replays a championship walk through an event listener that works out for itself what each
 * matchday must hold, and aborts at the first mismatch. Begin has to come first, because it sizes
 * the tables and sets the totals that the later events are measured against. Counters carried from
 * one event to the next let each matchday be checked against the ones before it. The same events
 * build a record by names, which Finish hands over once the result of the walk agrees with what
 * was seen.
 */
#include "CalendarInvariants.h"

#include <vector>

#include "ChampionshipWalk.h"
#include "Require.h"

namespace sferandi::fuzz {

namespace {

// A negative index would wrap to a huge unsigned value, so it is stopped here with a message. The
// upper bound is not tested: callers must already know the index is in range.
std::size_t At(std::int32_t i) {
    Require(i >= 0, "index not negative");
    return static_cast<std::size_t>(i);
}

class InvariantChecker final : public ChampionshipEvents {
public:
    // Only a view of the names is kept, so the strings must outlive the checker.
    explicit InvariantChecker(std::span<const std::string> names)
        : names_(names), teams_(static_cast<std::int32_t>(names.size())) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        Require(table.TeamCount() == teams_, "team count is the number of names");
        // With 5 teams this gives 10 matches, 2 per matchday over 5 matchdays; with 6 teams, 15
        // matches, 3 per matchday over 5 matchdays.
        Require(table.MatchCount() == teams_ * (teams_ - 1) / 2, "match count is n(n-1)/2");
        Require(table.MatchesPerMatchday() == teams_ / 2, "matches per matchday is n/2");
        Require(table.MatchdayCount() == (teams_ % 2 == 0 ? teams_ - 1 : teams_),
                "matchday count is n-1 for even n, n for odd n");
        Require(table.PlacedCount() == 0, "a fresh table has nothing placed");
        // Set before the plan is compared, since the table describes one leg while the plan counts
        // all of them.
        legs_ = plan.returnLeg == ReturnLeg::kNone ? 1 : 2;
        Require(plan.matchdayCount == table.MatchdayCount() * legs_, "the plan counts every leg");
        Require(plan.matchCount == table.MatchCount() * legs_, "the plan counts every match");
        method_ = plan.method;
        // A full n by n square, so that a pair can be looked up in either order of its two teams.
        pairPlaced_.assign(At(teams_) * At(teams_), false);
        played_.assign(At(teams_), 0);
        matchdayCount_ = plan.matchdayCount;
        legDays_ = table.MatchdayCount();
    }

    void MatchdayOpened(std::int32_t day, Leg leg) override {
        // lastDay_ starts at 0, so the first matchday opened must be number 1, and none can be
        // skipped or repeated.
        Require(day == lastDay_ + 1 && day <= matchdayCount_, "matchdays in order 1, 2, ...");
        // With 6 teams legDays_ is 5: days 1 to 5 must be first leg and 6 to 10 second. In a
        // single-leg plan no day can exceed legDays_, so the second leg is never accepted.
        Require((leg == Leg::kSecond) == (day > legDays_), "the second leg follows the first");
        leg_ = leg;
        Require(!failed_, "no matchday after a failure");
        lastDay_ = day;
    }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        Require(day == lastDay_, "the opened matchday completes");
        Require(matchday.complete, "a completed matchday says so");
        Require(matchday.selectedCount == table.MatchesPerMatchday(),
                "a matchday holds the matches per matchday");

        testing::MatchdayRecord record;
        record.day = day;
        record.leg = leg_ == Leg::kSecond ? "ritorno" : "andata";
        std::vector<bool> playing(At(teams_), false);
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            const std::int32_t match = matchday.Matches()[i];
            // The range is checked before the index is used to look up its pairing.
            Require(match >= 0 && match < table.MatchCount(), "match index within the table");
            const Pairing pairing = table.PairingOf(match);
            Require(pairing.first >= 0 && pairing.first < pairing.second &&
                        pairing.second < teams_,
                    "a pairing is of two different teams, lower index first");
            Require(MatchIndexOf(teams_, pairing.first, pairing.second) == match,
                    "the match index is the pairing's place in the pair table");
            const MatchSides sides = matchday.Sides(i, table);
            // Outside the Berger method, the two comparisons must agree: lower index at home in
            // the first leg, higher index at home in the second.
            Require(method_ == Method::kBerger || (leg_ == Leg::kFirst) == (sides.home < sides.away),
                    "the classic first leg hosts the team named first, the second leg swaps");
            // Each pairing once per leg: home and away over two legs.
            const std::size_t pairSlot = legs_ == 1
                                             ? At(pairing.first) * At(teams_) + At(pairing.second)
                                             : At(sides.home) * At(teams_) + At(sides.away);
            Require(!pairPlaced_[pairSlot], "each pairing at most once per leg");
            pairPlaced_[pairSlot] = true;
            // Tested before either team is marked, otherwise the match would clash with itself.
            Require(!playing[At(pairing.first)] && !playing[At(pairing.second)],
                    "no team twice on one matchday");
            playing[At(pairing.first)] = playing[At(pairing.second)] = true;
            ++played_[At(pairing.first)];
            ++played_[At(pairing.second)];
            record.matches.push_back({names_[At(sides.home)], names_[At(sides.away)]});
        }

        std::int32_t idle = 0;
        for (std::int32_t team = 0; team < teams_; ++team) {
            if (!playing[At(team)]) {
                ++idle;
                // Together with the count of idle teams below, this proves that restingTeam is a
                // valid index before its name is looked up.
                Require(team == matchday.restingTeam, "the resting team is the one not playing");
            }
        }
        if (teams_ % 2 != 0) {
            Require(idle == 1, "exactly one team rests when n is odd");
            record.resting = names_[At(matchday.restingTeam)];
        } else {
            Require(idle == 0 && matchday.restingTeam == kNoTeam, "nobody rests when n is even");
        }

        // The table counts the first leg's commits; the return leg replays it.
        if (leg_ == Leg::kFirst) {
            // played_ keeps growing through the second leg, up to 2(n-1), so it can be compared
            // with the table's counters only while the first leg runs.
            const auto counters = table.PlayedCounters();
            for (std::int32_t team = 0; team < teams_; ++team) {
                Require(counters[At(team)] == played_[At(team)], "played counters count the commits");
                Require(counters[At(team)] <= teams_ - 1, "no team plays more than n-1 matches");
            }
            placedCount_ += matchday.selectedCount;
            Require(table.PlacedCount() == placedCount_, "placed count counts the commits");
        }
        calendar_.matchdays.push_back(std::move(record));
    }

    // The failed day is noted but gets no matchday record, so the calendar ends with the last
    // completed matchday.
    void MatchdayFailed(std::int32_t day) override {
        Require(day == lastDay_, "the opened matchday fails");
        Require(teams_ > 8, "2 to 8 teams always complete");
        Require(method_ == Method::kClassic, "the Berger tables never fail");
        Require(leg_ == Leg::kFirst, "a failed first leg has no return leg");
        failed_ = true;
        calendar_.failedDay = day;
    }

    // Call it once, after the walk: the calendar is moved out. A failed walk skips the totals,
    // which only a full calendar can reach.
    testing::CalendarRecord Finish(bool complete) {
        Require(complete == !failed_, "the walk's result tells whether a matchday failed");
        if (complete) {
            Require(lastDay_ == matchdayCount_, "a complete calendar has every matchday");
            for (const std::int32_t count : played_) {
                // For 6 teams over two legs each count must be 5 * 2 = 10. As no pair slot can be
                // filled twice, reaching the total means no opponent was missed.
                Require(count == (teams_ - 1) * legs_,
                        "in a complete calendar every team meets every other once per leg");
            }
        }
        return std::move(calendar_);
    }

private:
    std::span<const std::string> names_;
    std::int32_t teams_;
    std::vector<bool> pairPlaced_;
    std::vector<std::int32_t> played_;
    // Covers all legs, whereas legDays_ covers one.
    std::int32_t matchdayCount_ = 0;
    std::int32_t legDays_ = 0;
    std::int32_t legs_ = 1;
    Method method_ = Method::kClassic;
    Leg leg_ = Leg::kFirst;
    // Matches of the first leg only, to compare with the table's own count.
    std::int32_t placedCount_ = 0;
    std::int32_t lastDay_ = 0;
    bool failed_ = false;
    testing::CalendarRecord calendar_;
};

}  // namespace

testing::CalendarRecord CheckedCalendar(std::span<const std::string> names,
                                        const CalendarOptions& options) {
    InvariantChecker checker(names);
    const bool complete = WalkChampionship(names.size(), checker, options);
    return checker.Finish(complete);
}

}  // namespace sferandi::fuzz
