/*
 * Turns a season request into JSON text and back, and saves that text to disk while keeping the
 * previous file beside it. Writing gathers one JSON object from a builder per section; reading
 * runs one reader per section over a single SeasonSpec, which each fills in further. The order of
 * reading matters: identities are matched against the teams already read, the saved calendar is
 * read with a copy of the request so far, and published changes are tried on that calendar. A
 * reader gives up by throwing through Fail, and ParseSeasonFile turns that into the error value
 * callers receive. Saving sets the old file aside first, writes the new one, and only then lets
 * the old one become the backup.
 */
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
#include "SeasonFileFields.h"
#include "CalendarFile.h"
#include "Identity.h"
#include "SavedCalendar.h"
#include "ApplyChanges.h"
#include "ChangeMessages.h"
#include "PublicationFile.h"
#include "StrictJson.h"
#include "TeamNames.h"
#include "ValueText.h"

namespace sferandi::season {

namespace {

using fields::Array;
using fields::Date;
using fields::Fail;
using fields::Field;
using fields::FileFault;
using fields::Integer;
using fields::Object;
using fields::OnlyKeys;
using fields::Text;
using fields::WholeNumber;
using fields::Word;
using Kind = SeasonConstraint::Kind;

// ReadRoot compares this word exactly, so changing it would make every file already saved
// unreadable.
constexpr const char* kFormatName = "sferandi-stagione";

// The words of the file: the keys and the names of the constraints' kinds.
struct KindWord {
    Kind kind;
    const char* word;
};
// Only the writer goes through this table. ReadConstraint lists the same four words again, so a
// new kind or a changed word has to go into both, and into the switch on each side.
constexpr KindWord kKindWords[] = {
    {Kind::kNumber, "numero"},
    {Kind::kSharedGround, "stesso-campo"},
    {Kind::kAway, "in-trasferta"},
    {Kind::kHome, "in-casa"},
};

// The length is passed explicitly, so the view need not end in a null character.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IsoText(QDate date) { return Q(IsoDate(date)); }

// ---- Writing

QJsonObject ScheduleObject(const SeasonSpec& asked) {
    QJsonObject schedule;
    // The start must be set: SeasonFileBytes calls this only when it is, and ReadSchedule refuses
    // a schedule without one.
    schedule["inizio"] = IsoText(*asked.start);
    // Values the user left out are left out of the file too, not filled in with the defaults, so
    // reading the file gives back the same unset options.
    if (asked.cadenceDays) schedule["cadenza"] = *asked.cadenceDays;
    if (!asked.skipped.empty()) {
        QJsonArray skipped;
        for (const QDate date : asked.skipped) skipped.append(IsoText(date));
        schedule["salta"] = skipped;
    }
    if (asked.returnFrom) schedule["ritorno_dal"] = IsoText(*asked.returnFrom);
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
    // What `value` means depends on the kind. A Berger number or a matchday already counts from 1
    // and is written as it is, while the other team of a shared ground is a position from 0: 4 is
    // written as 5 and read back as 4.
    switch (constraint.kind) {
        case Kind::kNumber:
            object["numero"] = constraint.value;
            break;
        case Kind::kSharedGround:
            object["altra"] = constraint.value + 1;
            break;
        case Kind::kAway:
        case Kind::kHome:
            // Exactly one of the two keys is written, the date when there is one, because
            // ReadConstraint refuses an entry with both or neither.
            if (constraint.date) {
                object["data"] = IsoText(*constraint.date);
            } else {
                object["giornata"] = constraint.value;
            }
            break;
    }
    return object;
}

// A list of pairs of team and ground, so teams without a ground need no entry. The order is the
// request's.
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

// Day and time go out through HomeDayText and ClockTime and come back through ParseHomeDay and
// ParseClockTime; each pair has to agree for a saved file to open again.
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

// Limits that keep a hostile file from asking for absurd work; the real
// limits of a season are Validate's.
constexpr std::int32_t kMaxListedTeams = 1000;
constexpr std::int32_t kMaxConstraints = 10000;
constexpr std::int32_t kMaxSkipped = 10000;
// One ceiling for team references, Berger numbers and matchdays alike. It does not tell whether
// the team exists: team 900 in a list of ten passes here.
constexpr std::int32_t kMaxReference = 1000000;

void ReadTeams(const QJsonObject& root, SeasonSpec& asked) {
    const QJsonArray teams = Array(root["squadre"], "squadre");
    if (teams.size() > kMaxListedTeams) Fail(Field("squadre") + " elenca troppe squadre");
    for (qsizetype i = 0; i < teams.size(); ++i) {
        // Places in messages count from 1, as team references in the file do: the entry at i = 0
        // is named squadre[1].
        asked.teams.push_back(Text(teams[i], "squadre[" + std::to_string(i + 1) + "]"));
    }
}

// Without the section the start stays unset, and the season has no dates at all; with it, the
// start is the one key that must be there.
void ReadSchedule(const QJsonObject& root, SeasonSpec& asked) {
    if (!root.contains("date")) return;
    const QJsonObject schedule = Object(root["date"], "date");
    // Keys are checked before any value is read, so a misspelt optional key is refused instead of
    // being silently taken as left out.
    OnlyKeys(schedule, {"inizio", "cadenza", "salta", "ritorno_dal", "ora", "fuso", "durata"},
             "date.");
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
    if (schedule.contains("ritorno_dal")) {
        asked.returnFrom = Date(schedule["ritorno_dal"], "date.ritorno_dal");
    }
    if (schedule.contains("ora")) {
        const std::optional<QTime> time = ParseClockTime(Text(schedule["ora"], "date.ora"));
        if (!time) Fail(Field("date.ora") + " deve essere un'ora HH:MM da 00:00 a 23:59");
        asked.kickOff = time;
    }
    if (schedule.contains("fuso")) {
        // The zone stays a name here; no time zone is looked up while reading.
        asked.zone = Text(schedule["fuso"], "date.fuso");
    }
    if (schedule.contains("durata")) {
        // The upper limit is 24 * 60 = 1440 minutes, one whole day.
        asked.durationMinutes =
            WholeNumber(schedule["durata"], "date.durata", 1, kMaxDurationMinutes);
    }
}

// The presence of the object is what asks for a draw. An empty one is valid and means a draw whose
// seed is not given.
void ReadDraw(const QJsonObject& root, SeasonSpec& asked) {
    if (!root.contains("sorteggio")) return;
    const QJsonObject draw = Object(root["sorteggio"], "sorteggio");
    OnlyKeys(draw, {"seme"}, "sorteggio.");
    asked.draw = true;
    if (draw.contains("seme")) {
        // A text: JSON numbers lose the digits of the larger seeds.
        asked.seed = ParseWholeNumber64(Text(draw["seme"], "sorteggio.seme"));
        // The key was there, so an unset seed means its text was no valid number. Without this
        // check the file would pass as a draw without a seed, and the user's own would be lost
        // unnoticed.
        if (!asked.seed) {
            Fail(Field("sorteggio.seme") +
                 " deve essere un numero intero da 0 a 18446744073709551615, scritto come testo");
        }
    }
}

// The kind is read first because it decides which other keys are allowed: "altra" belongs to a
// shared ground and is refused on a home or away constraint. `path` is the entry's place, such as
// vincoli[3], and leads every message about it.
SeasonConstraint ReadConstraint(const QJsonValue& value, const std::string& path) {
    const QJsonObject object = Object(value, path);
    SeasonConstraint constraint;
    constraint.kind = Word<Kind>(object["tipo"], path + ".tipo",
                                 {{"numero", Kind::kNumber},
                                  {"stesso-campo", Kind::kSharedGround},
                                  {"in-trasferta", Kind::kAway},
                                  {"in-casa", Kind::kHome}});
    // The range is checked before the subtraction, so the position is at least 0: "squadra": 1
    // becomes team 0.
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
            // The two sides are equal both when the keys are both present and when both are
            // missing, so one test refuses either case.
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

// Shared by the grounds and the home kick-offs; the length is checked before a single entry is
// read.
QJsonArray VenueList(const QJsonObject& root, const char* key) {
    const QJsonArray list = Array(root[key], key);
    if (list.size() > kMaxVenueEntries) Fail(Field(key) + " elenca troppe squadre");
    return list;
}

// Entries keep the file's order, and a team listed twice gives two entries.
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
        // Accepts either form the message below names, a weekday or a shift of up to three days,
        // and yields nothing for other text.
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

// QUuid::fromString gives a null id for text it cannot read, so the one test covers malformed text
// and a null id alike. A null id must not get through, since SeasonFileBytes takes a null season
// identity to mean that there is none.
QUuid Identity(const QJsonValue& value, const std::string& path) {
    const QUuid id = QUuid::fromString(QString::fromStdString(Text(value, path)));
    if (id.isNull()) Fail(Field(path) + " deve essere un identificativo (UUID)");
    return id;
}

// Version 3: the season's identity and one for each club, all different.
void ReadIdentities(const QJsonObject& root, SeasonSpec& asked) {
    const QJsonObject ids = Object(root["identita"], "identita");
    OnlyKeys(ids, {"stagione", "squadre"}, "identita.");
    asked.identity = Identity(ids["stagione"], "identita.stagione");
    const QJsonArray clubs = Array(ids["squadre"], "identita.squadre");
    // ReadTeams must have run by now. The ids carry no team names: clubs[i] belongs to teams[i],
    // so a list of another length could not be matched up.
    if (static_cast<std::size_t>(clubs.size()) != asked.teams.size()) {
        Fail(Field("identita.squadre") + " deve avere un identificativo per ogni squadra");
    }
    for (qsizetype i = 0; i < clubs.size(); ++i) {
        const QUuid id = Identity(clubs[i], "identita.squadre[" + std::to_string(i + 1) + "]");
        // Ids are compared as values, not as text, so the same id in capitals and in small letters
        // still counts as repeated. The plain search is enough because the list is as long as the
        // teams', at most kMaxListedTeams.
        if (std::find(asked.clubIds.begin(), asked.clubIds.end(), id) != asked.clubIds.end()) {
            Fail(Field("identita.squadre[" + std::to_string(i + 1) + "]") +
                 " è quello di un'altra squadra");
        }
        asked.clubIds.push_back(id);
    }
}

QJsonObject IdentitiesObject(const SeasonSpec& asked) {
    QJsonObject ids;
    // Written without braces, a form QUuid::fromString reads back.
    ids["stagione"] = asked.identity.toString(QUuid::WithoutBraces);
    QJsonArray clubs;
    for (const QUuid& id : ClubIdentities(asked)) clubs.append(id.toString(QUuid::WithoutBraces));
    ids["squadre"] = clubs;
    return ids;
}

// Every change of a published calendar holds on the calendar saved with
// it, as it did when it was recorded: a file whose changes do not is
// refused whole.
void CheckChangesHold(const SeasonSpec& asked) {
    // The changes are replayed on this local season, so `asked` stays as it was read. When
    // SavedSeason gives none, there is nothing to replay them on and the check ends here.
    std::optional<Season> calendar = SavedSeason(asked);
    if (!calendar) {
        return;
    }
    if (const auto problem = ApplyChanges(*calendar, asked.publication)) {
        ChangeProblem named = *problem;
        // The path in the message already says which change it is, so the number is cleared in the
        // copy; `problem` keeps it for that path.
        named.change = 0;
        std::string sentence = ChangeProblemMessage(named, *calendar);
        sentence.pop_back();  // its full stop: the reason goes on
        Fail(Field("pubblicazione.variazioni[" + std::to_string(problem->change) + "]") +
             " non vale sul calendario salvato: " + sentence);
    }
}

SeasonSpec ReadRoot(const QJsonObject& root) {
    // A missing key or a value that is not a string also compares unequal, so any other JSON
    // object ends here with this plain message.
    if (root["formato"] != QLatin1String(kFormatName)) {
        Fail("non è un file di stagione di Sferandi");
    }
    const std::optional<std::int64_t> version = Integer(root["versione"]);
    if (!version || *version < 1) {
        Fail(Field("versione") + " deve essere un numero intero da 1 in su");
    }
    // Checked before the keys, so that a file of a later format is met with advice to update and
    // not with a complaint about a key this reader does not know.
    if (*version > kSeasonFileVersion) {
        Fail("è di una versione più recente del formato (" + std::to_string(*version) +
             "): aggiornare Sferandi per leggerlo");
    }
    // Versions 1 and 2 are read by the same list; the identities, the calendar and the publication
    // are accepted only from version 3.
    if (*version < 3) {
        OnlyKeys(root, {"formato", "versione", "nome", "squadre", "metodo", "ritorno", "date",
                        "sorteggio", "vincoli", "campi", "orari_casa"},
                 "");
    } else {
        OnlyKeys(root, {"formato", "versione", "nome", "squadre", "metodo", "ritorno", "date",
                        "sorteggio", "vincoli", "campi", "orari_casa", "identita", "calendario",
                        "pubblicazione"},
                 "");
    }
    SeasonSpec asked;
    // Its rules are a team name's, which Validate checks.
    if (root.contains("nome")) asked.name = Text(root["nome"], "nome");
    ReadTeams(root, asked);
    // The words come from MethodName, as in the writer, so the two cannot drift apart. The return
    // leg does the same with ReturnLegName.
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
    if (*version >= 3) {
        ReadIdentities(root, asked);
        if (root.contains("calendario")) {
            // Copied while `saved` and `publication` are still unset, so the calendar is stored
            // with the bare request it answers. ReadCalendar gets the copy and leaves `asked`
            // alone.
            SeasonSpec request = asked;
            Season calendar = ReadCalendar(root["calendario"], request);
            asked.saved = std::make_shared<const SavedCalendar>(
                SavedCalendar{std::move(request), std::move(calendar)});
        }
        if (root.contains("pubblicazione")) {
            // Read after the calendar, so that CheckChangesHold finds both in `asked`.
            asked.publication = ReadPublication(root["pubblicazione"], asked.teams.size());
            CheckChangesHold(asked);
        }
    }
    return asked;
}

}  // namespace

// The order of the assignments does not show in the output, because QJsonObject keeps its keys
// sorted. Equal content therefore gives equal bytes, which PendingBackup relies on to tell that
// nothing has changed.
QByteArray SeasonFileBytes(const SeasonSpec& asked) {
    QJsonObject root;
    root["formato"] = kFormatName;
    // The oldest version that holds the season, so that a file without
    // identities, a name, grounds or home kick-offs still opens in the
    // releases before them.
    const bool needsThree = !asked.identity.isNull() || asked.publication.Published();
    const bool needsTwo =
        !asked.name.empty() || !asked.grounds.empty() || !asked.homeKickOffs.empty();
    // A season with grounds but no identity is written as version 2; given an identity it becomes
    // version 3, whatever else it holds. A new key needs its place in this choice and in
    // ReadRoot's lists.
    root["versione"] = needsThree ? 3 : needsTwo ? 2 : 1;
    if (!asked.name.empty()) root["nome"] = Q(asked.name);
    QJsonArray teams;
    for (const std::string& team : asked.teams) teams.append(Q(team));
    root["squadre"] = teams;
    root["metodo"] = Q(MethodName(asked.method));
    root["ritorno"] = Q(ReturnLegName(asked.returnLeg));
    if (asked.start) root["date"] = ScheduleObject(asked);
    if (asked.draw) {
        // Added even when it stays empty, since ReadDraw takes the object itself as the request
        // for a draw.
        QJsonObject draw;
        // As a double, the largest seed, 18446744073709551615, would turn into
        // 18446744073709551616; as text it keeps every digit.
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
    if (needsThree) {
        root["identita"] = IdentitiesObject(asked);
        // The calendar only while it is the one the request asks for.
        if (const std::optional<Season> calendar = SavedSeason(asked)) {
            root["calendario"] = CalendarObject(*calendar);
        }
        if (asked.publication.Published()) {
            root["pubblicazione"] = PublicationObject(asked.publication);
        }
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The same words whether the bytes come from a file or from elsewhere.
constexpr const char* kTooLargeReason = "è troppo grande per un file di stagione (più di 1 MiB)";

// The size is tested before any parsing, and a text of exactly kMaxSeasonFileBytes is still
// accepted. Callers get either a whole SeasonSpec or one reason, never a request read halfway.
SeasonFileRead ParseSeasonFile(QByteArrayView bytes) {
    if (bytes.size() > kMaxSeasonFileBytes) {
        return SeasonFileError{kTooLargeReason};
    }
    std::variant<QJsonDocument, std::string> parsed = ParseStrictJson(bytes);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        return SeasonFileError{std::move(*reason)};
    }
    const QJsonDocument& document = std::get<QJsonDocument>(parsed);
    // Valid JSON may also be an array at the top, which has no keys to read.
    if (!document.isObject()) {
        return SeasonFileError{"non è un file di stagione di Sferandi"};
    }
    // The readers' faults stop here. The half-filled request is dropped as the exception leaves
    // ReadRoot.
    try {
        return ReadRoot(document.object());
    } catch (const FileFault& fault) {
        return SeasonFileError{fault.reason};
    }
}

// The same limit is passed to the disk read, so an oversized file is refused there, in the same
// words ParseSeasonFile uses.
SeasonFileRead ReadSeasonFile(const std::filesystem::path& path) {
    std::variant<QByteArray, FileAccessFault> read = ReadRegularFile(path, kMaxSeasonFileBytes);
    if (const auto* fault = std::get_if<FileAccessFault>(&read)) {
        return SeasonFileError{fault->tooLarge ? kTooLargeReason : fault->reason};
    }
    return ParseSeasonFile(std::get<QByteArray>(read));
}

SeasonFileRead ReadSeasonFile(const QString& path) { return ReadSeasonFile(OsPath(path)); }

std::filesystem::path BackupPath(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    // Added to the whole name, extension included: lega.json gives lega.json~. The operator /=
    // would instead make a path inside it.
    backup += "~";
    return backup;
}

namespace {

// The regular file at `path` (or the one a link there leads to) kept aside
// under a passing name, before `bytes` replace it: a second name for the
// same file, which the new one's rename then leaves with the old bytes, or
// a copy where the disk has no second names. Nothing to keep when there is
// no file, or when it holds `bytes` already: saving twice keeps the one
// before. It becomes the backup only once the new file is safe.
class PendingBackup {
public:
    PendingBackup(const std::filesystem::path& path, const QByteArray& bytes) {
        namespace fs = std::filesystem;
        std::error_code error;
        // fs::status follows links, so a link to a regular file counts as one. A missing file or a
        // directory leaves the object empty, with no fault and nothing to undo.
        if (!fs::is_regular_file(fs::status(path, error))) {
            return;
        }
        // A file that cannot be read, or is over the limit, yields no bytes to compare; it counts
        // as different and is still kept aside.
        const auto old = ReadRegularFile(path, kMaxSeasonFileBytes);
        if (const auto* previous = std::get_if<QByteArray>(&old); previous && *previous == bytes) {
            return;
        }
        // A link is resolved first, so that the second name is one for the file itself and not for
        // the link. The backup then lies beside the real file.
        const fs::path file =
            fs::is_symlink(fs::symlink_status(path, error)) ? fs::canonical(path, error) : path;
        backup_ = BackupPath(file);
        aside_ = backup_;
        // Eight random hexadecimal digits give a name like lega.json~.3f9a0c12. create_hard_link
        // fails on a name already taken, so a fixed one would clash with a second save under way
        // or with a leftover.
        aside_ += "." + QUuid::createUuid().toString(QUuid::Id128).left(8).toStdString();
        error.clear();
        fs::create_hard_link(file, aside_, error);
        // A name that is too long for a link is too long for a copy as well, so the copy is tried
        // only after other errors.
        if (error && error != std::errc::filename_too_long) {
            error.clear();
            fs::copy_file(file, aside_, error);
        }
        // A name at the system's limit has no room for its backup's: the
        // file is saved all the same, as safely, without one.
        if (error == std::errc::filename_too_long) {
            // An empty `aside_` stands for nothing kept: the destructor and Keep then do nothing,
            // and with `failed_` still false the save goes ahead.
            aside_.clear();
            return;
        }
        // With any other error WriteSeasonFile stops before it writes, so the file at the path
        // stays as it was.
        failed_ = static_cast<bool>(error);
    }
    // A copy would hold the same `aside_`, and the first of the two destroyed would remove the
    // file the other still counts on.
    PendingBackup(const PendingBackup&) = delete;
    PendingBackup& operator=(const PendingBackup&) = delete;
    // Unless kept, the copy aside goes, and the backup there was stays.
    ~PendingBackup() {
        if (!aside_.empty()) {
            // Taking the error code keeps a failed removal from throwing out of the destructor;
            // the result is ignored.
            std::error_code error;
            std::filesystem::remove(aside_, error);
        }
    }

    std::optional<SeasonFileError> Fault() const {
        if (!failed_) return std::nullopt;
        return SeasonFileError{"non si può tenerne la copia di prima (" +
                               EscapeControlCharacters(backup_.filename().string()) + ")"};
    }

    // The new file is safe: the old one becomes the backup.
    void Keep() {
        if (aside_.empty() || failed_) return;
        std::error_code error;
        // The rename puts the old file in place of any earlier backup in one step. If it fails,
        // `aside_` stays set, so the destructor removes that file and the earlier backup remains.
        // The failure is not reported, as the new season is already written.
        std::filesystem::rename(aside_, backup_, error);
        if (!error) aside_.clear();
    }

private:
    std::filesystem::path backup_;
    // This object owns the file under this name until Keep renames it or the destructor removes
    // it.
    std::filesystem::path aside_;
    bool failed_ = false;
};

}  // namespace

std::optional<SeasonFileError> WriteSeasonFile(const std::filesystem::path& path,
                                               const SeasonSpec& asked) {
    const QByteArray bytes = SeasonFileBytes(asked);
    // Must come before the write, while the path still leads to the old bytes. Each return below
    // without Keep lets the destructor clear the file set aside.
    PendingBackup backup(path, bytes);
    if (auto refused = backup.Fault()) {
        return refused;
    }
    if (auto fault = WriteFileAtomically(path, bytes)) {
        // Written, but not known to be safe: the old one is still worth keeping.
        const auto written = ReadRegularFile(path, kMaxSeasonFileBytes);
        // The file is read again to see which bytes are there now. If they are the new ones, the
        // old file becomes the backup; otherwise the copy aside is dropped. The caller gets the
        // error in both cases.
        if (const auto* now = std::get_if<QByteArray>(&written); now && *now == bytes) {
            backup.Keep();
        }
        return SeasonFileError{std::move(fault->reason)};
    }
    backup.Keep();
    return std::nullopt;
}

std::optional<SeasonFileError> WriteSeasonFile(const QString& path, const SeasonSpec& asked) {
    return WriteSeasonFile(OsPath(path), asked);
}

}  // namespace sferandi::season
