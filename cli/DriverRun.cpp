/*
 * Takes one run from the arguments and standard input to a DriverRun, through steps of which
 * several can end it early with a refusal. The changes are prepared before planning, because
 * season::Plan reads the request they may refuse. The planned season then has its changes
 * recorded, is checked against the .ics date limit, is saved if asked and is narrowed to one team,
 * in that order. Last, it is rendered into standardOutput or moved, with its context, into a PDF
 * or site job. Messages gather in run.standardError on the way, and clockStamp is called only once
 * the checks and the saving are past.
 */
#include "DriverRun.h"

#include <QString>
#include <variant>

#include "CalendarOutput.h"
#include "DriverChanges.h"
#include "DriverInput.h"
#include "IcsCalendar.h"
#include "Plan.h"
#include "ProblemMessages.h"
#include "SavedCalendar.h"
#include "SeasonFile.h"
#include "SeasonMessages.h"
#include "UsageText.h"
#include "ValueText.h"
#include "XlsxWorkbook.h"

namespace sferandi::cli {

namespace {

// Builds a fresh run, so standardOutput, pdf and site stay empty whatever the caller had reached.
// The messages gathered so far are passed in and come first, the reason for the refusal last.
DriverRun Refused(std::string standardError, std::string_view message, bool suggestHelp,
                  int exitStatus) {
    DriverRun run;
    run.standardError = std::move(standardError) + DriverMessage(message, suggestHelp);
    run.exitStatus = exitStatus;
    return run;
}

// A site without dates is what a league has before its dates are fixed:
// written all the same, its pages saying why the calendar files are missing.
constexpr std::string_view kSiteWithoutDates =
    "senza le date delle giornate (--inizio) il sito non ha i file .ics per il calendario del "
    "telefono; la pagina index.html lo dice.";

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
        // The kind decides both the hint and the status: kUsage points to --help and ends with 2,
        // kReadFailure gives the message alone and ends with 1.
        const bool usage = error->kind == DriverInputError::Kind::kUsage;
        return Refused({}, error->message, usage, usage ? kExitUsage : kExitFailure);
    }
    auto request = std::get<DriverRequest>(input);
    DriverRun run;
    if (request.showHelp) {
        run.standardOutput = UsageText();
        return run;
    }
    // Reported before planning, and handed on by every later refusal, so that a draw that ends in
    // a conflict can be repeated too. A seed of 42 gives "--sorteggio=42".
    if (const auto seed = season::FixSeed(request.asked)) {
        const std::string text = std::to_string(*seed);
        run.standardError = DriverMessage("seme del sorteggio " + text +
                                          " (per ripeterlo: --sorteggio=" + text + ")");
    }
    // The moment every change of this run is recorded at: the stamp's, so
    // that a stamped run saves the same file each time.
    const QDateTime now = request.stamp ? outputs::StampedContext(*request.stamp).generated
                                        : QDateTime::currentDateTimeUtc();
    std::string notes;
    // A refusal drops whatever is in the notes: they are shown only when the run goes on.
    if (const auto refused = PrepareChanges(request, now, notes)) {
        return Refused(std::move(run.standardError), *refused, false, kExitUsage);
    }
    if (!notes.empty()) {
        run.standardError += DriverMessage(notes);
    }
    season::PlanResult plan = season::Plan(request.asked);
    // Three outcomes share this type: the search was spent, the guard fired, or neither, and only
    // then are the conflicting constraints named. All end with status 2 and no hint.
    if (const auto* conflict = std::get_if<season::Conflict>(&plan)) {
        return Refused(std::move(run.standardError),
                       conflict->undecided == Undecided::kSearchSpent
                           ? UndecidedMessage(request.asked, request.constraintLabels)
                       : conflict->undecided == Undecided::kGuardFired
                           ? GuardFiredMessage(kNumberingDeadline.count(), request.asked,
                                                       request.constraintLabels)
                           : ConflictMessage(conflict->constraints, request.asked,
                                                     request.constraintLabels),
                       false, kExitUsage);
    }
    season::Season planned = std::get<season::Season>(std::move(plan));
    if (const auto refused = RecordChanges(request, planned, now)) {
        return Refused(std::move(run.standardError), *refused, false, kExitUsage);
    }
    // Looked for before the season is saved or narrowed: a refusal here writes no season file, and
    // a late match counts even when --squadra shows another team.
    const season::Fixture* late = request.format == OutputFormat::kIcs || request.siteFolder
                                      ? outputs::MatchBeyondCalendarFile(planned)
                                      : nullptr;
    // With 38 as the last matchday, a late match of matchday 38 is reported by that matchday's
    // date, while one of matchday 12 is reported as a match of matchday 12 with its own date.
    if (late != nullptr) {
        const std::int32_t lastDay = planned.matchdays.back().number;
        // A match moved past the last matchday is named by its own day.
        const std::string when =
            late->matchday == lastDay
                ? "l'ultima giornata cade il " + season::IsoDate(*planned.DateOf(lastDay))
                : "una partita della giornata " + std::to_string(late->matchday) + " cade il " +
                      season::IsoDate(late->When()->date);
        return Refused(std::move(run.standardError),
                       "Il formato ics non ammette partite che finiscono dopo il 31 dicembre "
                       "3000: " + when + ".",
                       true, kExitUsage);
    }
    // Every format of a failed classic run ends early, some without a word
    // that a reader would notice: standard error says so.
    if (!planned.Complete()) {
        // A warning, not a refusal: the season is still saved and the calendar still made.
        run.standardError += DriverMessage(
            IncompleteCalendarMessage(planned.failedDay, planned.plan.matchdayCount));
    }
    if (request.saveSeasonFile) {
        // The bytes given, so that a name that is not UTF-8 is kept.
        const std::filesystem::path path(*request.saveSeasonFile);
        // Must come before the narrowing below, so that the file is made from the whole league's
        // season and not one team's. A failed write ends the run before any calendar is made; a
        // later spreadsheet error leaves the file already written.
        if (const auto error =
                season::WriteSeasonFile(path, season::SeasonToSave(request.asked, &planned))) {
            return Refused(std::move(run.standardError),
                           "Il file di stagione" + season::Quoted(*request.saveSeasonFile) + " " +
                               error->reason + ".",
                           false, kExitFailure);
        }
    }
    if (request.onlyTeam) {
        planned = season::NarrowedTo(std::move(planned), *request.onlyTeam);
    }

