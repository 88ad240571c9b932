// The changes of a published calendar: each kind applied to the fixtures it
// names, revisions, taking a change back, the clashes and bad values
// refused, and the edits that would draw the calendar again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "ApplyChanges.h"
#include "ChangeChecks.h"
#include "ChangeMessages.h"
#include "Plan.h"
#include "PublishedEdits.h"
#include "SmallSeasons.h"
#include "Validate.h"
#include "VenueChange.h"

namespace {

using namespace sferandi::season;
using sferandi::Leg;
using sferandi::ReturnLeg;

// Fixed base for the time stamps in these tests. Records are stamped at offsets from it, so an
// expected time can be written exactly, such as kPublished.addSecs(120) for the second record.
const QDateTime kPublished(QDate(2026, 8, 1), QTime(10, 0), QTimeZone::utc());

// Six clubs, both legs, Sundays from 10 January 2027 at 15:00 in Rome;
// clubs 0 and 3, never at home on one matchday, share a ground's text.
SeasonSpec Published() {
    // Six clubs over two legs make 10 matchdays of 3 matches, 30 in all. Matchday n falls 7 * (n -
    // 1) days after 10 January: matchday 2 on the 17th, 3 on the 24th, 4 on the 31st, 9 on 7
    // March. The dates and counts expected by the tests below rest on these numbers, so a change
    // here has to be carried through them.
    SeasonSpec asked = sferandi::testing::BergerSeason(6);
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 1, 10);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    asked.grounds = {{0, "Stadio Comunale"}, {1, "Campo Uno"}, {3, "Stadio Comunale"}};
    // Publishing comes last, once the fields that shape the calendar are set. Altering the start
    // after this point is what CheckPublishedEdit reports as a redraw.
    Publish(asked, kPublished);
    return asked;
}

// Plans a request that is expected to be valid. The check does not stop the test, but if Plan
// gives no Season, std::get throws and the test fails there. The records held in the request's
// publication are applied too, which is how the tests replay a season.
Season PlanOf(const SeasonSpec& asked) {
    EXPECT_TRUE(Validate(asked).empty());
    return std::get<Season>(Plan(asked));
}

// A change of the match of `club` on `matchday`.
CalendarChange Of(const Season& season, ChangeKind kind, std::int32_t matchday, std::int32_t club) {
    // FindFixture gives either a key or a problem, and std::get throws on the problem, so this
    // helper suits matches that exist. A test that expects the lookup to fail calls FindFixture
    // itself. Date, time, ground and reason are left for the caller to fill in.
    CalendarChange change;
    change.kind = kind;
    change.fixture = std::get<FixtureKey>(FindFixture(season, matchday, club));
    return change;
}

// Finds the match by club whichever side the club is on, so it still works after a venue swap.
// Matchdays count from 1 while the vector counts from 0; a number out of range makes at() throw.
// The reference points into `season` and must not be used once that season has been replaced.
const Fixture& MatchOf(const Season& season, std::int32_t matchday, std::int32_t club) {
    for (const Fixture& fixture : season.matchdays.at(static_cast<std::size_t>(matchday - 1)).matches) {
        if (fixture.sides.home == club || fixture.sides.away == club) return fixture;
    }
    throw std::logic_error("no match");
}

// Keeps a request and its planned season in step while changes are recorded one after another.
// `asked` has to be declared before `season`, because members are initialised in order of
// declaration and the season is planned from the request.
struct Recorder {
    SeasonSpec asked = Published();
    Season season = PlanOf(asked);
    int minute = 0;

    // Returns the problem if the change is refused, or nothing if it is accepted, which is why the
    // tests use ASSERT_FALSE for success. A refusal returns before `season` is assigned. An
    // acceptance replaces the whole season, so references taken earlier from it must not be read
    // afterwards.
    std::optional<ChangeProblem> Record(CalendarChange change) {
        // The minute is raised before use and also when the change is refused: the first call is
        // stamped 60 seconds after publication and the second 120, whatever the outcome.
        auto result = RecordChange(asked, season, std::move(change), kPublished.addSecs(60 * ++minute));
        if (auto* problem = std::get_if<ChangeProblem>(&result)) return *problem;
        season = std::get<Season>(std::move(result));
        return std::nullopt;
    }
};

