/*
 * Turns a reference to a club, either "#K" or a name, into its index in the list, counted from
 * zero. When it returns nothing, error holds the reason; on success error is left as it was.
 */
#include "TeamReference.h"

#include "DriverOptions.h"
#include "ProblemMessages.h"
#include "SeasonMessages.h"
#include "TeamNames.h"
#include "ValueText.h"

namespace sferandi::cli {

std::optional<std::int32_t> ResolveTeamReference(std::string_view described,
                                                 std::string_view reference,
                                                 const std::vector<std::string>& names,
                                                 std::optional<DriverInputError>& error) {
    const std::string where(described);
    const season::TeamNameText text = season::CleanTeamName(reference);
    const bool readable = text.fault == season::TextFault::kNone;
    if (readable && text.name.empty()) {
        error = UsageError("In " + where + " manca il nome di una squadra.");
        return std::nullopt;
    }
    const auto teamCount = static_cast<std::int32_t>(names.size());
    // The "#" form is tried first, so a club whose own name starts with "#" can be reached only by
    // its place. Among 20 teams "#3" gives 2, while "#0" and "#21" are errors.
    if (readable && text.name.starts_with('#')) {
        const auto position = season::ParseInteger(std::string_view(text.name).substr(1));
        if (position && *position >= 1 && *position <= teamCount) {
            return *position - 1;
        }
        error = UsageError(UnknownTeamNumberMessage(where, text.name, teamCount));
        return std::nullopt;
    }
    std::optional<std::int32_t> found;
    // The search goes on after a match, because a second club with the same name makes the
    // reference ambiguous. Unreadable text skips the loop and ends as an unknown team.
    for (std::size_t i = 0; readable && i < names.size(); ++i) {
        if (names[i] == text.name) {
            if (found) {
                error = UsageError("In " + where + " il nome" + season::Quoted(text.name) +
                                   " è di più squadre: indicare la squadra con #K, la K-esima "
                                   "dell'elenco.");
                return std::nullopt;
            }
            found = static_cast<std::int32_t>(i);
        }
    }
    if (!found) {
        std::string message = "Squadra sconosciuta in " + where;
        // Text that could not be cleaned is not quoted back.
        if (readable) message.append(":").append(season::Quoted(text.name));
        error = UsageError(message + ".");
    }
    return found;
}

}  // namespace sferandi::cli
