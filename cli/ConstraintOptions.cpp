#include "ConstraintOptions.h"

#include <QDate>
#include <QString>
#include <charconv>
#include <chrono>
#include <random>

#include "BergerDraw.h"
#include "DriverOptions.h"
#include "FixtureTable.h"
#include "InputText.h"
#include "NumberingSolver.h"

namespace sferandi::cli {

namespace {

using Kind = NumberingConstraint::Kind;
using Entry = ConstraintRequest::Entry;

constexpr std::string_view kTeamHint =
    " Per i nomi che contengono \",\", \":\" o \"=\" usare #K, la K-esima squadra dell'elenco.";

// ` "text"` when the text can be quoted, else nothing.
std::string Quoted(std::string_view text) {
    return Quotable(text) ? " \"" + std::string(text) + "\"" : std::string();
}

std::string Describe(const Entry& entry) { return entry.option + Quoted(entry.value); }

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// Splits the value at `separator` (its last one, or its only one) into a
// team and what follows.
std::optional<DriverInputError> AddEntry(Kind kind, std::string_view option,
                                         std::optional<std::string_view> value, char separator,
                                         bool onlyOne, std::string_view form,
                                         DriverRequest& request) {
    const std::size_t at = value->rfind(separator);
    if (at == std::string_view::npos || (onlyOne && value->find(separator) != at)) {
        return UsageError("L'opzione " + std::string(option) + " vuole " + std::string(form) +
                          "." + std::string(onlyOne ? kTeamHint : ""));
    }
    request.constraints.entries.push_back(
        Entry{kind, std::string(option), std::string(*value), std::string(value->substr(0, at)),
              std::string(value->substr(at + 1))});
    return std::nullopt;
}

// A team by name or by "#K"; nothing and the message when there is none.
std::optional<std::int32_t> ResolveTeam(const Entry& entry, std::string_view reference,
                                        const std::vector<std::string>& names,
                                        std::optional<DriverInputError>& error) {
    const TeamNameText text = CleanTeamName(reference);
    if (text.fault == TextFault::kNone && text.name.starts_with('#')) {
        const auto position = ParseNumber<std::int32_t>(std::string_view(text.name).substr(1));
        if (position && *position >= 1 && static_cast<std::size_t>(*position) <= names.size()) {
            return *position - 1;
        }
        error = UsageError("In " + Describe(entry) + " la squadra " + text.name +
                           " non esiste: le squadre sono " + std::to_string(names.size()) + ".");
        return std::nullopt;
    }
    std::optional<std::int32_t> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text.fault == TextFault::kNone && names[i] == text.name) {
            if (found) {
                error = UsageError("In " + Describe(entry) + " il nome" + Quoted(text.name) +
                                   " è di più squadre: indicare la squadra con #K, la K-esima "
                                   "dell'elenco.");
                return std::nullopt;
            }
            found = static_cast<std::int32_t>(i);
        }
    }
    if (!found) {
        std::string message = "Squadra sconosciuta in " + Describe(entry);
        if (text.fault == TextFault::kNone) message.append(":").append(Quoted(text.name));
        error = UsageError(message + ".");
    }
    return found;
}

// A matchday by number, or by date when the matchdays have dates.
std::optional<std::int32_t> ResolveMatchday(const Entry& entry, const DriverRequest& request,
                                            std::int32_t matchdayCount,
                                            std::optional<DriverInputError>& error) {
    const std::string_view text = entry.other;
    if (const auto day = ParseNumber<std::int32_t>(text)) {
        if (*day >= 1 && *day <= matchdayCount) {
            return *day;
        }
        error = UsageError("In " + Describe(entry) + " la giornata deve essere da 1 a " +
                           std::to_string(matchdayCount) + ".");
        return std::nullopt;
    }
    const QDate date = QDate::fromString(QString::fromStdString(entry.other), "yyyy-MM-dd");
    if (!date.isValid()) {
        error = UsageError("In " + Describe(entry) +
                           " la giornata deve essere un numero o una data AAAA-MM-GG.");
        return std::nullopt;
    }
    if (!request.dates) {
        error = UsageError("In " + Describe(entry) +
                           " la giornata è una data: le date delle giornate vengono da --inizio.");
        return std::nullopt;
    }
    const auto& days = request.dates->matchdays;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i] == date) {
            return static_cast<std::int32_t>(i + 1);
        }
    }
    error = UsageError("In " + Describe(entry) + " nessuna giornata si gioca il " + entry.other +
                       ".");
    return std::nullopt;
}

