#include "DriverInput.h"

#include <array>
#include <istream>

#include "CalendarReport.h"
#include "DriverOptions.h"
#include "InputText.h"
#include "OptionsAfterNames.h"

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

// Appends the cleaned name, skips it when nothing is left after trimming,
// or returns why it cannot be a team name.
std::optional<DriverInputError> AddName(std::string_view raw, NameOrigin origin,
                                        std::vector<std::string>& names) {
    TeamNameText text = CleanTeamName(raw);
    switch (text.fault) {
        case TextFault::kNone:
            if (!text.name.empty()) {
                names.push_back(std::move(text.name));
            }
            return std::nullopt;
        case TextFault::kNotUtf8:
            return UsageError(origin.Describe() + " non è testo UTF-8 valido.");
        case TextFault::kLineBreak:
            return UsageError(origin.Describe() + " contiene un a capo all'interno del nome.");
    }
    return std::nullopt;
}

std::optional<DriverInputError> CheckStamp(std::string_view stamp) {
    switch (CheckStampText(stamp)) {
        case TextFault::kNone:
            return std::nullopt;
        case TextFault::kNotUtf8:
            return UsageError("Il valore di --stamp non è testo UTF-8 valido.");
        case TextFault::kLineBreak:
            return UsageError("Il valore di --stamp contiene un a capo.");
    }
    return std::nullopt;
}

std::optional<std::string> ReadAll(std::istream& in) {
    std::string text;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (!in) {
            break;
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

// One name per line. A CR before the LF is a control character and goes
// with the trimming, so Windows line ends need no case of their own.
std::optional<DriverInputError> AddNamesFromLines(std::string_view text,
                                                  std::vector<std::string>& names) {
    // Editors on Windows often open a UTF-8 file with a byte-order mark,
    // which is no part of the first name.
    if (text.starts_with(kUtf8ByteOrderMark)) {
        text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (auto error = AddName(line, {false, ++lineNumber}, names)) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace

DriverInput ReadDriverInput(std::span<const std::string_view> arguments,
                            std::istream& standardInput) {
    DriverRequest request;
    bool namesGiven = false;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with('-')) {
            namesGiven = true;
            if (auto error = AddName(argument, {true, i + 1}, request.names)) {
                return *error;
            }
        } else if (argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            DriverRequest help;
            help.showHelp = true;
            return help;
        } else if (auto error = TakeOption(arguments, i, request)) {
            return *error;
        }
    }

    if (request.stamp) {
        if (auto error = CheckStamp(*request.stamp)) {
            return *error;
        }
    }

    if (!namesGiven) {
        const std::optional<std::string> text = ReadAll(standardInput);
        if (!text) {
            return DriverInputError{DriverInputError::Kind::kReadFailure,
                                    "Impossibile leggere l'input standard."};
        }
        if (auto error = AddNamesFromLines(*text, request.names)) {
            return *error;
        }
    }

    try {
        CheckTeamCount(request.names.size());
    } catch (const TeamCountError& error) {
        return UsageError(error.what());
    }
    if (auto error = ApplyOptionsAfterNames(request)) {
        return *error;
    }
    return request;
}

}  // namespace sferandi::cli
