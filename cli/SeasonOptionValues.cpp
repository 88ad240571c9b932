/*
 * Parses the values of the date options into the request's season fields. Each function returns
 * nothing on success, or a usage error that quotes the refused text where it can be quoted and
 * states the accepted form. All of them dereference the value unchecked, so the caller must pass
 * one that is present. For the single-valued options a repeated option replaces the earlier value,
 * while the skipped dates accumulate.
 */
#include "SeasonOptionValues.h"

#include <string>

#include "ValueText.h"
#include "DriverOptions.h"

namespace sferandi::cli {

namespace {

std::string Number(std::int32_t value) { return std::to_string(value); }

}  // namespace

std::optional<DriverInputError> SetStart(std::optional<std::string_view> value,
                                         DriverRequest& request) {
    // The parse result is stored before it is tested, so a refused value leaves the field empty,
    // even if an earlier one had set it.
    request.season.start = season::ParseIsoDate(*value);
    if (!request.season.start) {
        return UsageError("Data di --inizio non valida" + QuotedOrNothing(*value) +
                          ". Scrivere una data esistente nella forma AAAA-MM-GG.");
    }
    return std::nullopt;
}

std::optional<DriverInputError> SetCadence(std::optional<std::string_view> value,
                                           DriverRequest& request) {
    // The same constant bounds the parse and appears in the message, so the two cannot disagree.
    request.season.cadenceDays = season::ParseWholeNumber(*value, 1, season::kMaxCadenceDays);
    if (!request.season.cadenceDays) {
        return UsageError("Cadenza non valida" + QuotedOrNothing(*value) +
                          ". Indicare un numero intero di giorni da 1 a " +
                          Number(season::kMaxCadenceDays) + ".");
    }
    return std::nullopt;
}

// Cuts the list at each comma and parses the pieces in order. For "2027-01-03,2027-01-10" the
// comma is at 10, so the first item is 10 characters long and 11 are removed before the next turn.
// Dates ahead of a bad item have already been added when the error returns.
std::optional<DriverInputError> AddSkipped(std::optional<std::string_view> value,
                                           DriverRequest& request) {
    std::string_view list = *value;
    for (;;) {
        const std::size_t comma = list.find(',');
        // Without a comma the length is npos, and substr then takes all that remains.
        const std::string_view item = list.substr(0, comma);
        const std::optional<QDate> date = season::ParseIsoDate(item);
        if (!date) {
            return UsageError("Data di --salta non valida" + QuotedOrNothing(item) +
                              ". Scrivere date esistenti nella forma AAAA-MM-GG, separate da "
                              "virgole.");
        }
        request.season.skipped.push_back(*date);
        // Tested only after the date is stored, so that the last item is kept too.
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        list.remove_prefix(comma + 1);
    }
}

std::optional<DriverInputError> SetKickOff(std::optional<std::string_view> value,
                                           DriverRequest& request) {
    request.season.kickOff = season::ParseClockTime(*value);
    if (!request.season.kickOff) {
        return UsageError("Ora non valida" + QuotedOrNothing(*value) +
                          ". Scrivere l'ora nella forma HH:MM, da 00:00 a 23:59.");
    }
    return std::nullopt;
}

std::optional<DriverInputError> SetZone(std::optional<std::string_view> value,
                                        DriverRequest& request) {
    // The field holds what ParseTimeZone returns, not the text as typed.
    request.season.zone = season::ParseTimeZone(*value);
    if (!request.season.zone) {
        return UsageError("Fuso orario sconosciuto" + QuotedOrNothing(*value) +
                          ". Indicare un fuso IANA, per esempio Europe/Rome.");
    }
    return std::nullopt;
}

std::optional<DriverInputError> SetDuration(std::optional<std::string_view> value,
                                            DriverRequest& request) {
    request.season.durationMinutes = season::ParseWholeNumber(*value, 1, season::kMaxDurationMinutes);
    if (!request.season.durationMinutes) {
        return UsageError("Durata non valida" + QuotedOrNothing(*value) +
                          ". Indicare un numero intero di minuti da 1 a " +
                          Number(season::kMaxDurationMinutes) + ".");
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