std::optional<DriverInputError> Resolve(const Entry& entry, const DriverRequest& request,
                                        NumberingConstraint& resolved) {
    std::optional<DriverInputError> error;
    const auto teamCount = static_cast<std::int32_t>(request.names.size());
    const auto team = ResolveTeam(entry, entry.team, request.names, error);
    if (!team) {
        return error;
    }
    resolved = {entry.kind, *team, 0};
    switch (entry.kind) {
        case Kind::kNumber: {
            const auto number = ParseNumber<std::int32_t>(entry.other);
            if (!number || *number < 1 || *number > teamCount) {
                return UsageError("In " + Describe(entry) + " il numero deve essere da 1 a " +
                                  std::to_string(teamCount) + ".");
            }
            resolved.value = *number;
            return std::nullopt;
        }
        case Kind::kSharedGround: {
            const auto other = ResolveTeam(entry, entry.other, request.names, error);
            if (!other) {
                return error;
            }
            if (*other == *team) {
                return UsageError("In " + Describe(entry) + " la squadra è la stessa due volte.");
            }
            resolved.value = *other;
            return std::nullopt;
        }
        case Kind::kAway:
        case Kind::kHome: {
            const std::int32_t legs = request.report.calendar.returnLeg == ReturnLeg::kNone ? 1 : 2;
            const auto day =
                ResolveMatchday(entry, request, CountsFor(teamCount).matchdayCount * legs, error);
            if (!day) {
                return error;
            }
            resolved.value = *day;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<DriverInputError> SetDraw(std::optional<std::string_view> value,
                                        DriverRequest& request) {
    request.constraints.draw = true;
    if (!value) {
        request.constraints.seed.reset();
        return std::nullopt;
    }
    request.constraints.seed = ParseNumber<std::uint64_t>(*value);
    if (!request.constraints.seed) {
        return UsageError("Seme del sorteggio non valido" + Quoted(*value) +
                          ". Il seme è un numero intero da 0 a 18446744073709551615.");
    }
    return std::nullopt;
}

std::optional<DriverInputError> AddFixedNumber(std::optional<std::string_view> value,
                                               DriverRequest& request) {
    return AddEntry(Kind::kNumber, "--numero", value, '=', false, "SQUADRA=NUMERO", request);
}

std::optional<DriverInputError> AddSharedGround(std::optional<std::string_view> value,
                                                DriverRequest& request) {
    return AddEntry(Kind::kSharedGround, "--stesso-campo", value, ',', true,
                    "due squadre separate da una virgola, SQUADRA1,SQUADRA2", request);
}

std::optional<DriverInputError> AddDayAway(std::optional<std::string_view> value,
                                           DriverRequest& request) {
    return AddEntry(Kind::kAway, "--in-trasferta", value, ':', false, "SQUADRA:GIORNATA",
                    request);
}

std::optional<DriverInputError> AddDayHome(std::optional<std::string_view> value,
                                           DriverRequest& request) {
    return AddEntry(Kind::kHome, "--in-casa", value, ':', false, "SQUADRA:GIORNATA", request);
}

std::optional<DriverInputError> ResolveConstraints(DriverRequest& request) {
    ConstraintRequest& constraints = request.constraints;
    if (!constraints.Any()) {
        return std::nullopt;
    }
    if (request.report.calendar.method != Method::kBerger) {
        return UsageError(
            "Il sorteggio e i vincoli (--sorteggio, --numero, --stesso-campo, --in-trasferta, "
            "--in-casa) valgono solo con --metodo berger: il calendario classico è fisso.");
    }
    constraints.resolved.clear();
    for (const Entry& entry : constraints.entries) {
        NumberingConstraint resolved{};
        if (auto error = Resolve(entry, request, resolved)) {
            return error;
        }
        constraints.resolved.push_back(resolved);
    }
    return std::nullopt;
}

std::uint64_t PickSeed() {
    auto seed = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (std::uint64_t{device()} << 32) ^ device();
    } catch (const std::exception&) {
        // No entropy source: the clock alone still varies from run to run.
    }
    return seed;
}

std::optional<DriverInputError> PlanNumbering(DriverRequest& request,
                                              std::chrono::milliseconds timeAllowed) {
    const ConstraintRequest& constraints = request.constraints;
    if (!constraints.Any()) {
        return std::nullopt;
    }
    NumberingProblem problem;
    problem.teamCount = static_cast<std::int32_t>(request.names.size());
    problem.returnLeg = request.report.calendar.returnLeg;
    if (constraints.draw) {
        problem.drawOrder = DrawOrder(problem.teamCount, constraints.seed.value_or(0));
        request.report.drawSeed = constraints.seed.value_or(0);
    }
    problem.constraints = constraints.resolved;
    NumberingOutcome outcome = SolveNumbering(problem, timeAllowed);
    // The solver gave up at its deadline: the whole set is named, since no
    // smaller one is known to be at fault.
    if (outcome.timedOut) {
        std::string message = "Non è stato possibile decidere entro " +
                              std::to_string(timeAllowed.count()) +
                              " ms se questi vincoli valgono insieme:";
        for (std::size_t i = 0; i < constraints.entries.size(); ++i) {
            message += (i == 0 ? " " : "; ") + Describe(constraints.entries[i]);
        }
        return UsageError(message + (constraints.entries.empty() ? " --sorteggio." : "."));
    }
    if (outcome.numbering) {
        request.report.calendar.numbering = std::move(*outcome.numbering);
        return std::nullopt;
    }
    std::string message = "Nessuna numerazione rispetta insieme questi vincoli:";
    for (std::size_t i = 0; i < outcome.conflict.size(); ++i) {
        message += (i == 0 ? " " : "; ") + Describe(constraints.entries[outcome.conflict[i]]);
    }
    return UsageError(message + ".");
}

}  // namespace sferandi::cli
