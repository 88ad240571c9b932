/*
 * Judges text straight from its UTF-8 bytes, without building code points. The well-formedness
 * check comes first in use: the other two functions rely on its guarantee that lead and
 * continuation bytes are where they belong.
 */
#include "Utf8Check.h"

#include <cstdint>

namespace sferandi::fuzz {

bool IsWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    const auto byte = [&text](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    while (i < text.size()) {
        const std::uint8_t lead = byte(i);
        std::size_t length = 0;
        // Only the second byte ever has a narrower range; later ones take the full 80..BF. For
        // example, E0 80 80 fails because 80 is below A0.
        std::uint8_t low = 0x80;   // allowed range of the second byte
        std::uint8_t high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong form
            high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong form
            high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
        } else {
            // Reached by a stray continuation byte, by C0 and C1, which could only start overlong
            // forms, and by F5 and above.
            return false;
        }
        // Must precede the loop below, which reads the continuation bytes without a bounds test.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const std::uint8_t next = byte(i + k);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto b = static_cast<std::uint8_t>(c);
        if ((b & 0xC0) != 0x80) {  // a character's first byte
            // Four-byte characters start at F0 and need a surrogate pair: "a" followed by U+1F600
            // counts 1 + 2 = 3.
            units += b >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

bool HoldsControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        // Past the end it gives 0, which matches none of the bytes sought, so a sequence cut short
        // is never reported.
        const auto next = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<std::uint8_t>(text[i + k]) : 0;
        };
        if ((b < 0x20 && b != '\t') || b == 0x7F) {
            return true;
        }
        // C2 85 is caught, while C2 A0, the no-break space, passes.
        if (b == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            return true;
        }
        if (b == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            return true;
        }
        if (b == 0xEF && next(1) == 0xBB && next(2) == 0xBF) {
            return true;
        }
    }
    return false;
}

}  // namespace sferandi::fuzz
