/*
 * Reads the text of each date option into command.season, returning nothing on success or a usage
 * error that quotes the bad text. Each function reads its value without a test, so the option
 * table must supply one. Repeating an option replaces its earlier value, except for --salta, whose
 * dates accumulate.
 */
#include "SeasonOptionValues.h"

#include "DriverOptions.h"
#include "ProblemMessages.h"
#include "SeasonDefaults.h"
#include "SeasonMessages.h"
#include "ValueText.h"

namespace sferandi::cli {

namespace {

DriverInputError Invalid(season::Field field, std::string_view written) {
    return UsageError(InvalidValueMessage(field, written));
}

}  // namespace

std::optional<DriverInputError> SetStart(std::optional<std::string_view> value,
                                         DriverCommand& command) {
    // The result is stored before it is tested, so a failed parse also clears a start date set
    // earlier.
    command.season.start = season::ParseIsoDate(*value);
    if (!command.season.start) {
        return Invalid(season::Field::kStart, *value);
    }
    return std::nullopt;
}

std::optional<DriverInputError> SetReturnFrom(std::optional<std::string_view> value,
                                              DriverCommand& command) {
    command.season.returnFrom = season::ParseIsoDate(*value);
    if (!command.season.returnFrom) {
        return Invalid(season::Field::kReturnFrom, *value);
    }
    return std::nullopt;
}

std::optional<DriverInputError> SetCadence(std::optional<std::string_view> value,
                                           DriverCommand& command) {
    // The bounds match those that InvalidValueMessage prints for this field.
    command.season.cadenceDays = season::ParseWholeNumber(*value, 1, season::kMaxCadenceDays);
    if (!command.season.cadenceDays) {
        return Invalid(season::Field::kCadence, *value);
    }
    return std::nullopt;
}

std::optional<DriverInputError> AddSkipped(std::optional<std::string_view> value,
                                           DriverCommand& command) {
    std::string_view list = *value;
    // Takes one item per turn. In "2025-12-28,2026-01-04" the first comma is at 10; the second
    // turn finds none, takes the rest and returns. An error quotes only the bad item, and the
    // dates before it stay in the list.
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::optional<QDate> date = season::ParseIsoDate(item);
        if (!date) {
            return Invalid(season::Field::kSkipped, item);
        }
        command.season.skipped.push_back(*date);
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        // Reached only when a comma was found, so the prefix never exceeds the list.
        list.remove_prefix(comma + 1);
    }
}

std::optional<DriverInputError> SetKickOff(std::optional<std::string_view> value,
                                           DriverCommand& command) {
    command.season.kickOff = season::ParseClockTime(*value);
    if (!command.season.kickOff) {
        return Invalid(season::Field::kKickOff, *value);
    }
    return std::nullopt;
}

std::optional<DriverInputError> SetZone(std::optional<std::string_view> value,
                                        DriverCommand& command) {
    // The parsed zone serves only as a check and the text is what is stored. A bad value leaves an
    // earlier zone in place.
    if (!season::ParseTimeZone(*value)) {
        return Invalid(season::Field::kZone, *value);
    }
    command.season.zone = std::string(*value);
    return std::nullopt;
}

std::optional<DriverInputError> SetDuration(std::optional<std::string_view> value,
                                            DriverCommand& command) {
    command.season.durationMinutes =
        season::ParseWholeNumber(*value, 1, season::kMaxDurationMinutes);
    if (!command.season.durationMinutes) {
        return Invalid(season::Field::kDuration, *value);
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
