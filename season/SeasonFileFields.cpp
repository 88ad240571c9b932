#include "SeasonFileFields.h"

#include <QVariant>

#include "TeamNames.h"
#include "ValueText.h"

namespace sferandi::season::fields {

void Fail(std::string reason) { throw FileFault{std::move(reason)}; }

std::string Field(std::string_view path) { return "il campo \"" + std::string(path) + "\""; }

void OnlyKeys(const QJsonObject& object, std::initializer_list<const char*> keys,
              std::string_view where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : keys) known = known || it.key() == QLatin1String(key);
        // A key of the file may hold anything: what could break or reorder
        // the message's line is shown escaped.
        if (!known) {
            Fail(Field(std::string(where) + EscapeControlCharacters(it.key())) + " non è previsto");
        }
    }
}

// The value if it is an integer as JSON writes one. Qt keeps a number with a
// fraction or past 64 bits as a double, and ParseStrictJson has made a
// fraction of every other form.
std::optional<std::int64_t> Integer(const QJsonValue& value) {
    if (value.toVariant().typeId() != QMetaType::LongLong) return std::nullopt;
    return value.toInteger();
}

std::int32_t WholeNumber(const QJsonValue& value, std::string_view path, std::int32_t low,
                         std::int32_t high) {
    const std::optional<std::int64_t> number = Integer(value);
    if (!number || *number < low || *number > high) {
        Fail(Field(path) + " deve essere un numero intero da " + std::to_string(low) + " a " +
             std::to_string(high));
    }
    return static_cast<std::int32_t>(*number);
}

std::string Text(const QJsonValue& value, std::string_view path) {
    if (!value.isString()) Fail(Field(path) + " deve essere un testo");
    const QString text = value.toString();
    // An escape such as "\ud800" alone: Qt keeps it, and would write "?".
    if (!text.isValidUtf16()) {
        Fail(Field(path) + " contiene una metà di coppia surrogata (da \\uD800 a \\uDFFF) "
                           "senza l'altra, che non è un carattere");
    }
    return text.toStdString();
}

QDate Date(const QJsonValue& value, std::string_view path) {
    const std::optional<QDate> date = ParseIsoDate(Text(value, path));
    if (!date) Fail(Field(path) + " deve essere una data esistente nella forma AAAA-MM-GG");
    return *date;
}

QJsonArray Array(const QJsonValue& value, std::string_view path) {
    if (!value.isArray()) Fail(Field(path) + " deve essere un elenco");
    return value.toArray();
}

QJsonObject Object(const QJsonValue& value, std::string_view path) {
    if (!value.isObject()) Fail(Field(path) + " deve essere un oggetto");
    return value.toObject();
}

}  // namespace sferandi::season::fields
