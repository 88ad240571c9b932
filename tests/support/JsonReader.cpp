/*
 * Parses JSON text into a record and throws at the first departure from the expected layout. Small
 * typed readers check one value and convert it; Matchday and Summary build on them, and
 * CalendarFromJson drives them from the root object. The list of team names is read before the
 * matchdays and the summary, because Team checks an index and a name against it. Failures leave as
 * std::runtime_error through Fail, so the caller gets a whole record or none.
 */
#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <stdexcept>

#include "OutputWords.h"

namespace sferandi::testing {

namespace {

// Being noreturn, it lets a reader go straight on to the conversion after its check, with no value
// to make up for the failed case.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("JSON: " + what);
}

// QJsonObject::value gives an undefined value for a missing key, which the typed readers would
// report as a wrong type; looking first lets the message name the absent key.
QJsonValue Member(const QJsonObject& object, const char* key) {
    if (!object.contains(QLatin1String(key))) {
        Fail(std::string("no \"") + key + "\"");
    }
    return object.value(QLatin1String(key));
}

// QJsonValue::toString turns a non-string into an empty string, so without the check a number in
// place of a name would pass as an empty name. Array and Object guard their conversions for the
// same reason.
std::string Text(const QJsonValue& value, const char* what) {
    if (!value.isString()) {
        Fail(std::string(what) + " is not a string");
    }
    return value.toString().toStdString();
}

// JSON has a single number type, so whole numbers are told apart by comparison: toInt gives 0 for
// a fraction or a value outside int. 2.5 becomes 0, differs and fails; 7.0 stays 7 and passes; a
// real 0 equals the fallback and passes too.
std::int32_t Integer(const QJsonValue& value, const char* what) {
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInt())) {
        Fail(std::string(what) + " is not an integer");
    }
    return value.toInt();
}

QJsonArray Array(const QJsonValue& value, const char* what) {
    if (!value.isArray()) {
        Fail(std::string(what) + " is not an array");
    }
    return value.toArray();
}

QJsonObject Object(const QJsonValue& value, const char* what) {
    if (!value.isObject()) {
        Fail(std::string(what) + " is not an object");
    }
    return value.toObject();
}

// Searches depth first through array items and object values, stopping at the first null. An empty
// array or object holds none, since any_of over nothing is false.
bool HoldsNull(const QJsonValue& value) {
    if (value.isNull()) {
        return true;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(),
                           [](const QJsonValue& item) { return HoldsNull(item); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::any_of(object.begin(), object.end(),
                           [](const QJsonValue& item) { return HoldsNull(item); });
    }
    return false;
}

// {"indice": i, "nome": name} with name the i-th of "squadre".
std::string Team(const QJsonValue& value, const std::vector<std::string>& names) {
    const QJsonObject team = Object(value, "a team");
    const std::int32_t index = Integer(Member(team, "indice"), "\"indice\"");
    const std::string name = Text(Member(team, "nome"), "\"nome\"");
    // The range is tested before the lookup, so a bad index never reaches the vector. With four
    // names, index 4 fails on range, and index 1 passes only when the second name is exactly the
    // text given.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size() ||
        names[static_cast<std::size_t>(index)] != name) {
        Fail("team index " + std::to_string(index) + " does not name \"" + name + "\"");
    }
    return name;
}

// The day number is stored as read; CalendarFromJson compares it with the position in the list.
MatchdayRecord Matchday(const QJsonValue& value, const std::vector<std::string>& names) {
    const QJsonObject object = Object(value, "a matchday");
    MatchdayRecord matchday;
    matchday.day = Integer(Member(object, "giornata"), "\"giornata\"");
    matchday.leg = Text(Member(object, "girone"), "\"girone\"");
    if (matchday.leg != kFirstLegWord && matchday.leg != kSecondLegWord) {
        Fail("no leg named \"" + matchday.leg + "\"");
    }
    for (const QJsonValue& matchValue : Array(Member(object, "partite"), "\"partite\"")) {
        const QJsonObject match = Object(matchValue, "a match");
        // Home goes first in the pair; ReportFromRecord prints the two in this order.
        matchday.matches.push_back(
            {Team(Member(match, "casa"), names), Team(Member(match, "trasferta"), names)});
    }
    // Left out when nobody rests: the layout writes no null.
    if (object.contains(QLatin1String("riposa"))) {
        matchday.resting = Team(object.value(QLatin1String("riposa")), names);
    }
    return matchday;
}

