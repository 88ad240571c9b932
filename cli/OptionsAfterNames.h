#pragma once

// The options that mean something only once the names are known: the
// season the command line asks for (over the season file's, when one is
// given), the team of --squadra, the matchdays' dates, whose count depends
// on the number of teams and on the return leg, and the constraints' team
// and matchday references.

#include "DriverRequest.h"

namespace sferandi::cli {

// The request the command makes, checked in the order the messages
// follow; or the first reason it cannot be made. `base` is the season file's
// SeasonSpec, or a default one; the command's names must already be read.
DriverInput ApplyOptionsAfterNames(const DriverCommand& command, season::SeasonSpec base);

}  // namespace sferandi::cli