// Counts the matches whose revision is not 0, not the sum of the revisions: a match changed twice
// counts once.
int Revised(const Season& season) {
    int count = 0;
    for (const auto& day : season.matchdays)
        for (const auto& fixture : day.matches) count += fixture.revision != 0;
    return count;
}

TEST(CalendarChanges, PostponingKeepsTheDateAndRecoveringMovesItUnderTheSameKey) {
    Recorder r;
    // A copy, not a reference, because Record replaces the season and the planned values are
    // compared after that.
    const Fixture planned = MatchOf(r.season, 3, 4);
    ASSERT_FALSE(r.Record(Of(r.season, ChangeKind::kPostponed, 3, 4)));
    const Fixture& postponed = MatchOf(r.season, 3, 4);
    EXPECT_EQ(postponed.state, FixtureState::kPostponed);
    EXPECT_EQ(postponed.When(), planned.When());
    EXPECT_EQ(postponed.Original(), planned.When());
    EXPECT_EQ(postponed.revision, 1);
    EXPECT_EQ(Revised(r.season), 1);

    // Recovered on the Wednesday after, in the evening.
    CalendarChange recovery = Of(r.season, ChangeKind::kMoved, 3, 4);
    // No match is played on this Wednesday: matchday 3 is on Sunday 24 January and matchday 4 on
    // the 31st. Both clubs are therefore free and the move is accepted.
    recovery.date = QDate(2027, 1, 27);
    recovery.time = QTime(20, 30);
    ASSERT_FALSE(r.Record(recovery));
    const Fixture& recovered = MatchOf(r.season, 3, 4);
    EXPECT_EQ(recovered.state, FixtureState::kMoved);
    EXPECT_EQ(recovered.When(), (MatchTime{QDate(2027, 1, 27), QTime(20, 30)}));
    EXPECT_EQ(recovered.Original(), planned.When());
    EXPECT_EQ(recovered.revision, 2);
    EXPECT_EQ(recovered.sides, planned.sides);
    // This is the second call to Record, so its stamp is 2 * 60 = 120 seconds after publication.
    EXPECT_EQ(LastChangeOf(r.season, recovered), kPublished.addSecs(120));

    // The same records, replayed from the request, give the same season.
    const Season replayed = PlanOf(r.asked);
    // The season built up change by change must equal the one planned afresh from the request and
    // its records. If the two ways came apart, a calendar would look different after being planned
    // again.
    EXPECT_EQ(MatchOf(replayed, 3, 4), recovered);
    EXPECT_EQ(replayed.changeLog.size(), 2u);
}

TEST(CalendarChanges, AVenueSwapExchangesSidesAndGroundForThatMatchOnly) {
    Recorder r;
    const Fixture planned = MatchOf(r.season, 1, 0);
    // The club that is away as planned, whether or not that is club 0. After the swap it must be
    // the home side, and the match must take that club's ground.
    const std::int32_t away = planned.sides.home == 0 ? planned.sides.away : 0;
    ASSERT_FALSE(r.Record(Of(r.season, ChangeKind::kVenueSwap, 1, 0)));
    const Fixture& swapped = MatchOf(r.season, 1, 0);
    EXPECT_EQ(swapped.sides, (sferandi::MatchSides{planned.sides.away, planned.sides.home}));
    EXPECT_EQ(swapped.sides.home, away);
    EXPECT_EQ(std::string(swapped.Ground()), r.season.grounds[static_cast<std::size_t>(away)]);
    // The key still names it, so it can be swapped back.
    EXPECT_EQ(KeyOf(r.season, swapped), std::get<FixtureKey>(FindFixture(r.season, 1, 0)));
    // The swap is confined to one match: the other meeting of the two clubs keeps revision 0.
    EXPECT_EQ(Revised(r.season), 1);
}

