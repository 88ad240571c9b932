#pragma once

// Text for an HTML page (also well-formed XML), from UTF-8.

#include <string>
#include <string_view>

namespace sferandi::outputs {

// Appends `text`, which must be well-formed UTF-8, to `out` so that it reads
// as the same characters in an element or a quoted attribute: & < > " and '
// become character references. Characters that no HTML or XML document may
// hold (controls other than tab, U+007F to U+009F, U+FFFE and U+FFFF) become
// U+FFFD, the replacement character.
void AppendHtmlText(std::string& out, std::string_view text);

}  // namespace sferandi::outputs
