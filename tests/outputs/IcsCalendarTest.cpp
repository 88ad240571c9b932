// The iCalendar file read back with libical's own parser: it must parse
// without errors and hold, event by event, the matches of the text report
// of the same run, on their matchdays' dates.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DateText.h"
#include "IcsCalendar.h"
#include "IcsReader.h"
#include "ReportReader.h"
#include "SeasonFixtures.h"

namespace {

using sferandi::Method;
using sferandi::ReportOptions;
using sferandi::ReturnLeg;
using sferandi::testing::Written;
using sferandi::outputs::OutputFormat;
using sferandi::season::SeasonDates;
using sferandi::testing::CalendarFromReport;
using sferandi::testing::IcsEvent;
using sferandi::testing::MatchRecord;
using sferandi::testing::MatchdayRecord;
using sferandi::testing::ReadIcs;
using sferandi::testing::ClubNames;
using sferandi::testing::MatchdayCount;
using sferandi::testing::WeeklyDates;
using sferandi::testing::kGenerated;


// What the text report of the same run says each event must be: its
// matches and, in one team's file, its rests.
std::vector<IcsEvent> EventsOfTheReport(const std::string& report,
                                        const std::vector<std::string>& names,
                                        const SeasonDates& dates, bool withRests) {
    // The events come out in the report's order, matchday by matchday, with a rest after the
    // matches of its matchday. The caller compares by position, so this order is part of what is
    // tested.
    std::vector<IcsEvent> events;
    for (const MatchdayRecord& matchday : CalendarFromReport(report, names).matchdays) {
        // Matchdays count from 1 and the dates from 0: matchday 8 takes the date at index 7. With
        // fewer dates than matchdays, at() throws instead of reading past the end.
        const QDate date = dates.matchdays.at(static_cast<std::size_t>(matchday.day - 1));
        const std::string description =
            "Giornata " + std::to_string(matchday.day) + " (" + matchday.leg + ")";
        for (const MatchRecord& match : matchday.matches) {
            // The report knows no UID, so that field stays empty and the caller does not compare
            // it. The end of a whole-day event is the first day after it: a match on 20270110 ends
            // on 20270111.
            events.push_back({"", match.first + " - " + match.second, description,
                              date.toString(u"yyyyMMdd").toStdString(),
                              date.addDays(1).toString(u"yyyyMMdd").toStdString()});
        }
        // A report of the whole calendar may name a resting team too, but its iCalendar file has
        // no event for it. The flag keeps such rests out of the expected list.
        if (withRests && matchday.resting) {
            events.push_back({"", "Riposa: " + *matchday.resting, description + " - Riposo",
                              date.toString(u"yyyyMMdd").toStdString(),
                              date.addDays(1).toString(u"yyyyMMdd").toStdString()});
        }
    }
    return events;
}

struct IcsCase {
    std::string name;
    int teams;
    Method method;
    ReturnLeg returnLeg;
    // The team's index counted from 0, so 39 is the last of forty teams; empty asks for the whole
    // calendar.
    std::optional<std::int32_t> onlyTeam;
};

class IcsAgreesWithReport : public ::testing::TestWithParam<IcsCase> {};

TEST_P(IcsAgreesWithReport, OneWholeDayEventPerMatchAndTeamsRestWithAUniqueUid) {
    const IcsCase& c = GetParam();
    ReportOptions options;
    options.calendar.method = c.method;
    options.calendar.returnLeg = c.returnLeg;
    options.onlyTeam = c.onlyTeam;
    const std::vector<std::string> names = ClubNames(c.teams);
    // The number of dates follows from the teams and legs alone, not from the method. A calendar
    // that the classic method leaves unfinished therefore still has a date for each matchday it
    // did place.
    const SeasonDates dates = WeeklyDates(QDate(2027, 1, 10), MatchdayCount(c.teams, c.returnLeg));

    const std::vector<IcsEvent> events =
        ReadIcs(Written(OutputFormat::kIcs, names, "X", options, dates, kGenerated).text);
    // The text is written without dates, from the same names and options. The expected days thus
    // come from the test's own list and not from a second output of the program.
    const std::vector<IcsEvent> expected =
        EventsOfTheReport(Written(OutputFormat::kText, names, "X", options).text, names,
                          dates, c.onlyTeam.has_value());
    // The loop reads both lists with one index, so a difference in length has to end the test
    // here.
    ASSERT_EQ(events.size(), expected.size());
    std::set<std::string> uids;
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].summary, expected[i].summary) << i;
        EXPECT_EQ(events[i].description, expected[i].description) << i;
        EXPECT_EQ(events[i].start, expected[i].start) << i;
        EXPECT_EQ(events[i].end, expected[i].end) << i;
        uids.insert(events[i].uid);
    }
    // A set keeps one copy of equal values, so the sizes match only when no two events share a
    // UID.
    EXPECT_EQ(uids.size(), events.size());
}