TEST(CalendarChanges, AWholeMatchdayMovesEachMatchByTheSameDays) {
    Recorder r;
    CalendarChange moved;
    moved.kind = ChangeKind::kMatchdayMoved;
    moved.matchday = 4;
    // No time is given, so the matches keep their 15:00 kick-off and move from 31 January to 2
    // February.
    moved.date = QDate(2027, 2, 2);  // Tuesday after matchday 4's Sunday
    ASSERT_FALSE(r.Record(moved));
    for (const Fixture& fixture : r.season.matchdays[3].matches) {
        EXPECT_EQ(fixture.state, FixtureState::kMoved);
        EXPECT_EQ(fixture.When(), (MatchTime{QDate(2027, 2, 2), QTime(15, 0)}));
        EXPECT_EQ(fixture.Original(), (MatchTime{QDate(2027, 1, 31), QTime(15, 0)}));
    }
    CalendarChange postponed;
    postponed.kind = ChangeKind::kMatchdayPostponed;
    postponed.matchday = 5;
    ASSERT_FALSE(r.Record(postponed));
    for (const Fixture& fixture : r.season.matchdays[4].matches) {
        EXPECT_EQ(fixture.state, FixtureState::kPostponed);
    }
    // Three matches moved on matchday 4 and three postponed on matchday 5.
    EXPECT_EQ(Revised(r.season), 6);
}

TEST(CalendarChanges, AWithdrawnClubsLaterMatchesAreCancelledAndStayCancelled) {
    Recorder r;
    CalendarChange withdrawn;
    withdrawn.kind = ChangeKind::kWithdrawn;
    withdrawn.club = 5;
    // The withdrawal counts from matchday 6 inclusive. With six clubs nobody rests, so club 5 has
    // one match on each of matchdays 6 to 10 and five are cancelled, while its matches on 1 to 5
    // stay as they were.
    withdrawn.matchday = 6;
    ASSERT_FALSE(r.Record(withdrawn));
    for (const auto& day : r.season.matchdays) {
        for (const Fixture& fixture : day.matches) {
            const bool plays = fixture.sides.home == 5 || fixture.sides.away == 5;
            EXPECT_EQ(fixture.state == FixtureState::kCancelled, plays && day.number >= 6)
                << day.number;
        }
    }
    // A cancelled match can still be looked up by matchday and club, so the refusal comes from
    // recording the change and not from building it.
    const auto again = r.Record(Of(r.season, ChangeKind::kPostponed, 7, 5));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->code, ChangeProblemCode::kMatchCancelled);
    const auto twice = r.Record(withdrawn);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->code, ChangeProblemCode::kClubWithdrawn);
}

TEST(CalendarChanges, TakingBackIsAChangeTooAndCannotBeDoneTwice) {
    Recorder r;
    const Fixture planned = MatchOf(r.season, 2, 1);
    ASSERT_FALSE(r.Record(Of(r.season, ChangeKind::kPostponed, 2, 1)));
    CalendarChange back;
    back.kind = ChangeKind::kTakenBack;
    // Targets count the records from 1, while changeLog is indexed from 0: target 1 is
    // changeLog[0].
    back.target = 1;
    ASSERT_FALSE(r.Record(back));
    const Fixture& restored = MatchOf(r.season, 2, 1);
    EXPECT_EQ(restored.state, FixtureState::kPlanned);
    EXPECT_EQ(restored.When(), planned.When());
    EXPECT_FALSE(restored.Original());
    // Taking back does not return the revision to 0. The postponement made it 1 and the taking
    // back makes it 2, so the number keeps rising even though the match is again as planned.
    EXPECT_EQ(restored.revision, 2);
    EXPECT_FALSE(r.season.changeLog[0].Holds());
    // Three ways of having nothing to take back: record 1 no longer holds, record 2 is itself a
    // taking back, and record 9 does not exist.
    for (const std::size_t target : {1u, 2u, 9u}) {
        back.target = target;
        const auto refused = r.Record(back);
        ASSERT_TRUE(refused) << target;
        EXPECT_EQ(refused->code, ChangeProblemCode::kNothingToTakeBack);
    }
}

