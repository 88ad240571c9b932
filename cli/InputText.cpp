#include "InputText.h"

#include <QString>
#include <QStringDecoder>

#include <optional>

#include "SysUtils.h"

namespace sferandi::cli {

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

bool HoldsLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

}  // namespace

TeamNameText CleanTeamName(std::string_view raw) {
    const std::optional<QString> decoded = DecodeUtf8(raw);
    if (!decoded) {
        return {TextFault::kNotUtf8, {}};
    }
    const QString name = platform::Trim(*decoded);
    if (HoldsLineBreak(name)) {
        return {TextFault::kLineBreak, {}};
    }
    return {TextFault::kNone, name.toStdString()};
}

TextFault CheckStampText(std::string_view raw) {
    const std::optional<QString> decoded = DecodeUtf8(raw);
    if (!decoded) {
        return TextFault::kNotUtf8;
    }
    return HoldsLineBreak(*decoded) ? TextFault::kLineBreak : TextFault::kNone;
}

}  // namespace sferandi::cli
