// libFuzzer target: arbitrary bytes as the command line and standard input
// of sferandi-calendario, read by the driver into a season that the season
// library checks and plans (the constraint solver included) and the outputs
// library writes as text, CSV and JSON (the formats a reader in the test kit
// reads back). Each run either is refused with a one-line message, or
// yields a calendar that keeps every invariant, meets every constraint, and
// that the text, the CSV and the JSON all show alike. The same standard
// input is also read as a season file: refused with a reason, or a season
// whose file comes back unchanged and that plans like the command line's.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "CalendarByNames.h"
#include "CalendarOutput.h"
#include "ConstraintCheck.h"
#include "CsvReader.h"
#include "DriverInput.h"
#include "FuzzInput.h"
#include "IcsCalendar.h"
#include "JsonReader.h"
#include "Plan.h"
#include "ProblemMessages.h"
#include "ReportFromRecord.h"
#include "Require.h"
#include "SavedCalendar.h"
#include "SeasonFile.h"
#include "SeasonMessages.h"
#include "Utf8Check.h"
#include "Validate.h"
#include "ValueText.h"
#include "WalkCheck.h"

namespace {

using namespace sferandi;
using fuzz::Require;

// Without --stamp the driver reads the clock; a fixed text keeps runs
// reproducible.
constexpr std::string_view kFuzzStamp = "fuzz";

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsBlankByte(char byte) {
    return static_cast<unsigned char>(byte) <= 0x20;
}

void CheckRefusal(const cli::DriverInputError& error) {
    Require(!error.message.empty(), "a refusal says why");
    Require(fuzz::IsWellFormedUtf8(error.message), "a refusal is UTF-8");
    Require(!HoldsLineBreak(error.message), "a refusal is one line");
    Require(error.kind == cli::DriverInputError::Kind::kUsage,
            "reading a string stream never fails");
}

void CheckNames(const std::vector<std::string>& names, const std::optional<std::string>& stamp) {
    Require(names.size() >= 2 && names.size() <= 40, "2 to 40 names accepted");
    for (const std::string& name : names) {
        Require(!name.empty(), "no empty name");
        Require(fuzz::IsWellFormedUtf8(name), "names are UTF-8");
        Require(!HoldsLineBreak(name), "a name is one line");
        Require(!fuzz::HoldsControlCharacter(name), "no control character inside a name");
        Require(fuzz::Utf16Length(name) <= 255, "a name fits the window's field");
        Require(!IsBlankByte(name.front()) && !IsBlankByte(name.back()), "names are trimmed");
    }
    if (stamp) {
        Require(fuzz::IsWellFormedUtf8(*stamp), "the stamp is UTF-8");
        Require(!HoldsLineBreak(*stamp), "the stamp is one line");
        Require(!fuzz::HoldsControlCharacter(*stamp), "no control character in the stamp");
    }
}

// The engine's calendar of the season, walked with the test kit's checks:
// every invariant of the walk and every rule of a valid calendar holds.
testing::CalendarRecord WalkedAndChecked(const season::Season& season) {
    const testing::CheckedCalendar walked =
        testing::WalkCalendar(season.TeamCount(), season.calendar);
    for (const std::string& broken : walked.broken) {
        std::fprintf(stderr, "calendar invariant broken: %s\n", broken.c_str());
    }
    Require(walked.broken.empty(), "the walked calendar keeps every invariant");
    return testing::NamedCalendar(walked.calendar, season.teams);
}

// Every constraint holds on the numbering the plan chose.
void CheckConstraintsHold(const season::SeasonSpec& asked, const season::Season& season) {
    NumberingProblem problem;
    problem.teamCount = season.TeamCount();
    problem.returnLeg = asked.returnLeg;
    for (const season::SeasonConstraint& constraint : asked.constraints) {
        NumberingConstraint resolved{constraint.kind, constraint.team, constraint.value};
        if (constraint.date) {
            const auto day = season::ConstraintMatchday(constraint, season.dates);
            Require(day.has_value(), "a constraint's date is a matchday's");
            resolved.value = *day;
        }
        problem.constraints.push_back(resolved);
    }
    Require(BrokenConstraints(problem, season.calendar.numbering).empty(),
            "the numbering meets every constraint");
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// The JSON as the reader of a season shown (one team's, dated or not) would
// take it: each matchday's number, date and time, matches and rest must be
// the engine's calendar filtered to that team, and the season's dates.
void CheckShownJson(const season::Season& shown, const testing::CalendarRecord& calendar,
                    const std::optional<std::string>& team, const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    Require(error.error == QJsonParseError::NoError && document.isObject(), "the JSON parses");
    const QJsonObject root = document.object();
    if (team) {
        Require(Utf8(root["squadra"]["nome"].toString()) == *team, "the JSON names its team");
    }
    const QJsonArray matchdays = root["giornate"].toArray();
    Require(static_cast<std::size_t>(matchdays.size()) == calendar.matchdays.size(),
            "the JSON holds every completed matchday");
    for (qsizetype i = 0; i < matchdays.size(); ++i) {
        const QJsonObject matchday = matchdays[i].toObject();
        const testing::MatchdayRecord& expected = calendar.matchdays[static_cast<std::size_t>(i)];
        Require(matchday["giornata"].toInt() == expected.day, "matchdays keep their numbers");
        Require(Utf8(matchday["girone"].toString()) == expected.leg, "matchdays keep their leg");
        if (const QDate* date = shown.DateOf(expected.day)) {
            Require(Utf8(matchday["data"].toString()) == season::IsoDate(*date),
                    "a matchday's date is the season's");
            if (shown.dates->kickOff) {
                Require(Utf8(matchday["ora"].toString()) == season::ClockTime(*shown.dates->kickOff),
                        "a matchday's time is the kick-off");
            }
        } else {
            Require(!matchday.contains("data"), "an undated season has no dates");
        }
        std::vector<testing::MatchRecord> matches;
        for (const testing::MatchRecord& match : expected.matches) {
            if (!team || match.first == *team || match.second == *team) {
                matches.push_back(match);
            }
        }
        const QJsonArray written = matchday["partite"].toArray();
        Require(static_cast<std::size_t>(written.size()) == matches.size(),
                "a matchday holds the team's matches only");
        for (qsizetype m = 0; m < written.size(); ++m) {
            const testing::MatchRecord& match = matches[static_cast<std::size_t>(m)];
            Require(Utf8(written[m]["casa"]["nome"].toString()) == match.first &&
                        Utf8(written[m]["trasferta"]["nome"].toString()) == match.second,
                    "the matches are the engine's, home first");
            // Each match where and when its home club plays.
            const std::int32_t home = written[m]["casa"]["indice"].toInt();
            const auto club = static_cast<std::size_t>(home);
            Require(Utf8(written[m]["campo"].toString()) ==
                        (club < shown.grounds.size() ? shown.grounds[club] : std::string()),
                    "a match's ground is its home club's");
            if (shown.DateOf(expected.day) != nullptr) {
                const season::MatchTime when = shown.dates->MatchOf(expected.day, home);
                Require(Utf8(written[m]["inizio"].toString()).starts_with(season::IsoDate(when.date)),
                        "a match starts on its home club's day");
            }
        }
        const bool rests = expected.resting && (!team || *expected.resting == *team);
        Require(rests ? Utf8(matchday["riposa"]["nome"].toString()) == *expected.resting
                      : !matchday.contains("riposa"),
                "the rest is shown when it is the team's");
    }
}

// The three outputs of the whole season, read back, show the calendar the
// engine built; narrowed to one team and dated, the JSON shows that team's
// part of it on the season's dates.
void CheckOutputs(const season::Season& season, const std::optional<std::int32_t>& onlyTeam,
                  std::string_view stamp) {
    const testing::CalendarRecord calendar = WalkedAndChecked(season);
    // The summary is checked through the JSON; the text is compared without it.
    outputs::RunContext context;
    context.stamp = std::string(stamp);
    context.generated = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const auto output = [&](const season::Season& shown, outputs::OutputFormat format) {
        return outputs::CalendarOutput(format, shown, context);
    };
    // The kit's readers take the calendar without its draw, dates and
    // grounds: the seed's header line and the dated formats are checked apart.
    season::Season undrawn = season;
    undrawn.drawSeed.reset();
    undrawn.dates.reset();
    undrawn.grounds.clear();
    CheckShownJson(season, calendar, std::nullopt, output(season, outputs::OutputFormat::kJson).text);
    if (season.dates) {
        // Past the year 3000 the calendar file is refused, not written with zeros.
        const bool icsHolds = outputs::CalendarFileHolds(season);
        for (const auto format : {outputs::OutputFormat::kText, outputs::OutputFormat::kCsv,
                                  outputs::OutputFormat::kJson, outputs::OutputFormat::kIcs}) {
            if (format == outputs::OutputFormat::kIcs && !icsHolds) continue;
            outputs::RunContext dated = context;
            dated.generated = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
            Require(fuzz::IsWellFormedUtf8(outputs::CalendarOutput(format, season, dated).text),
                    "every dated output is UTF-8");
        }
    }
    const outputs::CalendarText textRun = output(undrawn, outputs::OutputFormat::kText);
    if (season.drawSeed) {
        Require(output(season, outputs::OutputFormat::kText).text.find(
                    "\nSorteggio: seme " + std::to_string(*season.drawSeed) + "\n") !=
                    std::string::npos,
                "the report names the draw's seed");
    }
    const outputs::CalendarText csvRun = output(undrawn, outputs::OutputFormat::kCsv);
    const outputs::CalendarText jsonRun = output(undrawn, outputs::OutputFormat::kJson);
    for (const outputs::CalendarText* run : {&textRun, &csvRun, &jsonRun}) {
        Require(fuzz::IsWellFormedUtf8(run->text), "every output is UTF-8");
        Require(run->complete == !calendar.failedDay.has_value(),
                "every output says whether the run completed");
    }
    try {
        const testing::JsonCalendarRecord fromJson = testing::CalendarFromJson(jsonRun.text);
        Require(fromJson.generated == "1970-01-01T00:00:00+00:00", "JSON carries the moment");
        Require(fromJson.names == season.teams, "JSON carries the names in order");
        Require(fromJson.calendar == calendar, "JSON shows the engine's calendar");
        Require(testing::CalendarFromCsv(csvRun.text) == calendar,
                "CSV shows the engine's calendar");
        // A table read backwards is named in the header, which the report
        // rebuilt from the JSON does not know: the line is checked apart.
        std::string text = textRun.text;
        if (season.calendar.numbering.roundsReversed) {
            const std::size_t line = text.find("\nTabella: dall'ultimo turno al primo");
            Require(line != std::string::npos, "the report names a table read backwards");
            text.erase(line, text.find('\n', line + 1) - line);
        }
        Require(text == testing::ReportFromRecord(fromJson, stamp), "the text report shows it too");
    } catch (const std::runtime_error& error) {
        Require(false, error.what());
    }
    if (onlyTeam) {
        const season::Season narrowed = season::NarrowedTo(season, *onlyTeam);
        for (const auto format : {outputs::OutputFormat::kText, outputs::OutputFormat::kCsv}) {
            Require(fuzz::IsWellFormedUtf8(output(narrowed, format).text), "every output is UTF-8");
        }
        CheckShownJson(narrowed, calendar, season.teams[static_cast<std::size_t>(*onlyTeam)],
                       output(narrowed, outputs::OutputFormat::kJson).text);
    }
}

// The season as its changes leave it, or as its file saved it: every
// format written, in UTF-8, the JSON holding each match of the calendar as
// drawn.
void CheckChangedOutputs(const season::Season& season, const season::Season& drawn,
                         std::string_view stamp) {
    outputs::RunContext context;
    context.stamp = std::string(stamp);
    context.generated = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    for (const auto format : {outputs::OutputFormat::kText, outputs::OutputFormat::kCsv,
                              outputs::OutputFormat::kJson, outputs::OutputFormat::kHtml,
                              outputs::OutputFormat::kIcs}) {
        if (format == outputs::OutputFormat::kIcs && !outputs::CalendarFileHolds(season)) continue;
        Require(fuzz::IsWellFormedUtf8(outputs::CalendarOutput(format, season, context).text),
                "every output of a changed calendar is UTF-8");
    }
    const QJsonArray matchdays =
        QJsonDocument::fromJson(QByteArray::fromStdString(
                                    outputs::CalendarOutput(outputs::OutputFormat::kJson, season, context).text))
            .object()["giornate"]
            .toArray();
    Require(static_cast<std::size_t>(matchdays.size()) == drawn.matchdays.size(),
            "a changed calendar keeps its matchdays");
    for (qsizetype i = 0; i < matchdays.size(); ++i) {
        Require(static_cast<std::size_t>(matchdays[i]["partite"].toArray().size()) ==
                    drawn.matchdays[static_cast<std::size_t>(i)].matches.size(),
                "a changed calendar keeps every match, cancelled ones too");
    }
}

// A valid SeasonSpec, planned: either the constraints that clash, named in one
// line, or a season whose calendar and outputs hold every check.
void CheckPlanned(season::SeasonSpec asked, std::span<const std::string> labels,
                  const std::optional<std::int32_t>& onlyTeam, std::string_view stamp) {
    if (asked.draw && !asked.seed) {
        asked.seed = 0;  // the driver would pick one; keep runs repeatable
    }
    const season::PlanResult plan = season::Plan(asked);
    if (const auto* conflict = std::get_if<season::Conflict>(&plan)) {
        Require(!conflict->constraints.empty(), "a conflict names constraints");
        for (const std::size_t index : conflict->constraints) {
            Require(index < asked.constraints.size(), "a conflict names the constraints asked for");
        }
        const std::string message = cli::ConflictMessage(conflict->constraints, asked, labels);
        Require(fuzz::IsWellFormedUtf8(message) && !HoldsLineBreak(message),
                "a conflict is told in one line");
        return;
    }
    const auto& season = std::get<season::Season>(plan);
    if (season.changeLog.empty()) {
        CheckConstraintsHold(asked, season);
        CheckOutputs(season, onlyTeam, stamp);
        return;
    }
    // A published calendar's changes take matches off the rules: the rules
    // hold on the calendar as drawn, and the season as it stands writes
    // every format, each match of the draw still in it.
    const season::PlanResult drawn = season::PlanDrawn(asked);
    Require(std::holds_alternative<season::Season>(drawn), "a changed calendar was drawn");
    const auto& asDrawn = std::get<season::Season>(drawn);
    CheckConstraintsHold(asked, asDrawn);
    CheckOutputs(asDrawn, onlyTeam, stamp);
    CheckChangedOutputs(season, asDrawn, stamp);
}

// The standard input as a season file: refused with a reason, or a SeasonSpec
// that writes back to a file that reads as the same SeasonSpec, and that, when
// valid and small enough to plan at fuzzing speed, plans like any other.
void CheckSeasonFile(std::string_view bytes) {
    const season::SeasonFileRead read =
        season::ParseSeasonFile(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (const auto* error = std::get_if<season::SeasonFileError>(&read)) {
        Require(!error->reason.empty() && fuzz::IsWellFormedUtf8(error->reason) &&
                    !fuzz::HoldsControlCharacter(error->reason),
                "a refused season file is told in one line, what it quotes escaped");
        return;
    }
    const auto& asked = std::get<season::SeasonSpec>(read);
    const season::SeasonFileRead again = season::ParseSeasonFile(season::SeasonFileBytes(asked));
    Require(std::holds_alternative<season::SeasonSpec>(again) &&
                std::get<season::SeasonSpec>(again) == asked,
            "a season file reads back as the season written");
    const std::vector<season::Problem> problems = season::Validate(asked);
    for (const season::Problem& problem : problems) {
        const std::string message = cli::ProblemMessage(problem, asked);
        Require(fuzz::IsWellFormedUtf8(message) && !HoldsLineBreak(message),
                "a problem is told in one line");
    }
    if (problems.empty() && !season::SavedSeason(asked)) {
        CheckPlanned(asked, {}, std::nullopt, kFuzzStamp);
    } else if (problems.empty()) {
        // A saved calendar, while the request asks for its draw, is shown as
        // the file holds it, whatever today's rules would give: the rules
        // are checked on the bare request planned anew, and the calendar as
        // saved writes every format.
        season::SeasonSpec anew = asked;
        anew.saved = nullptr;
        anew.publication = {};
        CheckPlanned(anew, {}, std::nullopt, kFuzzStamp);
        const season::PlanResult shown = season::Plan(asked);
        const season::PlanResult drawn = season::PlanDrawn(asked);
        Require(std::holds_alternative<season::Season>(shown) &&
                    std::holds_alternative<season::Season>(drawn),
                "a saved calendar is shown without a conflict");
        CheckChangedOutputs(std::get<season::Season>(shown), std::get<season::Season>(drawn),
                            kFuzzStamp);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::DriverBytes bytes = fuzz::SplitFuzzInput({data, size});
    CheckSeasonFile(bytes.standardInput);
    // Season files are fuzzed through the standard input above: a path on
    // the command line would have the fuzzer read whatever it names.
    for (const std::string& argument : bytes.arguments) {
        if (argument.starts_with("--stagione") || argument.starts_with("--salva-stagione")) {
            return 0;
        }
    }

    const std::vector<std::string_view> arguments(bytes.arguments.begin(), bytes.arguments.end());
    std::istringstream standardInput(bytes.standardInput);
    const cli::DriverInput input = cli::ReadDriverInput(arguments, standardInput);
    if (const auto* error = std::get_if<cli::DriverInputError>(&input)) {
        CheckRefusal(*error);
        return 0;
    }
    const auto& request = std::get<cli::DriverRequest>(input);
    if (request.showHelp) {
        return 0;
    }
    CheckNames(request.asked.teams, request.stamp);
    Require(season::Validate(request.asked).empty(), "the driver passes on only a valid season");
    CheckPlanned(request.asked, request.constraintLabels, request.onlyTeam,
                 request.stamp.value_or(std::string(kFuzzStamp)));
    return 0;
}
