#pragma once

// One field of a CSV record, as RFC 4180 writes it.

#include <string>
#include <string_view>

namespace sferandi::outputs {

// Appends `field` to `out`, between double quotes (with every quote inside
// doubled) when it holds a comma, a semicolon, a double quote, a CR or an
// LF, or when it begins or ends with a blank (a space, a control character
// or a no-break space); otherwise as it is.
void AppendCsvField(std::string& out, std::string_view field);

}  // namespace sferandi::outputs
