/*
 * Turns a calendar into the text of one output format, together with a flag telling whether the
 * run completed. A planned season is first reduced to its team names, its dates and a
 * ReportOptions, then goes through the same switch as a plain list of names. The structured
 * formats are handed to their own writers, while the text report is built here into a memory sink.
 * A format that can't be produced from what was given throws instead of returning an empty text.
 */
#include "CalendarOutput.h"

#include <stdexcept>

#include "CsvCalendar.h"
#include "DateText.h"
#include "HtmlCalendar.h"
#include "IcsCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

namespace {

// One line for each matchday, in the order of the dates; the single kick-off time is repeated in
// all of them.
std::vector<std::string> DateLines(const season::SeasonDates& dates) {
    std::vector<std::string> lines;
    lines.reserve(dates.matchdays.size());
    for (const QDate date : dates.matchdays) {
        lines.push_back(MatchdayDateLine(date, dates.kickOff));
    }
    return lines;
}

}  // namespace

QDateTime StampMoment(std::string_view stamp) {
    const QString text = QString::fromUtf8(stamp.data(), static_cast<qsizetype>(stamp.size()));
    // The forms are tried in turn: "2026-12-16T10:00:00" fails the first and is read by the
    // second.
    for (const QStringView form : {u"dd/MM/yyyy HH:mm:ss", u"yyyy-MM-ddTHH:mm:ss"}) {
        QDateTime moment = QDateTime::fromString(text, form);
        if (moment.isValid()) {
            // Relabels the time without converting it: 10:00 in the stamp becomes 10:00 UTC
            // whatever the machine's time zone, so the result doesn't depend on where the program
            // runs.
            moment.setTimeSpec(Qt::UTC);
            return moment;
        }
    }
    return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

// The dates are not copied into the options: they travel beside them, and the text report turns
// them into lines later.
ReportOptions SeasonReportOptions(const season::Season& season, bool teamSummary) {
    ReportOptions options;
    options.calendar = season.calendar;
    options.teamSummary = teamSummary;
    options.onlyTeam = season.onlyTeam;
    options.drawSeed = season.drawSeed;
    return options;
}

CalendarText CalendarOutput(OutputFormat format, const season::Season& season,
                            std::string_view stamp, bool teamSummary, const QDateTime& generated) {
    return CalendarOutput(format, season.teams, stamp, SeasonReportOptions(season, teamSummary),
                          season.dates, generated);
}

CalendarText CalendarOutput(OutputFormat format, std::span<const std::string> names,
                            std::string_view stamp, const ReportOptions& options,
                            const std::optional<season::SeasonDates>& dates, const QDateTime& generated) {
    // Each case returns or throws except kText, which leaves the switch for the code below.
    switch (format) {
        case OutputFormat::kCsv:
            return CsvCalendar(names, options, dates);
        case OutputFormat::kJson:
            return JsonCalendar(names, stamp, options, dates);
        case OutputFormat::kIcs:
            if (!dates) {
                throw std::invalid_argument("an iCalendar file needs the matchdays' dates");
            }
            return IcsCalendar(names, options, *dates, generated);
        case OutputFormat::kHtml:
            // The writer takes a pointer, null for a calendar without dates; it points into the
            // caller's optional.
            return HtmlCalendar(names, stamp, options, dates ? &*dates : nullptr);
        case OutputFormat::kPdf:
            // Painting needs Qt's graphical module, which only the program
            // itself links, and an application object.
            throw std::invalid_argument("the PDF is written by PdfCalendar");
        case OutputFormat::kText:
            break;
    }
    TextBufferSink report;
    if (!dates) {
        // The report must be built before its text is read. Inside the braces below, Text() would
        // be evaluated first and find the sink still unfilled.
        const bool complete = BuildChampionship(names, report, stamp, options);
        return {report.Text(), complete};
    }
    // The caller's options are const, so the date lines go into a copy, replacing any it already
    // held.
    ReportOptions dated = options;
    dated.matchdayDates = DateLines(*dates);
    const bool complete = BuildChampionship(names, report, stamp, dated);
    return {report.Text(), complete};
}

}  // namespace sferandi::cli
