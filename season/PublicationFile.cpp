/*
 * Turns a season's publication into JSON and back, as two mirrored directions. One table ties each
 * kind of change to its Italian word, and one predicate decides which kinds carry a match, so
 * writer and reader agree on the keys. Clubs count from 0 in memory and from 1 in the file. The
 * reader passes the full path of each value along, so that a fault is named by its place; it
 * checks shape and ranges, not whether a change fits the calendar.
 */
#include "PublicationFile.h"

#include <QJsonArray>

#include "CalendarNames.h"
#include "SeasonFileFields.h"
#include "ValueText.h"

namespace sferandi::season {

namespace {

using fields::Array;
using fields::Fail;
using fields::Field;
using fields::Object;
using fields::OnlyKeys;
using fields::Text;
using fields::WholeNumber;
using fields::Word;

// Searched by kind when writing and by word when reading. ReadChange lists the nine entries by
// index, so a kind added here must be added there too, or the reader will not know a word the
// writer can produce.
constexpr std::pair<std::string_view, ChangeKind> kKinds[] = {
    {"rinvio", ChangeKind::kPostponed},
    {"spostamento", ChangeKind::kMoved},
    {"inversione_di_campo", ChangeKind::kVenueSwap},
    {"campo", ChangeKind::kGround},
    {"rinvio_giornata", ChangeKind::kMatchdayPostponed},
    {"spostamento_giornata", ChangeKind::kMatchdayMoved},
    {"ritiro", ChangeKind::kWithdrawn},
    {"revoca", ChangeKind::kTakenBack},
    {"nuovo_sorteggio", ChangeKind::kRedrawn},
};
// Far above any season's changes: a larger list is not one.
constexpr std::int32_t kMaxChanges = 100000;
constexpr std::int32_t kMaxMatchday = 1000;

std::string_view KindWord(ChangeKind kind) {
    for (const auto& [word, each] : kKinds) {
        if (each == kind) return word;
    }
    return {};
}

// The ISO form of a UTC time ends in Z and drops fractions of a second, so a moment read back can
// be slightly earlier than the one saved.
QString Moment(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODate);
}

// Unreadable text gives an invalid QDateTime, caught here before it reaches a change. The result
// is in UTC even when the text has another offset: 12:00:00+02:00 becomes 10:00.
QDateTime ReadMoment(const QJsonValue& value, const std::string& path) {
    QDateTime moment =
        QDateTime::fromString(QString::fromStdString(Text(value, path)), Qt::ISODate);
    if (!moment.isValid()) {
        Fail(Field(path) + " deve essere un momento nella forma AAAA-MM-GGTHH:MM:SSZ");
    }
    return moment.toUTC();
}

// The inverse of the + 1 in ChangeObject: with 18 clubs the file may hold 1 to 18, which become 0
// to 17.
std::int32_t Club(const QJsonValue& value, const std::string& path, std::size_t teamCount) {
    return WholeNumber(value, path, 1, static_cast<std::int32_t>(teamCount)) - 1;
}

bool NamesAMatch(ChangeKind kind) {
    return kind == ChangeKind::kPostponed || kind == ChangeKind::kMoved ||
           kind == ChangeKind::kVenueSwap || kind == ChangeKind::kGround;
}

QJsonObject ChangeObject(const CalendarChange& change) {
    QJsonObject object;
    object["tipo"] = QString::fromUtf8(KindWord(change.kind));
    if (NamesAMatch(change.kind)) {
        object["partita"] = QJsonObject{{"casa", change.fixture.home + 1},
                                        {"trasferta", change.fixture.away + 1},
                                        {"girone", QString::fromUtf8(LegName(change.fixture.leg))}};
    }
    // Kinds left to the default have no value beyond the match, date and time. A ground change has
    // two parts: its match is written above and its new ground here.
    switch (change.kind) {
    case ChangeKind::kMatchdayPostponed:
    case ChangeKind::kMatchdayMoved:
        object["giornata"] = change.matchday;
        break;
    case ChangeKind::kWithdrawn:
        object["giornata"] = change.matchday;
        object["squadra"] = change.club + 1;
        break;
    case ChangeKind::kTakenBack:
        // Written without the + 1 that clubs get: the target already counts from 1, as ReadChange
        // accepts nothing lower and subtracts nothing.
        object["variazione"] = static_cast<qint64>(change.target);
        break;
    case ChangeKind::kRedrawn:
        object["partite"] = change.matches;
        break;
    case ChangeKind::kGround:
        object["campo"] = QString::fromStdString(change.ground);
        break;
    default:
        break;
    }
    // Left out when absent rather than written empty, since ReadChange takes the key's presence as
    // the value's presence.
    if (change.date) object["data"] = QString::fromStdString(IsoDate(*change.date));
    if (change.time) object["ora"] = QString::fromStdString(ClockTime(*change.time));
    if (!change.reason.empty()) object["motivo"] = QString::fromStdString(change.reason);
    object["momento"] = Moment(change.moment);
    return object;
}

CalendarChange ReadChange(const QJsonObject& object, const std::string& where,
                          std::size_t teamCount) {
    OnlyKeys(object, {"tipo", "partita", "giornata", "squadra", "variazione", "partite", "campo",
                      "data", "ora", "motivo", "momento"},
             where);
    CalendarChange change;
    change.kind = Word(object["tipo"], where + "tipo",
                       {kKinds[0], kKinds[1], kKinds[2], kKinds[3], kKinds[4], kKinds[5],
                        kKinds[6], kKinds[7], kKinds[8]});
    // Asked before a value is read, so that a missing key is reported as missing and not as a
    // value of the wrong type.
    const auto needs = [&](const char* key) {
        if (!object.contains(QLatin1String(key))) Fail(Field(where + key) + " manca");
    };
    if (NamesAMatch(change.kind)) {
        needs("partita");
        const QJsonObject match = Object(object["partita"], where + "partita");
        OnlyKeys(match, {"casa", "trasferta", "girone"}, where + "partita.");
        change.fixture.home = Club(match["casa"], where + "partita.casa", teamCount);
        change.fixture.away = Club(match["trasferta"], where + "partita.trasferta", teamCount);
        change.fixture.leg = Word(match["girone"], where + "partita.girone",
                                  {std::pair{LegName(Leg::kFirst), Leg::kFirst},
                                   std::pair{LegName(Leg::kSecond), Leg::kSecond}});
    }
    if (change.kind == ChangeKind::kMatchdayPostponed ||
        change.kind == ChangeKind::kMatchdayMoved || change.kind == ChangeKind::kWithdrawn) {
        needs("giornata");
        change.matchday = WholeNumber(object["giornata"], where + "giornata", 1, kMaxMatchday);
    }
    if (change.kind == ChangeKind::kWithdrawn) {
        needs("squadra");
        change.club = Club(object["squadra"], where + "squadra", teamCount);
    }
    if (change.kind == ChangeKind::kTakenBack) {
        needs("variazione");
        change.target = static_cast<std::size_t>(
            WholeNumber(object["variazione"], where + "variazione", 1, kMaxChanges));
    }
    if (change.kind == ChangeKind::kRedrawn) {
        needs("partite");
        change.matches = WholeNumber(object["partite"], where + "partite", 0, 1000000);
    }
    if (change.kind == ChangeKind::kGround) {
        needs("campo");
        change.ground = Text(object["campo"], where + "campo");
    }
    if (object.contains(QLatin1String("data"))) {
        change.date = fields::Date(object["data"], where + "data");
    }
    if (object.contains(QLatin1String("ora"))) {
        change.time = ParseClockTime(Text(object["ora"], where + "ora"));
        if (!change.time) Fail(Field(where + "ora") + " deve essere un'ora nella forma HH:MM");
    }
    // A moved match needs a new date or a new time, so "ora" alone is enough; a moved matchday
    // needs the date even when a time is given.
    if ((change.kind == ChangeKind::kMoved && !change.date && !change.time) ||
        (change.kind == ChangeKind::kMatchdayMoved && !change.date)) {
        Fail(Field(where + "data") + " manca");
    }
    if (object.contains(QLatin1String("motivo"))) {
        change.reason = Text(object["motivo"], where + "motivo");
    }
    needs("momento");
    change.moment = ReadMoment(object["momento"], where + "momento");
    return change;
}

}  // namespace

