// Planning a season: the calendar collected once, with its dates, its draw
// and the numbering the constraints leave, or the constraints that clash.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Plan.h"
#include "SmallSeasons.h"
#include "Validate.h"

namespace {

using namespace sferandi::season;
using sferandi::Method;
using sferandi::ReturnLeg;
using Kind = SeasonConstraint::Kind;

// Plans a season that must be valid and free of clashes. The checks are EXPECT because the ASSERT
// macros return without a value and cannot be used in a function that returns one. If Plan gives a
// Conflict, std::get throws and the test fails there.
Season Planned(const SeasonSpec& asked) {
    EXPECT_TRUE(Validate(asked).empty());
    PlanResult result = Plan(asked);
    EXPECT_TRUE(std::holds_alternative<Season>(result));
    return std::get<Season>(std::move(result));
}

TEST(Plan, CollectsEveryMatchdayWithItsDateAndEveryPairOnce) {
    SeasonSpec asked = sferandi::testing::BergerSeason(5);
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 1, 10);
    const Season season = Planned(asked);
    ASSERT_TRUE(season.Complete());
    // Five teams need five matchdays a leg, as one rests each time, and the return leg makes ten.
    // The tenth is nine weeks after 10 January: 63 days, so 14 March.
    ASSERT_EQ(season.matchdays.size(), 10u);
    ASSERT_TRUE(season.dates);
    EXPECT_EQ(*season.DateOf(10), QDate(2027, 3, 14));
    // Indexed by home and then away team, so a pair counts once for each venue. Ten matchdays of
    // two matches fill the 20 cells off the diagonal exactly once.
    int pairs[5][5] = {};
    for (const SeasonMatchday& day : season.matchdays) {
        EXPECT_EQ(day.leg, day.number <= 5 ? sferandi::Leg::kFirst : sferandi::Leg::kSecond);
        EXPECT_NE(day.resting, sferandi::kNoTeam);
        for (const auto& match : day.matches) ++pairs[match.sides.home][match.sides.away];
    }
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < 5; ++b) EXPECT_EQ(pairs[a][b], a == b ? 0 : 1) << a << "-" << b;
    }
    int rests = 0;
    for (const auto& venues : season.venues) rests += venues.rests;
    // One team rests on each of the ten matchdays, so the teams' own counts must add up to ten.
    EXPECT_EQ(rests, 10);
}

TEST(Plan, AClassicRunKeepsWhereItFailed) {
    SeasonSpec asked = sferandi::testing::BergerSeason(9);
    asked.method = Method::kClassic;
    const Season season = Planned(asked);
    EXPECT_FALSE(season.Complete());
    // The matchdays completed before the failure are kept, and failedDay, counted from 1, is the
    // one right after them. Validate still accepts such a season: running out of pairings is a
    // result of planning, not a problem with the request.
    EXPECT_EQ(season.failedDay, static_cast<int>(season.matchdays.size()) + 1);
}

TEST(Plan, TheSameSeedDrawsTheSameNumbersAndTheConstraintsHold) {
    SeasonSpec asked = sferandi::testing::BergerSeason(8);
    asked.draw = true;
    asked.seed = 20261215;
    // Team 5 must draw number 1, and teams 0 and 1 may not be at home on the same matchday.
    asked.constraints = {{Kind::kNumber, 5, 1, {}}, {Kind::kSharedGround, 0, 1, {}}};
    const Season first = Planned(asked);
    EXPECT_EQ(first.drawSeed, 20261215u);
    // Number 1 is at index 0.
    EXPECT_EQ(first.calendar.numbering.teamOfNumber.at(0), 5);
    EXPECT_EQ(Planned(asked).calendar.numbering.teamOfNumber,
              first.calendar.numbering.teamOfNumber);
    for (const SeasonMatchday& day : first.matchdays) {
        int atHome = 0;
        // The comparison adds 0 or 1 per match. When teams 0 and 1 meet each other only one is at
        // home, so the limit of one holds on that matchday too.
        for (const auto& match : day.matches) atHome += match.sides.home == 0 || match.sides.home == 1;
        EXPECT_LE(atHome, 1) << "matchday " << day.number;
    }
}

TEST(Plan, ConstraintsThatClashAreNamedByTheirPlaces) {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    // Teams 0, 1 and 2 share a ground in pairs, so at most one of them is at home at a time. Two
    // matches need two home teams, which would put team 3 at home on every matchday. The number
    // asked for team 3 plays no part in the clash, so place 0 is left out of the answer.
    asked.constraints = {{Kind::kNumber, 3, 1, {}},
                        {Kind::kSharedGround, 0, 1, {}},
                        {Kind::kSharedGround, 1, 2, {}},
                        {Kind::kSharedGround, 0, 2, {}}};
    // Plan is called directly, since Planned would fail on a Conflict.
    const PlanResult result = Plan(asked);
    ASSERT_TRUE(std::holds_alternative<Conflict>(result));
    EXPECT_EQ(std::get<Conflict>(result).constraints, (std::vector<std::size_t>{1, 2, 3}));
}

TEST(Plan, AConstraintByDateMeansTheMatchdayPlayedThatDay) {
    SeasonSpec asked = sferandi::testing::BergerSeason(6);
    asked.start = QDate(2027, 1, 10);
    // 24 January is 14 days after the start, so it means matchday 3, at index 2 below.
    asked.constraints = {{Kind::kHome, 2, 0, QDate(2027, 1, 24)}};
    const Season season = Planned(asked);
    bool home = false;
    for (const auto& match : season.matchdays.at(2).matches) home = home || match.sides.home == 2;
    EXPECT_TRUE(home);
}

