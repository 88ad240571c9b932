#pragma once

// The fields of the season file as its readers take them: each check ends
// the reading with a FileFault that names the field, whatever was read so
// far. Shared by the request's reader and the calendar's.

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sferandi::season::fields {

struct FileFault {
    std::string reason;
};

[[noreturn]] void Fail(std::string reason);
// "il campo \"date.inizio\"".
std::string Field(std::string_view path);
// Fails on a key of `object` that is not one of `keys`.
void OnlyKeys(const QJsonObject& object, std::initializer_list<const char*> keys,
              std::string_view where);
std::optional<std::int64_t> Integer(const QJsonValue& value);
std::int32_t WholeNumber(const QJsonValue& value, std::string_view path, std::int32_t low,
                         std::int32_t high);
std::string Text(const QJsonValue& value, std::string_view path);
QDate Date(const QJsonValue& value, std::string_view path);
QJsonArray Array(const QJsonValue& value, std::string_view path);
QJsonObject Object(const QJsonValue& value, std::string_view path);

// A value of a list of words, each standing for one choice.
template <typename Choice>
Choice Word(const QJsonValue& value, std::string_view path,
            std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    const std::string text = Text(value, path);
    std::string list;
    for (const auto& [word, choice] : choices) {
        if (word == text) return choice;
        list += (list.empty() ? "" : ", ") + std::string(word);
    }
    Fail(Field(path) + " deve essere uno di: " + list);
}

}  // namespace sferandi::season::fields
