// The calendar in a season file of version 3: saved with the request and
// the identities, shown as saved when the file is read again (even where
// the request would now be drawn otherwise), and refused, naming the first
// fault, when its fixtures are not a calendar of the file's clubs.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <variant>

#include "CaseName.h"
#include "Plan.h"
#include "SavedCalendar.h"
#include "SeasonFile.h"

namespace {

using namespace sferandi;
using season::Season;
using season::SeasonSpec;

// Five clubs, so that one rests each matchday, both legs, with dates, a
// kick-off, a ground and a club's own day.
SeasonSpec FiveClubs() {
    // Two legs of five matchdays with two matches each: 10 matchdays and 20 matches. Club indices
    // in the request count from 0, so ground 1 is Bari's and home kick-off 2 is Como's. The
    // messages and clubs expected by the tests below depend on this list and on the seed.
    SeasonSpec asked;
    asked.teams = {"Ancona", "Bari", "Como", "Dervio", "Empoli"};
    asked.method = Method::kBerger;
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    asked.draw = true;
    asked.seed = 7;
    asked.grounds = {{1, "Stadio della Vittoria"}};
    asked.homeKickOffs = {{2, {season::HomeDay::Kind::kWeekday, 6}, QTime(18, 30)}};
    return asked;
}

// A plan that fails is reported by the check, and std::get then throws, so no test goes on with an
// empty season.
Season Planned(const SeasonSpec& asked) {
    season::PlanResult plan = season::Plan(asked);
    EXPECT_TRUE(std::holds_alternative<Season>(plan));
    return std::get<Season>(std::move(plan));
}

// Writes a file that carries its calendar: SeasonToSave joins the planned season to the request.
// Passing the request straight to SeasonFileBytes writes one without a calendar, as the last test
// does. Planning here draws a calendar, so tests that count draws read the counter after this
// call.
QByteArray SavedBytes(const SeasonSpec& asked) {
    const Season planned = Planned(asked);
    return season::SeasonFileBytes(season::SeasonToSave(asked, &planned));
}

// A file that cannot be read fails the test with the reader's reason but returns an empty request
// instead of stopping. That is why tests check `saved` before they use what it points to.
SeasonSpec Read(const QByteArray& bytes) {
    season::SeasonFileRead read = season::ParseSeasonFile(bytes);
    if (const auto* error = std::get_if<season::SeasonFileError>(&read)) {
        ADD_FAILURE() << error->reason;
        return {};
    }
    return std::get<SeasonSpec>(std::move(read));
}

// Every fixture of the season, as the file would write it: who, when, where.
std::vector<std::string> FixtureLines(const Season& season) {
    // Gives seasons a form that can be compared as a whole. A missing date or time becomes empty
    // text, so the lines also work without dates. Clubs appear by name, so a rename shows up; the
    // resting club appears by its index.
    std::vector<std::string> lines;
    for (const season::SeasonMatchday& matchday : season.matchdays) {
        for (const season::Fixture& match : matchday.matches) {
            const auto when = match.When();
            lines.push_back(std::to_string(match.matchday) + " " + season.Name(match.sides.home) +
                            "-" + season.Name(match.sides.away) + " " +
                            (when ? when->date.toString(Qt::ISODate).toStdString() : "") + " " +
                            (when && when->kickOff ? when->kickOff->toString().toStdString() : "") +
                            " " + std::string(match.Ground()));
        }
        lines.push_back("riposa " + std::to_string(matchday.resting));
    }
    return lines;
}

TEST(CalendarFile, ReadBackIsTheCalendarSavedAndDrawsNothing) {
    const SeasonSpec asked = FiveClubs();
    const QByteArray bytes = SavedBytes(asked);
    const SeasonSpec read = Read(bytes);
    ASSERT_NE(read.saved, nullptr);
    // Writing what was read must give the same bytes, so opening and saving a file without an edit
    // leaves it unchanged.
    EXPECT_EQ(season::SeasonFileBytes(read), bytes);

    // The counter is compared before and after, not with a fixed number, because saving has
    // already drawn a calendar. The request is planned for comparison only after the check, since
    // that draws another.
    const std::size_t drawn = season::CalendarsDrawn();
    const Season shown = Planned(read);
    EXPECT_EQ(season::CalendarsDrawn(), drawn);
    const Season planned = Planned(asked);
    EXPECT_EQ(FixtureLines(shown), FixtureLines(planned));
    EXPECT_EQ(shown.venues, planned.venues);
    EXPECT_EQ(shown.totalBreaks, planned.totalBreaks);
    EXPECT_EQ(shown.calendar.numbering.teamOfNumber, planned.calendar.numbering.teamOfNumber);
}

// A request read from a file is the one written: read twice, or written
// again and read, it is equal, its saved calendar compared by what it holds
// and not by where it is kept; another calendar makes it unequal. A fixture
// given the date and time of its matchday, which the writer leaves out,
// reads as the same calendar.
TEST(CalendarFile, ARequestReadTwiceIsEqualAndAnotherCalendarIsNot) {
    const QByteArray bytes = SavedBytes(FiveClubs());
    const SeasonSpec first = Read(bytes);
    ASSERT_NE(first.saved, nullptr);
    EXPECT_EQ(Read(bytes), first);
    EXPECT_EQ(Read(season::SeasonFileBytes(first)), first);

    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QJsonObject calendar = root["calendario"].toObject();
    // QJsonValue holds copies, so a change deep in the tree does not reach the root by itself. The
    // levels are taken out from the outside in and must be put back from the inside out, as below.
    QJsonArray matchdays = calendar["giornate"].toArray();
    QJsonObject matchday = matchdays[0].toObject();
    QJsonArray matches = matchday["partite"].toArray();
    QJsonObject match = matches[0].toObject();
    // The test means something only if the writer left the date out. Were it already there, adding
    // it would change nothing.
    ASSERT_FALSE(match.contains("data"));
    match["data"] = matchday["data"];
    // The first match is Dervio at home to Ancona. Dervio has no kick-off of its own, so the
    // season's 15:00 is its planned time and stating it adds no difference.
    match["ora"] = "15:00";
    matches[0] = match;
    matchday["partite"] = matches;
    matchdays[0] = matchday;
    calendar["giornate"] = matchdays;
    root["calendario"] = calendar;
    const QByteArray dated = QJsonDocument(root).toJson();
    EXPECT_EQ(Read(dated), first);

    // A copy of the saved calendar kept elsewhere is the same; one with a
    // match's sides exchanged is not.
    SeasonSpec copied = first;
    // A new object with the same contents at another address: equality that compared the pointers
    // would fail here.
    copied.saved = std::make_shared<const season::SavedCalendar>(*first.saved);
    EXPECT_EQ(copied, first);
    // Made non-const so that the sides can be exchanged before it is handed over as the request's
    // saved calendar. It is a copy, so `first` is not touched.
    auto swapped = std::make_shared<season::SavedCalendar>(*first.saved);
    std::swap(swapped->calendar.matchdays[0].matches[0].sides.home,
              swapped->calendar.matchdays[0].matches[0].sides.away);
    SeasonSpec other = first;
    other.saved = season::SavedCalendarRef(std::move(swapped));
    EXPECT_NE(other, first);
}

// The file's JSON, changed by `change`, written back.
QByteArray Changed(const QByteArray& bytes, const std::function<void(QJsonObject&)>& change) {
    // The text written here need not match the season writer's own layout, so results are compared
    // after reading and not byte by byte.
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// Sets the value at a path of keys and list places (from 0) in `root`.
void Set(QJsonObject& root, const std::vector<std::variant<const char*, int>>& path,
         const QJsonValue& value) {
    // Goes down the path taking a copy of each node and rebuilds the nodes on the way back. For
    // identita, squadre, 1 it opens two objects and then the list, replaces the second entry, and
    // returns the new list and objects upwards. A missing key is created, which is how a match
    // gains a field; a list place must already exist.
    std::function<QJsonValue(QJsonValue, std::size_t)> at = [&](QJsonValue node,
                                                                 std::size_t depth) -> QJsonValue {
        if (depth == path.size()) {
            return value;
        }
        if (const auto* key = std::get_if<const char*>(&path[depth])) {
            QJsonObject object = node.toObject();
            object[QLatin1String(*key)] = at(object[QLatin1String(*key)], depth + 1);
            return object;
        }
        QJsonArray array = node.toArray();
        const int index = std::get<int>(path[depth]);
        array[index] = at(array[index], depth + 1);
        return array;
    };
    root = at(root, 0).toObject();
}

// A calendar drawn otherwise than today's release would: the saved one is
// what the season is.
TEST(CalendarFile, ASavedCalendarTheRequestWouldNotGiveIsShownAsSaved) {
    const QByteArray bytes = SavedBytes(FiveClubs());
    // The first match of matchday 1 with its venues swapped.
    const QJsonObject first =
        QJsonDocument::fromJson(bytes)["calendario"]["giornate"][0]["partite"][0].toObject();
    const QByteArray swapped = Changed(bytes, [&](QJsonObject& root) {
        // Both values come from `first`, taken before the edit. Reading the second from the
        // changed root would give the club just written and put it on both sides.
        Set(root, {"calendario", "giornate", 0, "partite", 0, "casa"}, first["trasferta"]);
        Set(root, {"calendario", "giornate", 0, "partite", 0, "trasferta"}, first["casa"]);
    });
    const std::size_t drawn = season::CalendarsDrawn();
    const Season shown = Planned(Read(swapped));
    EXPECT_EQ(season::CalendarsDrawn(), drawn);
    const season::Fixture& match = shown.matchdays.at(0).matches.at(0);
    // The file numbers clubs from 1 and the program from 0: Ancona is 1 in the file and index 0
    // here, Dervio 4 and index 3.
    EXPECT_EQ(match.sides.home, first["trasferta"].toInt() - 1);
    EXPECT_EQ(match.sides.away, first["casa"].toInt() - 1);
    // Planned last, because a request without a saved calendar is drawn and would move the counter
    // checked above.
    EXPECT_NE(FixtureLines(shown), FixtureLines(Planned(FiveClubs())));
}

struct EditCase {
    std::string name;
    std::function<void(SeasonSpec&)> edit;
    // Whether the edit makes the saved calendar unusable, so that planning has to draw a new one.
    bool drawsAgain;
};

class SavedCalendarEdited : public ::testing::TestWithParam<EditCase> {};

// A rename keeps the saved calendar; a new kick-off places its matches
// again without a draw; another seed draws anew.
TEST_P(SavedCalendarEdited, KeepsOrDrawsAsTheEditAsks) {
    SeasonSpec read = Read(SavedBytes(FiveClubs()));
    const std::vector<std::string> saved = FixtureLines(Planned(read));
    GetParam().edit(read);
    const std::size_t drawn = season::CalendarsDrawn();
    const Season shown = Planned(read);
    // One draw or none between the two readings. The counter is read after the edit and after the
    // first planning, so just the planning of the edited request is measured.
    EXPECT_EQ(season::CalendarsDrawn() - drawn, GetParam().drawsAgain ? 1u : 0u);
    SeasonSpec asked = FiveClubs();
    GetParam().edit(asked);
    // Keeping the saved calendar must give the same fixtures as drawing the edited request from
    // nothing. The next check makes sure the edit had a visible effect, since otherwise this one
    // would pass for an edit that was ignored.
    EXPECT_EQ(FixtureLines(shown), FixtureLines(Planned(asked)));
    EXPECT_NE(FixtureLines(shown), saved);
}

// A name, a kick-off and a ground can be laid over the saved pairings, so they need no draw. The
// seed decides the pairings themselves, so changing it does.
INSTANTIATE_TEST_SUITE_P(
    Season, SavedCalendarEdited,
    ::testing::Values(
        EditCase{"ClubRenamed", [](SeasonSpec& s) { s.teams[1] = "Bergamo"; }, false},
        EditCase{"KickOffMoved", [](SeasonSpec& s) { s.kickOff = QTime(20, 45); }, false},
        EditCase{"GroundChanged", [](SeasonSpec& s) { s.grounds[0].text = "Campo 2"; }, false},
        EditCase{"DrawnAgain", [](SeasonSpec& s) { s.seed = 8; }, true}),
    sferandi::testing::CaseName());

struct BrokenCase {
    std::string name;
    std::function<void(QJsonObject&)> change;
    // The whole message, compared exactly, so a row also fixes which fault is reported when an
    // edit causes several.
    std::string reason;
};

class BrokenCalendar : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCalendar, IsRefusedNamingTheFirstFault) {
    const QByteArray bytes = Changed(SavedBytes(FiveClubs()), GetParam().change);
    const season::SeasonFileRead read = season::ParseSeasonFile(bytes);
    ASSERT_TRUE(std::holds_alternative<season::SeasonFileError>(read));
    EXPECT_EQ(std::get<season::SeasonFileError>(read).reason, GetParam().reason);
}

// Matchday 1 as the seed 7 draws it: Dervio-Ancona, Empoli-Como, Bari rests.
INSTANTIATE_TEST_SUITE_P(
    Season, BrokenCalendar,
    ::testing::Values(
        BrokenCase{"AClubTwiceOnOneDay",
                   [](QJsonObject& root) {
                       // Club 4 is Dervio, already at home in the first match, so Empoli-Como
                       // becomes Dervio-Como. Empoli is then left without a match as well, but the
                       // club playing twice is the fault named.
                       Set(root, {"calendario", "giornate", 0, "partite", 1, "casa"}, 4);
                   },
                   "nella giornata 1 del calendario la squadra \"Dervio\" gioca due volte"},
        BrokenCase{"AnUnknownClub",
                   [](QJsonObject& root) {
                       // With five clubs the highest number is 5. Places in the path count from 0
                       // here and from 1 in the message, so giornate 0 is reported as giornate[1].
                       Set(root, {"calendario", "giornate", 0, "partite", 0, "casa"}, 6);
                   },
                   "il campo \"calendario.giornate[1].partite[1].casa\" deve essere un numero "
                   "intero da 1 a 5"},
        BrokenCase{"AClubAgainstItself",
                   [](QJsonObject& root) {
                       // The first match is Dervio-Ancona and Ancona is club 1, so both sides
                       // become Ancona.
                       Set(root, {"calendario", "giornate", 0, "partite", 0, "casa"}, 1);
                   },
                   "il campo \"calendario.giornate[1].partite[1]\" fa giocare la squadra \"Ancona\" "
                   "contro sé stessa"},
        BrokenCase{"AClubNeitherPlayingNorResting",
                   [](QJsonObject& root) {
                       // Reading through as_const uses the const operator, which returns a value
                       // and adds nothing; on a non-const object a missing key would be inserted.
                       QJsonObject day = std::as_const(root)["calendario"]["giornate"][0].toObject();
                       day.remove("riposa");
                       Set(root, {"calendario", "giornate", 0}, day);
                   },
                   "nella giornata 1 del calendario la squadra \"Bari\" non gioca e non riposa"},
        BrokenCase{"AMeetingTwiceInALeg",
                   [](QJsonObject& root) {
                       // Matchday 2 given matchday 1's matches and rest.
                       QJsonObject day = std::as_const(root)["calendario"]["giornate"][0].toObject();
                       // The number and date stay those of matchday 2, so that the copied matchday
                       // is in order by itself and the repeated meeting is the first fault found.
                       day["giornata"] = 2;
                       day["data"] = std::as_const(root)["calendario"]["giornate"][1]["data"];
                       Set(root, {"calendario", "giornate", 1}, day);
                   },
                   "nel girone di andata del calendario la squadra \"Ancona\" e la squadra "
                   "\"Dervio\" si incontrano due volte"},
        BrokenCase{"AMatchdayMissing",
                   [](QJsonObject& root) {
                       QJsonArray days = std::as_const(root)["calendario"]["giornate"].toArray();
                       // Five clubs need five matchdays in each leg, 10 in all, so one removed
                       // leaves 9.
                       days.removeLast();
                       Set(root, {"calendario", "giornate"}, days);
                   },
                   "il calendario ha 9 giornate invece di 10"},
        BrokenCase{"AReturnMatchdayInTheFirstLeg",
                   [](QJsonObject& root) {
                       // Matchdays 1 to 5 form the first leg, so matchday 1 cannot be marked as a
                       // return one.
                       Set(root, {"calendario", "giornate", 0, "girone"}, "ritorno");
                   },
                   "il campo \"calendario.giornate[1].girone\" deve essere andata"},
        BrokenCase{"ATimeWithoutItsDate",
                   [](QJsonObject& root) {
                       // This match has no date of its own because it is played on its matchday's
                       // date, so a time alone is refused.
                       Set(root, {"calendario", "giornate", 0, "partite", 0, "ora"}, "20:45");
                   },
                   "il campo \"calendario.giornate[1].partite[1].ora\" non ha la sua data"},
        BrokenCase{"ADateInASeasonWithout",
                   [](QJsonObject& root) {
                       root.remove("date");
                       // The match gets its date before the matchday is read back, so the copy
                       // written below still holds it. The matchday's own date is removed so that
                       // the match's date is the first fault in a season without dates.
                       Set(root, {"calendario", "giornate", 0, "partite", 0, "data"}, "2027-09-05");
                       QJsonObject day = std::as_const(root)["calendario"]["giornate"][0].toObject();
                       day.remove("data");
                       Set(root, {"calendario", "giornate", 0}, day);
                   },
                   "il campo \"calendario.giornate[1].partite[1].data\" non è previsto in una "
                   "stagione senza date"},
        BrokenCase{"AnUnknownState",
                   [](QJsonObject& root) {
                       Set(root, {"calendario", "giornate", 0, "partite", 0, "stato"}, "sospesa");
                   },
                   "il campo \"calendario.giornate[1].partite[1].stato\" deve essere uno di: "
                   "in-programma, spostata, rinviata, annullata"},
        BrokenCase{"TwoClubsOfOneIdentity",
                   [](QJsonObject& root) {
                       // The second club is given the first one's identity. Identities tell clubs
                       // apart, so the repeat is refused at its second place.
                       Set(root, {"identita", "squadre", 1}, std::as_const(root)["identita"]["squadre"][0]);
                   },
                   "il campo \"identita.squadre[2]\" è quello di un'altra squadra"},
        BrokenCase{"AClubWithoutIdentity",
                   [](QJsonObject& root) {
                       QJsonArray ids = std::as_const(root)["identita"]["squadre"].toArray();
                       // Leaves four identities for five clubs.
                       ids.removeLast();
                       Set(root, {"identita", "squadre"}, ids);
                   },
                   "il campo \"identita.squadre\" deve avere un identificativo per ogni squadra"}),
    sferandi::testing::CaseName());

// Versions 1 and 2 still open, without a calendar: it is drawn as before.
TEST(CalendarFile, AnEarlierVersionHasNoCalendarAndIsDrawn) {
    SeasonSpec asked = FiveClubs();
    // The request is written without a planned season, so the file holds no calendar and gets
    // version 2. The check on the version makes sure that this is the case under test.
    const QByteArray bytes = season::SeasonFileBytes(asked);
    ASSERT_TRUE(bytes.contains("\"versione\": 2"));
    const SeasonSpec read = Read(bytes);
    EXPECT_EQ(read.saved, nullptr);
    const std::size_t drawn = season::CalendarsDrawn();
    EXPECT_EQ(FixtureLines(Planned(read)), FixtureLines(Planned(asked)));
    // Neither request has a saved calendar, so planning the one read and the original draws once
    // each, 2 in all.
    EXPECT_EQ(season::CalendarsDrawn() - drawn, 2u);
}

}  // namespace