TEST(CalendarChanges, TakingBackAPostponementWhoseDayIsNowTakenIsRefused) {
    Recorder r;
    CalendarChange first;
    first.kind = ChangeKind::kMatchdayPostponed;
    first.matchday = 2;
    ASSERT_FALSE(r.Record(first));
    // Every club is free on matchday 2's Sunday: club 0's next match goes there.
    CalendarChange second = Of(r.season, ChangeKind::kMoved, 3, 0);
    // 17 January is matchday 2's Sunday. A postponed match keeps its date but does not occupy it,
    // so club 0's match of matchday 3 may go there.
    second.date = QDate(2027, 1, 17);
    ASSERT_FALSE(r.Record(second));
    CalendarChange back;
    back.kind = ChangeKind::kTakenBack;
    back.target = 1;
    const auto refused = r.Record(back);
    ASSERT_TRUE(refused);
    // Restoring matchday 2 would give club 0 a second match on 17 January. The checks that guard a
    // new change therefore apply to taking one back as well, and on refusal the postponement goes
    // on holding.
    EXPECT_EQ(refused->code, ChangeProblemCode::kClubTwiceOnDate);
    EXPECT_EQ(refused->date, QDate(2027, 1, 17));
    EXPECT_EQ(MatchOf(r.season, 2, 0).state, FixtureState::kPostponed);
    EXPECT_TRUE(r.season.changeLog[0].Holds());
}

struct Refusal {
    const char* label;
    // A function rather than a ready change, because the fixture key has to be looked up in the
    // season, which exists only once the test has built its Recorder.
    std::function<CalendarChange(const Season&)> change;
    ChangeProblemCode code;
};

class RefusedChange : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedChange, LeavesTheSeasonAndItsRecordsAsTheyWere) {
    Recorder r;
    const SeasonSpec before = r.asked;
    const auto problem = r.Record(GetParam().change(r.season));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->code, GetParam().code);
    EXPECT_EQ(r.asked, before);
    // Planning again from the request shows that the refused change left no trace in the records:
    // no match has a revision.
    EXPECT_EQ(Revised(PlanOf(r.asked)), 0);
    const std::string message = ChangeProblemMessage(*problem, r.season);
    EXPECT_EQ(message.find("--"), std::string::npos) << message;
    EXPECT_EQ(message.back(), '.');
}

CalendarChange MovedTo(const Season& season, std::int32_t matchday, std::int32_t club, QDate date,
                       std::optional<QTime> time = std::nullopt) {
    CalendarChange change = Of(season, ChangeKind::kMoved, matchday, club);
    change.date = date;
    change.time = time;
    return change;
}

// On matchday 2 club 0 is at home on "Stadio Comunale" at 15:00; club 4's
// match that day is sent to the same ground.
CalendarChange OntoSharedGround(const Season& season) {
    // Both matches are on 17 January at 15:00, so one ground would hold two at once. Clubs 0 and 3
    // share the same text without a clash because they are never at home on one matchday.
    CalendarChange change = Of(season, ChangeKind::kGround, 2, 4);
    change.ground = "Stadio Comunale";
    return change;
}

