/*
 * Turns the command-line options that alter a calendar into entries of the command's change list,
 * and later ties those entries to clubs. Each option's function parses its value into a local item
 * and appends it only once the whole value has been read, so a refused value adds no entry;
 * success is an empty optional, failure a usage error. Options that take a mandatory value
 * dereference it unchecked, so the caller must supply one. The order on the command line matters,
 * since a reason attaches to the entry appended last. Clubs stay as typed text until
 * ResolveChanges runs with the list of names, which is also where conflicts between options are
 * refused.
 */
#include "ChangeOptions.h"

#include "DriverOptions.h"
#include "SeasonMessages.h"
#include "TeamReference.h"
#include "ValueText.h"

namespace sferandi::cli {

namespace {

using season::ChangeKind;

// The option together with its quoted value. It is kept in the item so that errors found later,
// after parsing, can still point to the option that caused them.
std::string Label(std::string_view option, std::string_view value) {
    return std::string(option) + season::Quoted(value);
}

// Applies no range of its own: whether the number is a matchday of the season is not decided here.
std::optional<std::int32_t> Matchday(std::string_view text) { return season::ParseInteger(text); }

// "G:SQUADRA" into the item; false when it is not that form.
bool ReadMatch(std::string_view text, ChangeItem& item) {
    // The first colon splits the text, so further ones stay in the team: "5:A:B" gives matchday 5
    // and team "A:B".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const auto matchday = Matchday(text.substr(0, colon));
    // "5:" is refused because an empty team has a meaning of its own: ResolveChanges takes it as a
    // change to a whole matchday.
    if (!matchday || colon + 1 == text.size()) {
        return false;
    }
    item.matchday = *matchday;
    item.team = std::string(text.substr(colon + 1));
    return true;
}

// The form and the example come from the caller, while the advice on #K is shared by every option
// that names a club.
DriverInputError FormError(std::string_view option, std::string_view form,
                           std::string_view example) {
    return UsageError("L'opzione " + std::string(option) + " vuole " + std::string(form) +
                      ", per esempio \"" + std::string(example) +
                      "\". Per i nomi che contengono \":\" o \"=\" usare #K, la K-esima "
                      "squadra dell'elenco.");
}

// Shared by the options whose value is just a matchday and a club; they differ in the kind
// recorded and in the option name shown in errors.
std::optional<DriverInputError> AddMatchChange(std::string_view option, ChangeKind kind,
                                               std::string_view value, DriverCommand& command) {
    ChangeItem item;
    item.kind = kind;
    item.label = Label(option, value);
    if (!ReadMatch(value, item)) {
        return FormError(option, "GIORNATA:SQUADRA", "5:Atalanta");
    }
    command.changes.items.push_back(std::move(item));
    return std::nullopt;
}

// "AAAA-MM-GG" or "AAAA-MM-GG,HH:MM" after a change's "=".
std::optional<DriverInputError> ReadWhen(std::string_view text, const std::string& label,
                                         ChangeItem& item) {
    // With no comma the count is npos, so substr takes the whole text as the date.
    const std::size_t comma = text.find(',');
    item.date = season::ParseIsoDate(text.substr(0, comma));
    if (!item.date) {
        return UsageError("In " + label +
                          " la data non è valida. Scrivere una data esistente nella forma "
                          "AAAA-MM-GG.");
    }
    // Once a comma is present the time is no longer optional: what follows it must parse, or the
    // whole value is refused.
    if (comma != std::string_view::npos) {
        item.time = season::ParseClockTime(text.substr(comma + 1));
        if (!item.time) {
            return UsageError("In " + label +
                              " l'ora non è valida. Scrivere l'ora nella forma HH:MM, da 00:00 "
                              "a 23:59.");
        }
    }
    return std::nullopt;
}

}  // namespace

// Uses the same parser as SetNotice, so an argument accepted here is also a date that --variazioni
// accepts.
bool IsIsoDateValue(std::string_view argument) {
    return season::ParseIsoDate(argument).has_value();
}

std::optional<DriverInputError> AddPostponed(std::optional<std::string_view> value,
                                             DriverCommand& command) {
    return AddMatchChange("--rinvia", ChangeKind::kPostponed, *value, command);
}

std::optional<DriverInputError> AddVenueSwap(std::optional<std::string_view> value,
                                             DriverCommand& command) {
    return AddMatchChange("--inverti", ChangeKind::kVenueSwap, *value, command);
}

std::optional<DriverInputError> AddMoved(std::optional<std::string_view> value,
                                         DriverCommand& command) {
    // The date holds no "=": a name may, written as "#K" or not.
    const std::size_t at = value->rfind('=');
    // For "5:Atalanta=2027-02-03,20:30" the last "=" is at index 10: the left part gives matchday
    // 5 and "Atalanta", the right part the date and the time.
    ChangeItem item;
    item.kind = ChangeKind::kMoved;
    item.label = Label("--sposta", *value);
    if (at == std::string_view::npos || !ReadMatch(value->substr(0, at), item)) {
        return FormError("--sposta", "GIORNATA:SQUADRA=AAAA-MM-GG[,HH:MM]",
                         "5:Atalanta=2027-02-03,20:30");
    }
    if (auto error = ReadWhen(value->substr(at + 1), item.label, item)) {
        return error;
    }
    command.changes.items.push_back(std::move(item));
    return std::nullopt;
}

std::optional<DriverInputError> AddMatchGround(std::optional<std::string_view> value,
                                               DriverCommand& command) {
    // The ground may hold "=", a name may not: "#K" names such a club.
    const std::size_t at = value->find('=');
    ChangeItem item;
    item.kind = ChangeKind::kGround;
    item.label = Label("--campo-gara", *value);
    if (at == std::string_view::npos || !ReadMatch(value->substr(0, at), item)) {
        return FormError("--campo-gara", "GIORNATA:SQUADRA=TESTO",
                         "5:Atalanta=Stadio comunale, via Roma 1");
    }
    // Trimmed as a club's ground is; a fault is left for the checks to name.
    const std::string_view text = value->substr(at + 1);
    const season::TeamNameText cleaned = season::CleanGroundText(text);
    item.ground = cleaned.fault == season::TextFault::kNone ? cleaned.name : std::string(text);
    command.changes.items.push_back(std::move(item));
    return std::nullopt;
}

std::optional<DriverInputError> AddMatchdayChange(std::optional<std::string_view> value,
                                                  DriverCommand& command) {
    // Without "=" the position is npos and substr(0, npos) is the whole value: "12" postpones
    // matchday 12 with no new date, "12=2027-03-10" moves it to that day.
    const std::size_t at = value->find('=');
    ChangeItem item;
    item.label = Label("--rinvia-giornata", *value);
    const auto matchday = Matchday(value->substr(0, at));
    if (!matchday) {
        return UsageError(
            "L'opzione --rinvia-giornata vuole GIORNATA, o GIORNATA=AAAA-MM-GG per spostarla a "
            "una data, per esempio \"12\" o \"12=2027-03-10\".");
    }
    // The team is left empty on purpose: it marks the change as one for the whole matchday.
    item.matchday = *matchday;
    item.kind = ChangeKind::kMatchdayPostponed;
    if (at != std::string_view::npos) {
        item.kind = ChangeKind::kMatchdayMoved;
        if (auto error = ReadWhen(value->substr(at + 1), item.label, item)) {
            return error;
        }
        // ReadWhen accepts a time after the date, so it has to be refused here for a whole
        // matchday.
        if (item.time) {
            return UsageError("In " + item.label +
                              " va solo la data: ogni partita tiene il suo orario.");
        }
    }
    command.changes.items.push_back(std::move(item));
    return std::nullopt;
}

std::optional<DriverInputError> AddWithdrawal(std::optional<std::string_view> value,
                                              DriverCommand& command) {
    // The matchday comes last here, unlike in the other options, so the last colon splits:
    // "A:B:12" gives team "A:B" and matchday 12.
    const std::size_t colon = value->rfind(':');
    ChangeItem item;
    item.kind = ChangeKind::kWithdrawn;
    item.label = Label("--ritira", *value);
    // The npos case must be tested first: npos + 1 wraps to 0, and a bare "12" would be read as a
    // matchday with no club.
    const auto matchday =
        colon == std::string_view::npos ? std::nullopt : Matchday(value->substr(colon + 1));
    // A colon at index 0, as in ":12", means an empty club name, which ResolveChanges would take
    // for a whole matchday.
    if (!matchday || colon == 0) {
        return FormError("--ritira", "SQUADRA:GIORNATA, la prima giornata che non gioca",
                         "Atalanta:12");
    }
    item.matchday = *matchday;
    item.team = std::string(value->substr(0, colon));
    command.changes.items.push_back(std::move(item));
    return std::nullopt;
}

std::optional<DriverInputError> SetReason(std::optional<std::string_view> value,
                                          DriverCommand& command) {
    if (command.changes.items.empty()) {
        return UsageError("L'opzione --motivo va dopo la variazione che spiega.");
    }
    // The reference points into the list, so the reason is written straight into the change given
    // just before this option.
    ChangeItem& last = command.changes.items.back();
    // A flag records that a reason was given, so the test does not depend on what the cleaned text
    // holds.
    if (last.reasonGiven) {
        return UsageError("In " + last.label + " il motivo è dato due volte.");
    }
    // A reason is cleaned by the same rules as a club's name, and a fault is reported under the
    // option's name instead.
    const season::TeamNameText text = season::CleanTeamName(*value);
    if (text.fault != season::TextFault::kNone) {
        return UsageError(season::NameFaultMessage(text.fault, "Il valore di --motivo"));
    }
    last.reason = text.name;
    last.reasonGiven = true;
    return std::nullopt;
}

// Just raises a flag. That --salva-stagione is given too is checked in ResolveChanges, so the two
// options may come in either order.
std::optional<DriverInputError> SetPublish(std::optional<std::string_view> /*value*/,
                                           DriverCommand& command) {
    command.changes.publish = true;
    return std::nullopt;
}

// The need for --stagione is likewise checked in ResolveChanges, once all the options are known.
std::optional<DriverInputError> SetRedraw(std::optional<std::string_view> /*value*/,
                                          DriverCommand& command) {
    command.changes.redraw = true;
    return std::nullopt;
}

std::optional<DriverInputError> SetNotice(std::optional<std::string_view> value,
                                          DriverCommand& command) {
    command.changes.notice = true;
    // The date is optional: without a value noticeSince is left as it was, and the notice is still
    // requested.
    if (value) {
        command.changes.noticeSince = season::ParseIsoDate(*value);
        if (!command.changes.noticeSince) {
            return UsageError("Data di --variazioni non valida" + season::Quoted(*value, ": ") +
                              ". Scrivere una data esistente nella forma AAAA-MM-GG.");
        }
    }
    return std::nullopt;
}

// Call it after all the options are read. Conflicts between options are checked before any club is
// looked up, and the first problem found is the one returned. Entries are appended to `changes`
// without clearing it, so after an error it may hold the changes resolved up to that point and
// should not be used.
std::optional<DriverInputError> ResolveChanges(const DriverCommand& command,
                                               const std::vector<std::string>& names,
                                               std::vector<ResolvedChange>& changes) {
    const ChangeRequest& request = command.changes;
    if (request.publish && !command.saveSeasonFile) {
        return UsageError("L'opzione --pubblica richiede --salva-stagione, che conserva il "
                          "calendario pubblicato.");
    }
    if (request.redraw && !command.seasonFile) {
        return UsageError("L'opzione --ridisegna richiede --stagione, il calendario da "
                          "disegnare di nuovo.");
    }
    if (request.notice && command.format != OutputFormat::kText &&
        command.format != OutputFormat::kPdf) {
        return UsageError("L'opzione --variazioni vale solo con --formato testo o --formato pdf.");
    }
    if (request.notice && (command.drawRecord || command.printSheet || command.onlyTeamName ||
                           command.teamSummary)) {
        return UsageError("L'opzione --variazioni non va con --verbale, --stampa, --squadra o "
                          "--riepilogo: il comunicato elenca le variazioni di tutto il "
                          "campionato.");
    }
    std::optional<DriverInputError> error;
    for (const ChangeItem& item : request.items) {
        // -1 stands for no club and remains for changes to a whole matchday, the only ones whose
        // team is empty.
        ResolvedChange resolved{item, -1};
        if (!item.team.empty()) {
            const auto team = ResolveTeamReference(item.label, item.team, names, error);
            // On failure the lookup leaves its message in `error`, which is returned as it stands.
            if (!team) {
                return error;
            }
            resolved.team = *team;
        }
        // Appended in the order of the command line, whole-matchday changes included, so the
        // resolved list follows the requested one entry by entry.
        changes.push_back(std::move(resolved));
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
