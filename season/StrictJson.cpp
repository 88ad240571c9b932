/*
 * Parses JSON with Qt, then makes up for the number forms that Qt accepts too freely. The bytes
 * are checked as UTF-8 and for emptiness, and then parsed once to find syntax errors. Only a text
 * that passed is scanned for odd numbers, because the scan relies on valid syntax to tell numbers
 * from the rest. If it finds some, the rewritten text is parsed again and that document is
 * returned.
 */
#include "StrictJson.h"

#include <QByteArray>
#include <QJsonParseError>
#include <optional>
#include <string_view>

#include "TeamNames.h"

namespace sferandi::season {

namespace {

// What each of Qt's parse errors means, in our words.
std::string ParseErrorReason(const QJsonParseError& error) {
    const std::string at = "non è JSON valido al byte " + std::to_string(error.offset) + ": ";
    switch (error.error) {
        case QJsonParseError::NoError:
            break;
        case QJsonParseError::UnterminatedObject:
            return at + "un oggetto non è chiuso da \"}\"";
        case QJsonParseError::MissingNameSeparator:
            return at + "manca \":\" dopo il nome di un campo";
        case QJsonParseError::UnterminatedArray:
            return at + "un elenco non è chiuso da \"]\"";
        case QJsonParseError::MissingValueSeparator:
            return at + "manca \",\" tra due valori";
        case QJsonParseError::IllegalValue:
            return at + "c'è un valore non valido";
        case QJsonParseError::TerminationByNumber:
            return at + "il testo finisce dentro un numero";
        case QJsonParseError::IllegalNumber:
            return at + "un numero non è scritto correttamente";
        case QJsonParseError::IllegalEscapeSequence:
            return at + "un testo contiene una sequenza con \"\\\" non valida";
        case QJsonParseError::IllegalUTF8String:
            return at + "un testo non è UTF-8 valido";
        case QJsonParseError::UnterminatedString:
            return at + "un testo non è chiuso dalle virgolette";
        case QJsonParseError::MissingObject:
            return at + "manca un valore dopo una virgola";
        case QJsonParseError::DeepNesting:
            return "ha oggetti o elenchi annidati troppo in profondità per essere letto (al byte " +
                   std::to_string(error.offset) + ")";
        case QJsonParseError::DocumentTooLarge:
            return "è troppo grande per essere letto";
        case QJsonParseError::GarbageAtEnd:
            return at + "dopo la fine del documento c'è altro testo";
    }
    // Also covers NoError and any error code the switch does not list.
    return at + "errore sconosciuto";
}

bool IsNumberStart(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// The letter e also occurs in true and false, but this is asked only after a number has begun, so
// those words are never taken for one.
bool IsNumberPart(char c) { return IsNumberStart(c) || c == '+' || c == 'e' || c == 'E'; }

// The text of a document Qt has parsed, with each number JSON's integers are
// never written as replaced by 0.5, or nothing when there is none. Outside
// the texts, only a number begins with a sign, a point or a digit.
std::optional<QByteArray> OddNumbersAsFractions(std::string_view json) {
    // Stays unset until the first odd number, so an ordinary document costs neither a copy nor a
    // second parse.
    std::optional<QByteArray> replaced;
    // Index of the first byte of `json` not yet carried over to `replaced`.
    std::size_t copied = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inText = false;
            }
            continue;
        }
        inText = c == '"';
        if (!IsNumberStart(c)) continue;
        std::size_t end = i + 1;
        while (end < json.size() && IsNumberPart(json[end])) ++end;
        const std::string_view number = json.substr(i, end - i);
        // 1.0, 1e2 and -0 match, while 10 and -10 do not. The whole number is compared with -0,
        // since a minus sign alone is no reason to replace it.
        if (number.find_first_of(".eE") != std::string_view::npos || number == "-0") {
            if (!replaced) replaced.emplace();
            // In [1e2,3] the number spans bytes 1 to 3: "[" and 0.5 are appended, `copied` becomes
            // 4, and the tail ",3]" added after the loop gives [0.5,3].
            replaced->append(json.data() + copied, static_cast<qsizetype>(i - copied));
            replaced->append("0.5");
            copied = end;
        }
        // The loop's own increment then lands on the first byte after the number.
        i = end - 1;
    }
    if (replaced) {
        replaced->append(json.data() + copied, static_cast<qsizetype>(json.size() - copied));
    }
    return replaced;
}

}  // namespace

std::variant<QJsonDocument, std::string> ParseStrictJson(QByteArrayView bytes) {
    if (!IsWellFormedUtf8(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())))) {
        return std::string("non è testo UTF-8 valido");
    }
    // Tested before parsing, so that blank text is called empty rather than given a syntax error.
    if (bytes.trimmed().isEmpty()) return std::string("è vuoto");
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    // Errors come from this first parse, so their offsets count bytes of the text as given, not of
    // the rewritten one.
    if (error.error != QJsonParseError::NoError) return ParseErrorReason(error);
    const std::optional<QByteArray> strict = OddNumbersAsFractions(
        std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    // The same document but for its odd numbers, so it parses as well.
    if (strict) document = QJsonDocument::fromJson(*strict);
    return document;
}

}  // namespace sferandi::season
