#include "SeasonFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <initializer_list>

#include "AtomicFile.h"
#include "CalendarNames.h"
#include "RegularFile.h"
#include "SeasonDefaults.h"
#include "StrictJson.h"
#include "TeamNames.h"
#include "ValueText.h"

namespace sferandi::season {

namespace {

using Kind = SeasonConstraint::Kind;

constexpr const char* kFormatName = "sferandi-stagione";

// The words of the file: the keys and the names of the constraints' kinds.
struct KindWord {
    Kind kind;
    const char* word;
};
constexpr KindWord kKindWords[] = {
    {Kind::kNumber, "numero"},
    {Kind::kSharedGround, "stesso-campo"},
    {Kind::kAway, "in-trasferta"},
    {Kind::kHome, "in-casa"},
};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IsoText(QDate date) { return Q(IsoDate(date)); }

// ---- Writing

QJsonObject ScheduleObject(const SeasonSpec& asked) {
    QJsonObject schedule;
    schedule["inizio"] = IsoText(*asked.start);
    if (asked.cadenceDays) schedule["cadenza"] = *asked.cadenceDays;
    if (!asked.skipped.empty()) {
        QJsonArray skipped;
        for (const QDate date : asked.skipped) skipped.append(IsoText(date));
        schedule["salta"] = skipped;
    }
    if (asked.kickOff) schedule["ora"] = Q(ClockTime(*asked.kickOff));
    if (asked.zone) schedule["fuso"] = Q(*asked.zone);
    if (asked.durationMinutes) schedule["durata"] = *asked.durationMinutes;
    return schedule;
}

QJsonObject ConstraintObject(const SeasonConstraint& constraint) {
    QJsonObject object;
    for (const KindWord& word : kKindWords) {
        if (word.kind == constraint.kind) object["tipo"] = word.word;
    }
    // Teams by their place in the list, from 1, as "#K" names them.
    object["squadra"] = constraint.team + 1;
    switch (constraint.kind) {
        case Kind::kNumber:
            object["numero"] = constraint.value;
            break;
        case Kind::kSharedGround:
            object["altra"] = constraint.value + 1;
            break;
        case Kind::kAway:
        case Kind::kHome:
            if (constraint.date) {
                object["data"] = IsoText(*constraint.date);
            } else {
                object["giornata"] = constraint.value;
            }
            break;
    }
    return object;
}

QJsonArray GroundsArray(const SeasonSpec& asked) {
    QJsonArray grounds;
    for (const TeamGround& ground : asked.grounds) {
        QJsonObject object;
        object["squadra"] = ground.team + 1;
        object["campo"] = Q(ground.text);
        grounds.append(object);
    }
    return grounds;
}

QJsonArray HomeKickOffsArray(const SeasonSpec& asked) {
    QJsonArray kickOffs;
    for (const HomeKickOff& own : asked.homeKickOffs) {
        QJsonObject object;
        object["squadra"] = own.team + 1;
        object["giorno"] = Q(HomeDayText(own.day));
        object["ora"] = Q(ClockTime(own.time));
        kickOffs.append(object);
    }
    return kickOffs;
}

// ---- Reading: the first fault ends the reading, whatever was read so far.

struct FileFault {
    std::string reason;
};

[[noreturn]] void Fail(std::string reason) { throw FileFault{std::move(reason)}; }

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

// Limits that keep a hostile file from asking for absurd work; the real
// limits of a season are Validate's.
constexpr std::int32_t kMaxListedTeams = 1000;
constexpr std::int32_t kMaxConstraints = 10000;
constexpr std::int32_t kMaxSkipped = 10000;
constexpr std::int32_t kMaxReference = 1000000;

void ReadTeams(const QJsonObject& root, SeasonSpec& asked) {
    const QJsonArray teams = Array(root["squadre"], "squadre");
    if (teams.size() > kMaxListedTeams) Fail(Field("squadre") + " elenca troppe squadre");
    for (qsizetype i = 0; i < teams.size(); ++i) {
        asked.teams.push_back(Text(teams[i], "squadre[" + std::to_string(i + 1) + "]"));
    }
}

void ReadSchedule(const QJsonObject& root, SeasonSpec& asked) {
    if (!root.contains("date")) return;
    const QJsonObject schedule = Object(root["date"], "date");
    OnlyKeys(schedule, {"inizio", "cadenza", "salta", "ora", "fuso", "durata"}, "date.");
    if (!schedule.contains("inizio")) Fail(Field("date.inizio") + " manca");
    asked.start = Date(schedule["inizio"], "date.inizio");
    if (schedule.contains("cadenza")) {
        asked.cadenceDays = WholeNumber(schedule["cadenza"], "date.cadenza", 1, kMaxCadenceDays);
    }
    if (schedule.contains("salta")) {
        const QJsonArray skipped = Array(schedule["salta"], "date.salta");
        if (skipped.size() > kMaxSkipped) Fail(Field("date.salta") + " elenca troppe date");
        for (qsizetype i = 0; i < skipped.size(); ++i) {
            asked.skipped.push_back(Date(skipped[i], "date.salta[" + std::to_string(i + 1) + "]"));
        }
    }
    if (schedule.contains("ora")) {
        const std::optional<QTime> time = ParseClockTime(Text(schedule["ora"], "date.ora"));
        if (!time) Fail(Field("date.ora") + " deve essere un'ora HH:MM da 00:00 a 23:59");
        asked.kickOff = time;
    }
    if (schedule.contains("fuso")) {
        asked.zone = Text(schedule["fuso"], "date.fuso");
    }
    if (schedule.contains("durata")) {
        asked.durationMinutes =
            WholeNumber(schedule["durata"], "date.durata", 1, kMaxDurationMinutes);
    }
}

void ReadDraw(const QJsonObject& root, SeasonSpec& asked) {
    if (!root.contains("sorteggio")) return;
    const QJsonObject draw = Object(root["sorteggio"], "sorteggio");
    OnlyKeys(draw, {"seme"}, "sorteggio.");
    asked.draw = true;
    if (draw.contains("seme")) {
        // A text: JSON numbers lose the digits of the larger seeds.
        asked.seed = ParseWholeNumber64(Text(draw["seme"], "sorteggio.seme"));
        if (!asked.seed) {
            Fail(Field("sorteggio.seme") +
                 " deve essere un numero intero da 0 a 18446744073709551615, scritto come testo");
        }
    }
}

SeasonConstraint ReadConstraint(const QJsonValue& value, const std::string& path) {
    const QJsonObject object = Object(value, path);
    SeasonConstraint constraint;
    constraint.kind = Word<Kind>(object["tipo"], path + ".tipo",
                                 {{"numero", Kind::kNumber},
                                  {"stesso-campo", Kind::kSharedGround},
                                  {"in-trasferta", Kind::kAway},
                                  {"in-casa", Kind::kHome}});
    constraint.team = WholeNumber(object["squadra"], path + ".squadra", 1, kMaxReference) - 1;
    switch (constraint.kind) {
        case Kind::kNumber:
            OnlyKeys(object, {"tipo", "squadra", "numero"}, path + ".");
            constraint.value = WholeNumber(object["numero"], path + ".numero", 1, kMaxReference);
            break;
        case Kind::kSharedGround:
            OnlyKeys(object, {"tipo", "squadra", "altra"}, path + ".");
            constraint.value = WholeNumber(object["altra"], path + ".altra", 1, kMaxReference) - 1;
            break;
        case Kind::kAway:
        case Kind::kHome:
            OnlyKeys(object, {"tipo", "squadra", "giornata", "data"}, path + ".");
            if (object.contains("data") == object.contains("giornata")) {
                Fail(Field(path) + " deve indicare la giornata o la data, una sola");
            }
            if (object.contains("data")) {
                constraint.date = Date(object["data"], path + ".data");
            } else {
                constraint.value =
                    WholeNumber(object["giornata"], path + ".giornata", 1, kMaxReference);
            }
            break;
    }
    return constraint;
}

void ReadConstraints(const QJsonObject& root, SeasonSpec& asked) {
    if (!root.contains("vincoli")) return;
    const QJsonArray constraints = Array(root["vincoli"], "vincoli");
    if (constraints.size() > kMaxConstraints) Fail(Field("vincoli") + " elenca troppi vincoli");
    for (qsizetype i = 0; i < constraints.size(); ++i) {
        asked.constraints.push_back(
            ReadConstraint(constraints[i], "vincoli[" + std::to_string(i + 1) + "]"));
    }
}

// Limits that keep a hostile file from asking for absurd work, as above.
constexpr std::int32_t kMaxVenueEntries = 1000;

QJsonArray VenueList(const QJsonObject& root, const char* key) {
    const QJsonArray list = Array(root[key], key);
    if (list.size() > kMaxVenueEntries) Fail(Field(key) + " elenca troppe squadre");
    return list;
}

void ReadGrounds(const QJsonObject& root, SeasonSpec& asked) {
    if (!root.contains("campi")) return;
    const QJsonArray grounds = VenueList(root, "campi");
    for (qsizetype i = 0; i < grounds.size(); ++i) {
        const std::string path = "campi[" + std::to_string(i + 1) + "]";
        const QJsonObject object = Object(grounds[i], path);
        OnlyKeys(object, {"squadra", "campo"}, path + ".");
        TeamGround ground;
        ground.team = WholeNumber(object["squadra"], path + ".squadra", 1, kMaxReference) - 1;
        ground.text = Text(object["campo"], path + ".campo");
        asked.grounds.push_back(std::move(ground));
    }
}

void ReadHomeKickOffs(const QJsonObject& root, SeasonSpec& asked) {
    if (!root.contains("orari_casa")) return;
    const QJsonArray kickOffs = VenueList(root, "orari_casa");
    for (qsizetype i = 0; i < kickOffs.size(); ++i) {
        const std::string path = "orari_casa[" + std::to_string(i + 1) + "]";
        const QJsonObject object = Object(kickOffs[i], path);
        OnlyKeys(object, {"squadra", "giorno", "ora"}, path + ".");
        HomeKickOff own;
        own.team = WholeNumber(object["squadra"], path + ".squadra", 1, kMaxReference) - 1;
        const std::optional<HomeDay> day = ParseHomeDay(Text(object["giorno"], path + ".giorno"));
        if (!day) {
            Fail(Field(path + ".giorno") +
                 " deve essere un giorno della settimana (lunedì ... domenica) o uno "
                 "scarto da -3 a +3");
        }
        own.day = *day;
        const std::optional<QTime> time = ParseClockTime(Text(object["ora"], path + ".ora"));
        if (!time) Fail(Field(path + ".ora") + " deve essere un'ora HH:MM da 00:00 a 23:59");
        own.time = *time;
        asked.homeKickOffs.push_back(own);
    }
}

SeasonSpec ReadRoot(const QJsonObject& root) {
    if (root["formato"] != QLatin1String(kFormatName)) {
        Fail("non è un file di stagione di Sferandi");
    }
    const std::optional<std::int64_t> version = Integer(root["versione"]);
    if (!version || *version < 1) {
        Fail(Field("versione") + " deve essere un numero intero da 1 in su");
    }
    if (*version > kSeasonFileVersion) {
        Fail("è di una versione più recente del formato (" + std::to_string(*version) +
             "): aggiornare Sferandi per leggerlo");
    }
    OnlyKeys(root, {"formato", "versione", "nome", "squadre", "metodo", "ritorno", "date",
                    "sorteggio", "vincoli", "campi", "orari_casa"},
             "");
    SeasonSpec asked;
    // Its rules are a team name's, which Validate checks.
    if (root.contains("nome")) asked.name = Text(root["nome"], "nome");
    ReadTeams(root, asked);
    asked.method = Word<Method>(root["metodo"], "metodo",
                               {{MethodName(Method::kClassic), Method::kClassic},
                                {MethodName(Method::kBerger), Method::kBerger}});
    asked.returnLeg = Word<ReturnLeg>(root["ritorno"], "ritorno",
                                     {{ReturnLegName(ReturnLeg::kNone), ReturnLeg::kNone},
                                      {ReturnLegName(ReturnLeg::kMirrored), ReturnLeg::kMirrored},
                                      {ReturnLegName(ReturnLeg::kFide), ReturnLeg::kFide}});
    ReadSchedule(root, asked);
    ReadDraw(root, asked);
    ReadConstraints(root, asked);
    ReadGrounds(root, asked);
    ReadHomeKickOffs(root, asked);
    return asked;
}

}  // namespace

QByteArray SeasonFileBytes(const SeasonSpec& asked) {
    QJsonObject root;
    root["formato"] = kFormatName;
    // The oldest version that holds the season, so that a file without a
    // name, grounds or home kick-offs still opens in the releases before them.
    const bool needsTwo =
        !asked.name.empty() || !asked.grounds.empty() || !asked.homeKickOffs.empty();
    root["versione"] = needsTwo ? kSeasonFileVersion : 1;
    if (!asked.name.empty()) root["nome"] = Q(asked.name);
    QJsonArray teams;
    for (const std::string& team : asked.teams) teams.append(Q(team));
    root["squadre"] = teams;
    root["metodo"] = Q(MethodName(asked.method));
    root["ritorno"] = Q(ReturnLegName(asked.returnLeg));
    if (asked.start) root["date"] = ScheduleObject(asked);
    if (asked.draw) {
        QJsonObject draw;
        if (asked.seed) draw["seme"] = QString::number(*asked.seed);
        root["sorteggio"] = draw;
    }
    if (!asked.constraints.empty()) {
        QJsonArray constraints;
        for (const SeasonConstraint& constraint : asked.constraints) {
            constraints.append(ConstraintObject(constraint));
        }
        root["vincoli"] = constraints;
    }
    if (!asked.grounds.empty()) root["campi"] = GroundsArray(asked);
    if (!asked.homeKickOffs.empty()) root["orari_casa"] = HomeKickOffsArray(asked);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The same words whether the bytes come from a file or from elsewhere.
constexpr const char* kTooLargeReason = "è troppo grande per un file di stagione (più di 1 MiB)";

SeasonFileRead ParseSeasonFile(QByteArrayView bytes) {
    if (bytes.size() > kMaxSeasonFileBytes) {
        return SeasonFileError{kTooLargeReason};
    }
    std::variant<QJsonDocument, std::string> parsed = ParseStrictJson(bytes);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        return SeasonFileError{std::move(*reason)};
    }
    const QJsonDocument& document = std::get<QJsonDocument>(parsed);
    if (!document.isObject()) {
        return SeasonFileError{"non è un file di stagione di Sferandi"};
    }
    try {
        return ReadRoot(document.object());
    } catch (const FileFault& fault) {
        return SeasonFileError{fault.reason};
    }
}

SeasonFileRead ReadSeasonFile(const std::filesystem::path& path) {
    std::variant<QByteArray, FileAccessFault> read = ReadRegularFile(path, kMaxSeasonFileBytes);
    if (const auto* fault = std::get_if<FileAccessFault>(&read)) {
        return SeasonFileError{fault->tooLarge ? kTooLargeReason : fault->reason};
    }
    return ParseSeasonFile(std::get<QByteArray>(read));
}

SeasonFileRead ReadSeasonFile(const QString& path) { return ReadSeasonFile(OsPath(path)); }

std::optional<SeasonFileError> WriteSeasonFile(const std::filesystem::path& path,
                                               const SeasonSpec& asked) {
    if (auto fault = WriteFileAtomically(path, SeasonFileBytes(asked))) {
        return SeasonFileError{std::move(fault->reason)};
    }
    return std::nullopt;
}

std::optional<SeasonFileError> WriteSeasonFile(const QString& path, const SeasonSpec& asked) {
    return WriteSeasonFile(OsPath(path), asked);
}

}  // namespace sferandi::season
