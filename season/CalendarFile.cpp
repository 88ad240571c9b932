/*
 * Turns a season's calendar into JSON and back, refusing on the way in whatever is not a full
 * round of the request's clubs. The writer leaves out values the reader can fill in, such as a
 * fixture's usual date and time, so a default changed on one side must change on the other.
 * Reading starts from the request, computes plan, dates and grounds, and then lets a
 * CalendarReader add the matchdays and overwrite the computed dates. A fault goes to Fail, and the
 * lines after it rely on its not returning. Clubs count from 1 in the file and from 0 in memory.
 */
#include "CalendarFile.h"

#include <QJsonArray>
#include <array>
#include <set>
#include <utility>

#include "CalendarNames.h"
#include "FixtureWords.h"
#include "Plan.h"
#include "SeasonFileFields.h"
#include "SeasonMessages.h"
#include "Validate.h"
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

// The length is passed on, so the view need not end in a null character.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ---- Writing

QJsonObject NumberingObject(const BergerNumbering& numbering) {
    QJsonObject object;
    QJsonArray clubs;
    // A club's place in the list is its Berger number and the value is the club: teamOfNumber {2,
    // 0, 1} is written as [3, 1, 2].
    for (const std::int32_t team : numbering.teamOfNumber) clubs.append(team + 1);
    object["squadre"] = clubs;
    if (numbering.venuesSwapped) object["campi_invertiti"] = true;
    if (numbering.roundsReversed) object["giornate_invertite"] = true;
    return object;
}

// A time is written only beside its date, because ReadWhen refuses a time that stands alone. A
// date with no kick-off writes the date key only.
void WriteWhen(QJsonObject& object, const std::optional<MatchTime>& when, const char* dateKey,
               const char* timeKey) {
    if (!when) return;
    object[dateKey] = Q(IsoDate(when->date));
    if (when->kickOff) object[timeKey] = Q(ClockTime(*when->kickOff));
}

// A fixture played when its matchday is has no date or time of its own in
// the file: most have none, and the file stays small.
QJsonObject FixtureObject(const Fixture& fixture, const std::optional<MatchTime>& usual) {
    QJsonObject object;
    object["casa"] = fixture.sides.home + 1;
    object["trasferta"] = fixture.sides.away + 1;
    // The comparison covers date and time together. A fixture on the usual day at another hour
    // therefore writes both keys, and one with a date but no kick-off writes the date alone, which
    // reads back without an hour instead of taking the usual one.
    if (fixture.When() != usual) WriteWhen(object, fixture.When(), "data", "ora");
    if (!fixture.Ground().empty()) object["campo"] = Q(fixture.Ground());
    if (fixture.state != FixtureState::kPlanned) object["stato"] = Q(FixtureStateWord(fixture.state));
    WriteWhen(object, fixture.Original(), "data_originale", "ora_originale");
    if (fixture.revision != 0) object["revisione"] = fixture.revision;
    return object;
}

// ---- Reading

// The club at a place of the list, from 1, as the file names it.
std::int32_t Club(const QJsonValue& value, const std::string& path, const SeasonSpec& asked) {
    // With 18 clubs the file may hold 1 to 18, which become 0 to 17. Callers index vectors with
    // the result and do not check it again.
    return WholeNumber(value, path, 1, static_cast<std::int32_t>(asked.teams.size())) - 1;
}

std::string Named(const SeasonSpec& asked, std::int32_t team) {
    return "la squadra" + Quoted(asked.teams.at(static_cast<std::size_t>(team)));
}

// Three outcomes: neither key gives nothing, a date alone gives a date with no kick-off, and both
// give the full time. What an absent date means is left to the caller: ReadFixture takes the
// matchday's for "data" and no original for "data_originale".
std::optional<MatchTime> ReadWhen(const QJsonObject& object, const std::string& path,
                                  const char* dateKey, const char* timeKey) {
    if (!object.contains(dateKey)) {
        if (object.contains(timeKey)) Fail(Field(path + "." + timeKey) + " non ha la sua data");
        return std::nullopt;
    }
    MatchTime when{Date(object[dateKey], path + "." + dateKey), std::nullopt};
    if (object.contains(timeKey)) {
        when.kickOff = ParseClockTime(Text(object[timeKey], path + "." + timeKey));
        if (!when.kickOff) {
            Fail(Field(path + "." + timeKey) + " deve essere un'ora HH:MM da 00:00 a 23:59");
        }
    }
    return when;
}

