#pragma once

// A JSON document read with Qt's parser, as strictly as JSON's integers are
// written: a file is refused with an Italian sentence for each way its text
// is not JSON, and a number that a writer of integers would not write reads
// as a fraction, so that the field that holds it refuses it by name.

#include <QByteArrayView>
#include <QJsonDocument>
#include <string>
#include <variant>

namespace sferandi::season {

// The document, or what is wrong with the bytes, starting in lower case:
// "non è JSON valido al byte 12: manca \",\" tra due valori", or "è vuoto"
// for no text at all. The bytes must be well-formed UTF-8 (Qt would read
// invalid bytes as U+FFFD). Qt reads 1., 1.0, 1e2 and -0 as the integers 1,
// 1, 100 and 0; these, like every number with a fraction, an exponent or the
// sign of zero, read as 0.5 here, which no whole-number field takes.
std::variant<QJsonDocument, std::string> ParseStrictJson(QByteArrayView bytes);

}  // namespace sferandi::season