// The one-team rows cover both kinds of team count: among eleven teams the chosen one rests once a
// leg, among forty it never does.
INSTANTIATE_TEST_SUITE_P(
    Calendars, IcsAgreesWithReport,
    ::testing::Values(IcsCase{"TwoTeams", 2, Method::kClassic, ReturnLeg::kNone, std::nullopt},
                      IcsCase{"ClassicSeven", 7, Method::kClassic, ReturnLeg::kNone, std::nullopt},
                      // The classic method fails on matchday 8: the placed matches stay.
                      IcsCase{"ClassicNineFailing", 9, Method::kClassic, ReturnLeg::kMirrored,
                              std::nullopt},
                      IcsCase{"BergerTwentyReturn", 20, Method::kBerger, ReturnLeg::kMirrored,
                              std::nullopt},
                      IcsCase{"BergerElevenFideOneTeam", 11, Method::kBerger, ReturnLeg::kFide, 4},
                      IcsCase{"BergerFortyOneTeam", 40, Method::kBerger, ReturnLeg::kNone, 39}),
    sferandi::testing::CaseName());

// 255 accented letters, then the characters iCalendar text must escape.
std::string LongAccentedName() {
    // Each letter takes two bytes in UTF-8, so the finished name has 510 bytes. It cannot fit on
    // one line of 75, and a fold that counts bytes carelessly would cut a letter in half.
    const std::vector<std::string> letters = {"\xC3\xA0", "\xC3\xA8", "\xC3\xA9", "\xC3\xAC",
                                              "\xC3\xB2", "\xC3\xB9", "\xC3\x80", "\xC3\x88"};
    std::string name;
    for (std::size_t i = 0; i < 255; ++i) {
        name += letters[i % letters.size()];
    }
    return name;
}

TEST(IcsText, AwkwardNamesComeBackIntactOnFoldedCrLfLines) {
    // The comma, semicolon and backslash have to be escaped in iCalendar text, while the tab may
    // stand as it is. The last name mixes letters of two bytes with a sign of four.
    const std::vector<std::string> names = {LongAccentedName(), "Virgola, punto; barra \\ fine",
                                            "Tab\tnel nome", "\xCE\x94\xCE\xAD\xCE\xBB\xCF\x84\xCE\xB1 "
                                            "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x98\x80"};
    ReportOptions options;
    options.calendar.method = Method::kBerger;
    options.calendar.returnLeg = ReturnLeg::kMirrored;
    // Four teams meet in three matchdays a leg, so two legs need six dates.
    SeasonDates dates = WeeklyDates(QDate(2027, 1, 10), 6);
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");
    const std::string text =
        Written(OutputFormat::kIcs, names, "X", options, dates, kGenerated).text;

    std::set<std::string> summaries;
    for (const IcsEvent& event : ReadIcs(text)) {
        summaries.insert(event.summary);
    }
    // With a mirrored return every ordered pair of clubs meets once: 4 x 3 = 12 different
    // summaries. Comparing sets leaves the order of the events out of this test.
    std::set<std::string> expected;
    for (const std::string& home : names) {
        for (const std::string& away : names) {
            if (home != away) {
                expected.insert(home + " - " + away);
            }
        }
    }
    EXPECT_EQ(summaries, expected);

    // From here the raw text is checked, because the parser joins folded lines again and would
    // hide how they were cut.
    std::size_t longest = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        // Stopping here also protects the loop: npos + 2 wraps round to 1, and the walk would
        // start again near the beginning without end.
        ASSERT_NE(end, std::string::npos) << "the last line must end in CR LF";
        const std::string_view line(text.data() + from, end - from);
        EXPECT_EQ(line.find('\n'), std::string_view::npos) << "a bare LF: " << line;
        // The limit is in bytes, not letters, and leaves out the line break itself.
        EXPECT_LE(line.size(), 75U) << line;
        longest = std::max(longest, line.size());
        from = end + 2;
    }
    EXPECT_GT(longest, 70U) << "the long name must have been folded";
}

