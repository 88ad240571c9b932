// The draw and constraint options: how their values are read, how teams and
// matchdays are resolved once the names (and dates) are known, and the
// refusals, each with its own message.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "CaseName.h"
#include "ConstraintOptions.h"
#include "DriverInput.h"
#include "Plan.h"
#include "ProblemMessages.h"
#include "SeasonMessages.h"
#include "Validate.h"

namespace {

using sferandi::NumberingConstraint;
using sferandi::cli::DriverInput;
using sferandi::cli::DriverInputError;
using sferandi::cli::DriverRequest;
using Kind = NumberingConstraint::Kind;

// The stream is empty, so each case has to name its teams among the arguments. The arguments are
// views, and the cases build them from string literals, which outlive every use.
DriverInput Read(const std::vector<std::string_view>& arguments) {
    std::istringstream noInput;
    return sferandi::cli::ReadDriverInput(arguments, noInput);
}

// What one valid option must become. In expected, the team is an index from 0 in the order given,
// while the value depends on the kind: a number or a matchday counts from 1, but for kSharedGround
// it is the index, again from 0, of the second team.
struct ResolvedCase {
    std::string name;
    std::vector<std::string_view> arguments;
    NumberingConstraint expected;
};

class ConstraintResolved : public ::testing::TestWithParam<ResolvedCase> {};

TEST_P(ConstraintResolved, NamesTheTeamAndTheMatchday) {
    const DriverInput input = Read(GetParam().arguments);
    // The message after << is evaluated only if the assertion fails, so std::get never asks for
    // the error while the variant holds a request.
    ASSERT_TRUE(std::holds_alternative<DriverRequest>(input))
        << std::get<DriverInputError>(input).message;
    const auto& resolved = std::get<DriverRequest>(input).asked.constraints;
    // Fatal, because the lines below index element 0. It also requires that one option gives one
    // constraint, with nothing added for the other arguments.
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0].kind, GetParam().expected.kind);
    EXPECT_EQ(resolved[0].team, GetParam().expected.team);
    EXPECT_EQ(resolved[0].value, GetParam().expected.value);
}

// The cases mix --option=value with the value as a separate argument. "Inter=3" gives team 1,
// value 3, while "#2=1" gives team 1, value 1: positions count from 1 and stored teams from 0. A
// name that holds a separator, such as "x=y" or "B:C", is reached by position. "C:6" is valid
// because four teams play 3 matchdays a leg and --andata-ritorno doubles them to 6; without it the
// limit would be 3.
INSTANTIATE_TEST_SUITE_P(
    Driver, ConstraintResolved,
    ::testing::Values(
        ResolvedCase{"NumberByName", {"--metodo=berger", "--numero", "Inter=3", "Atalanta", "Inter", "Lazio"},
                     {Kind::kNumber, 1, 3}},
        ResolvedCase{"NameHoldingEqualsByPosition",
                     {"--metodo=berger", "--numero=#2=1", "A", "x=y", "C"}, {Kind::kNumber, 1, 1}},
        ResolvedCase{"SharedGroundTrimsTheNames",
                     {"--metodo=berger", "--stesso-campo", "Lazio, Atalanta", "Atalanta", "Inter", "Lazio"},
                     {Kind::kSharedGround, 2, 0}},
        ResolvedCase{"SharedGroundByPositions",
                     {"--metodo=berger", "--stesso-campo=#3,#1", "A,B", "C", "D:E"},
                     {Kind::kSharedGround, 2, 0}},
        ResolvedCase{"DayAwayInTheReturnLeg",
                     {"--metodo=berger", "--andata-ritorno", "--in-trasferta", "C:6", "A", "B", "C", "D"},
                     {Kind::kAway, 2, 6}},
        ResolvedCase{"NameHoldingColonByPosition",
                     {"--metodo=berger", "--in-casa", "#2:1", "A", "B:C", "D"}, {Kind::kHome, 1, 1}}),
    sferandi::testing::CaseName());

struct RefusedCase {
    std::string name;
    std::vector<std::string_view> arguments;
    // Compared whole, so changing the wording of a refusal means changing it here too. The message
    // quotes the option's value as typed, not as resolved.
    std::string message;
};

class ConstraintRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ConstraintRefused, SaysWhyInItalian) {
    const DriverInput input = Read(GetParam().arguments);
    // Fatal, because std::get on the next line would throw if the arguments were accepted.
    ASSERT_TRUE(std::holds_alternative<DriverInputError>(input));
    const auto& error = std::get<DriverInputError>(input);
    // The kind sets a mistake in the arguments apart from a failed read of standard input, which
    // has a kind of its own.
    EXPECT_EQ(error.kind, DriverInputError::Kind::kUsage);
    EXPECT_EQ(error.message, GetParam().message);
}

// Shared by the two cases below. The first gives no --metodo at all and still gets this message,
// so the classic method is the default.
const std::string kClassic =
    "Il sorteggio e i vincoli (--sorteggio, --numero, --stesso-campo, --in-trasferta, "
    "--in-casa) valgono solo con --metodo berger: il calendario classico è fisso.";

// The ranges follow the teams listed: three teams allow numbers 1 to 3, four teams matchdays 1 to
// 3, two teams just matchday 1. "A,#1" is refused because both references lead to the first team,
// so the comparison comes after resolving them. In "--sorteggio", "A" the A is no number and
// counts as a team, which leaves a list of one and brings the refusal about the number of teams.
// 99999999999 does not fit in 32 bits, yet must get the range message, not the one for text that
// is neither number nor date.
INSTANTIATE_TEST_SUITE_P(
    Driver, ConstraintRefused,
    ::testing::Values(
        RefusedCase{"DrawWithTheClassicMethod", {"--sorteggio=4", "A", "B"}, kClassic},
        RefusedCase{"ConstraintWithTheClassicMethod",
                    {"--metodo", "classico", "--numero", "A=1", "A", "B"}, kClassic},
        RefusedCase{"UnknownTeam", {"--metodo=berger", "--numero", "Roma=1", "A", "B"},
                    "Squadra sconosciuta in --numero \"Roma=1\": \"Roma\"."},
        RefusedCase{"AmbiguousTeam", {"--metodo=berger", "--in-casa", "Lazio:1", "Lazio", "B", "Lazio"},
                    "In --in-casa \"Lazio:1\" il nome \"Lazio\" è di più squadre: indicare la "
                    "squadra con #K, la K-esima dell'elenco."},
        RefusedCase{"PositionBeyondTheList", {"--metodo=berger", "--stesso-campo=A,#3", "A", "B"},
                    "In --stesso-campo \"A,#3\" la squadra #3 non esiste: le squadre sono 2."},
        RefusedCase{"NumberBeyondTheTeams", {"--metodo=berger", "--numero=A=4", "A", "B", "C"},
                    "In --numero \"A=4\" il numero deve essere da 1 a 3."},
        RefusedCase{"NumberNotANumber", {"--metodo=berger", "--numero=A=uno", "A", "B"},
                    "In --numero \"A=uno\" il numero deve essere da 1 a 2."},
        RefusedCase{"NumberWithoutEquals", {"--metodo=berger", "--numero", "A", "A", "B"},
                    "L'opzione --numero vuole SQUADRA=NUMERO."},
        RefusedCase{"MatchdayBeyondTheFirstLeg", {"--metodo=berger", "--in-trasferta=A:4", "A", "B", "C", "D"},
                    "In --in-trasferta \"A:4\" la giornata deve essere da 1 a 3."},
        RefusedCase{"MatchdayZero", {"--metodo=berger", "--in-casa=A:0", "A", "B"},
                    "In --in-casa \"A:0\" la giornata deve essere da 1 a 1."},
        RefusedCase{"DateWithoutStart", {"--metodo=berger", "--in-casa=A:2027-01-10", "A", "B"},
                    "In --in-casa \"A:2027-01-10\" la giornata è una data: le date delle giornate "
                    "vengono da --inizio."},
        RefusedCase{"MatchdayNeitherNumberNorDate", {"--metodo=berger", "--in-casa=A:domenica", "A", "B"},
                    "In --in-casa \"A:domenica\" la giornata deve essere un numero o una data "
                    "AAAA-MM-GG."},
        RefusedCase{"SharedGroundWithOneTeam", {"--metodo=berger", "--stesso-campo", "A", "A", "B"},
                    "L'opzione --stesso-campo vuole due squadre separate da una virgola, "
                    "SQUADRA1,SQUADRA2. Per i nomi che contengono \",\", \":\" o \"=\" usare #K, "
                    "la K-esima squadra dell'elenco."},
        RefusedCase{"SharedGroundWithTwoCommas", {"--metodo=berger", "--stesso-campo=A,B,C", "A", "B", "C"},
                    "L'opzione --stesso-campo vuole due squadre separate da una virgola, "
                    "SQUADRA1,SQUADRA2. Per i nomi che contengono \",\", \":\" o \"=\" usare #K, "
                    "la K-esima squadra dell'elenco."},
        RefusedCase{"SharedGroundWithItself", {"--metodo=berger", "--stesso-campo=A,#1", "A", "B"},
                    "In --stesso-campo \"A,#1\" la squadra è la stessa due volte."},
        RefusedCase{"SeedNotANumber", {"--sorteggio=-1", "A", "B"},
                    "Seme del sorteggio non valido: \"-1\". Il seme è un numero intero da 0 a "
                    "18446744073709551615."},
        RefusedCase{"SeedAsSeparateArgumentIsATeamWhenNotANumber",
                    {"--metodo=berger", "--sorteggio", "A"},
                    "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 squadre."},
        RefusedCase{"EmptyTeamReference", {"--metodo=berger", "--stesso-campo", ",", "A", "B"},
                    "In --stesso-campo \",\" manca il nome di una squadra."},
        RefusedCase{"MatchdayTooLargeToRead",
                    {"--metodo=berger", "--in-casa", "A:99999999999", "A", "B"},
                    "In --in-casa \"A:99999999999\" la giornata deve essere da 1 a 1."}),
    sferandi::testing::CaseName());