// Reads the drawn numbers in order, so the place of a club in the list becomes its place in
// teamOfNumber.
BergerNumbering ReadNumbering(const QJsonValue& value, const SeasonSpec& asked) {
    const std::string path = "calendario.numerazione";
    const QJsonObject object = Object(value, path);
    OnlyKeys(object, {"squadre", "campi_invertiti", "giornate_invertite"}, path + ".");
    BergerNumbering numbering;
    const QJsonArray clubs = Array(object["squadre"], path + ".squadre");
    // Together with the length check after the loop this makes the list a permutation of the
    // clubs. With 4 clubs, [2, 2, 1, 3] fails at the second 2, and [2, 1, 3] has no duplicate but
    // fails on its length.
    std::vector<bool> seen(asked.teams.size(), false);
    for (qsizetype i = 0; i < clubs.size(); ++i) {
        const std::int32_t team =
            Club(clubs[i], path + ".squadre[" + std::to_string(i + 1) + "]", asked);
        if (seen[static_cast<std::size_t>(team)]) {
            Fail(Field(path + ".squadre") + " dà due numeri a " + Named(asked, team));
        }
        seen[static_cast<std::size_t>(team)] = true;
        numbering.teamOfNumber.push_back(team);
    }
    // An empty list is accepted: NumberingObject writes one when only a flag is set.
    if (!numbering.teamOfNumber.empty() && numbering.teamOfNumber.size() != asked.teams.size()) {
        Fail(Field(path + ".squadre") + " non dà un numero a ogni squadra");
    }
    // Each pair holds the key and a pointer into numbering, so the write through flag sets the
    // field itself. A key that is absent leaves the field at its default.
    for (const auto& [key, flag] : {std::pair{"campi_invertiti", &numbering.venuesSwapped},
                                    std::pair{"giornate_invertite", &numbering.roundsReversed}}) {
        if (!object.contains(key)) continue;
        if (!object[key].isBool()) Fail(Field(path + "." + key) + " deve essere vero o falso");
        *flag = object[key].toBool();
    }
    return numbering;
}

// Reads the matchdays one by one and checks, as it goes, that each is a
// matchday of the file's clubs; the meetings of each leg are checked once
// it is read whole.
class CalendarReader {
public:
    // The request is kept by reference and must outlive the reader.
    explicit CalendarReader(const SeasonSpec& asked)
        : asked_(asked), teams_(static_cast<std::int32_t>(asked.teams.size())) {}

    // Expects season.dates, when present, to hold an entry for each matchday already, since the
    // dates are replaced by index and not appended.
    void Read(const QJsonArray& matchdays, Season& season) {
        const std::int32_t expected = MatchdayCount(asked_);
        if (matchdays.size() != expected) {
            Fail("il calendario ha " + std::to_string(matchdays.size()) + " giornate invece di " +
                 std::to_string(expected));
        }
        // With a return leg the matchdays split in half: of 34, 1 to 17 are the first leg and 18
        // to 34 the second. With a single leg the boundary is the last matchday, so all of them
        // are first leg and the check below runs once.
        const std::int32_t firstLeg = asked_.returnLeg == ReturnLeg::kNone ? expected : expected / 2;
        for (qsizetype i = 0; i < matchdays.size(); ++i) {
            const auto number = static_cast<std::int32_t>(i + 1);
            season.matchdays.push_back(
                Matchday(matchdays[i], number, number <= firstLeg ? Leg::kFirst : Leg::kSecond));
            // The date in the file wins over the computed one. Matchday has just set date_, but
            // only if the request has a start, so season.dates must not exist without one.
            if (season.dates) {
                season.dates->matchdays[static_cast<std::size_t>(i)] = *date_;
            }
            // The check also empties the set of meetings. Without that at the end of the first
            // leg, the return matches would be refused as second meetings.
            if (number == firstLeg || number == expected) {
                EveryMeeting(season.matchdays.back().leg);
            }
        }
    }

private:
    SeasonMatchday Matchday(const QJsonValue& value, std::int32_t number, Leg leg) {
        const std::string path = "calendario.giornate[" + std::to_string(number) + "]";
        const QJsonObject object = Object(value, path);
        OnlyKeys(object, {"giornata", "girone", "data", "partite", "riposa"}, path + ".");
        // The number repeats what the place in the array already says, so it must agree with it.
        // The wide upper bound lets a misplaced number reach the message that names the right one.
        if (WholeNumber(object["giornata"], path + ".giornata", 1, kMaxReference) != number) {
            Fail(Field(path + ".giornata") + " deve essere " + std::to_string(number));
        }
        if (Text(object["girone"], path + ".girone") != LegName(leg)) {
            Fail(Field(path + ".girone") + " deve essere " + std::string(LegName(leg)));
        }
        // Cleared first so that the previous matchday's date cannot carry over. ReadFixture takes
        // an empty date_ to mean a season without dates.
        date_.reset();
        if (asked_.start) {
            date_ = Date(object["data"], path + ".data");
        } else if (object.contains("data")) {
            Fail(Field(path + ".data") + " non è previsto in una stagione senza date");
        }
        SeasonMatchday matchday{number, leg, {}, kNoTeam};
        // One mark per club, set by playing or resting. With 5 clubs, two matches mark four and
        // "riposa" the fifth. With 4 clubs, two matches mark them all, so a "riposa" beside them
        // fails as a second engagement.
        std::vector<bool> busy(static_cast<std::size_t>(teams_), false);
        const auto take = [&](std::int32_t team) {
            if (busy[static_cast<std::size_t>(team)]) {
                Fail("nella giornata " + std::to_string(number) + " del calendario " +
                     Named(asked_, team) + " gioca due volte");
            }
            busy[static_cast<std::size_t>(team)] = true;
        };
        const QJsonArray matches = Array(object["partite"], path + ".partite");
        for (qsizetype m = 0; m < matches.size(); ++m) {
            Fixture fixture = ReadFixture(matches[m], path + ".partite[" + std::to_string(m + 1) + "]");
            // Place, matchday and leg are not stored with the fixture; they follow from where it
            // stands in the file.
            fixture.place = static_cast<std::int16_t>(m + 1);
            fixture.matchday = static_cast<std::int16_t>(number);
            fixture.leg = leg;
            take(fixture.sides.home);
            take(fixture.sides.away);
            Meet(fixture.sides, leg);
            matchday.matches.push_back(std::move(fixture));
        }
        if (object.contains("riposa")) {
            matchday.resting = Club(object["riposa"], path + ".riposa", asked_);
            take(matchday.resting);
        }
        // A club still unmarked is in no match and is not the resting one. Since take refuses a
        // second mark, passing this loop means each club appears exactly once.
        for (std::int32_t team = 0; team < teams_; ++team) {
            if (!busy[static_cast<std::size_t>(team)]) {
                Fail("nella giornata " + std::to_string(number) + " del calendario " +
                     Named(asked_, team) + " non gioca e non riposa");
            }
        }
        return matchday;
    }

