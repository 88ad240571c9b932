#pragma once

// The Windows-1252 code page, in which the program's narrow ("A") texts are
// written.

namespace sferandi::platform {

// The Windows-1252 byte for one UTF-16 code unit; '?' for a character the
// code page lacks (surrogates included, one '?' per unit).
char ToCodePage1252(char16_t unit);

}  // namespace sferandi::platform