// The matchdays are a week apart: from 2027-01-10, four teams play on the 10th, 17th and 24th.
TEST(ConstraintDates, AMatchdayDateIsLookedUpAmongTheMatchdays) {
    const DriverInput input = Read({"--metodo=berger", "--inizio=2027-01-10",
                                    "--in-trasferta=B:2027-01-17", "A", "B", "C", "D"});
    ASSERT_TRUE(std::holds_alternative<DriverRequest>(input))
        << std::get<DriverInputError>(input).message;
    const auto& asked = std::get<DriverRequest>(input).asked;
    ASSERT_EQ(asked.constraints.size(), 1u);
    // The matchday is worked out from the schedule's dates instead of being read from the
    // constraint's value. The 17th is the second date, hence 2.
    EXPECT_EQ(sferandi::season::ConstraintMatchday(asked.constraints[0],
                                                   sferandi::season::ScheduleDates(asked)),
              2);

    // The 18th falls between the second and third matchdays. It is a valid date, so the refusal
    // has to come from the lookup, not from reading the value.
    const DriverInput refused = Read({"--metodo=berger", "--inizio=2027-01-10",
                                      "--in-casa=C:2027-01-18", "A", "B", "C", "D"});
    ASSERT_TRUE(std::holds_alternative<DriverInputError>(refused));
    EXPECT_EQ(std::get<DriverInputError>(refused).message,
              "In --in-casa \"C:2027-01-18\" nessuna giornata si gioca il 2027-01-18.");
}

TEST(ConstraintPlan, NamesTheConflictAsGivenOrPutsTheSeedInTheSeason) {
    // A, B and C are made to share a ground two by two, which no numbering satisfies. D=1 plays no
    // part in that clash.
    auto input = Read({"--metodo=berger", "--stesso-campo=A,B", "--numero=D=1",
                       "--stesso-campo=B,C", "--stesso-campo", "#1,C", "A", "B", "C", "D"});
    auto& refused = std::get<DriverRequest>(input);
    const auto conflict = sferandi::season::Plan(refused.asked);
    ASSERT_TRUE(std::holds_alternative<sferandi::season::Conflict>(conflict));
    // D=1 must be missing from the message, since the conflict lists the constraints that clash
    // and not all those given. The labels keep what was typed: "#1,C" does not become "A,C".
    EXPECT_EQ(sferandi::cli::ConflictMessage(
                  std::get<sferandi::season::Conflict>(conflict).constraints, refused.asked,
                  refused.constraintLabels),
              "Nessuna numerazione rispetta insieme questi vincoli: --stesso-campo \"A,B\"; "
              "--stesso-campo \"B,C\"; --stesso-campo \"#1,C\".");

    // A set that can be satisfied, with a draw on top: the draw must leave D its number 1.
    auto drawn = Read({"--metodo=berger", "--sorteggio=42", "--numero=D=1", "A", "B", "C", "D"});
    const auto planned = sferandi::season::Plan(std::get<DriverRequest>(drawn).asked);
    ASSERT_TRUE(std::holds_alternative<sferandi::season::Season>(planned));
    const auto& season = std::get<sferandi::season::Season>(planned);
    EXPECT_EQ(season.drawSeed, 42u);
    ASSERT_EQ(season.calendar.numbering.teamOfNumber.size(), 4u);
    // The array is indexed by number less 1 and holds team indices from 0, so number 1 is element
    // 0 and D, the fourth team, is 3.
    EXPECT_EQ(season.calendar.numbering.teamOfNumber[0], 3);
}

