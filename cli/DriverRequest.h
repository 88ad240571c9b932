#pragma once

// What the command line asks, as it was written, and the run it comes to
// once the names are read and every reference is resolved.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ChangeRequest.h"
#include "ConstraintRequest.h"
#include "OutputFormat.h"
#include "PrintChoice.h"
#include "SeasonOptions.h"
#include "VenueRequest.h"
#include "AskedSeason.h"

namespace sferandi::cli {

// --formato picks one of the outputs library's formats.
using outputs::OutputFormat;
using outputs::OutputFormatList;
using outputs::ParseOutputFormat;

// The options and names as given, before anything is resolved: each season
// setting stays unset unless the command line gives it, so that it can
// override the season file's.
struct DriverCommand {
    // Trimmed, well-formed UTF-8, each a valid team name, in the order given.
    std::vector<std::string> names;
    bool namesGiven = false;  // any name among the arguments
    // The header's date-time line as given; without it the clock is read.
    std::optional<std::string> stamp;
    OutputFormat format = OutputFormat::kText;
    std::optional<char> csvSeparator;  // --separatore
    // --nome, cleaned as a team name is; empty: no name, even the file's.
    std::optional<std::string> name;
    // --stampa and --carta, for the PDF only.
    std::optional<outputs::PrintSheet> printSheet;
    std::optional<outputs::Paper> paper;
    std::optional<Method> method;
    std::optional<ReturnLeg> returnLeg;
    bool teamSummary = false;
    bool drawRecord = false;  // --verbale
    SeasonOptions season;
    // --squadra as given.
    std::optional<std::string> onlyTeamName;
    // --sorteggio, --numero, --stesso-campo, --in-trasferta, --in-casa.
    ConstraintRequest constraints;
    // --campo, --orario-casa.
    VenueRequest venues;
    std::optional<std::string> seasonFile;      // --stagione
    std::optional<std::string> saveSeasonFile;  // --salva-stagione
    std::optional<std::string> siteFolder;      // --sito
    // --rinomina, in order: the value as typed, the club it names, the new name.
    struct Rename {
        std::string value;
        std::string team;
        std::string name;
    };
    std::vector<Rename> renames;
    // --pubblica, the changes, --ridisegna and --variazioni.
    ChangeRequest changes;
};

// A run the driver can make: the season asked for, valid but for the draw's
// seed and the constraints' conflicts, which only planning shows.
struct DriverRequest {
    bool showHelp = false;
    season::SeasonSpec asked;
    // How the messages name each of SeasonSpec.constraints: the option and the
    // value as typed, or as the season file gives it.
    std::vector<std::string> constraintLabels;
    std::optional<std::string> stamp;
    OutputFormat format = OutputFormat::kText;
    char csvSeparator = ',';
    outputs::PrintChoice print;
    bool teamSummary = false;
    // The record of the draw instead of the calendar: as text, or as the
    // PDF's print.
    bool drawRecord = false;
    // The one team shown (--squadra), by index.
    std::optional<std::int32_t> onlyTeam;
    std::optional<std::string> saveSeasonFile;
    // The folder of the league's website, written in place of the calendar.
    std::optional<std::string> siteFolder;
    // The season as its file holds it, before the options: a published one
    // changes only by recorded changes.
    std::optional<season::SeasonSpec> fromFile;
    bool publish = false;
    bool redraw = false;
    std::vector<ResolvedChange> changes;
    // The notice of changes instead of the calendar, from a date or of all.
    bool notice = false;
    std::optional<QDate> noticeSince;
};

struct DriverInputError {
    enum class Kind { kUsage, kReadFailure };
    Kind kind = Kind::kUsage;
    // Italian, one line, without the program's name in front.
    std::string message;
};

using DriverInput = std::variant<DriverRequest, DriverInputError>;

}  // namespace sferandi::cli