    // With --stamp every file is the same from run to run.
    outputs::RunContext context = request.stamp ? outputs::StampedContext(*request.stamp)
                                                : outputs::ClockContext(clockStamp());
    context.teamSummary = request.teamSummary;
    context.csvSeparator = request.csvSeparator;
    run.format = request.format;
    context.print = request.print;
    if (request.siteFolder) {
        if (!planned.dates) {
            run.standardError += DriverMessage(kSiteWithoutDates);
        }
        // With --variazioni DATA the first page tells the changes since then.
        context.noticeSince = request.noticeSince;
        // The season and context are moved away here, so whatever reads or sets them has to come
        // first. Returning now also puts the site ahead of the notice and PDF branches.
        run.site = SiteJob{std::move(planned), std::move(context), *request.siteFolder};
        return run;
    }
    if (request.notice) {
        // Replaces whatever sheet the request chose, ahead of the PDF branch so that both the PDF
        // and the text outputs get it. An unset date means all the changes.
        context.print.sheet = outputs::PrintSheet::kChangeNotice;
        context.noticeSince = request.noticeSince;
    }
    if (request.format == OutputFormat::kPdf) {
        run.pdf = PdfJob{std::move(planned), std::move(context)};
        return run;
    }
    outputs::CalendarText calendar;
    // Only XlsxError becomes a refusal; any other exception passes on to the caller.
    try {
        calendar = outputs::CalendarOutput(request.format, planned, context);
    } catch (const outputs::XlsxError& error) {
        return Refused(std::move(run.standardError),
                       std::string("Impossibile scrivere il foglio di calcolo: ") + error.what() +
                           ".",
                       false, kExitFailure);
    }
    run.standardOutput = std::move(calendar.text);
    // An incomplete calendar keeps its text and ends with 3, so a script can tell it from a
    // refusal, which ends with 1 or 2.
    run.exitStatus = calendar.complete ? kExitSuccess : kExitIncomplete;
    return run;
}

}  // namespace sferandi::cli
