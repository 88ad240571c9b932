#pragma once

// The names of the files of the league's website: fixed ones for the whole
// calendar, and one stem per club, which its page and its calendar file
// share, so that a phone subscribed to a club's address keeps it from one
// export to the next.

#include <QUuid>
#include <string>
#include <string_view>
#include <vector>

#include "SiteNameMemory.h"

namespace sferandi::outputs {

inline constexpr std::string_view kSiteIndexPage = "index.html";
// The whole calendar's files: calendario.ics, calendario.pdf.
inline constexpr std::string_view kSiteCalendarStem = "calendario";

// One stem by team, in the list's order: the name written in Latin letters
// without accents (ICU's transliteration), in lower case, every run of
// other characters one "-", cut to 40 characters; "squadra" for a name
// that leaves nothing. Only a-z, 0-9 and "-", never first or last, so no
// path separator, no leading dot and no name a file system treats apart.
// Unique: a stem already taken (by an earlier club, by the whole
// calendar's files, or a device name of another system such as "con")
// gets the first free "-2", "-3", ... The same names in the same order
// always give the same stems.
std::vector<std::string> ClubFileStems(const std::vector<std::string>& teams);

// The same, but a club whose identity (`clubIds`, by team) `kept` holds
// keeps the stem it had, renamed or not, when that stem is still a safe
// one and no other kept club holds it; every stem `kept` holds stays taken
// for the others, the stems of clubs no longer in the season too.
std::vector<std::string> ClubFileStems(const std::vector<std::string>& teams,
                                       const std::vector<QUuid>& clubIds,
                                       const SiteNameMemory& kept);

}  // namespace sferandi::outputs