// The name a calendar program gives the imported calendar: the
// championship's, and for one team's file the team's beside it, so that it
// is not taken for the whole calendar.
struct CalendarNameCase {
    std::string name;
    std::string championship;
    std::optional<std::int32_t> onlyTeam;
    std::string expected;  // the X-WR-CALNAME line, or empty for none

    // GoogleTest finds this function by the type of its argument and prints the row's name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const CalendarNameCase& c, std::ostream* os) { *os << c.name; }
};

class IcsCalendarName : public ::testing::TestWithParam<CalendarNameCase> {};

TEST_P(IcsCalendarName, NamesTheChampionshipAndTheOneTeam) {
    const CalendarNameCase& c = GetParam();
    ReportOptions options;
    options.onlyTeam = c.onlyTeam;
    auto season = sferandi::testing::SeasonOf({"Atalanta", "Bologna", "Cagliari"}, options,
                                              WeeklyDates(QDate(2027, 1, 10), 3));
    // The championship's name is set on the finished season, so the test passes the season itself
    // to CalendarOutput.
    season.name = c.championship;
    const std::string text =
        sferandi::outputs::CalendarOutput(OutputFormat::kIcs, season,
                                          sferandi::testing::ContextOf("X"))
            .text;
    // The search starts with the line break before the property, so the same words inside another
    // line's value cannot match.
    const std::size_t at = text.find("\r\nX-WR-CALNAME:");
    if (c.expected.empty()) {
        EXPECT_EQ(at, std::string::npos);
        return;
    }
    ASSERT_NE(at, std::string::npos);
    // The offset 2 skips the CR LF that was matched, and the length runs to the next one. Only one
    // physical line is compared, so an expected line must be short enough not to be folded.
    EXPECT_EQ(text.substr(at + 2, text.find("\r\n", at + 2) - at - 2), c.expected);
}

// Indexes 1 and 2 pick Bologna and Cagliari from the three clubs. A team's file without a
// championship name still gets a title, whereas a whole calendar without one has no such line.
INSTANTIATE_TEST_SUITE_P(
    Files, IcsCalendarName,
    ::testing::Values(
        CalendarNameCase{"WholeWithoutName", "", std::nullopt, ""},
        CalendarNameCase{"WholeWithName", "Allievi 2027/28", std::nullopt,
                         "X-WR-CALNAME:Allievi 2027/28"},
        CalendarNameCase{"OneTeamWithName", "Allievi 2027/28", 1,
                         "X-WR-CALNAME:Allievi 2027/28 - Bologna"},
        CalendarNameCase{"OneTeamWithoutName", "", 2, "X-WR-CALNAME:Calendario di Cagliari"}),
    sferandi::testing::CaseName{});

