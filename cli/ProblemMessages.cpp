/*
 * Turns what is wrong with a season into Italian sentences for the command line, one string per
 * call and no state between calls. ProblemMessage is the main entry: it answers the codes about
 * names, dates and method itself, then lets the field choose between VenueProblem and
 * ConstraintProblem. A problem's index counts from zero and means a team, a matchday, a ground, a
 * home kick-off or a constraint, depending on its code and field, while the sentences count from
 * one. The spec passed in must therefore be the one the problem was found in, since a stale index
 * makes at() throw or names the wrong item.
 */
#include "ProblemMessages.h"

#include "ChampionshipWalk.h"
#include "FixtureTable.h"
#include "HomeVenues.h"
#include "SeasonMessages.h"
#include "ValueText.h"

namespace sferandi::cli {

using namespace season;

namespace {

using Kind = SeasonConstraint::Kind;

// The 64-bit parameter lets callers widen a 32-bit index before adding one, so that the sum cannot
// overflow.
std::string Number(std::int64_t value) { return std::to_string(value); }

// The option that sets a field, as the messages name it.
std::string_view OptionName(Field field) {
    // Without a default label, a compiler can warn when a new Field is left out. The constraints
    // break out to the return below, which gives the function a value on every path.
    switch (field) {
        case Field::kName:
            return "--nome";
        case Field::kTeams:
            return "le squadre";
        case Field::kMethod:
            return "--metodo";
        case Field::kStart:
            return "--inizio";
        case Field::kCadence:
            return "--cadenza";
        case Field::kSkipped:
            return "--salta";
        case Field::kReturnFrom:
            return "--ritorno-dal";
        case Field::kKickOff:
            return "--ora";
        case Field::kZone:
            return "--fuso";
        case Field::kDuration:
            return "--durata";
        case Field::kDraw:
            return "--sorteggio";
        case Field::kGrounds:
            return "--campo";
        case Field::kHomeKickOffs:
            return "--orario-casa";
        case Field::kConstraints:
            break;
    }
    return "i vincoli";
}

// The home constraint takes the return after the switch, so that every path yields an option name.
std::string_view ConstraintOption(Kind kind) {
    switch (kind) {
        case Kind::kNumber:
            return "--numero";
        case Kind::kSharedGround:
            return "--stesso-campo";
        case Kind::kAway:
            return "--in-trasferta";
        case Kind::kHome:
            break;
    }
    return "--in-casa";
}

// Labels match the constraints by position. A shorter span is allowed: with two labels, constraint
// 2 gets the text ConstraintLabel builds, so an empty span means that every label is built.
std::string Label(const SeasonSpec& asked, std::span<const std::string> labels,
                  std::size_t index) {
    return index < labels.size() ? labels[index] : ConstraintLabel(asked, index);
}

// ProblemMessage sends here whatever it and VenueProblem do not answer, so problem.index must be a
// place in asked.constraints; at() throws otherwise.
std::string ConstraintProblem(const Problem& problem, const SeasonSpec& asked,
                              std::span<const std::string> labels) {
    const SeasonConstraint& constraint = asked.constraints.at(problem.index);
    const std::string label = Label(asked, labels, problem.index);
    const auto teamCount = static_cast<std::int32_t>(asked.teams.size());
    switch (problem.code) {
        case ProblemCode::kUnknownTeam: {
            // A shared ground holds two team indices, one in team and one in value. The first is
            // blamed when it is out of range, otherwise the second must be the wrong one: with 20
            // teams, team 3 and value 24 give "#25".
            const bool teamWrong = constraint.team < 0 || constraint.team >= teamCount;
            const std::int32_t team = teamWrong ? constraint.team : constraint.value;
            // Widened before the addition, because the number is known to be out of range and may
            // be the largest 32-bit value.
            return UnknownTeamNumberMessage(label, "#" + Number(std::int64_t{team} + 1), teamCount);
        }
        case ProblemCode::kNumberOutOfRange:
            return NumberRangeMessage(label, teamCount);
        case ProblemCode::kSameTeamTwice:
            return "In " + label + " la squadra è la stessa due volte.";
        case ProblemCode::kMatchdayOutOfRange:
            return MatchdayRangeMessage(label, MatchdayCount(asked));
        case ProblemCode::kDateWithoutSchedule:
            return "In " + label +
                   " la giornata è una data: le date delle giornate vengono da --inizio.";
        case ProblemCode::kNoMatchdayOnDate:
            // The fallback to an invalid QDate avoids reading an empty optional if the constraint
            // holds no date.
            return "In " + label + " nessuna giornata si gioca il " +
                   IsoDate(constraint.date.value_or(QDate())) + ".";
        default:
            break;
    }
    return "In " + label + " il vincolo non è valido.";
}

}  // namespace

namespace {

// A club's ground or home kick-off: named by the club, as the option
// gives it or as the season file's place in the list.
std::string VenueProblem(const Problem& problem, const SeasonSpec& asked) {
    // The field says which list the index belongs to. It has to be read first, since the same
    // index in the other list would name another club or none.
    const bool ground = problem.field == Field::kGrounds;
    const std::int32_t team = ground ? asked.grounds.at(problem.index).team
                                     : asked.homeKickOffs.at(problem.index).team;
    const std::string option(OptionName(problem.field));
    const auto teamCount = static_cast<std::int32_t>(asked.teams.size());
    // This check must stay ahead of the name lookup. The team is not in the list here, and
    // teams.at() would throw; a negative number would become a huge index in the cast.
    if (problem.code == ProblemCode::kUnknownTeam) {
        return "In " + option + " la squadra #" + Number(std::int64_t{team} + 1) +
               " non esiste: le squadre sono " + Number(teamCount) + ".";
    }
    const std::string& name = asked.teams.at(static_cast<std::size_t>(team));
    const std::string club = "della squadra" + Quoted(name);
    switch (problem.code) {
        case ProblemCode::kTeamGivenTwice:
            // The option closes the sentence in brackets because the club, not the option, is its
            // subject.
            return std::string(ground ? "Il campo " : "L'orario di casa ") + club +
                   " è indicato due volte (" + option + ").";
        case ProblemCode::kGroundText:
            return "Il campo " + club + " " +
                   GroundFaultText(asked.grounds.at(problem.index).text) + " (" + option + ").";
        case ProblemCode::kHomeKickOffMissing:
            return HomeKickOffMissingText(asked, problem.index) + " (" + option + ").";
        default:
            break;
    }
    return "Il valore di " + option + " " + club + " non è valido.";
}

// The index is that of the earlier of two consecutive matchdays: index 4 speaks of matchdays 5 and
// 6.
std::string HomeDaysOverlapMessage(const Problem& problem, const SeasonSpec& asked) {
    const std::string day = Number(static_cast<std::int64_t>(problem.index) + 1);
    const std::string next = Number(static_cast<std::int64_t>(problem.index) + 2);
    std::string cadence;
    // The two dates are an addition in brackets, left out when no schedule can be computed. When
    // there is one, the index must not be that of the last matchday, or the second at() throws.
    if (const std::optional<SeasonDates> dates = ScheduleDates(asked)) {
        cadence = " (il " + IsoDate(dates->matchdays.at(problem.index)) + " e il " +
                  IsoDate(dates->matchdays.at(problem.index + 1)) + ")";
    }
    return "Con i giorni di --orario-casa le partite della giornata " + day +
           " potrebbero giocarsi lo stesso giorno di quelle della giornata " + next +
           " o dopo" + cadence +
           ": allungare la --cadenza o scegliere giorni più vicini a quello della giornata.";
}

// Writes a rejected value back as text, since the spec keeps the parsed value and not what was
// typed. Only the fields that ProblemMessage reports as out of range or as an unknown zone need a
// case here; another such field would need its own.
std::string ScheduleValue(Field field, const SeasonSpec& asked) {
    switch (field) {
        case Field::kCadence:
            return Number(asked.cadenceDays.value_or(0));
        case Field::kDuration:
            return Number(asked.durationMinutes.value_or(0));
        case Field::kZone:
            return asked.zone.value_or("");
        default:
            break;
    }
    return {};
}

}  // namespace

// Builds the label from the spec alone, in the form the option takes, with the club given by its
// place. Team 2 becomes "#3": a number constraint of value 5 reads "#3=5", a shared ground with
// value 6 reads "#3,#7", and an away match on matchday 4 reads "#3:4".
std::string ConstraintLabel(const SeasonSpec& asked, std::size_t index) {
    const SeasonConstraint& constraint = asked.constraints.at(index);
    const std::string team = "#" + Number(std::int64_t{constraint.team} + 1);
    std::string value;
    switch (constraint.kind) {
        case Kind::kNumber:
            // The value is printed as it stands, since numbers already count from one. For a
            // shared ground it is a team index and needs the added one.
            value = team + "=" + Number(constraint.value);
            break;
        case Kind::kSharedGround:
            value = team + ",#" + Number(std::int64_t{constraint.value} + 1);
            break;
        case Kind::kAway:
        case Kind::kHome:
            // A date takes precedence over the matchday number, so value is not shown when a date
            // is set.
            value = team + ":" +
                    (constraint.date ? IsoDate(*constraint.date) : Number(constraint.value));
            break;
    }
    return std::string(ConstraintOption(constraint.kind)) + Quoted(value);
}

// Serves both the option readers, which pass the text as typed, and ProblemMessage, which passes
// the value rebuilt by ScheduleValue. The fields without a case get the general sentence at the
// end.
std::string InvalidValueMessage(Field field, std::string_view written) {
    const std::string quoted = Quoted(written, ": ");
    switch (field) {
        case Field::kStart:
            return "Data di --inizio non valida" + quoted +
                   ". Scrivere una data esistente nella forma AAAA-MM-GG.";
        case Field::kCadence:
            // The limit comes from the constant that the reader of --cadenza also uses, so the
            // sentence and the check change together.
            return "Cadenza non valida" + quoted + ". Indicare un numero intero di giorni da 1 a " +
                   Number(kMaxCadenceDays) + ".";
        case Field::kSkipped:
            return "Data di --salta non valida" + quoted +
                   ". Scrivere date esistenti nella forma AAAA-MM-GG, separate da virgole.";
        case Field::kReturnFrom:
            return "Data di --ritorno-dal non valida" + quoted +
                   ". Scrivere una data esistente nella forma AAAA-MM-GG.";
        case Field::kKickOff:
            return "Ora non valida" + quoted +
                   ". Scrivere l'ora nella forma HH:MM, da 00:00 a 23:59.";
        case Field::kZone:
            return "Fuso orario sconosciuto" + quoted +
                   ". Indicare un fuso IANA, per esempio Europe/Rome.";
        case Field::kDuration:
            return "Durata non valida" + quoted + ". Indicare un numero intero di minuti da 1 a " +
                   Number(kMaxDurationMinutes) + ".";
        case Field::kDraw:
            // The upper bound is 2^64 - 1, the largest unsigned 64-bit number. It is spelled out
            // in the text, so a change to the seed's range must be repeated here.
            return "Seme del sorteggio non valido" + quoted +
                   ". Il seme è un numero intero da 0 a 18446744073709551615.";
        default:
            break;
    }
    return "Valore non valido" + quoted + ".";
}

std::string NumberRangeMessage(std::string_view label, std::int32_t teamCount) {
    return "In " + std::string(label) + " il numero deve essere da 1 a " + Number(teamCount) + ".";
}

std::string MatchdayRangeMessage(std::string_view label, std::int32_t matchdayCount) {
    return "In " + std::string(label) + " la giornata deve essere da 1 a " +
           Number(matchdayCount) + ".";
}

// The reference arrives as text so that the caller decides its form: TeamReference.cpp passes what
// the user wrote, while ConstraintProblem builds "#K" from an index.
std::string UnknownTeamNumberMessage(std::string_view label, std::string_view reference,
                                     std::int32_t teamCount) {
    return "In " + std::string(label) + " la squadra " + std::string(reference) +
           " non esiste: le squadre sono " + Number(teamCount) + ".";
}

// The code is looked at first and the field only afterwards, because codes such as kUnknownTeam
// are shared by venues and constraints and need the field to tell which list the index refers to.
std::string ProblemMessage(const Problem& problem, const SeasonSpec& asked,
                           std::span<const std::string> labels) {
    const bool ofName = problem.field == Field::kName;
    // The subject of the name sentences: index 0 gives "La squadra 1". It is built for every code,
    // but only the name codes use it, as elsewhere the index need not be a team's.
    const std::string team = ofName ? std::string(kChampionshipNameSubject)
                                    : "La squadra " +
                                          Number(static_cast<std::int64_t>(problem.index) + 1);
    switch (problem.code) {
        case ProblemCode::kTeamCount:
            // The exception is built for its text alone and is not thrown. The text is copied into
            // the returned string before the temporary is destroyed.
            return TeamCountError(asked.teams.size()).what();
        case ProblemCode::kNameNotUtf8:
            return NameFaultMessage(TextFault::kNotUtf8, team);
        case ProblemCode::kNameTooLong:
            return NameFaultMessage(TextFault::kTooLong, team);
        case ProblemCode::kNameLineBreak:
            return NameFaultMessage(TextFault::kLineBreak, team);
        case ProblemCode::kNameControlCharacter:
            return NameFaultMessage(TextFault::kControlCharacter, team);
        case ProblemCode::kNameEmpty:
            return ofName ? team + " ha spazi all'inizio o alla fine."
                          : team + " ha un nome vuoto o con spazi all'inizio o alla fine.";
        case ProblemCode::kNeedsStart:
            return "L'opzione " + std::string(OptionName(problem.field)) + " richiede --inizio.";
        case ProblemCode::kNeedsReturnLeg:
            return "L'opzione " + std::string(OptionName(problem.field)) +
                   " richiede --andata-ritorno.";
        case ProblemCode::kNeedsKickOff:
            return "L'opzione " + std::string(OptionName(problem.field)) +
                   " richiede --ora o --orario-casa.";
        case ProblemCode::kOutOfRange:
        case ProblemCode::kUnknownZone:
            // The same sentence as for unreadable text: a duration of 0 in the spec is reported as
            // "0", with the allowed range.
            return InvalidValueMessage(problem.field, ScheduleValue(problem.field, asked));
        case ProblemCode::kDatesOutOfRange: {
            const std::optional<SeasonDates> dates = ScheduleDates(asked);
            // The range of dates is added only when the schedule exists and has matchdays; front()
            // and back() on an empty list would be undefined.
            const std::string span =
                dates && !dates->matchdays.empty()
                    ? ": con --inizio " + IsoDate(asked.start.value_or(QDate())) +
                          " le giornate andrebbero dal " + IsoDate(dates->matchdays.front()) +
                          " al " + IsoDate(dates->matchdays.back())
                    : std::string();
            return "Le date delle giornate devono cadere tra il 2 gennaio 0001 e il 29 dicembre "
                   "9999" + span + ".";
        }
        case ProblemCode::kKickOffMissing: {
            const std::optional<SeasonDates> dates = ScheduleDates(asked);
            // Here the index is a matchday's, counted from zero. The sentence is still built when
            // the dates cannot be computed, with an invalid date and no zone name.
            const QDate date = dates ? dates->matchdays.at(problem.index) : QDate();
            const std::string zone = dates ? dates->zone.id().toStdString() : std::string();
            return "L'ora " + ClockTime(asked.kickOff.value_or(QTime())) + " del giorno " +
                   IsoDate(date) + " non esiste nel fuso " + zone +
                   " (cambio dell'ora): scegliere un'altra ora.";
        }
        case ProblemCode::kConstraintsNeedBerger:
            return "Il sorteggio e i vincoli (--sorteggio, --numero, --stesso-campo, "
                   "--in-trasferta, --in-casa) valgono solo con --metodo berger: il calendario "
                   "classico è fisso.";
        case ProblemCode::kHomeDaysOverlap:
            return HomeDaysOverlapMessage(problem, asked);
        default:
            break;
    }
    // Only codes without a return above get here. Venue fields must be taken out first, as
    // ConstraintProblem would use their index on the constraints.
    if (problem.field == Field::kGrounds || problem.field == Field::kHomeKickOffs) {
        return VenueProblem(problem, asked);
    }
    return ConstraintProblem(problem, asked, labels);
}

// The conflict holds places in asked.constraints, listed in the order given. Places 0 and 2 give
// the first label after a space and the third after "; ", with a full stop added once at the end.
std::string ConflictMessage(std::span<const std::size_t> conflict, const SeasonSpec& asked,
                            std::span<const std::string> labels) {
    std::string message = "Nessuna numerazione rispetta insieme questi vincoli:";
    for (std::size_t i = 0; i < conflict.size(); ++i) {
        message += (i == 0 ? " " : "; ") + Label(asked, labels, conflict[i]);
    }
    return message + ".";
}

namespace {

// `within` says what bound the run; every constraint follows.
std::string NotDecided(const std::string& within, const SeasonSpec& asked,
                       std::span<const std::string> labels) {
    // The text in within stands between "entro" and "se", so a caller whose phrase has an aside
    // must close it with its own comma.
    std::string message =
        "Non è stato possibile decidere entro " + within + " se questi vincoli valgono insieme:";
    for (std::size_t i = 0; i < asked.constraints.size(); ++i) {
        message += (i == 0 ? " " : "; ") + Label(asked, labels, i);
    }
    // With no constraints the list is empty, and the draw is named instead to complete the
    // sentence after the colon.
    return message + (asked.constraints.empty() ? " --sorteggio." : ".");
}

}  // namespace

std::string UndecidedMessage(const SeasonSpec& asked, std::span<const std::string> labels) {
    return NotDecided("il limite di ricerca", asked, labels);
}

std::string GuardFiredMessage(std::int64_t milliseconds, const SeasonSpec& asked,
                              std::span<const std::string> labels) {
    // The comma at the end closes the aside about the safety limit before the sentence goes on.
    return NotDecided(Number(milliseconds) + " ms, il limite di sicurezza contro un guasto,", asked,
                      labels);
}

// Both numbers are printed as given, so failedDay must already count from one, unlike the index of
// a Problem.
std::string IncompleteCalendarMessage(std::int32_t failedDay, std::int32_t matchdayCount) {
    return "Calendario incompleto: il metodo classico non trova le partite della giornata " +
           std::to_string(failedDay) + " su " + std::to_string(matchdayCount) +
           "; con --metodo berger il calendario si completa con ogni numero di squadre da " +
           std::to_string(kMinTeams) + " a " + std::to_string(kMaxTeams) + ".";
}

}  // namespace sferandi::cli
