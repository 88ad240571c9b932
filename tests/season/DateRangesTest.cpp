// Runs of skipped dates (a winter break added and taken out at once) and
// the summer a season should end before.

#include <gtest/gtest.h>

#include "DateRanges.h"

namespace sferandi::season {
namespace {

QDate D(int year, int month, int day) { return {year, month, day}; }

TEST(DateRangesTest, SkippedDaysReadAsRunsOfFollowingDays) {
    const std::vector<QDate> skipped = {D(2028, 1, 2), D(2027, 12, 31), D(2027, 11, 1),
                                        D(2028, 1, 1), D(2027, 12, 31)};
    EXPECT_EQ(SkippedRuns(skipped),
              (std::vector<DateRun>{{D(2027, 11, 1), D(2027, 11, 1)},
                                    {D(2027, 12, 31), D(2028, 1, 2)}}));
}

TEST(DateRangesTest, ABreakIsEveryDayOfItAndGoesOutWhole) {
    std::vector<QDate> skipped = {D(2027, 11, 1), D(2027, 12, 24)};
    SkipRun(skipped, {D(2027, 12, 20), D(2028, 1, 6)});
    ASSERT_EQ(skipped.size(), 1u + 18u);
    EXPECT_EQ(skipped.front(), D(2027, 11, 1));
    EXPECT_EQ(skipped.back(), D(2028, 1, 6));
    EXPECT_TRUE(std::is_sorted(skipped.begin(), skipped.end()));
    // A run given the wrong way round adds nothing.
    SkipRun(skipped, {D(2028, 3, 5), D(2028, 3, 1)});
    EXPECT_EQ(skipped.size(), 19u);
    UnskipRun(skipped, 1);
    EXPECT_EQ(skipped, std::vector<QDate>{D(2027, 11, 1)});
    UnskipRun(skipped, 5);  // past the last run: nothing
    EXPECT_EQ(skipped, std::vector<QDate>{D(2027, 11, 1)});
}

TEST(DateRangesTest, ASeasonShouldEndBeforeTheSummerAfterItsStart) {
    EXPECT_EQ(SummerAfter(D(2027, 9, 5)), D(2028, 7, 1));
    EXPECT_EQ(SummerAfter(D(2027, 1, 10)), D(2027, 7, 1));
    EXPECT_EQ(SummerAfter(D(2027, 7, 1)), D(2028, 7, 1));
    EXPECT_EQ(PastTheSummer(std::vector<QDate>{D(2027, 9, 5), D(2028, 6, 30)}), std::nullopt);
    EXPECT_EQ(PastTheSummer(std::vector<QDate>{D(2027, 9, 5), D(2028, 11, 12)}), D(2028, 11, 12));
    EXPECT_EQ(PastTheSummer(std::vector<QDate>{D(2027, 1, 10), D(2027, 7, 4)}), D(2027, 7, 4));
    EXPECT_EQ(PastTheSummer(std::vector<QDate>{}), std::nullopt);
}

}  // namespace
}  // namespace sferandi::season