    // Depends on date_, so Matchday must settle the matchday's date before it reads the matches.
    Fixture ReadFixture(const QJsonValue& value, const std::string& path) {
        const QJsonObject object = Object(value, path);
        OnlyKeys(object, {"casa", "trasferta", "data", "ora", "campo", "stato", "data_originale",
                          "ora_originale", "revisione"},
                 path + ".");
        Fixture fixture;
        fixture.sides = {Club(object["casa"], path + ".casa", asked_),
                         Club(object["trasferta"], path + ".trasferta", asked_)};
        // Tested here because Matchday would otherwise mark the same club twice and report it as
        // playing two matches.
        if (fixture.sides.home == fixture.sides.away) {
            Fail(Field(path) + " fa giocare " + Named(asked_, fixture.sides.home) +
                 " contro sé stessa");
        }
        std::optional<MatchTime> when = ReadWhen(object, path, "data", "ora");
        if (!date_ && when) Fail(Field(path + ".data") + " non è previsto in una stagione senza date");
        // Fills in what FixtureObject left out. The request's kick-off has to match the one in
        // MatchdayTime, the value the writer compared against, or the fixture would come back at
        // another hour.
        if (date_ && !when) when = MatchTime{*date_, asked_.kickOff};
        fixture.SetWhen(when);
        fixture.SetOriginal(ReadWhen(object, path, "data_originale", "ora_originale"));
        if (object.contains("campo")) {
            const TeamNameText ground = CleanGroundText(Text(object["campo"], path + ".campo"));
            if (ground.fault != TextFault::kNone) {
                Fail(Field(path + ".campo") + " non è il testo di un campo");
            }
            // Keeps the cleaned text, not the text as it stood in the file.
            fixture.ground = std::make_shared<const std::string>(ground.name);
        }
        // FixtureObject omits the word for kPlanned, so a fixture without one keeps the state it
        // was created with, which has to be kPlanned for the two to agree.
        if (object.contains("stato")) {
            const std::string word = Text(object["stato"], path + ".stato");
            const std::optional<FixtureState> state = ParseFixtureState(word);
            if (!state) Fail(Field(path + ".stato") + " deve essere uno di: " + FixtureStateWords());
            fixture.state = *state;
        }
        if (object.contains("revisione")) {
            // The upper bound keeps the narrowing cast from losing anything.
            fixture.revision = static_cast<std::int16_t>(
                WholeNumber(object["revisione"], path + ".revisione", 0, INT16_MAX));
        }
        return fixture;
    }

