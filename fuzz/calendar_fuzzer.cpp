// libFuzzer target: arbitrary bytes as the command line and standard input
// of sferandi-calendario, through the driver's input checks into the engine
// and the outputs library's text, CSV and JSON (the formats a reader in the
// test kit reads back). Each run either is refused with a one-line message,
// or yields a calendar that keeps every invariant and that the text, the
// CSV and the JSON all show alike.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CalendarByNames.h"
#include "CalendarOutput.h"
#include "Season.h"
#include "ConstraintCheck.h"
#include "ConstraintOptions.h"
#include "CsvReader.h"
#include "DriverInput.h"
#include "FuzzInput.h"
#include "JsonReader.h"
#include "ReportFromRecord.h"
#include "Require.h"
#include "Utf8Check.h"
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

void CheckNames(const cli::DriverRequest& request) {
    Require(request.names.size() >= 2 && request.names.size() <= 40, "2 to 40 names accepted");
    for (const std::string& name : request.names) {
        Require(!name.empty(), "no empty name");
        Require(fuzz::IsWellFormedUtf8(name), "names are UTF-8");
        Require(!HoldsLineBreak(name), "a name is one line");
        Require(!fuzz::HoldsControlCharacter(name), "no control character inside a name");
        Require(fuzz::Utf16Length(name) <= 255, "a name fits the window's field");
        Require(!IsBlankByte(name.front()) && !IsBlankByte(name.back()), "names are trimmed");
    }
    if (request.stamp) {
        Require(fuzz::IsWellFormedUtf8(*request.stamp), "the stamp is UTF-8");
        Require(!HoldsLineBreak(*request.stamp), "the stamp is one line");
    }
}

// The engine's calendar of the request, walked with the test kit's checks:
// every invariant of the walk and every rule of a valid calendar holds.
testing::CalendarRecord WalkedAndChecked(const cli::DriverRequest& request) {
    const testing::CheckedCalendar walked = testing::WalkCalendar(
        static_cast<std::int32_t>(request.names.size()), request.report.calendar);
    for (const std::string& broken : walked.broken) {
        std::fprintf(stderr, "calendar invariant broken: %s\n", broken.c_str());
    }
    Require(walked.broken.empty(), "the walked calendar keeps every invariant");
    return testing::NamedCalendar(walked.calendar, request.names);
}

// The season the driver collects for the request, narrowed as it asks.
season::Season SeasonOf(const cli::DriverRequest& request) {
    season::Season season = season::CollectSeason(request.names, request.report.calendar,
                                                  request.dates, request.report.drawSeed);
    if (request.report.onlyTeam) {
        season = season::NarrowedTo(std::move(season), *request.report.onlyTeam);
    }
    return season;
}

// The three outputs, read back, show the calendar the engine built.
void CheckOutputs(const cli::DriverRequest& request, const testing::CalendarRecord& calendar) {
    // The summary is checked through the JSON; the text is compared without it.
    const outputs::RunContext context{request.stamp.value_or(std::string(kFuzzStamp)), {}, false};
    const std::string& stamp = context.stamp;
    const season::Season season = SeasonOf(request);
    const auto output = [&](outputs::OutputFormat format) {
        return outputs::CalendarOutput(format, season, context);
    };
    const outputs::CalendarText textRun = output(outputs::OutputFormat::kText);
    const outputs::CalendarText csvRun = output(outputs::OutputFormat::kCsv);
    const outputs::CalendarText jsonRun = output(outputs::OutputFormat::kJson);
    for (const outputs::CalendarText* run : {&textRun, &csvRun, &jsonRun}) {
        Require(fuzz::IsWellFormedUtf8(run->text), "every output is UTF-8");
        Require(run->complete == !calendar.failedDay.has_value(),
                "every output says whether the run completed");
    }
    const std::string& text = textRun.text;
    const std::string& csv = csvRun.text;
    const std::string& json = jsonRun.text;

    try {
        const testing::JsonCalendarRecord fromJson = testing::CalendarFromJson(json);
        Require(fromJson.stamp == stamp, "JSON carries the stamp");
        Require(fromJson.names == request.names, "JSON carries the names in order");
        Require(fromJson.calendar == calendar, "JSON shows the engine's calendar");
        Require(testing::CalendarFromCsv(csv) == calendar, "CSV shows the engine's calendar");
        Require(text == testing::ReportFromRecord(fromJson), "the text report shows it too");
    } catch (const std::runtime_error& error) {
        Require(false, error.what());
    }
}

// The draw and the constraints: either a refusal like any other, or a
// numbering under which every constraint holds on the walked calendar, which
// keeps every invariant, and which every output format can render.
void CheckConstraints(cli::DriverRequest request) {
    if (!request.constraints.seed) {
        request.constraints.seed = 0;  // the driver would pick one; keep runs repeatable
    }
    if (const auto error = cli::PlanNumbering(request)) {
        CheckRefusal(*error);
        return;
    }
    NumberingProblem problem;
    problem.teamCount = static_cast<std::int32_t>(request.names.size());
    problem.returnLeg = request.report.calendar.returnLeg;
    problem.constraints = request.constraints.resolved;
    Require(BrokenConstraints(problem, request.report.calendar.numbering).empty(),
            "the numbering meets every constraint");
    WalkedAndChecked(request);
    const outputs::RunContext context{request.stamp.value_or(std::string(kFuzzStamp)), {},
                                      request.report.teamSummary};
    const season::Season season = SeasonOf(request);
    for (const auto format : {outputs::OutputFormat::kText, outputs::OutputFormat::kCsv,
                              outputs::OutputFormat::kJson}) {
        Require(fuzz::IsWellFormedUtf8(outputs::CalendarOutput(format, season, context).text),
                "every output is UTF-8");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::DriverBytes bytes = fuzz::SplitFuzzInput({data, size});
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
    CheckNames(request);
    if (request.constraints.Any()) {
        CheckConstraints(request);
        return 0;
    }
    CheckOutputs(request, WalkedAndChecked(request));
    return 0;
}