// Undecided, every constraint given is named, and only the draw when it
// is all there is; the message says whether the search ran out or the
// guard on the clock fired.
TEST(ConstraintPlan, NamesTheWholeSetWhenUndecided) {
    using sferandi::Undecided;
    // Plans with the given limits and returns the message for the reason the plan itself reports,
    // so a stop for the wrong reason shows up as the wrong text.
    const auto undecided = [](const std::vector<std::string_view>& arguments,
                              sferandi::NumberingLimits limits) {
        const auto input = Read(arguments);
        const auto& request = std::get<DriverRequest>(input);
        const auto plan = sferandi::season::Plan(request.asked, limits);
        // Not fatal, because an ASSERT macro returns no value and cannot be used in a lambda that
        // returns a string. If the plan is no conflict, the std::get below throws and the test
        // fails there.
        EXPECT_TRUE(std::holds_alternative<sferandi::season::Conflict>(plan));
        const auto& conflict = std::get<sferandi::season::Conflict>(plan);
        EXPECT_NE(conflict.undecided, Undecided::kNo);
        // The 0 is the figure printed in "entro 0 ms" and matches the guard of noTime; a case with
        // another guard needs another figure here.
        return conflict.undecided == Undecided::kGuardFired
                   ? sferandi::cli::GuardFiredMessage(0, request.asked, request.constraintLabels)
                   : sferandi::cli::UndecidedMessage(request.asked, request.constraintLabels);
    };
    // Holds a draw as well as two constraints, to show that the draw goes unnamed when there are
    // constraints to name.
    const std::vector<std::string_view> constrained{
        "--metodo=berger", "--stesso-campo=A,B", "--in-casa", "#3:2", "--sorteggio=5",
        "A", "B", "C", "D"};
    const std::vector<std::string_view> drawOnly{"--metodo=berger", "--sorteggio=5", "A", "B",
                                                 "C", "D"};
    // Each object sets one limit to zero and leaves the rest at their defaults, so that the reason
    // for stopping is known in advance.
    const sferandi::NumberingLimits noTime{.guard = std::chrono::milliseconds{0}};
    const sferandi::NumberingLimits noSearch{.conflicts = 0};
    EXPECT_EQ(undecided(constrained, noTime),
              "Non è stato possibile decidere entro 0 ms, il limite di sicurezza contro un "
              "guasto, se questi vincoli valgono insieme: --stesso-campo \"A,B\"; --in-casa "
              "\"#3:2\".");
    // With no constraint to list, the draw stands in for them, as the bare option without its seed
    // 5.
    EXPECT_EQ(undecided(drawOnly, noTime),
              "Non è stato possibile decidere entro 0 ms, il limite di sicurezza contro un "
              "guasto, se questi vincoli valgono insieme: --sorteggio.");
    // The same arguments as in the first check, so the two texts differ in the limit they name and
    // not in the list.
    EXPECT_EQ(undecided(constrained, noSearch),
              "Non è stato possibile decidere entro il limite di ricerca se questi vincoli "
              "valgono insieme: --stesso-campo \"A,B\"; --in-casa \"#3:2\".");
    EXPECT_EQ(undecided(drawOnly, noSearch),
              "Non è stato possibile decidere entro il limite di ricerca se questi vincoli "
              "valgono insieme: --sorteggio.");
}

}  // namespace