// One row for each kind of refusal. Matchday 11 is one past the last; 9 January is the day before
// the first matchday; 02:30 on 28 March 2027 does not exist in Rome, where clocks go from 02:00 to
// 03:00 that night; 24 January is matchday 3's Sunday, when club 0 already plays. Each row should
// break just one rule, since the expected code is that of the problem reported.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedChange,
    ::testing::Values(
        Refusal{"UnknownMatchday", [](const Season& s) {
                    CalendarChange c; c.kind = ChangeKind::kMatchdayPostponed; c.matchday = 11;
                    (void)s; return c; }, ChangeProblemCode::kUnknownMatchday},
        Refusal{"BeforeTheFirstMatchday",
                [](const Season& s) { return MovedTo(s, 2, 0, QDate(2027, 1, 9)); },
                ChangeProblemCode::kBeforeFirstMatchday},
        Refusal{"HourSkippedInSpring",
                [](const Season& s) { return MovedTo(s, 2, 0, QDate(2027, 3, 28), QTime(2, 30)); },
                ChangeProblemCode::kTimeMissing},
        Refusal{"ClubTwiceOnOneDate",
                [](const Season& s) { return MovedTo(s, 2, 0, QDate(2027, 1, 24)); },
                ChangeProblemCode::kClubTwiceOnDate},
        Refusal{"GroundWithControlCharacter", [](const Season& s) {
                    CalendarChange c = Of(s, ChangeKind::kGround, 1, 0);
                    // The hex escape ends at the bracket, which is not a hex digit, so the text
                    // holds the single control character 0x1b followed by ordinary characters.
                    c.ground = "Campo\x1b[2J"; return c; }, ChangeProblemCode::kGroundText},
        Refusal{"ReasonOnTwoLines", [](const Season& s) {
                    CalendarChange c = Of(s, ChangeKind::kPostponed, 1, 0);
                    c.reason = "neve\nghiaccio"; return c; }, ChangeProblemCode::kReasonText},
        Refusal{"SharedGroundAtTheSameHour", OntoSharedGround, ChangeProblemCode::kGroundTaken}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.label); });

TEST(CalendarChanges, AClubNamedOnAMatchdayItRestsIsRefused) {
    // An odd number of clubs leaves one resting on each matchday, which the six-club season cannot
    // show.
    SeasonSpec asked = sferandi::testing::BergerSeason(5);
    asked.start = QDate(2027, 1, 10);
    Publish(asked, kPublished);
    const Season season = PlanOf(asked);
    const std::int32_t resting = season.matchdays[0].resting;
    // Called directly and not through Of, whose std::get would throw on the problem this test
    // wants to examine.
    const auto found = FindFixture(season, 1, resting);
    ASSERT_TRUE(std::holds_alternative<ChangeProblem>(found));
    const auto& problem = std::get<ChangeProblem>(found);
    EXPECT_EQ(problem.code, ChangeProblemCode::kClubNotPlaying);
    EXPECT_EQ(ChangeProblemMessage(problem, season),
              season.Name(resting) + " non gioca nella giornata 1: riposa.");
}

TEST(CalendarChanges, AnUnpublishedSeasonTakesNoChange) {
    SeasonSpec asked = Published();
    // An empty publication makes the season unpublished again. It can still be planned, but
    // RecordChange must refuse and add no record to the request.
    asked.publication = {};
    const Season season = PlanOf(asked);
    const auto result = RecordChange(asked, season, Of(season, ChangeKind::kPostponed, 1, 0),
                                     kPublished);
    ASSERT_TRUE(std::holds_alternative<ChangeProblem>(result));
    EXPECT_EQ(std::get<ChangeProblem>(result).code, ChangeProblemCode::kNotPublished);
    EXPECT_TRUE(asked.publication.changes.empty());
}

TEST(CalendarChanges, AClashNamesBothMatchesAndTheDay) {
    Recorder r;
    const auto problem = r.Record(MovedTo(r.season, 2, 0, QDate(2027, 1, 24)));
    ASSERT_TRUE(problem);
    const std::string message = ChangeProblemMessage(*problem, r.season);
    // Club 0's matchday-2 opponent plays on matchday 3's Sunday too.
    const std::string club = r.season.Name(problem->club);
    // rfind with position 0 matches only at the start of the text, so a result of 0 means that the
    // message begins with these words.
    EXPECT_EQ(message.rfind(club + " giocherebbe due partite il 2027-01-24: la partita ", 0), 0u)
        << message;
    EXPECT_NE(message.find("della giornata 2"), std::string::npos) << message;
    EXPECT_NE(message.find("della giornata 3"), std::string::npos) << message;
}

