#pragma once

// The Italian words about a season that every front end shares: quoting a
// text, what keeps a name or a ground from being one, a club's kick-off
// that does not exist. They name no option of the driver: the sentences
// that do are the driver's (cli/ProblemMessages.h), the window has its own.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "TeamNames.h"
#include "Validate.h"

namespace sferandi::season {

// Whether a piece of text can be shown between quotes: one line of UTF-8.
bool Quotable(std::string_view text);
// `before` and the text in double quotes, its control characters escaped,
// or nothing when it cannot be shown: Quoted("x") is ` "x"`,
// Quoted("x", ": ") is `: "x"`.
std::string Quoted(std::string_view text, std::string_view before = " ");

// How the messages name the championship's name, wherever it comes from.
inline constexpr std::string_view kChampionshipNameSubject = "Il nome del campionato";

// `origin` ("L'argomento 3", "La squadra 2", kChampionshipNameSubject) and
// what keeps it from being a name.
std::string NameFaultMessage(TextFault fault, std::string_view origin);
// The same fault of a name typed in a field: "Il nome contiene un a capo.".
std::string TypedNameFaultMessage(TextFault fault);

// What keeps a club's ground from being stored ("supera i 255 caratteri
// ammessi", "contiene un carattere di controllo"), for a sentence that
// names the club; see CleanGroundText.
std::string GroundFaultText(std::string_view ground);
// The first day on which homeKickOffs[index] does not exist, as a sentence
// without its closing stop, so that each front end may add where to fix it.
std::string HomeKickOffMissingText(const SeasonSpec& asked, std::size_t index);

}  // namespace sferandi::season
