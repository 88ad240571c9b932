// The publication and its changes in a season file: every kind of change
// saved and read back as it was recorded, the season shown as it stands,
// and a file whose changes are broken or do not hold on its calendar
// refused whole, naming the first fault.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <string>
#include <variant>

#include "ApplyChanges.h"
#include "ChangeChecks.h"
#include "Plan.h"
#include "PublishedEdits.h"
#include "SavedCalendar.h"
#include "SeasonFile.h"

namespace {

using namespace sferandi::season;

// Changes are dated from this moment: Changed() adds one minute for each, so its eight carry 10:01
// to 10:08 UTC.
const QDateTime kPublished(QDate(2026, 8, 1), QTime(10, 0), QTimeZone::utc());

// Four clubs, both legs, Sundays at 15:00 in Rome, published with one of
// each kind of change, in order.
SeasonSpec Changed() {
    SeasonSpec asked;
    asked.teams = {"Ancona", "Bari", "Como", "Dervio"};
    asked.method = sferandi::Method::kBerger;
    asked.returnLeg = sferandi::ReturnLeg::kMirrored;
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    Publish(asked, kPublished);
    // Planned once, after Publish; from here on the calendar is carried forward by what
    // RecordChange returns. std::get throws if the plan fails, so no change is recorded on a
    // season that does not exist.
    Season season = std::get<Season>(Plan(asked));
    int minute = 0;
    const auto record = [&](CalendarChange change) {
        // The counter goes up before it is used, so no change shares the moment of publication or
        // of another change. The change itself ends up in `asked`, while the calendar it leads to
        // comes back as the result.
        auto result = RecordChange(asked, season, std::move(change), kPublished.addSecs(60 * ++minute));
        EXPECT_TRUE(std::holds_alternative<Season>(result));
        // The next change must be looked up and judged on the calendar left by this one. A refused
        // change leaves `season` as it was, and the count of eight in the test below then fails as
        // well.
        if (auto* changed = std::get_if<Season>(&result)) season = std::move(*changed);
    };
    const auto match = [&](ChangeKind kind, std::int32_t matchday, std::int32_t club) {
        CalendarChange change;
        change.kind = kind;
        // Matchdays count from 1 and clubs from 0, so (1, 0) is Ancona's match of the first
        // matchday, Ancona - Dervio. std::get throws if no fixture is found.
        change.fixture = std::get<FixtureKey>(FindFixture(season, matchday, club));
        return change;
    };
    CalendarChange postponed = match(ChangeKind::kPostponed, 1, 0);
    postponed.reason = "campo innevato";
    record(postponed);
    // The same match as the change before: it has to be found under matchday 1 even now that it is
    // postponed.
    CalendarChange moved = match(ChangeKind::kMoved, 1, 0);
    moved.date = QDate(2027, 9, 8);
    moved.time = QTime(20, 30);
    record(moved);
    record(match(ChangeKind::kVenueSwap, 2, 1));
    CalendarChange ground = match(ChangeKind::kGround, 3, 2);
    ground.ground = "Stadio Dorico, via Lorenzo Lotto";
    record(ground);
    CalendarChange day;
    day.kind = ChangeKind::kMatchdayMoved;
    day.matchday = 4;
    // Matchday 4 falls on Sunday 26 September, three weeks after the start, so this moves it to
    // the Tuesday.
    day.date = QDate(2027, 9, 28);
    record(day);
    day.kind = ChangeKind::kMatchdayPostponed;
    day.matchday = 5;
    // `day` is used again, and a postponed matchday has no new date: without the reset it would
    // carry 28 September along.
    day.date.reset();
    record(day);
    CalendarChange back;
    // Taking a change back is a change of its own: it adds an entry to the record and removes
    // none, which is why the test counts eight.
    back.kind = ChangeKind::kTakenBack;
    back.target = 3;
    record(back);
    CalendarChange withdrawn;
    withdrawn.kind = ChangeKind::kWithdrawn;
    withdrawn.club = 3;
    withdrawn.matchday = 6;
    record(withdrawn);
    // Only the request is returned, not the calendar built along the way, so the tests have to get
    // the season back by planning from the recorded changes.
    return asked;
}

// The season is planned afresh and handed to SeasonToSave beside the request, so what is written
// comes from both. A request that cannot be planned throws here.
QByteArray Saved(const SeasonSpec& asked) {
    const Season planned = std::get<Season>(Plan(asked));
    return SeasonFileBytes(SeasonToSave(asked, &planned));
}

// Three comparisons, from the record to its effect: the publication is equal, writing it again
// gives the same bytes, and planning from the file gives the same matches.
TEST(PublicationFile, EveryChangeIsReadBackAsRecordedAndTheSeasonStandsAsItDid) {
    const SeasonSpec asked = Changed();
    ASSERT_EQ(asked.publication.changes.size(), 8u);
    const QByteArray bytes = Saved(asked);
    const SeasonFileRead read = ParseSeasonFile(bytes);
    ASSERT_TRUE(std::holds_alternative<SeasonSpec>(read))
        << std::get<SeasonFileError>(read).reason;
    const SeasonSpec& back = std::get<SeasonSpec>(read);
    EXPECT_EQ(back.publication, asked.publication);
    EXPECT_EQ(SeasonFileBytes(back), bytes);
    const Season before = std::get<Season>(Plan(asked));
    const Season after = std::get<Season>(Plan(back));
    // Asserted, not just expected, because the loop uses the same index in both lists.
    ASSERT_EQ(after.matchdays.size(), before.matchdays.size());
    for (std::size_t day = 0; day < before.matchdays.size(); ++day) {
        EXPECT_EQ(after.matchdays[day].matches, before.matchdays[day].matches) << day + 1;
    }
    EXPECT_EQ(after.changeLog.size(), 8u);
}

// The saved file's JSON, changed by `change`, written back.
QByteArray Edited(const std::function<void(QJsonObject& publication)>& change) {
    // Each row starts from the full valid file, so its own edit is the only fault. Qt hands out
    // nested objects as copies, so the edited publication must be put back into the root or the
    // edit would be lost.
    QJsonObject root = QJsonDocument::fromJson(Saved(Changed())).object();
    QJsonObject publication = root["pubblicazione"].toObject();
    change(publication);
    root["pubblicazione"] = publication;
    return QJsonDocument(root).toJson();
}

// `index` counts from 0 and must name one of the eight changes, while the reasons count from 1:
// index 2 is reported as variazioni[3]. Array and object are copies here too, and are put back
// from the inside out.
void EditChange(QJsonObject& publication, int index,
                const std::function<void(QJsonObject& change)>& edit) {
    QJsonArray changes = publication["variazioni"].toArray();
    QJsonObject change = changes[index].toObject();
    edit(change);
    changes[index] = change;
    publication["variazioni"] = changes;
}

struct BrokenPublication {
    std::string name;
    std::function<void(QJsonObject&)> change;
    std::string reason;
    // GoogleTest prints the parameter of a test through this; without it the row would be shown as
    // raw bytes.
    friend void PrintTo(const BrokenPublication& c, std::ostream* os) { *os << c.name; }
};

class PublicationRefused : public ::testing::TestWithParam<BrokenPublication> {};

TEST_P(PublicationRefused, NamesTheFirstFault) {
    const SeasonFileRead read = ParseSeasonFile(Edited(GetParam().change));
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(read));
    EXPECT_EQ(std::get<SeasonFileError>(read).reason, GetParam().reason);
}

