/*
 * Escapes text for the page one UTF-8 sequence at a time, replacing forbidden characters before it
 * looks for markup.
 */
#include "HtmlText.h"

namespace sferandi::outputs {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The byte count of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // Reads the length from the lead byte alone, which is why the input must be well-formed.
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    return lead < 0xF0 ? 3 : 4;
}

// Takes one whole sequence, never empty. CR and LF count as forbidden too, since tab is the only
// exception below 0x20.
bool Forbidden(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) {
        return (lead < 0x20 && lead != '\t') || lead == 0x7F;
    }
    if (sequence.size() == 2) {
        // U+0080 to U+009F: C2 80 to C2 9F.
        return lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
    }
    return sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF";
}

}  // namespace

void AppendHtmlText(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        const std::string_view sequence = text.substr(i, length);
        // Advances by the size of the view, which substr clips at the end of the text.
        i += sequence.size();
        if (Forbidden(sequence)) {
            out.append(kReplacement);
            continue;
        }
        // Lead bytes of longer sequences are above 0x7F, so these cases match only single-byte
        // characters.
        switch (sequence[0]) {
            case '&':
                out.append("&amp;");
                break;
            case '<':
                out.append("&lt;");
                break;
            case '>':
                out.append("&gt;");
                break;
            case '"':
                out.append("&quot;");
                break;
            case '\'':
                out.append("&#39;");
                break;
            default:
                out.append(sequence);
        }
    }
}

}  // namespace sferandi::outputs