    // Each pair of clubs once a leg, whichever is at home.
    void Meet(MatchSides sides, Leg leg) {
        // Ordering the two makes home and away irrelevant: 5 at home to 2 and 2 at home to 5 both
        // become (2, 5). The references that minmax returns point into the parameter, which lives
        // until the end of the call.
        const auto pair = std::minmax(sides.home, sides.away);
        if (!met_.insert({pair.first, pair.second}).second) {
            Fail("nel girone di " + std::string(LegName(leg)) + " del calendario " +
                 Named(asked_, pair.first) + " e " + Named(asked_, pair.second) +
                 " si incontrano due volte");
        }
    }

    // Walks the pairs with a below b, the same order in which Meet stores them. For 4 clubs that
    // is 6 pairs. Duplicates were already refused on entry, so only a missing pair can be found
    // here.
    void EveryMeeting(Leg leg) {
        for (std::int32_t a = 0; a < teams_; ++a) {
            for (std::int32_t b = a + 1; b < teams_; ++b) {
                if (met_.count({a, b}) == 0) {
                    Fail("nel girone di " + std::string(LegName(leg)) +
                         " del calendario manca la partita tra " + Named(asked_, a) + " e " +
                         Named(asked_, b));
                }
            }
        }
        met_.clear();
    }

    static constexpr std::int32_t kMaxReference = 1000000;

    const SeasonSpec& asked_;
    const std::int32_t teams_;
    std::optional<QDate> date_;  // the matchday's being read
    std::set<std::pair<std::int32_t, std::int32_t>> met_;
};

}  // namespace

QJsonObject CalendarObject(const Season& calendar) {
    QJsonObject object;
    const BergerNumbering& numbering = calendar.calendar.numbering;
    // Left out when it would hold nothing but defaults; ReadCalendar then keeps the empty
    // numbering.
    if (!numbering.teamOfNumber.empty() || numbering.venuesSwapped || numbering.roundsReversed) {
        object["numerazione"] = NumberingObject(numbering);
    }
    QJsonArray matchdays;
    for (const SeasonMatchday& matchday : calendar.matchdays) {
        QJsonObject day;
        day["giornata"] = matchday.number;
        day["girone"] = Q(LegName(matchday.leg));
        if (const QDate* date = calendar.DateOf(matchday.number)) day["data"] = Q(IsoDate(*date));
        QJsonArray matches;
        const std::optional<MatchTime> usual = calendar.MatchdayTime(matchday.number);
        for (const Fixture& fixture : matchday.matches) {
            matches.append(FixtureObject(fixture, usual));
        }
        day["partite"] = matches;
        if (matchday.resting != kNoTeam) day["riposa"] = matchday.resting + 1;
        matchdays.append(day);
    }
    object["giornate"] = matchdays;
    return object;
}

Season ReadCalendar(const QJsonValue& value, const SeasonSpec& asked) {
    const QJsonObject object = Object(value, "calendario");
    OnlyKeys(object, {"numerazione", "giornate"}, "calendario.");
    const auto teams = static_cast<std::int32_t>(asked.teams.size());
    // Comes before the counts and the schedule, which are worked out from the number of clubs.
    if (teams < kMinTeams || teams > kMaxTeams) {
        Fail("il calendario è di " + std::to_string(teams) + " squadre, non da " +
             std::to_string(kMinTeams) + " a " + std::to_string(kMaxTeams));
    }
    const ChampionshipCounts counts = CountsFor(teams);
    // The counts are for one leg. With 4 clubs, 6 matches on 3 matchdays become 12 on 6 when there
    // is a return leg.
    const std::int32_t legs = asked.returnLeg == ReturnLeg::kNone ? 1 : 2;
    Season season;
    season.plan = {asked.method, asked.returnLeg, counts.matchCount * legs,
                   counts.matchdayCount * legs};
    season.matchesPerMatchday = counts.matchesPerMatchday;
    season.teams = asked.teams;
    season.name = asked.name;
    season.identity = asked.identity;
    season.clubIds = asked.clubIds;
    season.calendar = {asked.method, asked.returnLeg, {}};
    if (object.contains("numerazione")) {
        season.calendar.numbering = ReadNumbering(object["numerazione"], asked);
    }
    // A draw asked for without a seed is recorded as seed 0; without a draw the field is not
    // touched.
    if (asked.draw) season.drawSeed = asked.seed.value_or(0);
    // Must precede the reader, which overwrites the matchday dates in place.
    season.dates = ScheduleDates(asked);
    season.grounds = GroundsByTeam(asked);
    CalendarReader(asked).Read(Array(object["giornate"], "calendario.giornate"), season);
    // Runs last because it needs the fixtures that the reader has just added.
    CountVenues(season);
    return season;
}

}  // namespace sferandi::season
