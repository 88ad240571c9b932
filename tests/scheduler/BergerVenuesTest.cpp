// The pairs of Berger numbers never at home on the same matchday, found by
// brute force over BergerBoard and compared with the rule worked out in
// BergerVenues.h; and the per-matchday home sets the solver uses, compared
// with the calendar the walk actually produces.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "BergerTable.h"
#include "BergerVenues.h"
#include "ValidCalendar.h"

namespace sferandi {
namespace {

using NumberPairs = std::set<std::pair<std::int32_t, std::int32_t>>;

struct VenueCase {
    std::int32_t teams;
    ReturnLeg returnLeg;
    bool swapped;
    bool reversed;  // the rounds read backwards: same partners, other home sets
};

std::string CaseTitle(const ::testing::TestParamInfo<VenueCase>& info) {
    const VenueCase& c = info.param;
    const char* leg = c.returnLeg == ReturnLeg::kNone       ? "FirstLeg"
                      : c.returnLeg == ReturnLeg::kMirrored ? "Mirrored"
                                                            : "Fide";
    return "Teams" + std::to_string(c.teams) + leg + (c.swapped ? "Swapped" : "") +
           (c.reversed ? "Reversed" : "");
}

std::vector<VenueCase> AllCases() {
    std::vector<VenueCase> cases;
    for (std::int32_t teams = 2; teams <= kMaxTeams; ++teams) {
        for (const ReturnLeg leg : {ReturnLeg::kNone, ReturnLeg::kMirrored, ReturnLeg::kFide}) {
            for (const bool swapped : {false, true}) {
                for (const bool reversed : {false, true}) {
                    cases.push_back({teams, leg, swapped, reversed});
                }
            }
        }
    }
    return cases;
}

// Straight from the boards: who is at home (and who plays at all) in each
// round, then every pair of real numbers that never shares a home matchday
// in either leg.
NumberPairs NeverHomeTogetherByBrute(const VenueCase& c) {
    const std::int32_t size = BergerTableSize(c.teams);
    std::vector<std::set<std::int32_t>> homeDays;
    for (std::int32_t round = 1; round < size; ++round) {
        std::set<std::int32_t> home;
        std::set<std::int32_t> away;
        for (std::int32_t board = 1; board <= size / 2; ++board) {
            BergerPair pair = BergerBoard(size, round, board);
            if (c.swapped) {
                std::swap(pair.home, pair.away);
            }
            if (pair.home <= c.teams && pair.away <= c.teams) {
                home.insert(pair.home);
                away.insert(pair.away);
            }
        }
        homeDays.push_back(home);
        if (c.returnLeg != ReturnLeg::kNone) {
            homeDays.push_back(away);
        }
    }
    NumberPairs pairs;
    for (std::int32_t a = 1; a <= c.teams; ++a) {
        for (std::int32_t b = a + 1; b <= c.teams; ++b) {
            bool together = false;
            for (const auto& home : homeDays) {
                together = together || (home.contains(a) && home.contains(b));
            }
            if (!together) {
                pairs.insert({a, b});
            }
        }
    }
    return pairs;
}

// The rule of BergerVenues.h, with h = N/2.
NumberPairs NeverHomeTogetherByRule(const VenueCase& c) {
    const std::int32_t size = BergerTableSize(c.teams);
    const std::int32_t h = size / 2;
    NumberPairs pairs;
    const auto add = [&](std::int32_t a, std::int32_t b) {
        if (a >= 1 && b <= c.teams && a < b) {
            pairs.insert({a, b});
        }
    };
    for (std::int32_t k = 1; k <= h; ++k) {
        add(k, k + h);
        if (c.teams % 2 != 0) {
            add(k, k + h - 1);
        }
    }
    if (c.teams % 2 == 0 && c.returnLeg == ReturnLeg::kNone) {
        c.swapped ? add(1, h) : add(h + 1, size);
    }
    return pairs;
}

NumberPairs PartnersAsPairs(const BergerVenues& venues, std::int32_t teams) {
    NumberPairs pairs;
    for (std::int32_t a = 1; a <= teams; ++a) {
        for (std::int32_t b = a + 1; b <= teams; ++b) {
            if ((venues.partners[static_cast<std::size_t>(a - 1)] & NumberBit(b)) != 0) {
                pairs.insert({a, b});
            }
        }
    }
    return pairs;
}

class NeverHomeTogether : public ::testing::TestWithParam<VenueCase> {};

TEST_P(NeverHomeTogether, FollowsTheWorkedOutRuleAndTheWalkedCalendar) {
    const VenueCase& c = GetParam();
    const BergerVenues venues = BergerVenuesOf(c.teams, c.returnLeg, c.swapped, c.reversed);
    const NumberPairs brute = NeverHomeTogetherByBrute(c);
    EXPECT_EQ(brute, NeverHomeTogetherByRule(c));
    EXPECT_EQ(PartnersAsPairs(venues, c.teams), brute);
    for (std::int32_t number = 1; number <= c.teams; ++number) {
        EXPECT_LE(std::popcount(venues.partners[static_cast<std::size_t>(number - 1)]), 2)
            << "number " << number;
    }

    // With team k as number k + 1, the home sets are the calendar's own.
    const auto days =
        testing::ValidCalendar(c.teams, {Method::kBerger, c.returnLeg, {{}, c.swapped, c.reversed}})
            .matchdays;
    ASSERT_EQ(days.size(), venues.homeOn.size());
    for (std::size_t d = 0; d < days.size(); ++d) {
        NumberSet home = 0;
        for (const MatchSides& match : days[d].matches) {
            home |= NumberBit(match.home + 1);
        }
        EXPECT_EQ(venues.homeOn[d], home) << "matchday " << d + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Berger, NeverHomeTogether, ::testing::ValuesIn(AllCases()), CaseTitle);

}  // namespace
}  // namespace sferandi
