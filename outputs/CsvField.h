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

// The same for a text a spreadsheet must not take for a formula: one that
// begins with "=", "+", "-", "@", a tab or a CR is written after an
// apostrophe, as spreadsheets' own exports do, and so is one that begins
// with an apostrophe, so that a reader can always take one off.
void AppendCsvText(std::string& out, std::string_view text);

}  // namespace sferandi::outputs
