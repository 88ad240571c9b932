// sferandi-calendario: prints the calendar of the teams named on the command
// line, or on standard input, without any window, as the report's text, as
// CSV, as JSON, as a printable PDF or as an HTML page.

#include <unistd.h>

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CalendarOutput.h"
#include "ConstraintOptions.h"
#include "DriverInput.h"
#include "PdfCalendar.h"
#include "SysUtils.h"
#include "UsageText.h"

namespace {

using namespace sferandi;

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// The calendar is written whole, but the run ended in ERRORE.
constexpr int kExitIncomplete = 3;

bool WriteAll(std::FILE* stream, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

void ReportError(std::string_view message, bool suggestHelp) {
    std::string text = std::string(cli::kProgramName) + ": " + std::string(message) + "\n";
    if (suggestHelp) {
        text += "Usare \"" + std::string(cli::kProgramName) + " --help\" per le istruzioni.\n";
    }
    WriteAll(stderr, text);
}

int WriteOutput(std::string_view text) {
    if (!WriteAll(stdout, text)) {
        ReportError("Impossibile scrivere sull'output standard.", false);
        return kExitFailure;
    }
    return kExitSuccess;
}

// Qt's notes on the desktop session (a missing runtime directory, say) tell
// the user nothing about the PDF; only its errors reach standard error.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        ReportError(message.toStdString(), false);
    }
}

// The PDF is painted off screen: Qt's offscreen platform needs no display,
// so the driver works the same on a server as on a desktop.
int WritePdf(const cli::DriverRequest& request, const std::string& stamp) {
    if (isatty(STDOUT_FILENO) == 1) {
        ReportError("Il PDF non si scrive sul terminale: reindirizzare l'output standard su un "
                    "file, per esempio \"> calendario.pdf\".",
                    false);
        return kExitUsage;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtErrorsOnly);
    // Qt reads its own options from the arguments: give it none of ours.
    static char programName[] = "sferandi-calendario";
    static char* qtArguments[] = {programName, nullptr};
    int qtArgumentCount = 1;
    const QGuiApplication application(qtArgumentCount, qtArguments);
    const cli::SeasonDates* dates = request.dates ? &*request.dates : nullptr;
    const cli::CalendarText calendar = cli::PdfCalendar(request.names, stamp, request.report, dates);
    if (const int status = WriteOutput(calendar.text); status != kExitSuccess) {
        return status;
    }
    return calendar.complete ? kExitSuccess : kExitIncomplete;
}

int Run(const std::vector<std::string_view>& arguments) {
    const cli::DriverInput input = cli::ReadDriverInput(arguments, std::cin);
    if (const auto* error = std::get_if<cli::DriverInputError>(&input)) {
        const bool usage = error->kind == cli::DriverInputError::Kind::kUsage;
        ReportError(error->message, usage);
        return usage ? kExitUsage : kExitFailure;
    }
    auto request = std::get<cli::DriverRequest>(input);
    if (request.showHelp) {
        return WriteOutput(cli::UsageText());
    }
    if (request.constraints.draw && !request.constraints.seed) {
        request.constraints.seed = cli::PickSeed();
        const std::string seed = std::to_string(*request.constraints.seed);
        WriteAll(stderr, std::string(cli::kProgramName) + ": seme del sorteggio " + seed +
                             " (per ripeterlo: --sorteggio=" + seed + ")\n");
    }
    if (auto error = cli::PlanNumbering(request)) {
        ReportError(error->message, false);
        return kExitUsage;
    }

    const std::string stamp = request.stamp
                                  ? *request.stamp
                                  : platform::DateTimeToStr(platform::Now()).toStdString();
    if (request.format == cli::OutputFormat::kPdf) {
        return WritePdf(request, stamp);
    }
    const cli::CalendarText calendar = cli::CalendarOutput(request.format, request.names, stamp,
                                                           request.report, request.dates);
    if (const int status = WriteOutput(calendar.text); status != kExitSuccess) {
        return status;
    }
    return calendar.complete ? kExitSuccess : kExitIncomplete;
}

}  // namespace

int main(int argc, char** argv) {
    // Unsynchronised, std::cin reads in large blocks and reports a failed
    // read through badbit instead of taking it for the end of the input.
    std::ios_base::sync_with_stdio(false);
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        ReportError(std::string("Errore inatteso: ") + error.what(), false);
        return kExitFailure;
    }
}
