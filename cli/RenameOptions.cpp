/*
 * Handles renaming in two steps, since the clubs' names are not known while the options are read.
 * AddRename splits and stores each value; ResolveRenames later finds the clubs in asked.teams,
 * which must be filled by then, and replaces their names.
 */
#include "RenameOptions.h"

#include "DriverOptions.h"
#include "SeasonMessages.h"
#include "TeamNames.h"
#include "TeamReference.h"

namespace sferandi::cli {

// The value is read without a test, so the caller must supply one.
std::optional<DriverInputError> AddRename(std::optional<std::string_view> value,
                                          DriverCommand& command) {
    // The new name may not hold "=" either; "#K" names a club whose old one does.
    const std::size_t at = value->find('=');
    if (at == std::string_view::npos) {
        return UsageError(
            "L'opzione --rinomina vuole SQUADRA=NUOVO. Per i nomi che contengono \"=\" usare #K, "
            "la K-esima squadra dell'elenco.");
    }
    // The split is at the first "=": "#3=Nuovo" gives the team "#3" and the name "Nuovo". The
    // whole value is kept to label later errors.
    command.renames.push_back({std::string(*value), std::string(value->substr(0, at)),
                               std::string(value->substr(at + 1))});
    return std::nullopt;
}

std::optional<DriverInputError> ResolveRenames(const DriverCommand& command,
                                               season::SeasonSpec& asked) {
    if (command.renames.empty()) {
        return std::nullopt;
    }
    if (!command.seasonFile || command.namesGiven) {
        return UsageError(
            "L'opzione --rinomina vale solo con --stagione, per le squadre del file di stagione.");
    }
    std::optional<DriverInputError> error;
    // Each rename sees the earlier ones: after A=B, the club is found as B. If one fails, those
    // before it stay applied.
    for (const DriverCommand::Rename& rename : command.renames) {
        const auto team = ResolveTeamReference("--rinomina" + season::Quoted(rename.value),
                                               rename.team, asked.teams, error);
        if (!team) {
            return error;
        }
        // Cleaned as a name is; a fault is left for the season's checks to name.
        const season::TeamNameText cleaned = season::CleanTeamName(rename.name);
        // Only the text changes, not the place, so references to the club by index stay valid.
        asked.teams[static_cast<std::size_t>(*team)] =
            cleaned.fault == season::TextFault::kNone ? cleaned.name : rename.name;
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