// The first four rows break a field, and the reason gives the path of that field. In the last two
// every field is well formed, and the reason names the change as a whole because only the calendar
// shows it cannot hold.
INSTANTIATE_TEST_SUITE_P(
    Table, PublicationRefused,
    ::testing::Values(
        BrokenPublication{"UnknownKind",
                          [](QJsonObject& p) {
                              EditChange(p, 2, [](QJsonObject& c) { c["tipo"] = "grandine"; });
                          },
                          "il campo \"pubblicazione.variazioni[3].tipo\" deve essere uno di: "
                          "rinvio, spostamento, inversione_di_campo, campo, rinvio_giornata, "
                          "spostamento_giornata, ritiro, revoca, nuovo_sorteggio"},
        BrokenPublication{"ClubOutOfRange",
                          [](QJsonObject& p) {
                              EditChange(p, 0, [](QJsonObject& c) {
                                  // Only "casa" is wrong: the season has four clubs, so 5 is one
                                  // past the last, while the other two fields are valid.
                                  c["partita"] = QJsonObject{
                                      {"casa", 5}, {"trasferta", 2}, {"girone", "andata"}};
                              });
                          },
                          "il campo \"pubblicazione.variazioni[1].partita.casa\" deve essere un "
                          "numero intero da 1 a 4"},
        BrokenPublication{"AMomentThatIsNot",
                          [](QJsonObject& p) { p["momento"] = "ieri"; },
                          "il campo \"pubblicazione.momento\" deve essere un momento nella forma "
                          "AAAA-MM-GGTHH:MM:SSZ"},
        BrokenPublication{"AMoveWithoutADate",
                          [](QJsonObject& p) {
                              EditChange(p, 1, [](QJsonObject& c) {
                                  c.remove("data");
                                  c.remove("ora");
                              });
                          },
                          "il campo \"pubblicazione.variazioni[2].data\" manca"},
        BrokenPublication{"AMatchThatIsNotInTheCalendar",
                          [](QJsonObject& p) {
                              // Club 1 against itself: both numbers lie within 1 to 4, so the
                              // fields pass and the fault is found only when the match is looked
                              // for.
                              EditChange(p, 0, [](QJsonObject& c) {
                                  c["partita"] = QJsonObject{
                                      {"casa", 1}, {"trasferta", 1}, {"girone", "andata"}};
                              });
                          },
                          "il campo \"pubblicazione.variazioni[1]\" non vale sul calendario "
                          "salvato: La variazione nomina una partita che non è nel calendario"},
        BrokenPublication{"AMoveOntoAnotherMatchOfTheClub",
                          [](QJsonObject& p) {
                              // 12 September is the Sunday of matchday 2. The time stays 20:30 and
                              // the other match starts at 15:00, so it is the shared date, not the
                              // hour, that refuses the move.
                              EditChange(p, 1, [](QJsonObject& c) { c["data"] = "2027-09-12"; });
                          },
                          "il campo \"pubblicazione.variazioni[2]\" non vale sul calendario "
                          "salvato: Dervio giocherebbe due partite il 2027-09-12: la partita "
                          "Ancona - Dervio della giornata 1 e la partita Dervio - Como della "
                          "giornata 2"}),
    [](const ::testing::TestParamInfo<BrokenPublication>& row) { return row.param.name; });

}  // namespace
