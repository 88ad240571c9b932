/*
 * Builds a workbook of three sheets from one season: a row for each match, a grid of teams against
 * matchdays, and counts for each team. Each sheet is filled from the season independently of the
 * others, and the workbook is turned into bytes only once all three are written. Columns for
 * dates, grounds and changes depend on what the season holds, so the match sheet works out their
 * positions while writing its headings and uses them again for its rows.
 */
#include "XlsxCalendar.h"

#include <algorithm>
#include <string_view>

#include "CalendarNames.h"
#include "FixtureGrid.h"
#include "MatchNotes.h"
#include "PrintedTexts.h"
#include "XlsxWorkbook.h"

namespace sferandi::outputs {

namespace {

using Row = std::uint32_t;
using Column = std::uint16_t;

// The CSV's columns, in its order.
constexpr std::string_view kCalendarHeadings[] = {"Giornata", "Girone",    "Partita",
                                                  "Casa",     "Trasferta", "Riposa"};
constexpr std::string_view kDateHeadings[] = {"Data", "Ora"};
constexpr std::string_view kGroundHeading = "Campo";
// As in the CSV, once the published calendar has changed.
constexpr std::string_view kStateHeading = "Stato";
constexpr std::string_view kOriginalHeading = "Data originale";
constexpr std::string_view kSummaryHeadings[] = {"Squadra", "Casa",  "Trasferta",
                                                 "Riposi",  "Break", "Serie massima"};
constexpr std::string_view kTotalLabel = "Totale";

class CalendarSheet {
public:
    // Keeps references only, so the season and the sheet must outlive this object.
    CalendarSheet(const season::Season& season, XlsxSheet& sheet)
        : season_(season), sheet_(sheet) {}

    // The headings have to come before the rows: writing them sets groundColumn_, stateColumn_ and
    // changed_, which Matchday and State read.
    void Write() {
        Column column = 0;
        for (const std::string_view heading : kCalendarHeadings) {
            sheet_.Heading(0, column++, heading);
        }
        if (season_.dates) {
            for (const std::string_view heading : kDateHeadings) {
                sheet_.Heading(0, column++, heading);
            }
        }
        // The clubs' grounds, when there are any, in a last column.
        groundColumn_ = column;
        if (season_.HasGrounds()) {
            sheet_.Heading(0, groundColumn_, kGroundHeading);
        }
        changed_ = !season_.changeLog.empty();
        // The state column follows the ground column, or takes its place when there are no
        // grounds. With dates and grounds, six fixed columns and two for dates put the ground in
        // column 8, the state in 9 and the original date in 10; with neither, the state lands in
        // column 6.
        stateColumn_ = static_cast<Column>(groundColumn_ + (season_.HasGrounds() ? 1 : 0));
        if (changed_) {
            sheet_.Heading(0, stateColumn_, kStateHeading);
            if (season_.dates) {
                sheet_.Heading(0, static_cast<Column>(stateColumn_ + 1), kOriginalHeading);
            }
        }
        sheet_.Freeze(1, 0);
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            Matchday(matchday);
        }
        // An incomplete season ends with one more row for the matchday that failed, its message
        // standing in the column that otherwise holds the match number.
        if (!season_.Complete()) {
            DayAndLeg(season_.failedDay, season_.failedLeg);
            sheet_.Text(row_, 2, kFailedMatchday);
            ++row_;
        }
    }

private:
    // Writes one row for each match, moving row_ on after each. In a full calendar the resting
    // team is repeated on every match row of its matchday.
    void Matchday(const season::SeasonMatchday& matchday) {
        const std::string_view resting =
            matchday.resting == kNoTeam ? std::string_view() : season_.Name(matchday.resting);
        for (const season::Fixture& match : matchday.matches) {
            DayAndLeg(matchday.number, matchday.leg, match.When());
            sheet_.Number(row_, 2, match.place);
            if (!match.Ground().empty()) {
                sheet_.Text(row_, groundColumn_, match.Ground());
            }
            sheet_.Text(row_, 3, season_.Name(match.sides.home));
            sheet_.Text(row_, 4, season_.Name(match.sides.away));
            if (changed_) {
                State(match);
            }
            // One team's calendar gives its rest a row of its own.
            if (!season_.onlyTeam) {
                sheet_.Text(row_, 5, resting);
            }
            ++row_;
        }
        if (season_.onlyTeam && matchday.resting != kNoTeam) {
            // No match is passed here, so the rest row shows the matchday's own date and time.
            DayAndLeg(matchday.number, matchday.leg);
            sheet_.Text(row_, 5, resting);
            ++row_;
        }
    }

    // A match's row carries its own date and time, which its home club's
    // kick-off may move off the matchday's; other rows the matchday's.
    void DayAndLeg(std::int32_t day, Leg leg,
                   const std::optional<season::MatchTime>& match = std::nullopt) {
        // Fills the current row without moving row_ on, so that the caller can add its cells
        // before stepping to the next one.
        sheet_.Number(row_, 0, day);
        sheet_.Text(row_, 1, LegName(leg));
        if (const QDate* date = season_.DateOf(day)) {
            // The match's own time counts only when the calendar has changed or some home club has
            // its own kick-off; otherwise the matchday's date and time are used.
            const bool own = match && (changed_ || !season_.dates->homeKickOffs.empty());
            sheet_.Date(row_, 6, own ? match->date : *date);
            // A match that uses its own time but has no kick-off leaves the cell blank, rather
            // than falling back on the matchday's time.
            if (const std::optional<QTime> time = own ? match->kickOff : season_.dates->kickOff) {
                sheet_.Time(row_, 7, *time);
            }
        }
    }