// Control characters have no place in iCalendar text (a tab has): each
// becomes U+FFFD, so a reader still sees that something stood there.
TEST(IcsText, ControlCharactersAreReplaced) {
    const std::vector<std::string> names = {"Uno\x01\x1F", "Due\x7F"};
    const std::string text = Written(OutputFormat::kIcs, names, "X", {},
                                            WeeklyDates(QDate(2027, 1, 10), 1), kGenerated).text;
    const std::vector<IcsEvent> events = ReadIcs(text);
    ASSERT_EQ(events.size(), 1U);
    // The replacement is made per character, not per run: the two control characters after "Uno"
    // give two marks, each the three UTF-8 bytes EF BF BD.
    EXPECT_EQ(events[0].summary, "Uno\xEF\xBF\xBD\xEF\xBF\xBD - Due\xEF\xBF\xBD");
}

TEST(IcsTimes, KickOffInTheZoneIsWrittenInUtcAcrossTheChangeToSummerTime) {
    ReportOptions options;
    options.calendar.returnLeg = ReturnLeg::kMirrored;
    // Two teams with a return leg play two matchdays, here on 21 and 28 March 2027. Summer time
    // begins in Rome on the second.
    SeasonDates dates = WeeklyDates(QDate(2027, 3, 21), 2);
    dates.kickOff = QTime(15, 30);
    dates.zone = QTimeZone("Europe/Rome");
    dates.durationMinutes = 105;
    const std::string text =
        Written(OutputFormat::kIcs, {"Casa", "Ospiti"}, "X", options, dates).text;
    const std::vector<IcsEvent> events = ReadIcs(text);
    ASSERT_EQ(events.size(), 2U);
    // At UTC+1, 15:30 becomes 14:30, and 105 minutes later it is 16:15. A week later, at UTC+2,
    // the same kick-off becomes 13:30 and the end 15:15.
    EXPECT_EQ(events[0].start, "20270321T143000Z");
    EXPECT_EQ(events[0].end, "20270321T161500Z");
    EXPECT_EQ(events[1].start, "20270328T133000Z");
    EXPECT_EQ(events[1].end, "20270328T151500Z");
    EXPECT_NE(text.find("\r\nDTSTART:20270328T133000Z\r\n"), std::string::npos);
}

TEST(IcsTimes, WithoutKickOffEventsLastTheWholeDay) {
    const std::string text = Written(OutputFormat::kIcs, ClubNames(2), "X", {},
                                            WeeklyDates(QDate(2027, 12, 31), 1), kGenerated).text;
    // The last day of the year shows that the exclusive end moves month and year along with the
    // day.
    EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE:20271231\r\nDTEND;VALUE=DATE:20280101\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\nDTSTAMP:20261215T093000Z\r\n"), std::string::npos) << text;
}

// The file's library writes a time past the year 3000 as zeros: such a
// season is refused rather than written with events at no date.
TEST(IcsTimes, ASeasonEndingAfterTheYear3000IsRefusedNotZeroed) {
    const auto season = [](QDate first) {
        return sferandi::testing::SeasonOf(ClubNames(2), {}, WeeklyDates(first, 1));
    };
    // The end counts, not the match day: a match on 30 December ends on the 31st and still fits.
    // One on the 31st would end on 1 January 3001 and is refused, although it is played in the
    // year 3000.
    EXPECT_TRUE(sferandi::outputs::CalendarFileHolds(season(QDate(3000, 12, 30))));
    EXPECT_FALSE(sferandi::outputs::CalendarFileHolds(season(QDate(3000, 12, 31))));
    EXPECT_FALSE(sferandi::outputs::CalendarFileHolds(season(QDate(3001, 1, 1))));
    // The writer makes the check itself, so a caller that did not ask CalendarFileHolds first gets
    // an exception and no file.
    EXPECT_THROW(sferandi::outputs::IcsCalendar(season(QDate(3001, 1, 1)),
                                                sferandi::testing::ContextOf("X", {}, kGenerated)),
                 std::invalid_argument);
    const std::string last = Written(OutputFormat::kIcs, ClubNames(2), "X", {},
                                     WeeklyDates(QDate(3000, 12, 30), 1), kGenerated).text;
    // The last date that is accepted must also be written properly; eight zeros would be a date
    // the library could not express.
    EXPECT_EQ(last.find("00000000"), std::string::npos) << last;
}

}  // namespace
