#include "DriverRun.h"

#include <QDateTime>
#include <variant>

#include "CalendarOutput.h"
#include "ConstraintOptions.h"
#include "DriverInput.h"
#include "UsageText.h"

namespace sferandi::cli {

namespace {

DriverRun Refused(std::string standardError, std::string_view message, bool suggestHelp,
                  int exitStatus) {
    DriverRun run;
    run.standardError = std::move(standardError) + DriverMessage(message, suggestHelp);
    run.exitStatus = exitStatus;
    return run;
}

}  // namespace

std::string DriverMessage(std::string_view message, bool suggestHelp) {
    std::string text = std::string(kProgramName) + ": " + std::string(message) + "\n";
    if (suggestHelp) {
        text += "Usare \"" + std::string(kProgramName) + " --help\" per le istruzioni.\n";
    }
    return text;
}

DriverRun RunDriver(std::span<const std::string_view> arguments, std::istream& standardInput,
                    const std::function<std::string()>& clockStamp) {
    const DriverInput input = ReadDriverInput(arguments, standardInput);
    if (const auto* error = std::get_if<DriverInputError>(&input)) {
        const bool usage = error->kind == DriverInputError::Kind::kUsage;
        return Refused({}, error->message, usage, usage ? kExitUsage : kExitFailure);
    }
    auto request = std::get<DriverRequest>(input);
    DriverRun run;
    if (request.showHelp) {
        run.standardOutput = UsageText();
        return run;
    }
    if (request.constraints.draw && !request.constraints.seed) {
        request.constraints.seed = PickSeed();
        const std::string seed = std::to_string(*request.constraints.seed);
        run.standardError = DriverMessage("seme del sorteggio " + seed +
                                          " (per ripeterlo: --sorteggio=" + seed + ")");
    }
    if (auto error = PlanNumbering(request)) {
        return Refused(std::move(run.standardError), error->message, false, kExitUsage);
    }

    outputs::RunContext context;
    context.stamp = request.stamp ? *request.stamp : clockStamp();
    // The moment of the run, which the iCalendar file is stamped with.
    context.generated = QDateTime::currentDateTimeUtc();
    context.teamSummary = request.report.teamSummary;
    season::Season season = season::CollectSeason(request.names, request.report.calendar,
                                                  request.dates, request.report.drawSeed);
    if (request.report.onlyTeam) {
        season = season::NarrowedTo(std::move(season), *request.report.onlyTeam);
    }
    if (request.format == OutputFormat::kPdf) {
        run.pdf = PdfJob{std::move(season), std::move(context)};
        return run;
    }
    outputs::CalendarText calendar = outputs::CalendarOutput(request.format, season, context);
    run.standardOutput = std::move(calendar.text);
    run.exitStatus = calendar.complete ? kExitSuccess : kExitIncomplete;
    return run;
}

}  // namespace sferandi::cli
