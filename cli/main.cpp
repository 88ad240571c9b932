// sferandi-calendario: prints the calendar of the teams named on the command
// line, or on standard input, without any window, as the report's text, as
// CSV, as JSON, as an iCalendar file, as a printable PDF, as an HTML page or
// as a spreadsheet, or writes the league's website into a folder.

#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QtGlobal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DriverRun.h"
#include "PdfCalendar.h"
#include "SiteFolder.h"
#include "SysUtils.h"
#include "WriteCalendar.h"

namespace {

using namespace sferandi;

bool WriteAll(std::FILE* stream, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

void ReportError(std::string_view message) {
    WriteAll(stderr, cli::DriverMessage(message));
}

int WriteOutput(std::string_view text, int exitStatus) {
    if (!WriteAll(stdout, text)) {
        ReportError("Impossibile scrivere sull'output standard.");
        return cli::kExitFailure;
    }
    return exitStatus;
}

// A file's bytes would fill the terminal with garbage, and could hold
// sequences it takes for commands.
std::string TerminalRefusal(outputs::OutputFormat format) {
    const std::string_view what =
        format == outputs::OutputFormat::kPdf ? "Il PDF" : "Il foglio di calcolo";
    return std::string(what) +
           " non si scrive sul terminale: reindirizzare l'output standard su un file, per "
           "esempio \"> calendario." + std::string(outputs::InfoOf(format).extension) + "\".";
}

// Qt's notes on the desktop session (a missing runtime directory, say) tell
// the user nothing about the PDF; only its errors reach standard error.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        ReportError(message.toStdString());
    }
}

// The PDF is painted off screen: Qt's offscreen platform needs no display,
// so the driver works the same on a server as on a desktop.
std::unique_ptr<QGuiApplication> PaintingApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtErrorsOnly);
    // Qt reads its own options from the arguments: give it none of ours.
    static char programName[] = "sferandi-calendario";
    static char* qtArguments[] = {programName, nullptr};
    static int qtArgumentCount = 1;
    return std::make_unique<QGuiApplication>(qtArgumentCount, qtArguments);
}

int WritePdf(const cli::PdfJob& job) {
    const auto application = PaintingApplication();
    // Painted whole before any byte reaches standard output.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool complete = true;
    try {
        complete =
            outputs::WriteCalendar(outputs::OutputFormat::kPdf, job.season, job.context, buffer);
    } catch (const outputs::IllegiblePrint& refusal) {
        // A poster too small to read is a request the user can change.
        ReportError(refusal.what());
        return cli::kExitUsage;
    }
    buffer.close();
    return WriteOutput(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                       complete ? cli::kExitSuccess : cli::kExitIncomplete);
}

// The site's files are made whole in memory, then written one by one.
int WriteSite(const cli::SiteJob& job) {
    const auto application = PaintingApplication();
    const std::filesystem::path folder(job.folder);
    const std::vector<outputs::SiteFile> files =
        outputs::SiteFiles(job.season, job.context, outputs::ReadSiteNames(folder));
    if (const auto fault = outputs::WriteSiteFolder(folder, files)) {
        ReportError(outputs::SiteFolderMessage(job.folder, *fault));
        return cli::kExitFailure;
    }
    return job.season.Complete() ? cli::kExitSuccess : cli::kExitIncomplete;
}

int Run(const std::vector<std::string_view>& arguments) {
    const cli::DriverRun run = cli::RunDriver(arguments, std::cin, [] {
        return platform::DateTimeToStr(platform::Now()).toStdString();
    });
    if (!run.standardError.empty()) {
        WriteAll(stderr, run.standardError);
    }
    const bool hasOutput = run.pdf || !run.standardOutput.empty();
    if (hasOutput && outputs::InfoOf(run.format).binary && isatty(STDOUT_FILENO) == 1) {
        ReportError(TerminalRefusal(run.format));
        return cli::kExitUsage;
    }
    if (run.pdf) {
        return WritePdf(*run.pdf);
    }
    if (run.site) {
        return WriteSite(*run.site);
    }
    // A refused run has nothing for standard output.
    if (run.standardOutput.empty()) {
        return run.exitStatus;
    }
    return WriteOutput(run.standardOutput, run.exitStatus);
}

}  // namespace

int main(int argc, char** argv) {
    // Unsynchronised, std::cin reads in large blocks and reports a failed
    // read through badbit instead of taking it for the end of the input.
    std::ios_base::sync_with_stdio(false);
    // The PDF lists its fonts in the order of one of Qt's hash tables; with
    // a fixed seed a stamped run gives the same bytes every time. The driver
    // hashes a few dozen names at most, so a seed chosen at random (against
    // inputs crafted to collide) would protect nothing.
    QHashSeed::setDeterministicGlobalSeed();
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        ReportError(std::string("Errore inatteso: ") + error.what());
        return cli::kExitFailure;
    }
}