    // Called only when the change log is not empty, since otherwise stateColumn_ has no heading.
    void State(const season::Fixture& match) {
        if (const std::string_view state = StateWord(match.state); !state.empty()) {
            sheet_.Text(row_, stateColumn_, state);
        }
        if (const std::optional<season::MatchTime> original = match.Original()) {
            sheet_.Date(row_, static_cast<Column>(stateColumn_ + 1), original->date);
        }
    }

    const season::Season& season_;
    XlsxSheet& sheet_;
    // Next row to write; row 0 holds the headings.
    Row row_ = 1;
    Column groundColumn_ = 0;
    Column stateColumn_ = 0;
    bool changed_ = false;
};

void WriteGrid(const season::Season& season, XlsxSheet& sheet) {
    const FixtureGrid grid(season);
    // Dates take a second heading row, so the teams start at row 2 with dates and at row 1
    // without.
    const Row headingRows = season.dates ? 2 : 1;
    constexpr Column kFirstDay = 2;
    sheet.Heading(0, 0, "N.");
    sheet.Heading(0, 1, kGridTeamHeading);
    if (season.dates) {
        sheet.Heading(1, 1, "Data");
    }
    for (std::size_t index = 0; index < season.matchdays.size(); ++index) {
        // Columns follow a matchday's position in the list, not its number: the first one listed
        // goes in column 2, whatever it is called. The team rows below use the same index, which
        // keeps cells under their headings.
        const auto column = static_cast<Column>(kFirstDay + index);
        const std::int32_t number = season.matchdays[index].number;
        sheet.HeadingNumber(0, column, number);
        if (const QDate* date = season.DateOf(number)) {
            sheet.ShortDate(1, column, *date);
        }
    }
    sheet.Freeze(headingRows, kFirstDay);
    Row row = headingRows;
    for (const std::int32_t team : season.GridTeams()) {
        sheet.Number(row, 0, season.NumberOf(team));
        sheet.Text(row, 1, season.Name(team));
        for (std::size_t index = 0; index < season.matchdays.size(); ++index) {
            sheet.CentredText(row, static_cast<Column>(kFirstDay + index),
                              FixtureCell(season, grid.Fixture(team, index)));
        }
        ++row;
    }
    // After the loop row is the first free one, so adding 1 leaves an empty row between the last
    // team and the legend.
    sheet.Note(row + 1, 0, kGridLegend);
}

void WriteSummary(const season::Season& season, XlsxSheet& sheet) {
    Column column = 0;
    for (const std::string_view heading : kSummaryHeadings) {
        sheet.Heading(0, column++, heading);
    }
    sheet.Freeze(1, 1);
    Row row = 1;
    TeamVenues total;
    for (std::int32_t team = 0; team < season.TeamCount(); ++team) {
        const TeamVenues& counts = season.venues[static_cast<std::size_t>(team)];
        // Totals are added up before the KeepsTeam test, so they also cover teams that get no row.
        total.home += counts.home;
        total.away += counts.away;
        total.rests += counts.rests;
        // The longest run is a maximum, not a sum: runs of 2, 3 and 2 give 3.
        total.longestRun = std::max(total.longestRun, counts.longestRun);
        if (!season.KeepsTeam(team)) {
            continue;
        }
        sheet.Text(row, 0, season.Name(team));
        sheet.Number(row, 1, counts.home);
        sheet.Number(row, 2, counts.away);
        sheet.Number(row, 3, counts.rests);
        sheet.Number(row, 4, counts.breaks);
        sheet.Number(row, 5, counts.longestRun);
        ++row;
    }
    // One team's line says nothing of the league's totals.
    if (season.onlyTeam) {
        return;
    }
    sheet.Heading(row, 0, kTotalLabel);
    sheet.HeadingNumber(row, 1, total.home);
    sheet.HeadingNumber(row, 2, total.away);
    sheet.HeadingNumber(row, 3, total.rests);
    // Taken from the season's own total; the loop does not add up the teams' breaks, so
    // total.breaks must not be used here.
    sheet.HeadingNumber(row, 4, season.totalBreaks);
    sheet.HeadingNumber(row, 5, total.longestRun);
}

}  // namespace

CalendarText XlsxCalendar(const season::Season& season, const RunContext& context) {
    XlsxWorkbook workbook(PrintTitle(season), context.generated);
    CalendarSheet(season, workbook.AddSheet("Calendario")).Write();
    WriteGrid(season, workbook.AddSheet("Tabella"));
    WriteSummary(season, workbook.AddSheet("Riepilogo"));
    // Finish comes after every sheet is written. An incomplete season still yields a workbook, and
    // the flag beside it tells the caller.
    return {workbook.Finish(), season.Complete()};
}

}  // namespace sferandi::outputs
