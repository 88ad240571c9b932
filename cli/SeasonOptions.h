#pragma once

// The date options as the command line gives them. The count of matchdays,
// and so their dates, is known only once the names are read.

#include <QDate>
#include <QTime>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sferandi::cli {

struct SeasonOptions {
    std::optional<QDate> start;              // --inizio
    std::optional<std::int32_t> cadenceDays; // --cadenza
    std::vector<QDate> skipped;              // every --salta, in the order given
    std::optional<QDate> returnFrom;         // --ritorno-dal
    std::optional<QTime> kickOff;            // --ora
    std::optional<std::string> zone;         // --fuso, a zone Qt knows
    std::optional<std::int32_t> durationMinutes;  // --durata
};

}  // namespace sferandi::cli
