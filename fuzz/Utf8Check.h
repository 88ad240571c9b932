#pragma once

// An independent check of well-formed UTF-8, so that the fuzz target does
// not judge the driver's output with the driver's own decoder.

#include <cstddef>
#include <string_view>

namespace sferandi::fuzz {

// No overlong forms, no surrogates, nothing past U+10FFFF, no cut-off
// sequence.
bool IsWellFormedUtf8(std::string_view text);

// For well-formed UTF-8: its length in UTF-16 units, the way a Qt text field
// counts characters (one per character, two beyond U+FFFF).
std::size_t Utf16Length(std::string_view text);

// For well-formed UTF-8: whether it holds a character no team name may hold
// inside, read from the bytes: C0 but the tab, DEL, C1 (U+0080..U+009F,
// encoded C2 80..C2 9F), the line and paragraph separators (E2 80 A8/A9) and
// the byte-order mark (EF BB BF).
bool HoldsControlCharacter(std::string_view text);

}  // namespace sferandi::fuzz
