#pragma once

// The fixed words of the driver's outputs that the kit both writes (the text
// report a record stands for) and reads back (the text report, the CSV, the
// JSON). They are the kit's own: the engine's constants would vouch for
// themselves.

#include <string_view>

namespace sferandi::testing {

// Opens and closes every block.
inline constexpr std::string_view kReportSeparator = "===================================";
inline constexpr std::string_view kMatchdayLabel = "Giornata: ";  // then the number
inline constexpr std::string_view kRestingLabel = "Riposa: ";     // then the name
inline constexpr std::string_view kMatchJoin = " - ";             // between home and away
inline constexpr std::string_view kFailureLine = "ERRORE";
inline constexpr std::string_view kSummaryTitle = "Riepilogo per squadra";
// The words of the two legs, in the report's headings and in the CSV and JSON.
inline constexpr std::string_view kFirstLegWord = "andata";
inline constexpr std::string_view kSecondLegWord = "ritorno";
// The JSON's words for the method ("metodo") and the return leg ("ritorno").
inline constexpr std::string_view kClassicWord = "classico";
inline constexpr std::string_view kBergerWord = "berger";
inline constexpr std::string_view kNoReturnLegWord = "nessuno";
inline constexpr std::string_view kMirroredWord = "speculare";
inline constexpr std::string_view kFideWord = "fide";

}  // namespace sferandi::testing
