// The Italian sentences for what is wrong with a season: the words the
// driver prints, byte for byte, and those for a season file's own faults.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ProblemMessages.h"
#include "SeasonMessages.h"
#include "SmallSeasons.h"

namespace {

using namespace sferandi::season;
using namespace sferandi::cli;
using Kind = SeasonConstraint::Kind;

// Checks the wording of season problems by handing ready-made Problem values to ProblemMessage and
// comparing the whole sentence. A table row carries an edit for a Berger season of four teams, the
// problem and the expected text; the parameterised test builds the season, edits it and asks for
// the message. The season is not validated here, so a row must make it agree with the values its
// sentence quotes. Plain tests then cover typed labels, several constraints in one message, and
// text that cannot be quoted.
struct MessageCase {
    std::string name;
    std::function<void(SeasonSpec&)> edit;  // applied to four Berger teams
    Problem problem;
    std::string message;
};

class ProblemWorded : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ProblemWorded, InItalian) {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    // The edit comes before the call because some sentences read their values back from the
    // season: with teams resized to 1 the text says "non valido: 1".
    GetParam().edit(asked);
    EXPECT_EQ(ProblemMessage(GetParam().problem, asked), GetParam().message);
}

// For rows that need no change to the season. The test calls edit without a check, and an empty
// std::function would throw, so such a row still has to name a function.
void None(SeasonSpec&) {}

// Problem positions and team places count from 0 while the sentences count from 1: NameTooLong at
// position 2 speaks of squadra 3, and places 0 and 6 come out as #1,#7. Numbers and matchdays are
// printed as given, as in #2=9. The limits follow the four teams: numbers 1 to 4, and matchdays 1
// to 3.
INSTANTIATE_TEST_SUITE_P(
    Season, ProblemWorded,
    ::testing::Values(
        MessageCase{"TeamCount", [](SeasonSpec& s) { s.teams.resize(1); },
                    {ProblemCode::kTeamCount, Field::kTeams},
                    "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 squadre."},
        MessageCase{"NameTooLong", None, {ProblemCode::kNameTooLong, Field::kTeams, 2},
                    "La squadra 3 supera i 255 caratteri ammessi per un nome."},
        MessageCase{"NameEmpty", None, {ProblemCode::kNameEmpty, Field::kTeams, 0},
                    "La squadra 1 ha un nome vuoto o con spazi all'inizio o alla fine."},
        MessageCase{"ChampionshipNameOnTwoLines", None,
                    {ProblemCode::kNameLineBreak, Field::kName},
                    "Il nome del campionato contiene un a capo all'interno del nome."},
        MessageCase{"ChampionshipNameTooLong", None, {ProblemCode::kNameTooLong, Field::kName},
                    "Il nome del campionato supera i 255 caratteri ammessi per un nome."},
        MessageCase{"ChampionshipNameUntrimmed", None, {ProblemCode::kNameEmpty, Field::kName},
                    "Il nome del campionato ha spazi all'inizio o alla fine."},
        MessageCase{"CadenceNeedsStart", None, {ProblemCode::kNeedsStart, Field::kCadence},
                    "L'opzione --cadenza richiede --inizio."},
        MessageCase{"DurationNeedsKickOff", None, {ProblemCode::kNeedsKickOff, Field::kDuration},
                    "L'opzione --durata richiede --ora o --orario-casa."},
        MessageCase{"CadenceOutOfRange", [](SeasonSpec& s) { s.cadenceDays = 400; },
                    {ProblemCode::kOutOfRange, Field::kCadence},
                    "Cadenza non valida: \"400\". Indicare un numero intero di giorni da 1 a 365."},
        MessageCase{"UnknownZone", [](SeasonSpec& s) { s.zone = "Mars/Base"; },
                    {ProblemCode::kUnknownZone, Field::kZone},
                    "Fuso orario sconosciuto: \"Mars/Base\". Indicare un fuso IANA, per esempio "
                    "Europe/Rome."},
        MessageCase{"DatesOutOfRange", None, {ProblemCode::kDatesOutOfRange, Field::kStart},
                    "Le date delle giornate devono cadere tra il 2 gennaio 0001 e il 29 dicembre "
                    "9999."},
        MessageCase{"KickOffMissing",
                    [](SeasonSpec& s) {
                        // Position 1 in the problem is the second matchday. It falls a week after
                        // 21 March, on the last Sunday of the month, when clocks in Rome jump from
                        // 02:00 to 03:00, so 02:30 does not occur that day.
                        s.start = QDate(2027, 3, 21);
                        s.kickOff = QTime(2, 30);
                        s.zone = "Europe/Rome";
                    },
                    {ProblemCode::kKickOffMissing, Field::kKickOff, 1},
                    "L'ora 02:30 del giorno 2027-03-28 non esiste nel fuso Europe/Rome (cambio "
                    "dell'ora): scegliere un'altra ora."},
        MessageCase{"NeedsBerger", None, {ProblemCode::kConstraintsNeedBerger, Field::kMethod},
                    "Il sorteggio e i vincoli (--sorteggio, --numero, --stesso-campo, "
                    "--in-trasferta, --in-casa) valgono solo con --metodo berger: il calendario "
                    "classico è fisso."},
        MessageCase{"UnknownTeamByPlace",
                    [](SeasonSpec& s) { s.constraints = {{Kind::kSharedGround, 0, 6, {}}}; },
                    {ProblemCode::kUnknownTeam, Field::kConstraints, 0},
                    "In --stesso-campo \"#1,#7\" la squadra #7 non esiste: le squadre sono 4."},
        MessageCase{"NumberOutOfRange",
                    [](SeasonSpec& s) { s.constraints = {{Kind::kNumber, 1, 9, {}}}; },
                    {ProblemCode::kNumberOutOfRange, Field::kConstraints, 0},
                    "In --numero \"#2=9\" il numero deve essere da 1 a 4."},
        MessageCase{"MatchdayOutOfRange",
                    [](SeasonSpec& s) { s.constraints = {{Kind::kAway, 1, 9, {}}}; },
                    {ProblemCode::kMatchdayOutOfRange, Field::kConstraints, 0},
                    "In --in-trasferta \"#2:9\" la giornata deve essere da 1 a 3."},
        MessageCase{"DateWithoutSchedule",
                    [](SeasonSpec& s) {
                        // The matchday number stays 0 and the date stands in its place, so the
                        // label ends in 2027-01-17 rather than in a number.
                        s.constraints = {{Kind::kHome, 1, 0, QDate(2027, 1, 17)}};
                    },
                    {ProblemCode::kDateWithoutSchedule, Field::kConstraints, 0},
                    "In --in-casa \"#2:2027-01-17\" la giornata è una data: le date delle "
                    "giornate vengono da --inizio."},
        MessageCase{"NoMatchdayOnDate",
                    [](SeasonSpec& s) {
                        s.constraints = {{Kind::kHome, 1, 0, QDate(2027, 1, 18)}};
                    },
                    {ProblemCode::kNoMatchdayOnDate, Field::kConstraints, 0},
                    "In --in-casa \"#2:2027-01-18\" nessuna giornata si gioca il 2027-01-18."}),
    sferandi::testing::CaseName());