// The season must be published: the moment is read without a check. Changes keep their stored
// order.
QJsonObject PublicationObject(const Publication& publication) {
    QJsonObject object;
    object["momento"] = Moment(*publication.moment);
    QJsonArray changes;
    for (const CalendarChange& change : publication.changes) {
        changes.append(ChangeObject(change));
    }
    object["variazioni"] = changes;
    return object;
}

Publication ReadPublication(const QJsonValue& value, std::size_t teamCount) {
    const QJsonObject object = Object(value, "pubblicazione");
    OnlyKeys(object, {"momento", "variazioni"}, "pubblicazione.");
    Publication publication;
    publication.moment = ReadMoment(object["momento"], "pubblicazione.momento");
    const QJsonArray changes = Array(object["variazioni"], "pubblicazione.variazioni");
    // Checked before the loop, so an oversized list is refused without building any change from
    // it.
    if (changes.size() > kMaxChanges) {
        Fail(Field("pubblicazione.variazioni") + " ha più di " + std::to_string(kMaxChanges) +
             " variazioni");
    }
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // Counts from 1 for whoever reads the message: i = 0 gives "pubblicazione.variazioni[1].".
        // The final dot serves the keys inside and is cut off when the entry itself is named.
        const std::string where = "pubblicazione.variazioni[" + std::to_string(i + 1) + "].";
        publication.changes.push_back(
            ReadChange(Object(changes[i], where.substr(0, where.size() - 1)), where, teamCount));
    }
    return publication;
}

}  // namespace sferandi::season