TEST(Plan, ASeedIsPickedOnlyForADrawWithoutOne) {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    EXPECT_FALSE(FixSeed(asked));
    asked.draw = true;
    asked.seed = 7;
    EXPECT_FALSE(FixSeed(asked));
    asked.seed.reset();
    // The seed picked is both returned and stored in the request, so planning again from the same
    // request repeats the draw. The two calls above return nothing: one has no draw, the other
    // already has a seed.
    const auto picked = FixSeed(asked);
    ASSERT_TRUE(picked);
    EXPECT_EQ(asked.seed, picked);
}

TEST(Plan, NarrowedToOneTeamKeepsItsMatchesAndOwnRestButTheLeagueCounts) {
    SeasonSpec asked = sferandi::testing::BergerSeason(5);
    const Season whole = Planned(asked);
    const Season narrowed = NarrowedTo(whole, 2);
    EXPECT_EQ(narrowed.onlyTeam, 2);
    // The venue counts still cover the whole league; only the matchdays and the grid are cut down
    // to the team.
    EXPECT_EQ(narrowed.venues, whole.venues);
    EXPECT_EQ(narrowed.GridTeams(), (std::vector<std::int32_t>{2}));
    for (std::size_t i = 0; i < whole.matchdays.size(); ++i) {
        const SeasonMatchday& day = narrowed.matchdays[i];
        const bool rests = whole.matchdays[i].resting == 2;
        EXPECT_EQ(day.matches.size(), rests ? 0u : 1u);
        // Another team's rest is dropped: on a matchday when team 2 plays, the resting team
        // becomes kNoTeam even though someone else rests.
        EXPECT_EQ(day.resting, rests ? 2 : sferandi::kNoTeam);
        for (const auto& match : day.matches) EXPECT_TRUE(match.sides.home == 2 || match.sides.away == 2);
    }
}

// A memo of the last numbering answers a plan whose numbering question is
// unchanged, and only then: whatever it answers, the season is the one a
// plan without it gives.
struct MemoCase {
    const char* name;
    // A plain function pointer is enough because the edits below are lambdas without captures.
    void (*edit)(SeasonSpec&);
    bool reused;
};

class PlanWithMemo : public ::testing::TestWithParam<MemoCase> {};

TEST_P(PlanWithMemo, ReusesTheNumberingOnlyForTheSameQuestion) {
    SeasonSpec asked = sferandi::testing::BergerSeason(8);
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 9, 5);
    asked.draw = true;
    asked.seed = 2027;
    asked.constraints = {{Kind::kSharedGround, 0, 1, std::nullopt},
                         {Kind::kAway, 2, 3, std::nullopt},
                         {Kind::kHome, 3, 0, QDate(2027, 9, 19)}};
    NumberingMemo memo;
    ASSERT_TRUE(std::holds_alternative<Season>(Plan(asked, {}, &memo)));
    // The first plan finds the memo empty and fills it, so a hit counted later can only come from
    // the edited season.
    ASSERT_EQ(memo.Hits(), 0u);

    GetParam().edit(asked);
    PlanResult withMemo = Plan(asked, {}, &memo);
    EXPECT_EQ(memo.Hits(), GetParam().reused ? 1u : 0u);
    // The same request planned without the memo is the reference for what follows, whether or not
    // the memo was used.
    const Season season = Planned(asked);
    ASSERT_TRUE(std::holds_alternative<Season>(withMemo));
    const Season& remembered = std::get<Season>(withMemo);
    // A numbering taken from the memo must not bring back the old team names, and below, not the
    // old dates either.
    EXPECT_EQ(remembered.teams, season.teams);
    EXPECT_EQ(remembered.calendar.numbering.teamOfNumber, season.calendar.numbering.teamOfNumber);
    EXPECT_EQ(remembered.calendar.numbering.venuesSwapped, season.calendar.numbering.venuesSwapped);
    EXPECT_EQ(remembered.calendar.numbering.roundsReversed,
              season.calendar.numbering.roundsReversed);
    ASSERT_TRUE(remembered.dates && season.dates);
    EXPECT_EQ(remembered.dates->matchdays, season.dates->matchdays);
}

// Skipping 3 October moves matchdays from the fifth on, so 19 September is still matchday 3 and
// the numbering is reused. Starting on 12 September makes the same date matchday 2, which is a
// different question. The seed, the constraints and the legs are part of the question too; the
// team names are not.
INSTANTIATE_TEST_SUITE_P(
    Edits, PlanWithMemo,
    ::testing::Values(
        MemoCase{"TeamRenamed", [](SeasonSpec& s) { s.teams[4] = "Rinominata"; }, true},
        MemoCase{"DateSkippedAfterTheDatedDay",
                 [](SeasonSpec& s) { s.skipped = {QDate(2027, 10, 3)}; }, true},
        MemoCase{"DatedConstraintFallsOnAnotherMatchday",
                 [](SeasonSpec& s) { s.start = QDate(2027, 9, 12); }, false},
        MemoCase{"AnotherSeed", [](SeasonSpec& s) { s.seed = 2028; }, false},
        MemoCase{"OneConstraintMore",
                 [](SeasonSpec& s) {
                     s.constraints.push_back({Kind::kNumber, 5, 1, std::nullopt});
                 },
                 false},
        MemoCase{"OtherLegs", [](SeasonSpec& s) { s.returnLeg = ReturnLeg::kFide; }, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
