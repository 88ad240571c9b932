#include "OptionsAfterNames.h"

#include <algorithm>
#include <string>

#include "ValueText.h"
#include "DriverOptions.h"
#include "FixtureTable.h"
#include "TeamNames.h"
#include "MatchdayDates.h"
#include "SeasonOptionValues.h"

namespace sferandi::cli {

namespace {

// Every date written, in any format and in UTC, keeps a four-digit year:
// a day either side covers the zone's offset and the event's end.
const QDate kFirstDate(1, 1, 2);
const QDate kLastDate(9999, 12, 29);

std::optional<DriverInputError> NeedsOption(bool given, std::string_view option,
                                            std::string_view needed) {
    if (!given) {
        return std::nullopt;
    }
    return UsageError("L'opzione " + std::string(option) + " richiede " + std::string(needed) +
                      ".");
}

// Options that change nothing without the one they refine are refused, so
// that a mistyped command line does not pass for a calendar with dates.
std::optional<DriverInputError> CheckDependencies(const DriverRequest& request) {
    const SeasonOptions& season = request.season;
    if (!season.start) {
        for (const auto& [given, option] :
             {std::pair{season.cadenceDays.has_value(), "--cadenza"},
              std::pair{!season.skipped.empty(), "--salta"},
              std::pair{season.kickOff.has_value(), "--ora"},
              std::pair{season.zone.has_value(), "--fuso"},
              std::pair{season.durationMinutes.has_value(), "--durata"}}) {
            if (auto error = NeedsOption(given, option, "--inizio")) {
                return error;
            }
        }
        if (request.format == OutputFormat::kIcs) {
            return UsageError("Il formato ics richiede le date: indicare --inizio.");
        }
    }
    if (!season.kickOff) {
        if (auto error = NeedsOption(season.zone.has_value(), "--fuso", "--ora")) {
            return error;
        }
        if (auto error = NeedsOption(season.durationMinutes.has_value(), "--durata", "--ora")) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<DriverInputError> ResolveOnlyTeam(DriverRequest& request) {
    if (!request.onlyTeamName) {
        return std::nullopt;
    }
    // The value is cleaned as a name is, so that it matches the name the
    // report prints.
    const std::string wanted = season::CleanTeamName(*request.onlyTeamName).name;
    const auto found = std::find(request.names.begin(), request.names.end(), wanted);
    if (wanted.empty() || found == request.names.end()) {
        return UsageError(Quotable(*request.onlyTeamName)
                              ? "Nessuna squadra si chiama \"" + *request.onlyTeamName + "\"."
                              : std::string("Nessuna squadra ha il nome dato a --squadra."));
    }
    // Equal names are distinct teams, so the name alone cannot tell them apart.
    if (std::find(std::next(found), request.names.end(), wanted) != request.names.end()) {
        return UsageError("Più squadre si chiamano \"" + wanted +
                          "\": --squadra deve indicarne una sola.");
    }
    request.report.onlyTeam = static_cast<std::int32_t>(found - request.names.begin());
    return std::nullopt;
}

std::int32_t MatchdayCount(const DriverRequest& request) {
    const std::int32_t oneLeg =
        FixtureTable(static_cast<std::int32_t>(request.names.size())).MatchdayCount();
    return request.report.calendar.returnLeg == ReturnLeg::kNone ? oneLeg : 2 * oneLeg;
}

std::optional<DriverInputError> FillDates(DriverRequest& request) {
    const SeasonOptions& season = request.season;
    if (!season.start) {
        return std::nullopt;
    }
    season::SeasonDates dates;
    dates.matchdays = MatchdayDates(*season.start, season.cadenceDays.value_or(season::kDefaultCadenceDays),
                                    season.skipped, MatchdayCount(request));
    if (dates.matchdays.front() < kFirstDate || dates.matchdays.back() > kLastDate) {
        return UsageError("Le date delle giornate devono cadere tra il 2 gennaio 0001 e il 29 "
                          "dicembre 9999.");
    }
    dates.kickOff = season.kickOff;
    dates.zone = season.zone.value_or(QTimeZone::systemTimeZone());
    dates.durationMinutes = season.durationMinutes.value_or(season::kDefaultDurationMinutes);
    if (dates.kickOff) {
        // Where the clocks go forward, some times of one night do not exist.
        for (const QDate date : dates.matchdays) {
            if (!QDateTime(date, *dates.kickOff, dates.zone).isValid()) {
                return UsageError("L'ora " + season::ClockTime(*dates.kickOff) + " del giorno " +
                                  season::IsoDate(date) + " non esiste nel fuso " +
                                  dates.zone.id().toStdString() +
                                  " (cambio dell'ora): scegliere un'altra ora.");
            }
        }
    }
    request.dates = std::move(dates);
    return std::nullopt;
}

}  // namespace

std::optional<DriverInputError> ApplyOptionsAfterNames(DriverRequest& request) {
    if (auto error = CheckDependencies(request)) {
        return error;
    }
    if (auto error = ResolveOnlyTeam(request)) {
        return error;
    }
    return FillDates(request);
}

}  // namespace sferandi::cli
