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
    QString escaped;
    escaped.reserve(decoded->size());
    for (const QChar c : *decoded) {
        const char16_t code = c.unicode();
        if (!IsControlCharacter(code)) {
            escaped.append(c);
        } else {
            const bool ascii = code < 0x80;
            escaped.append(ascii ? u"\\x" : u"\\u");
            escaped.append(QString::number(code, 16).toUpper().rightJustified(ascii ? 2 : 4, u'0'));
        }
    }
    return escaped.toStdString();
}

}  // namespace sferandi::season