TEST(ProblemWording, ConstraintsAreNamedByTheLabelsGivenAndTheConflictByAll) {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    asked.constraints = {{Kind::kSharedGround, 0, 1, {}}, {Kind::kSharedGround, 1, 0, {}}};
    // Labels go with constraints by position. The second constraint has none here and falls back
    // to places counted from 1: teams 1 and 0 give #2,#1, in the order held.
    const std::vector<std::string> typed = {"--stesso-campo \"A,B\""};
    EXPECT_EQ(ProblemMessage({ProblemCode::kSameTeamTwice, Field::kConstraints, 0}, asked, typed),
              "In --stesso-campo \"A,B\" la squadra è la stessa due volte.");
    const std::vector<std::size_t> conflict = {0, 1};
    EXPECT_EQ(ConflictMessage(conflict, asked, typed),
              "Nessuna numerazione rispetta insieme questi vincoli: --stesso-campo \"A,B\"; "
              "--stesso-campo \"#2,#1\".");
}

// A lead, one space unless given, goes before the quoted text, and both vanish when the text holds
// a line break or is not valid UTF-8, as with the byte FF. The sentence around it still reads
// well: "Ora non valida" is then followed straight by its full stop.
TEST(ProblemWording, TextThatIsNotOneLineIsNeverQuoted) {
    EXPECT_EQ(Quoted("Roma"), " \"Roma\"");
    EXPECT_EQ(Quoted("Roma", ": "), ": \"Roma\"");
    EXPECT_EQ(Quoted("Due\nRighe"), "");
    EXPECT_EQ(Quoted("\xFF"), "");
    EXPECT_EQ(InvalidValueMessage(Field::kKickOff, "25:00"),
              "Ora non valida: \"25:00\". Scrivere l'ora nella forma HH:MM, da 00:00 a 23:59.");
    EXPECT_EQ(InvalidValueMessage(Field::kKickOff, "\xFF"),
              "Ora non valida. Scrivere l'ora nella forma HH:MM, da 00:00 a 23:59.");
}

}  // namespace
