/*
 * Reads one command-line option at a time through a table that pairs each name with how it takes a
 * value and which function stores it. TakeOption splits the argument, finds its row, settles the
 * value and calls the row's function, which writes into the shared DriverCommand or returns a
 * usage error. Some of those functions live here; the others come from the headers for
 * constraints, changes, venues, renaming, the site and the season's dates. Values that depend on
 * the team names are kept as text, because names may still follow on the command line.
 */
#include "DriverOptions.h"

#include <array>

#include "CalendarNames.h"
#include "ChangeOptions.h"
#include "ConstraintOptions.h"
#include "RenameOptions.h"
#include "SeasonMessages.h"
#include "SeasonOptionValues.h"
#include "SiteOption.h"
#include "ValueText.h"
#include "VenueOptions.h"

namespace sferandi::cli {

namespace {

// Whether an option takes a value, and how.
enum class Value {
    kNone,      // "--name" alone
    kRequired,  // "--name VALUE" or "--name=VALUE"
    kOptional,  // "--name" or "--name=VALUE", never a separate argument
};

using Apply = std::optional<DriverInputError> (*)(std::optional<std::string_view> value,
                                                  DriverCommand& command);

// For an option whose value is optional: whether a separate argument is one
// of its values, written with a space instead of "=".
using LooksLikeValue = bool (*)(std::string_view argument);

// The value mode is a contract with `apply`. Functions on kRequired rows dereference the value
// without a check, those on kNone rows receive an empty one, and those on kOptional rows must
// handle both. Changing a row's mode therefore means checking its function too.
struct OptionRow {
    std::string_view name;
    Value value;
    Apply apply;
    // Consulted by TakeOption only when the option was written without "=" and doesn't require a
    // value; null means that the next argument is not examined.
    LooksLikeValue looksLikeValue = nullptr;
};

// These words are written out separately from ReturnLegName, which SetReturnLeg compares against.
// A new return leg must be added here as well, or its name after a space would pass for a team.
bool IsReturnLegValue(std::string_view argument) {
    return argument == "speculare" || argument == "fide";
}

// Uses the same parser as SetDraw, so both agree on what counts as a seed.
bool IsSeed(std::string_view argument) { return season::ParseWholeNumber64(argument).has_value(); }

// Stored as given; ReadDriverInput checks the text once all arguments have been read, so a
// repeated --stamp has only its last value checked.
std::optional<DriverInputError> SetStamp(std::optional<std::string_view> value,
                                         DriverCommand& command) {
    command.stamp = std::string(*value);
    return std::nullopt;
}

std::optional<DriverInputError> SetFormat(std::optional<std::string_view> value,
                                          DriverCommand& command) {
    if (const std::optional<OutputFormat> known = ParseOutputFormat(*value)) {
        command.format = *known;
        return std::nullopt;
    }
    return UsageError("Formato sconosciuto" + season::Quoted(*value, ": ") + ". I formati sono " +
                      OutputFormatList() + ".");
}

std::optional<DriverInputError> SetSeparator(std::optional<std::string_view> value,
                                             DriverCommand& command) {
    if (*value == "," || *value == ";") {
        // The comparison has just proved that the value is one character long, so front() is all
        // of it; ";;" or an empty value goes to the error below.
        command.csvSeparator = value->front();
        return std::nullopt;
    }
    return UsageError("Separatore sconosciuto" + season::Quoted(*value, ": ") +
                      ". I separatori sono \",\" e \";\".");
}

std::optional<DriverInputError> SetPrintSheet(std::optional<std::string_view> value,
                                              DriverCommand& command) {
    if (const auto sheet = outputs::ParsePrintSheet(*value)) {
        command.printSheet = *sheet;
        return std::nullopt;
    }
    return UsageError("Stampa sconosciuta" + season::Quoted(*value, ": ") +
                      ". Le stampe sono calendario, squadre e manifesto.");
}

std::optional<DriverInputError> SetPaper(std::optional<std::string_view> value,
                                         DriverCommand& command) {
    if (const auto paper = outputs::ParsePaper(*value)) {
        command.paper = *paper;
        return std::nullopt;
    }
    return UsageError("Carta sconosciuta" + season::Quoted(*value, ": ") +
                      ". Le carte sono A4 e A3.");
}

// The championship's name obeys a team name's rules and is trimmed the
// same way; given empty, it takes away the season file's.
std::optional<DriverInputError> SetName(std::optional<std::string_view> value,
                                        DriverCommand& command) {
    season::TeamNameText text = season::CleanTeamName(*value);
    if (text.fault != season::TextFault::kNone) {
        return UsageError(season::NameFaultMessage(text.fault, "Il valore di --nome"));
    }
    // An empty name is stored too, since it carries a meaning of its own.
    command.name = std::move(text.name);
    return std::nullopt;
}

std::optional<DriverInputError> SetMethod(std::optional<std::string_view> value,
                                          DriverCommand& command) {
    // The accepted words come from MethodName, as do those in the error message, so the two can't
    // drift apart. A new method must be added both to this list and to the message.
    for (const Method method : {Method::kClassic, Method::kBerger}) {
        if (*value == MethodName(method)) {
            command.method = method;
            return std::nullopt;
        }
    }
    return UsageError("Metodo sconosciuto" + season::Quoted(*value, ": ") + ". I metodi sono " +
                      std::string(MethodName(Method::kClassic)) + " e " +
                      std::string(MethodName(Method::kBerger)) + ".");
}

// The bare option means the mirrored leg, the same as naming it. Any other text, the empty value
// of "--andata-ritorno=" included, must match a name exactly.
std::optional<DriverInputError> SetReturnLeg(std::optional<std::string_view> value,
                                             DriverCommand& command) {
    if (!value) {
        command.returnLeg = ReturnLeg::kMirrored;
        return std::nullopt;
    }
    for (const ReturnLeg returnLeg : {ReturnLeg::kMirrored, ReturnLeg::kFide}) {
        if (*value == ReturnLegName(returnLeg)) {
            command.returnLeg = returnLeg;
            return std::nullopt;
        }
    }
    return UsageError("Girone di ritorno sconosciuto" + season::Quoted(*value, ": ") +
                      ". I gironi di ritorno sono " +
                      std::string(ReturnLegName(ReturnLeg::kMirrored)) + " e " +
                      std::string(ReturnLegName(ReturnLeg::kFide)) + ".");
}

// The value is ignored because TakeOption refuses "--riepilogo=..." before this is called.
std::optional<DriverInputError> SetTeamSummary(std::optional<std::string_view> /*value*/,
                                               DriverCommand& command) {
    command.teamSummary = true;
    return std::nullopt;
}

std::optional<DriverInputError> SetDrawRecord(std::optional<std::string_view> /*value*/,
                                             DriverCommand& command) {
    command.drawRecord = true;
    return std::nullopt;
}

// Only the path is kept here. ReadDriverInput opens the file after the last argument, so the
// option's place among the others doesn't matter.
std::optional<DriverInputError> SetSeasonFile(std::optional<std::string_view> value,
                                             DriverCommand& command) {
    command.seasonFile = std::string(*value);
    return std::nullopt;
}

std::optional<DriverInputError> SetSaveSeasonFile(std::optional<std::string_view> value,
                                                 DriverCommand& command) {
    command.saveSeasonFile = std::string(*value);
    return std::nullopt;
}

// The name can't be matched yet: the teams may come from later arguments, from standard input or
// from the season file.
std::optional<DriverInputError> SetOnlyTeam(std::optional<std::string_view> value,
                                           DriverCommand& command) {
    command.onlyTeamName = std::string(*value);
    return std::nullopt;
}

// Adding an option takes one row; the array's size is deduced. Rows whose value is optional should
// name a recogniser, so that a value written after a space is reported instead of being read as a
// team.
constexpr std::array kOptions = {
    OptionRow{"--stamp", Value::kRequired, SetStamp},
    OptionRow{"--formato", Value::kRequired, SetFormat},
    OptionRow{"--separatore", Value::kRequired, SetSeparator},
    OptionRow{"--nome", Value::kRequired, SetName},
    OptionRow{"--stampa", Value::kRequired, SetPrintSheet},
    OptionRow{"--carta", Value::kRequired, SetPaper},
    OptionRow{"--metodo", Value::kRequired, SetMethod},
    OptionRow{"--andata-ritorno", Value::kOptional, SetReturnLeg, IsReturnLegValue},
    OptionRow{"--riepilogo", Value::kNone, SetTeamSummary},
    OptionRow{"--verbale", Value::kNone, SetDrawRecord},
    OptionRow{"--inizio", Value::kRequired, SetStart},
    OptionRow{"--cadenza", Value::kRequired, SetCadence},
    OptionRow{"--salta", Value::kRequired, AddSkipped},
    OptionRow{"--ritorno-dal", Value::kRequired, SetReturnFrom},
    OptionRow{"--ora", Value::kRequired, SetKickOff},
    OptionRow{"--fuso", Value::kRequired, SetZone},
    OptionRow{"--durata", Value::kRequired, SetDuration},
    OptionRow{"--squadra", Value::kRequired, SetOnlyTeam},
    OptionRow{"--sorteggio", Value::kOptional, SetDraw, IsSeed},
    OptionRow{"--numero", Value::kRequired, AddFixedNumber},
    OptionRow{"--stesso-campo", Value::kRequired, AddSharedGround},
    OptionRow{"--in-trasferta", Value::kRequired, AddDayAway},
    OptionRow{"--in-casa", Value::kRequired, AddDayHome},
    OptionRow{"--campo", Value::kRequired, AddGround},
    OptionRow{"--orario-casa", Value::kRequired, AddHomeKickOff},
    OptionRow{"--stagione", Value::kRequired, SetSeasonFile},
    OptionRow{"--salva-stagione", Value::kRequired, SetSaveSeasonFile},
    OptionRow{"--sito", Value::kRequired, SetSiteFolder},
    OptionRow{"--rinomina", Value::kRequired, AddRename},
    OptionRow{"--pubblica", Value::kNone, SetPublish},
    OptionRow{"--ridisegna", Value::kNone, SetRedraw},
    OptionRow{"--rinvia", Value::kRequired, AddPostponed},
    OptionRow{"--sposta", Value::kRequired, AddMoved},
    OptionRow{"--inverti", Value::kRequired, AddVenueSwap},
    OptionRow{"--campo-gara", Value::kRequired, AddMatchGround},
    OptionRow{"--rinvia-giornata", Value::kRequired, AddMatchdayChange},
    OptionRow{"--ritira", Value::kRequired, AddWithdrawal},
    OptionRow{"--motivo", Value::kRequired, SetReason},
    OptionRow{"--variazioni", Value::kOptional, SetNotice, IsIsoDateValue},
};

// The whole name must match, so "--stamp" and "--stampa" stay distinct and abbreviations aren't
// accepted. The pointer refers to the constant table and stays valid for the whole run; null means
// an unknown option.
const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptions) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

DriverInputError UnknownOption(std::string_view argument, std::size_t number) {
    // An argument that can't be quoted in a message is identified by its position instead, counted
    // from 1.
    if (!season::Quotable(argument)) {
        return UsageError("Opzione sconosciuta nell'argomento " + std::to_string(number) + ".");
    }
    return UsageError("Opzione sconosciuta" + season::Quoted(argument, ": ") + ".");
}

}  // namespace

