// The calendar file's UIDs name what an event is about: the meeting of two
// clubs in a leg of one season, or a club's rest in a leg, each known by
// its identity. Drawn again, or with its dates moved after the first, the
// championship keeps its UIDs; once its identities are fixed (a season
// file), a renamed club or championship, a new start and a file read back
// keep them too; another championship of the same clubs shares none.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "IcsCalendar.h"
#include "IcsReader.h"
#include "Identity.h"
#include "Plan.h"
#include "SavedCalendar.h"
#include "SeasonFile.h"
#include "SeasonFixtures.h"

namespace {

using namespace sferandi;
using sferandi::testing::IcsEvent;
using sferandi::testing::ReadIcs;

season::SeasonSpec Allievi() {
    season::SeasonSpec asked;
    asked.name = "Allievi provinciali 2027/28";
    asked.teams = {"Atalanta", "Bologna", "Cagliari", "Genoa", "Inter", "Lazio", "Milan"};
    asked.method = Method::kBerger;
    asked.returnLeg = ReturnLeg::kFide;
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 30);
    asked.zone = "Europe/Rome";
    asked.draw = true;
    asked.seed = 1;
    return asked;
}

std::string Ics(const season::SeasonSpec& asked, std::optional<std::int32_t> onlyTeam = {}) {
    season::PlanResult plan = season::Plan(asked);
    EXPECT_TRUE(std::holds_alternative<season::Season>(plan));
    season::Season season = std::get<season::Season>(std::move(plan));
    if (onlyTeam) {
        season = season::NarrowedTo(std::move(season), *onlyTeam);
    }
    return outputs::IcsCalendar(season, sferandi::testing::ContextOf("X")).text;
}

// What each event is about, whichever its date and venue: "Atalanta +
// Bologna (andata)" for a match, "Riposa: Atalanta (andata)" for a rest.
std::string Subject(const IcsEvent& event) {
    const std::string leg = event.description.substr(event.description.rfind(" ("));
    const std::size_t dash = event.summary.find(" - ");
    if (dash == std::string::npos) {
        return event.summary + leg;
    }
    std::string home = event.summary.substr(0, dash);
    std::string away = event.summary.substr(dash + 3);
    if (away < home) {
        std::swap(home, away);
    }
    return home + " + " + away + leg;
}

// The events of the file by their subject; every UID differs.
std::map<std::string, IcsEvent> BySubject(const std::string& ics) {
    std::map<std::string, IcsEvent> events;
    std::set<std::string> uids;
    for (const IcsEvent& event : ReadIcs(ics)) {
        EXPECT_TRUE(uids.insert(event.uid).second) << "two events share " << event.uid;
        EXPECT_TRUE(event.uid.ends_with("@sferandi")) << event.uid;
        events[Subject(event)] = event;
    }
    return events;
}

struct RedrawCase {
    std::string name;
    void (*change)(season::SeasonSpec&);
    std::optional<std::int32_t> onlyTeam;
};

