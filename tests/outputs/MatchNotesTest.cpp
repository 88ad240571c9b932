// The note after a match its home club's kick-off moves: the day, the
// month, the year only where it is not the matchday's, the time; nothing
// where the match is played when its matchday is.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseName.h"
#include "MatchNotes.h"
#include "SeasonFixtures.h"

namespace {

using sferandi::season::HomeDay;
using sferandi::season::HomeKickOff;

struct NoteCase {
    std::string name;
    QDate matchday;
    std::optional<QTime> usual;          // --ora
    std::optional<HomeKickOff> homeOwn;  // the home team's own, if any
    std::optional<std::string> note;
};

class MatchNoted : public ::testing::TestWithParam<NoteCase> {};

TEST_P(MatchNoted, SaysWhatDiffersFromTheMatchday) {
    const NoteCase& row = GetParam();
    sferandi::season::SeasonDates dates = sferandi::testing::WeeklyDates(row.matchday, 1);
    dates.kickOff = row.usual;
    dates.homeKickOffs = {row.homeOwn, std::nullopt};
    // Two teams, one match: the first at home.
    const auto season = sferandi::testing::SeasonOf({"Atalanta", "Bologna"}, {}, dates);
    const auto& match = season.matchdays.at(0).matches.at(0);
    ASSERT_EQ(match.sides.home, 0);
    EXPECT_EQ(sferandi::outputs::MatchWhenNote(season, match), row.note);
}

constexpr HomeDay kSaturday{HomeDay::Kind::kWeekday, 6};

INSTANTIATE_TEST_SUITE_P(
    Outputs, MatchNoted,
    ::testing::Values(
        NoteCase{"SaturdayBeforeASunday", QDate(2027, 10, 24), QTime(15, 0),
                 HomeKickOff{0, kSaturday, QTime(15, 30)}, "sabato 23 ottobre, ore 15:30"},
        NoteCase{"IntoTheYearBefore", QDate(2028, 1, 2), std::nullopt,
                 HomeKickOff{0, {HomeDay::Kind::kWeekday, 5}, QTime(20, 30)},
                 "venerdì 31 dicembre 2027, ore 20:30"},
        NoteCase{"SameDayAnotherTime", QDate(2027, 10, 24), QTime(15, 0),
                 HomeKickOff{0, HomeDay{}, QTime(12, 30)}, "ore 12:30"},
        NoteCase{"SameDayWithoutAUsualTime", QDate(2027, 10, 24), std::nullopt,
                 HomeKickOff{0, {HomeDay::Kind::kWeekday, 7}, QTime(10, 30)}, "ore 10:30"},
        NoteCase{"SameDayAndTimeAsTheMatchday", QDate(2027, 10, 24), QTime(15, 0),
                 HomeKickOff{0, HomeDay{}, QTime(15, 0)}, std::nullopt},
        NoteCase{"HomeClubWithoutItsOwn", QDate(2027, 10, 24), QTime(15, 0), std::nullopt,
                 std::nullopt}),
    sferandi::testing::CaseName());

}  // namespace
