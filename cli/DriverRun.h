#pragma once

// One run of the driver, from the command line and standard input to the
// bytes it writes and the status it ends with, kept apart from main() so
// that tests can make whole runs in-process and feed them any bytes. main()
// is left with what needs the real process: writing the result out (and
// failing to), reading the clock, and painting the PDF, which needs Qt's
// graphical module and a standard output that is not a terminal.

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "DriverRequest.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::cli {

inline constexpr int kExitSuccess = 0;
// A failed read or write, or another error.
inline constexpr int kExitFailure = 1;
// Options or names refused: no calendar is written.
inline constexpr int kExitUsage = 2;
// The calendar is written whole, but the run ended in ERRORE.
inline constexpr int kExitIncomplete = 3;

// A message as standard error shows it: one line signed with the program's
// name, then for refused options and names where to find the instructions.
std::string DriverMessage(std::string_view message, bool suggestHelp = false);

// The PDF that main() paints: the planned season, narrowed to the one team
// shown if any, and the run's context.
struct PdfJob {
    season::Season season;
    outputs::RunContext context;
};

// The league's website that main() writes into `folder` (as given, bytes
// and all): the whole planned season and the run's context.
struct SiteJob {
    season::Season season;
    outputs::RunContext context;
    std::string folder;
};

struct DriverRun {
    // Written first: why the run is refused, or the seed of a draw.
    std::string standardError;
    // The calendar or the help; empty when the run is refused, and for the
    // PDF.
    std::string standardOutput;
    int exitStatus = kExitSuccess;
    // The format of what standardOutput (or the PDF) holds: main() writes no
    // binary format to a terminal.
    OutputFormat format = OutputFormat::kText;
    std::optional<PdfJob> pdf;
    std::optional<SiteJob> site;
};

// `clockStamp` gives the header's date-time line when --stamp gives none;
// it is called at most once, and only once standard input has been read.
DriverRun RunDriver(std::span<const std::string_view> arguments, std::istream& standardInput,
                    const std::function<std::string()>& clockStamp);

}  // namespace sferandi::cli