TEST(CalendarChanges, AReplayStopsAtTheFirstRecordThatNoLongerHolds) {
    Recorder r;
    ASSERT_FALSE(r.Record(Of(r.season, ChangeKind::kPostponed, 1, 0)));
    SeasonSpec broken = r.asked;
    CalendarChange stray;
    stray.kind = ChangeKind::kTakenBack;
    // The log has one record before this one, so target 5 names nothing and the replay must fail
    // here.
    stray.target = 5;
    broken.publication.changes.push_back(stray);
    // Planned without the publication, so that the season starts with no changes and the call to
    // ApplyChanges below is the one replay under test.
    Season season = std::get<Season>(Plan([&] { SeasonSpec a = broken; a.publication = {}; return a; }()));
    const auto problem = ApplyChanges(season, broken.publication);
    ASSERT_TRUE(problem);
    // Records are counted from 1 here too: the postponement is 1 and the stray record 2. What was
    // applied before the failure stays in the season, so a caller must not take a failed replay
    // for an untouched calendar.
    EXPECT_EQ(problem->change, 2u);
    EXPECT_EQ(MatchOf(season, 1, 0).state, FixtureState::kPostponed);
}

TEST(PublishedEdits, AnEditThatRedrawsIsCountedAndARenameIsNot) {
    const SeasonSpec published = Published();
    SeasonSpec later = published;
    // A week later for the first matchday shifts all ten, so 10 * 3 = 30 matches change out of 30.
    later.start = QDate(2027, 1, 17);
    const auto redraw = CheckPublishedEdit(published, later);
    ASSERT_TRUE(redraw);
    EXPECT_EQ(redraw->field, CalendarField::kStart);
    EXPECT_EQ(redraw->changed, 30);
    EXPECT_EQ(redraw->total, 30);
    EXPECT_EQ(RedrawNeededMessage(*redraw).rfind(
                  "Il calendario è pubblicato: cambiare la data d'inizio lo disegnerebbe di nuovo "
                  "e cambierebbe 30 partite su 30.", 0),
              0u);

    SeasonSpec skipped = published;
    // Matchday 9 moves from 7 to 14 March and pushes matchday 10 to the 21st, while matchdays 1 to
    // 8 keep their dates: 2 * 3 = 6 matches change.
    skipped.skipped = {QDate(2027, 3, 7)};  // matchday 9 of 10 and the last move
    const auto fewer = CheckPublishedEdit(published, skipped);
    ASSERT_TRUE(fewer);
    EXPECT_EQ(fewer->changed, 6);

    // Club name, season name and match length do not alter who meets whom or when, so the edit
    // needs no redraw and nothing is returned.
    SeasonSpec renamed = published;
    renamed.teams[2] = "Sponsor Tre";
    renamed.name = "Allievi";
    renamed.durationMinutes = 100;
    EXPECT_FALSE(CheckPublishedEdit(published, renamed));

    SeasonSpec unpublished = published;
    unpublished.publication = {};
    EXPECT_FALSE(CheckPublishedEdit(unpublished, later));
}

TEST(PublishedEdits, ARedrawEndsEarlierChangesAndRaisesEveryRevision) {
    Recorder r;
    ASSERT_FALSE(r.Record(Of(r.season, ChangeKind::kPostponed, 1, 0)));
    // Postponing a postponed match is accepted as a further record, which brings this one to
    // revision 2 while the others are at 0.
    ASSERT_FALSE(r.Record(Of(r.season, ChangeKind::kPostponed, 1, 0)));
    SeasonSpec later = r.asked;
    later.start = QDate(2027, 1, 17);
    Redraw(later, r.asked, 30, kPublished.addDays(1));
    const Season season = PlanOf(later);
    // Two postponements and the redraw itself, which is kept as a record after them.
    ASSERT_EQ(season.changeLog.size(), 3u);
    EXPECT_FALSE(season.changeLog[0].Holds());
    for (const auto& day : season.matchdays) {
        for (const Fixture& fixture : day.matches) {
            EXPECT_EQ(fixture.state, FixtureState::kPlanned);
            // All matches get the same revision, above the highest reached before: 3 is more than
            // the 2 of the match postponed twice. A number based on each match's own past would
            // give 1 to the others.
            EXPECT_EQ(fixture.revision, 3);
        }
    }
    EXPECT_EQ(LastChangeOf(season, season.matchdays[0].matches[0]), kPublished.addDays(1));
}

}  // namespace

