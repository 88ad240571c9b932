#include "JsonString.h"

#include <cstdint>

namespace sferandi::outputs {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// Characters beyond ASCII written as escapes although JSON allows them raw:
// JavaScript ends a line at U+2028 and U+2029, and readers (Qt's among
// them) drop a U+FEFF that opens a string, taking it for a byte-order mark.
struct EscapedCharacter {
    std::string_view bytes;
    std::uint32_t codePoint;
};
constexpr EscapedCharacter kEscapedCharacters[] = {
    {"\xE2\x80\xA8", 0x2028},
    {"\xE2\x80\xA9", 0x2029},
    {"\xEF\xBB\xBF", 0xFEFF},
};

void AppendUnicodeEscape(std::string& out, std::uint32_t codePoint) {
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) {
        out.push_back(kHexDigits[(codePoint >> shift) & 0xFu]);
    }
}

// The short escape JSON has for some characters, or 0.
char ShortEscape(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        default: return 0;
    }
}

std::uint8_t ByteAt(std::string_view text, std::size_t i) {
    return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
}

// The escaped character that `text` starts with, if any.
const EscapedCharacter* EscapedAtStart(std::string_view text) {
    for (const EscapedCharacter& character : kEscapedCharacters) {
        if (text.starts_with(character.bytes)) {
            return &character;
        }
    }
    return nullptr;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<std::uint8_t>(c);
        if (const char escape = ShortEscape(c)) {
            out.push_back('\\');
            out.push_back(escape);
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendUnicodeEscape(out, byte);
        } else if (byte == 0xC2 && ByteAt(text, i + 1) >= 0x80 && ByteAt(text, i + 1) <= 0x9F) {
            // C1 control character, U+0080 to U+009F.
            AppendUnicodeEscape(out, ByteAt(text, ++i));
        } else if (const EscapedCharacter* escaped =
                       byte >= 0xE0 ? EscapedAtStart(text.substr(i)) : nullptr) {
            AppendUnicodeEscape(out, escaped->codePoint);
            i += escaped->bytes.size() - 1;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

}  // namespace sferandi::outputs
