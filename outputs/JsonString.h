#pragma once

// A JSON string literal from UTF-8 text.

#include <string>
#include <string_view>

namespace sferandi::outputs {

// Appends `text`, which must be well-formed UTF-8, to `out` as a quoted JSON
// string. The quote, the backslash and every control character (U+0000 to
// U+001F, U+007F, U+0080 to U+009F) are escaped, as are U+2028 and U+2029,
// which end a line in JavaScript, and U+FEFF, which some readers drop at the
// start of a string; every other character, those beyond the Basic
// Multilingual Plane included, is copied as its UTF-8 bytes.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace sferandi::outputs