// Marks the error as a mistake in what the user gave, as distinct from a failure to read the
// input.
DriverInputError UsageError(std::string message) {
    return {DriverInputError::Kind::kUsage, std::move(message)};
}

// Expects `i` to be a valid index. When the value is a separate argument, `i` is moved onto it, so
// that the caller's loop carries on after it.
std::optional<DriverInputError> TakeOption(std::span<const std::string_view> arguments,
                                           std::size_t& i, DriverCommand& command) {
    const std::string_view argument = arguments[i];
    // The first "=" ends the option's name and any later one belongs to the value: "--numero=A=3"
    // gives the name "--numero" and the value "A=3", which AddFixedNumber splits again. Without
    // "=", find gives npos and substr takes the whole argument.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const OptionRow* option = FindOption(name);
    if (option == nullptr) {
        return UnknownOption(argument, i + 1);
    }
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) {
        if (option->value == Value::kNone) {
            return UsageError("L'opzione " + std::string(name) + " non accetta valori.");
        }
        // With nothing after the "=", the value is present but empty, which differs from no value:
        // "--nome=" reaches SetName with empty text, and "--sorteggio=" reaches SetDraw with a
        // seed to parse.
        value = argument.substr(equals + 1);
    } else if (option->value == Value::kRequired) {
        if (i + 1 >= arguments.size()) {
            return UsageError("L'opzione " + std::string(name) + " richiede un valore.");
        }
        // The next argument is taken whatever it looks like, even when it starts with a dash or is
        // "--".
        value = arguments[++i];
    } else if (option->looksLikeValue != nullptr && i + 1 < arguments.size() &&
               option->looksLikeValue(arguments[i + 1])) {
        // Taken for a team, the value would change the calendar silently.
        const std::string written = std::string(name) + "=" + std::string(arguments[i + 1]);
        // For "--sorteggio 42" the message proposes "--sorteggio=42". An argument the recogniser
        // rejects, as in "--sorteggio Roma", is left for the caller, which reads it as a team
        // name.
        return UsageError("Il valore di " + std::string(name) + " va unito con \"=\": scrivere " +
                          written + ". Se \"" + std::string(arguments[i + 1]) +
                          "\" è una squadra, metterla dopo -- o prima dell'opzione.");
    }
    // The value is empty here only for a kNone option or for a kOptional one written without "=".
    return option->apply(value, command);
}

}  // namespace sferandi::cli
