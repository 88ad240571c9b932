#include "DriverInput.h"

#include <array>
#include <istream>

#include "ChampionshipWalk.h"
#include "DriverOptions.h"
#include "FixtureTable.h"
#include "Identity.h"
#include "OptionsAfterNames.h"
#include "SeasonFile.h"
#include "SeasonMessages.h"
#include "TeamNames.h"

namespace sferandi::cli {

namespace {

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Where a name came from, for the messages: the argument's number (from 1,
// after the program's name) or the line of standard input (from 1).
struct NameOrigin {
    bool fromArgument;
    std::size_t number;

    std::string Describe() const {
        return fromArgument ? "L'argomento " + std::to_string(number)
                            : "La riga " + std::to_string(number) + " dell'input standard";
    }
};

DriverInputError NameRefusal(season::TextFault fault, NameOrigin origin) {
    return UsageError(season::NameFaultMessage(fault, origin.Describe()));
}

// Appends the cleaned name, skips it when nothing is left after trimming,
// or returns why it cannot be a team name.
std::optional<DriverInputError> AddName(std::string_view raw, NameOrigin origin,
                                        std::vector<std::string>& names) {
    season::TeamNameText text = season::CleanTeamName(raw);
    if (text.fault != season::TextFault::kNone) {
        return NameRefusal(text.fault, origin);
    }
    if (!text.name.empty()) {
        names.push_back(std::move(text.name));
    }
    return std::nullopt;
}

std::optional<DriverInputError> CheckStamp(std::string_view stamp) {
    switch (season::CheckStampText(stamp)) {
        case season::TextFault::kNone:
            return std::nullopt;
        case season::TextFault::kNotUtf8:
            return UsageError("Il valore di --stamp non è testo UTF-8 valido.");
        case season::TextFault::kLineBreak:
            return UsageError("Il valore di --stamp contiene un a capo.");
        case season::TextFault::kControlCharacter:
            return UsageError("Il valore di --stamp contiene un carattere di controllo.");
        case season::TextFault::kTooLong:
        case season::TextFault::kByteOrderMark:
            break;  // faults of names only
    }
    return std::nullopt;
}

DriverInputError ReadFailure() {
    return {DriverInputError::Kind::kReadFailure, "Impossibile leggere l'input standard."};
}

// Reads one name per line as a stream, so that whatever arrives, only a
// line at a time is held: reading stops at the first line that cannot be a
// name, at a line longer than any name can be (whatever follows it), and at
// the name one past the most a calendar takes. Blank lines are skipped.
std::optional<DriverInputError> AddNamesFromLines(std::istream& in,
                                                  std::vector<std::string>& names) {
    // Room for the longest name, the byte-order mark that may open the
    // first line, the CR of a CR LF line end, and getline's closing NUL.
    std::array<char, season::kMaxNameBytes + kUtf8ByteOrderMark.size() + 2> buffer{};
    for (std::size_t lineNumber = 1;; ++lineNumber) {
        in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.bad()) {
            return ReadFailure();
        }
        const NameOrigin origin{false, lineNumber};
        // Failing before the end of the input, getline has filled the
        // buffer without meeting a line feed.
        if (in.fail() && !in.eof()) {
            return NameRefusal(season::TextFault::kTooLong, origin);
        }
        const bool lastLine = in.eof();
        std::string_view line(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (!lastLine) {
            line.remove_suffix(1);  // the line feed
        }
        // Editors on Windows often open a UTF-8 file with a byte-order
        // mark, which is no part of the first name.
        if (lineNumber == 1 && line.starts_with(kUtf8ByteOrderMark)) {
            line.remove_prefix(kUtf8ByteOrderMark.size());
        }
        // The CR of a Windows line end is no part of the name either.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (auto error = AddName(line, origin, names)) {
            return error;
        }
        if (names.size() > static_cast<std::size_t>(kMaxTeams)) {
            return UsageError(TooManyTeamsMessage());
        }
        if (lastLine) {
            return std::nullopt;
        }
    }
}

}  // namespace

DriverInput ReadDriverInput(std::span<const std::string_view> arguments,
                            std::istream& standardInput) {
    DriverCommand command;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with('-')) {
            command.namesGiven = true;
            if (auto error = AddName(argument, {true, i + 1}, command.names)) {
                return *error;
            }
        } else if (argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            DriverRequest help;
            help.showHelp = true;
            return help;
        } else if (auto error = TakeOption(arguments, i, command)) {
            return *error;
        }
    }

    if (command.stamp) {
        if (auto error = CheckStamp(*command.stamp)) {
            return *error;
        }
    }

    season::SeasonSpec base;
    if (command.seasonFile) {
        // The season file gives the teams unless names are given as
        // arguments: standard input is not read.
        // The bytes given, so that a name that is not UTF-8 is kept.
        season::SeasonFileRead read =
            season::ReadSeasonFile(std::filesystem::path(*command.seasonFile));
        if (const auto* error = std::get_if<season::SeasonFileError>(&read)) {
            return UsageError("Il file di stagione" + season::Quoted(*command.seasonFile) + " " +
                              error->reason + ".");
        }
        base = std::get<season::SeasonSpec>(std::move(read));
        // Known by their identities from now on, whatever --rinomina does.
        season::FixIdentities(base);
    } else if (!command.namesGiven) {
        if (auto error = AddNamesFromLines(standardInput, command.names)) {
            return *error;
        }
    }
    return ApplyOptionsAfterNames(command, std::move(base));
}

}  // namespace sferandi::cli
