#include "TeamNames.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace sferandi::season {

namespace {

// Strict decoding: overlong forms, surrogates, code points past U+10FFFF and
// a sequence cut off at the end all count as errors (Stateless makes the
// decoder report a cut-off tail instead of keeping it for more input). A
// leading U+FEFF is part of the text, so it is kept rather than dropped.
std::optional<QString> DecodeUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

// Besides the line ends, the separators of lines and paragraphs, which some
// viewers also break the text at.
bool IsLineBreak(char16_t c) { return IsLineEnd(c) || c == 0x2028 || c == 0x2029; }

bool IsControlCharacter(char16_t c) {
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFEFF;
}

// What a message shows as an escape rather than as itself: the control
// characters but the tab, the format characters (the byte-order mark, the
// marks, embeddings and isolates that reorder a line, the invisible ones),
// the line and paragraph separators, and a surrogate without its pair. The
// joiners stay: they only shape letters and emoji into one glyph.
bool IsShownEscaped(char32_t code) {
    switch (QChar::category(code)) {
        case QChar::Other_Control:
            return code != u'\t';
        case QChar::Other_Format:
            return code != 0x200C && code != 0x200D;
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Surrogate:
            return true;
        default:
            return false;
    }
}

// Spaces and every control character below them, at both ends.
QString Trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20) {
        ++begin;
    }
    while (end > begin && text.at(end - 1).unicode() <= 0x20) {
        --end;
    }
    return text.mid(begin, end - begin);
}

bool HoldsAny(const QString& text, bool (*matches)(char16_t)) {
    return std::any_of(text.begin(), text.end(), [matches](QChar c) { return matches(c.unicode()); });
}

}  // namespace

TeamNameText CleanTeamName(std::string_view raw) {
    // More bytes than the longest name can take: no need to decode them.
    if (raw.size() > kMaxNameBytes) {
        return {TextFault::kTooLong, {}};
    }
    const std::optional<QString> decoded = DecodeUtf8(raw);
    if (!decoded) {
        return {TextFault::kNotUtf8, {}};
    }
    if (static_cast<std::size_t>(decoded->size()) > kMaxNameLength) {
        return {TextFault::kTooLong, {}};
    }
    const QString name = Trimmed(*decoded);
    if (HoldsAny(name, IsLineBreak)) {
        return {TextFault::kLineBreak, {}};
    }
    if (name.startsWith(QChar(0xFEFF))) {
        return {TextFault::kByteOrderMark, {}};
    }
    if (HoldsAny(name, IsControlCharacter)) {
        return {TextFault::kControlCharacter, {}};
    }
    return {TextFault::kNone, name.toStdString()};
}

bool IsWellFormedUtf8(std::string_view bytes) { return DecodeUtf8(bytes).has_value(); }

TextFault CheckStampText(std::string_view raw) {
    const std::optional<QString> decoded = DecodeUtf8(raw);
    if (!decoded) {
        return TextFault::kNotUtf8;
    }
    if (HoldsAny(*decoded, IsLineEnd)) {
        return TextFault::kLineBreak;
    }
    return HoldsAny(*decoded, IsControlCharacter) ? TextFault::kControlCharacter
                                                  : TextFault::kNone;
}

bool IsOneLine(std::string_view raw) {
    const std::optional<QString> decoded = DecodeUtf8(raw);
    return decoded && !HoldsAny(*decoded, IsLineEnd);
}

std::string EscapeControlCharacters(std::string_view utf8) {
    const std::optional<QString> decoded = DecodeUtf8(utf8);
    if (!decoded) {
        return std::string(utf8);
    }
    return EscapeControlCharacters(QStringView(*decoded));
}

std::string EscapeControlCharacters(QStringView text) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!IsShownEscaped(code)) {
            escaped.append(QChar::fromUcs4(code));
        } else {
            const int digits = code < 0x80 ? 2 : code <= 0xFFFF ? 4 : 8;
            escaped.append(digits == 2 ? u"\\x" : digits == 4 ? u"\\u" : u"\\U");
            escaped.append(QString::number(code, 16).toUpper().rightJustified(digits, u'0'));
        }
    }
    return escaped.toStdString();
}

}  // namespace sferandi::season
