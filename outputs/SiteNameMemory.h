#pragma once

// What a site's folder remembers of the names its club files were given:
// each club's identity and its files' stem. Exported again after a club is
// renamed, the site keeps the club's files where phones subscribed to
// them, rather than leaving them behind, stale, and starting new ones.

#include <QByteArray>
#include <QUuid>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace sferandi::outputs {

// In the site's folder, hidden: it is no page of the site.
inline constexpr std::string_view kSiteNamesFile = ".sferandi-sito.json";

using SiteNameMemory = std::map<QUuid, std::string>;

// The memory of the site in `folder`: empty when there is none, or when
// the file is not one this program wrote (then every club is named after
// its name again).
SiteNameMemory ReadSiteNames(const std::filesystem::path& folder);

// The file's bytes: {"formato": "sferandi-sito", "versione": 1, "squadre":
// [{"identita": "...", "file": "bologna"}, ...]}, in the order of the stems.
QByteArray SiteNamesBytes(const SiteNameMemory& memory);

}  // namespace sferandi::outputs
