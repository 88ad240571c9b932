#pragma once

// What a run does to a published calendar before writing it: publishing
// it, refusing an edit that would draw it again unless --ridisegna asks for
// the new draw, and recording each change the command line gives, in order.
// The rules are the season library's; this adds the options' names.

#include <QDateTime>
#include <optional>
#include <string>

#include "DriverRequest.h"
#include "Season.h"

namespace sferandi::cli {

// Before planning: publishes, or checks the edit of a published season
// and records its new draw. Returns why the run is refused, or nothing;
// `notes` gains what standard error should say.
std::optional<std::string> PrepareChanges(DriverRequest& request, const QDateTime& now,
                                          std::string& notes);

// Once planned: records every change on `planned`, which becomes the
// season as it stands. Returns why one is refused, or nothing.
std::optional<std::string> RecordChanges(DriverRequest& request, season::Season& planned,
                                         const QDateTime& now);

}  // namespace sferandi::cli
