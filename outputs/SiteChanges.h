#pragma once

// The section of the site's first page that tells the changes made to the
// published calendar, in the words and the order of the committee's
// notice (ChangeNotice.h), then the matches still to be recovered.

#include <QDate>
#include <optional>
#include <string>
#include <string_view>

#include "Season.h"

namespace sferandi::outputs {

// The section's markup, every text escaped: the changes recorded on or
// after `since` (all of them without it). Empty for a season without
// change records, so that its site is what it was before any change.
std::string SiteChangesSection(const season::Season& season, std::optional<QDate> since,
                               std::string_view compiled);

}  // namespace sferandi::outputs