class SameChampionship : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(SameChampionship, KeepsTheUidOfEveryMatchAndRest) {
    season::SeasonSpec changed = Allievi();
    GetParam().change(changed);
    const auto before = BySubject(Ics(Allievi(), GetParam().onlyTeam));
    const auto after = BySubject(Ics(changed, GetParam().onlyTeam));
    ASSERT_EQ(before.size(), after.size());
    std::size_t moved = 0;
    for (const auto& [subject, event] : before) {
        ASSERT_EQ(after.count(subject), 1U) << subject;
        const IcsEvent& again = after.at(subject);
        EXPECT_EQ(again.uid, event.uid) << subject;
        moved += again.start != event.start || again.summary != event.summary;
    }
    // The change did redraw or move the calendar.
    EXPECT_GT(moved, before.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ics, SameChampionship,
    ::testing::Values(
        RedrawCase{"DrawnAgain", [](season::SeasonSpec& s) { s.seed = 2; }, std::nullopt},
        RedrawCase{"DatesAfterTheFirstMoved",
                   [](season::SeasonSpec& s) {
                       s.cadenceDays = 14;
                       s.skipped = {QDate(2027, 9, 19)};
                       s.kickOff = QTime(20, 45);
                   },
                   std::nullopt},
        // Venues swapped by a constraint: the meeting's event moves.
        RedrawCase{"OneTeamsFileDrawnAgainWithAConstraint",
                   [](season::SeasonSpec& s) {
                       s.seed = 3;
                       s.constraints = {{season::SeasonConstraint::Kind::kHome, 0, 1, {}}};
                   },
                   0}),
    [](const auto& row) { return row.param.name; });

TEST(IcsUid, ATeamsFileSharesTheUidsOfTheWholeCalendar) {
    const auto whole = BySubject(Ics(Allievi()));
    const auto club = BySubject(Ics(Allievi(), 2));
    std::size_t rests = 0;
    for (const auto& [subject, event] : club) {
        if (event.summary.starts_with("Riposa: ")) {
            ++rests;
            EXPECT_EQ(whole.count(subject), 0U);
            continue;
        }
        ASSERT_EQ(whole.count(subject), 1U) << subject;
        EXPECT_EQ(whole.at(subject).uid, event.uid) << subject;
    }
    // Seven teams: one rest a leg.
    EXPECT_EQ(rests, 2U);
    EXPECT_EQ(club.size(), 12U + 2U);
}

struct OtherChampionshipCase {
    std::string name;
    void (*change)(season::SeasonSpec&);
};

class OtherChampionship : public ::testing::TestWithParam<OtherChampionshipCase> {};

TEST_P(OtherChampionship, OfTheSameClubsSharesNoUid) {
    season::SeasonSpec other = Allievi();
    GetParam().change(other);
    for (const std::optional<std::int32_t> onlyTeam : {std::optional<std::int32_t>(), {3}}) {
        std::set<std::string> uids;
        for (const auto& [subject, event] : BySubject(Ics(Allievi(), onlyTeam))) {
            uids.insert(event.uid);
        }
        const auto theOther = BySubject(Ics(other, onlyTeam));
        ASSERT_FALSE(theOther.empty());
        for (const auto& [subject, event] : theOther) {
            EXPECT_EQ(uids.count(event.uid), 0U) << subject;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ics, OtherChampionship,
    ::testing::Values(
        OtherChampionshipCase{"AnotherName",
                              [](season::SeasonSpec& s) { s.name = "Giovanissimi provinciali"; }},
        OtherChampionshipCase{"NoName", [](season::SeasonSpec& s) { s.name.clear(); }},
        // Next season: the same name and clubs, another first matchday.
        OtherChampionshipCase{"AnotherFirstDate",
                              [](season::SeasonSpec& s) { s.start = QDate(2028, 9, 3); }},
        // Names that run together the same way are still two names.
        OtherChampionshipCase{"NameAndTeamsJoinedOtherwise",
                              [](season::SeasonSpec& s) {
                                  s.name = "Allievi provinciali 2027/2";
                                  s.teams[0] = "8Atalanta";
                              }}),
    [](const auto& row) { return row.param.name; });

// Equal names are two teams: their meetings have UIDs of their own.
TEST(IcsUid, EqualNamesKeepEveryEventApart) {
    season::SeasonSpec asked = Allievi();
    asked.teams = {"Torino", "Torino", "Milano", "Milano"};
    const std::vector<IcsEvent> events = ReadIcs(Ics(asked, std::nullopt));
    std::set<std::string> uids;
    for (const IcsEvent& event : events) {
        uids.insert(event.uid);
    }
    EXPECT_EQ(events.size(), 12U);
    EXPECT_EQ(uids.size(), events.size());
}

// Every event is at its first revision and stamped with the run's moment,
// so the same run gives the same bytes.
TEST(IcsUid, EveryEventHasSequenceZeroAndTheRunsStamp) {
    const std::string ics = Ics(Allievi(), 1);
    std::size_t events = 0;
    std::size_t sequences = 0;
    std::size_t stamps = 0;
    for (std::size_t at = ics.find("BEGIN:VEVENT"); at != std::string::npos;
         at = ics.find("BEGIN:VEVENT", at + 1)) {
        ++events;
    }
    for (std::size_t at = ics.find("\r\nSEQUENCE:0\r\n"); at != std::string::npos;
         at = ics.find("\r\nSEQUENCE:0\r\n", at + 1)) {
        ++sequences;
    }
    for (std::size_t at = ics.find("\r\nDTSTAMP:20261215T093000Z\r\n"); at != std::string::npos;
         at = ics.find("\r\nDTSTAMP:20261215T093000Z\r\n", at + 1)) {
        ++stamps;
    }
    EXPECT_EQ(events, 14U);
    EXPECT_EQ(sequences, events);
    EXPECT_EQ(stamps, events);
    EXPECT_EQ(Ics(Allievi(), 1), ics);
}

std::set<std::string> Uids(const std::string& ics) {
    std::set<std::string> uids;
    for (const IcsEvent& event : ReadIcs(ics)) {
        uids.insert(event.uid);
    }
    return uids;
}

// The season as a file keeps it: its identities fixed.
season::SeasonSpec Fixed(season::SeasonSpec asked) {
    season::FixIdentities(asked);
    return asked;
}

struct KeptCase {
    std::string name;
    void (*change)(season::SeasonSpec&);
};

class FixedIdentities : public ::testing::TestWithParam<KeptCase> {};

TEST_P(FixedIdentities, KeepEveryUidOfTheSeason) {
    const season::SeasonSpec asked = Fixed(Allievi());
    season::SeasonSpec changed = asked;
    GetParam().change(changed);
    const std::string before = Ics(asked);
    const std::string after = Ics(changed);
    EXPECT_NE(after, before);
    EXPECT_EQ(Uids(after), Uids(before));
    EXPECT_EQ(Uids(before).size(), ReadIcs(before).size());
}

INSTANTIATE_TEST_SUITE_P(
    Ics, FixedIdentities,
    ::testing::Values(
        KeptCase{"ClubRenamed", [](season::SeasonSpec& s) { s.teams[1] = "Bergamo"; }},
        KeptCase{"ChampionshipRenamed", [](season::SeasonSpec& s) { s.name = "Under 17"; }},
        KeptCase{"StartMoved", [](season::SeasonSpec& s) { s.start = QDate(2027, 9, 12); }},
        KeptCase{"ClubsRenamedAndStartMoved",
                 [](season::SeasonSpec& s) {
                     s.teams = {"Bergamo", "Felsina", "Sardegna", "Grifone", "Ambrosiana",
                                "Aquile", "Diavoli"};
                     s.start = QDate(2027, 8, 29);
                 }}),
    [](const auto& row) { return row.param.name; });

// Saved and read back, the season gives the file the same events.
TEST(IcsUid, AFileReadBackKeepsEveryUid) {
    const season::SeasonSpec asked = Allievi();
    const season::Season planned = std::get<season::Season>(season::Plan(asked));
    const QByteArray bytes = season::SeasonFileBytes(season::SeasonToSave(asked, &planned));
    const season::SeasonFileRead read = season::ParseSeasonFile(bytes);
    ASSERT_TRUE(std::holds_alternative<season::SeasonSpec>(read));
    season::SeasonSpec renamed = std::get<season::SeasonSpec>(read);
    renamed.teams[0] = "Bergamo";
    const std::string ics = Ics(Allievi());
    EXPECT_EQ(Ics(std::get<season::SeasonSpec>(read)), ics);
    EXPECT_EQ(Uids(Ics(renamed)), Uids(ics));
}

// Two seasons of the same clubs, each with its own identity, share none.
TEST(IcsUid, TwoSeasonsOfTheirOwnShareNoUid) {
    season::SeasonSpec first = Fixed(Allievi());
    season::SeasonSpec second = first;
    second.identity = QUuid::createUuid();
    const std::set<std::string> a = Uids(Ics(first));
    const std::set<std::string> b = Uids(Ics(second));
    std::vector<std::string> common;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
    EXPECT_TRUE(common.empty());
    EXPECT_EQ(a.size(), b.size());
}

// A fixture's revision is its event's sequence.
TEST(IcsUid, TheSequenceIsTheFixturesRevision) {
    season::Season season = std::get<season::Season>(season::Plan(Allievi()));
    season.matchdays.at(2).matches.at(1).revision = 3;
    const std::string ics = outputs::IcsCalendar(season, sferandi::testing::ContextOf("X")).text;
    const auto count = [&ics](const std::string& line) {
        std::size_t found = 0;
        for (std::size_t at = ics.find(line); at != std::string::npos; at = ics.find(line, at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("\r\nSEQUENCE:3\r\n"), 1U);
    EXPECT_EQ(count("\r\nSEQUENCE:0\r\n"), ReadIcs(ics).size() - 1);
}

}  // namespace