// What the window marks on a match whose ground a change has moved, after
// a sequence of records on club 0's match of matchday 1.
struct VenueRow {
    const char* label;
    // Applied in order, each built from the season that the one before left. An empty list checks
    // the calendar as published.
    std::vector<std::function<CalendarChange(const Season&)>> records;
    VenueChange expected;
};

class VenueChangeOfMatch : public ::testing::TestWithParam<VenueRow> {};

TEST_P(VenueChangeOfMatch, FollowsTheRecordsThatStillHold) {
    Recorder r;
    for (const auto& record : GetParam().records) {
        ASSERT_FALSE(r.Record(record(r.season)));
    }
    // The season is asked again after the last record, so what counts is the net effect of the
    // whole sequence and not the kind of the last change.
    EXPECT_EQ(VenueChangeOf(r.season, MatchOf(r.season, 1, 0)), GetParam().expected);
    // The other matches of the matchday are where they were planned.
    for (const Fixture& fixture : r.season.matchdays[0].matches) {
        if (fixture.sides.home != 0 && fixture.sides.away != 0) {
            EXPECT_EQ(VenueChangeOf(r.season, fixture), VenueChange::kNone);
        }
    }
}

// Looks the match up by matchday and club, so it can be used twice in a row: the second swap finds
// the same match with its sides already exchanged.
CalendarChange SwapOfFirst(const Season& s) { return Of(s, ChangeKind::kVenueSwap, 1, 0); }
CalendarChange TakeBackFirst(const Season&) {
    CalendarChange c;
    c.kind = ChangeKind::kTakenBack;
    c.target = 1;
    return c;
}

// A move changes the date alone, so it neither marks the venue nor hides an earlier swap. Two
// swaps cancel each other, and a swap taken back leaves no mark.
INSTANTIATE_TEST_SUITE_P(
    Table, VenueChangeOfMatch,
    ::testing::Values(
        VenueRow{"AsPlanned", {}, VenueChange::kNone},
        VenueRow{"Moved", {[](const Season& s) { return MovedTo(s, 1, 0, QDate(2027, 1, 13)); }},
                 VenueChange::kNone},
        VenueRow{"Swapped", {SwapOfFirst}, VenueChange::kSwapped},
        VenueRow{"SwappedAndMoved",
                 {SwapOfFirst, [](const Season& s) { return MovedTo(s, 1, 0, QDate(2027, 1, 13)); }},
                 VenueChange::kSwapped},
        VenueRow{"SwappedTwice", {SwapOfFirst, SwapOfFirst}, VenueChange::kNone},
        VenueRow{"SwapTakenBack", {SwapOfFirst, TakeBackFirst}, VenueChange::kNone},
        VenueRow{"AnotherGround", {[](const Season& s) {
                     CalendarChange c = Of(s, ChangeKind::kGround, 1, 0);
                     c.ground = "Palestra della scuola"; return c; }},
                 VenueChange::kGround}),
    [](const ::testing::TestParamInfo<VenueRow>& row) { return std::string(row.param.label); });

TEST(VenueChangeOfMatch, ASeasonNeverPublishedHasNone) {
    SeasonSpec asked = Published();
    // Clearing the publication leaves a season with no records at all, and the query must answer
    // kNone for it too.
    asked.publication = {};
    const Season season = PlanOf(asked);
    EXPECT_EQ(VenueChangeOf(season, MatchOf(season, 1, 0)), VenueChange::kNone);
}