// The numbers are taken as given, not recomputed from the matchdays.
TeamSummaryRecord Summary(const QJsonValue& value, const std::vector<std::string>& names) {
    const QJsonObject object = Object(value, "a summary entry");
    TeamSummaryRecord summary;
    summary.name = Team(Member(object, "squadra"), names);
    summary.home = Integer(Member(object, "casa"), "\"casa\"");
    summary.away = Integer(Member(object, "trasferta"), "\"trasferta\"");
    summary.rests = Integer(Member(object, "riposi"), "\"riposi\"");
    summary.breaks = Integer(Member(object, "break"), "\"break\"");
    summary.longestRun = Integer(Member(object, "serie_massima"), "\"serie_massima\"");
    return summary;
}

}  // namespace

JsonCalendarRecord CalendarFromJson(std::string_view text) {
    QJsonParseError error{};
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        Fail(error.errorString().toStdString() + " at offset " + std::to_string(error.offset));
    }
    // A top-level array parses without error too, so the kind of root is checked separately.
    if (!document.isObject()) {
        Fail("not an object");
    }
    const QJsonObject root = document.object();

    JsonCalendarRecord record;
    if (Integer(Member(root, "versione_formato"), "\"versione_formato\"") != 3) {
        Fail("\"versione_formato\" is not 3");
    }
    record.generated = Text(Member(root, "generato"), "\"generato\"");
    if (root.contains(QLatin1String("nome"))) {
        record.championship = Text(root.value(QLatin1String("nome")), "\"nome\"");
        // An empty name in the record has to mean one thing only, that the key was absent.
        if (record.championship.empty()) {
            Fail("an empty \"nome\" instead of the key left out");
        }
    }
    // These two words are kept as read; unlike the leg of a matchday, they are not compared with
    // the known ones.
    record.method = Text(Member(root, "metodo"), "\"metodo\"");
    record.returnLeg = Text(Member(root, "ritorno"), "\"ritorno\"");
    for (const QJsonValue& name : Array(Member(root, "squadre"), "\"squadre\"")) {
        record.names.push_back(Text(name, "a name"));
    }
    // The counts are not compared with the lists, so a disagreement reaches the caller in the
    // record.
    record.teamCount = Integer(Member(root, "numero_squadre"), "\"numero_squadre\"");
    record.matchCount = Integer(Member(root, "numero_partite"), "\"numero_partite\"");
    record.matchdayCount = Integer(Member(root, "numero_giornate"), "\"numero_giornate\"");
    record.matchesPerMatchday =
        Integer(Member(root, "partite_per_giornata"), "\"partite_per_giornata\"");

    for (const QJsonValue& matchday : Array(Member(root, "giornate"), "\"giornate\"")) {
        record.calendar.matchdays.push_back(Matchday(matchday, record.names));
        // After the push the size is the 1-based position: the third matchday must carry day 3, so
        // a gap, a repeat or a start at 0 fails.
        if (record.calendar.matchdays.back().day !=
            static_cast<std::int32_t>(record.calendar.matchdays.size())) {
            Fail("matchdays not numbered 1, 2, ...");
        }
    }

    const QJsonValue complete = Member(root, "completo");
    if (!complete.isBool()) {
        Fail("\"completo\" is not true or false");
    }
    // Equal values are the contradiction: complete with a failed day present, or incomplete with
    // none.
    if (complete.toBool() == root.contains(QLatin1String("giornata_fallita"))) {
        Fail("\"completo\" and \"giornata_fallita\" disagree");
    }
    if (!complete.toBool()) {
        record.calendar.failedDay =
            Integer(root.value(QLatin1String("giornata_fallita")), "\"giornata_fallita\"");
    }
    // The layout has no null anywhere: a value it lacks is a key left out.
    if (HoldsNull(root)) {
        Fail("a null value");
    }
    for (const QJsonValue& entry : Array(Member(root, "riepilogo"), "\"riepilogo\"")) {
        record.summary.push_back(Summary(entry, record.names));
        if (record.summary.back().name != record.names[record.summary.size() - 1]) {
            Fail("\"riepilogo\" not in team order");
        }
    }
    // A list that stops early passes the order check, for example three entries for four teams, so
    // the count is compared as well.
    if (record.summary.size() != record.names.size()) {
        Fail("\"riepilogo\" does not hold every team");
    }
    return record;
}

}  // namespace sferandi::testing
