#include "OptionsAfterNames.h"

#include <algorithm>
#include <string>

#include "ChangeOptions.h"
#include "ConstraintOptions.h"
#include "DriverOptions.h"
#include "ProblemMessages.h"
#include "RenameOptions.h"
#include "SeasonMessages.h"
#include "SiteOption.h"
#include "TeamNames.h"
#include "Validate.h"
#include "VenueOptions.h"

namespace sferandi::cli {

namespace {

// What the command line gives replaces what the season file holds; a list
// option given at all replaces the file's whole list.
void Override(const DriverCommand& command, season::SeasonSpec& asked) {
    if (command.namesGiven || !command.seasonFile) {
        asked.teams = command.names;
        // Other clubs than the file's: their identities go with them.
        asked.clubIds.clear();
    }
    if (command.name) asked.name = *command.name;
    if (command.method) asked.method = *command.method;
    if (command.returnLeg) asked.returnLeg = *command.returnLeg;
    const SeasonOptions& season = command.season;
    if (season.start) asked.start = season.start;
    if (season.cadenceDays) asked.cadenceDays = season.cadenceDays;
    if (!season.skipped.empty()) asked.skipped = season.skipped;
    if (season.returnFrom) asked.returnFrom = season.returnFrom;
    if (season.kickOff) asked.kickOff = season.kickOff;
    if (season.zone) asked.zone = season.zone;
    if (season.durationMinutes) asked.durationMinutes = season.durationMinutes;
    if (command.constraints.draw) {
        asked.draw = true;
        asked.seed = command.constraints.seed;
    }
}

std::optional<DriverInputError> FirstProblem(const std::vector<season::Problem>& problems,
                                             const season::SeasonSpec& asked,
                                             const std::vector<std::string>& labels) {
    if (problems.empty()) {
        return std::nullopt;
    }
    return UsageError(ProblemMessage(problems.front(), asked, labels));
}

std::optional<DriverInputError> ResolveOnlyTeam(const DriverCommand& command,
                                                const std::vector<std::string>& names,
                                                std::optional<std::int32_t>& onlyTeam) {
    if (!command.onlyTeamName) {
        return std::nullopt;
    }
    // The value is cleaned as a name is, so that it matches the name the
    // report prints.
    const std::string& given = *command.onlyTeamName;
    const std::string wanted = season::CleanTeamName(given).name;
    const auto found = std::find(names.begin(), names.end(), wanted);
    if (wanted.empty() || found == names.end()) {
        return UsageError(season::Quotable(given)
                              ? "Nessuna squadra si chiama" + season::Quoted(given) + "."
                              : std::string("Nessuna squadra ha il nome dato a --squadra."));
    }
    // Equal names are distinct teams, so the name alone cannot tell them apart.
    if (std::find(std::next(found), names.end(), wanted) != names.end()) {
        return UsageError("Più squadre si chiamano \"" + wanted +
                          "\": --squadra deve indicarne una sola.");
    }
    onlyTeam = static_cast<std::int32_t>(found - names.begin());
    return std::nullopt;
}

// --stampa chooses among the PDF's prints, --carta the poster's sheet.
std::optional<DriverInputError> ResolvePrint(const DriverCommand& command,
                                             outputs::PrintChoice& print) {
    if (command.printSheet && command.format != OutputFormat::kPdf) {
        return UsageError("L'opzione --stampa vale solo con --formato pdf.");
    }
    if (command.paper && command.printSheet != outputs::PrintSheet::kPoster) {
        return UsageError("L'opzione --carta vale solo con --stampa manifesto.");
    }
    print.sheet = command.printSheet.value_or(outputs::PrintSheet::kCalendar);
    print.paper = command.paper;
    return std::nullopt;
}

// --verbale writes the record of the draw, as text or as a PDF, in place
// of the calendar: nothing else of the calendar's output goes with it.
std::optional<DriverInputError> ResolveDrawRecord(const DriverCommand& command,
                                                  const season::SeasonSpec& asked,
                                                  outputs::PrintChoice& print) {
    if (!command.drawRecord) {
        return std::nullopt;
    }
    if (command.format != OutputFormat::kText && command.format != OutputFormat::kPdf) {
        return UsageError("L'opzione --verbale vale solo con --formato testo o --formato pdf.");
    }
    if (command.printSheet || command.onlyTeamName || command.teamSummary) {
        return UsageError(
            "L'opzione --verbale non va con --stampa, --squadra o --riepilogo: il verbale "
            "elenca tutte le squadre con il loro numero.");
    }
    if (!asked.draw) {
        return UsageError("L'opzione --verbale richiede il sorteggio: aggiungere --sorteggio.");
    }
    print.sheet = outputs::PrintSheet::kDrawRecord;
    return std::nullopt;
}

}  // namespace

DriverInput ApplyOptionsAfterNames(const DriverCommand& command, season::SeasonSpec base) {
    DriverRequest request;
    request.stamp = command.stamp;
    request.format = command.format;
    request.csvSeparator = command.csvSeparator.value_or(',');
    if (auto error = ResolvePrint(command, request.print)) {
        return *error;
    }
    request.teamSummary = command.teamSummary;
    request.saveSeasonFile = command.saveSeasonFile;
    season::SeasonSpec& asked = request.asked;
    if (command.seasonFile) {
        request.fromFile = base;
    }
    asked = std::move(base);
    Override(command, asked);
    if (auto error = ResolveRenames(command, asked)) {
        return *error;
    }
    request.drawRecord = command.drawRecord;
    if (auto error = ResolveDrawRecord(command, asked, request.print)) {
        return *error;
    }
    if (auto error = CheckSiteOptions(command)) {
        return *error;
    }
    request.siteFolder = command.siteFolder;
    // Constraints typed on the command line replace the file's, which the
    // messages name by their place in the list.
    std::vector<std::string>& labels = request.constraintLabels;
    if (!command.constraints.entries.empty()) {
        asked.constraints.clear();
    }

    // A name from the season file is checked here; --nome's was, as it was read.
    if (auto error = FirstProblem(season::ValidateName(asked), asked, labels)) {
        return *error;
    }
    if (auto error = FirstProblem(season::ValidateTeams(asked), asked, labels)) {
        return *error;
    }
    // The clubs' own grounds and kick-offs name teams, and a kick-off
    // needs the dates the next checks look at.
    if (auto error = ResolveVenues(command.venues, asked)) {
        return *error;
    }
    if (auto error = FirstProblem(season::ValidateScheduleOptions(asked), asked, labels)) {
        return *error;
    }
    if (command.csvSeparator && command.format != OutputFormat::kCsv) {
        return UsageError("L'opzione --separatore vale solo con --formato csv.");
    }
    if (command.format == OutputFormat::kIcs && !asked.start) {
        return UsageError("Il formato ics richiede le date: indicare --inizio.");
    }
    if (auto error = ResolveOnlyTeam(command, asked.teams, request.onlyTeam)) {
        return *error;
    }
    if (auto error = FirstProblem(season::ValidateVenues(asked), asked, labels)) {
        return *error;
    }
    if (auto error = FirstProblem(season::ValidateDates(asked), asked, labels)) {
        return *error;
    }
    // Typed constraints count before they are resolved: with the classic
    // method, nothing about them matters.
    const bool typed = !command.constraints.entries.empty();
    if (const auto problem = season::ValidateConstraintsAllowed(asked);
        problem || (typed && asked.method != Method::kBerger)) {
        const season::Problem needsBerger{season::ProblemCode::kConstraintsNeedBerger,
                                          season::Field::kMethod};
        return UsageError(ProblemMessage(problem.value_or(needsBerger), asked, labels));
    }
    if (command.constraints.entries.empty()) {
        // The season file's own constraints, checked as a whole.
        const std::optional<season::SeasonDates> dates = season::ScheduleDates(asked);
        for (std::size_t i = 0; i < asked.constraints.size(); ++i) {
            labels.push_back(ConstraintLabel(asked, i));
            if (const auto problem = season::ValidateConstraint(asked, i, dates)) {
                return UsageError(ProblemMessage(*problem, asked, labels));
            }
        }
    } else if (auto error = ResolveConstraints(command.constraints.entries, asked, labels)) {
        return *error;
    }
    if (auto error = ResolveChanges(command, asked.teams, request.changes)) {
        return *error;
    }
    request.publish = command.changes.publish;
    request.redraw = command.changes.redraw;
    request.notice = command.changes.notice;
    request.noticeSince = command.changes.noticeSince;
    return request;
}

}  // namespace sferandi::cli
