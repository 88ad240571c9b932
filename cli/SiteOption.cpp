/*
 * Stores the folder of --sito and rejects the options that cannot go with it. CheckSiteOptions has
 * to run once every option is read, since a conflicting one may follow --sito.
 */
#include "SiteOption.h"

#include "DriverOptions.h"

namespace sferandi::cli {

std::optional<DriverInputError> SetSiteFolder(std::optional<std::string_view> value,
                                              DriverCommand& command) {
    if (value->empty()) {
        return UsageError("L'opzione --sito richiede il nome di una cartella.");
    }
    command.siteFolder = std::string(*value);
    return std::nullopt;
}

std::optional<DriverInputError> CheckSiteOptions(const DriverCommand& command) {
    if (!command.siteFolder) {
        return std::nullopt;
    }
    // Any one of the four is enough to refuse; without --sito they are not looked at here.
    if (command.format != OutputFormat::kText || command.onlyTeamName || command.drawRecord ||
        command.teamSummary) {
        return UsageError(
            "L'opzione --sito non va con --formato, --squadra, --verbale o --riepilogo: il sito "
            "ha già il calendario in HTML, in PDF e in ics, e una pagina per ogni squadra.");
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
