/*
 * Words the faults of a season in Italian, in terms of what the window shows. ProblemText is the
 * entry point for a single problem and hands most faults of grounds and home kick-offs to
 * VenueText. ConflictText explains a set of constraints that cannot hold together, using RowList
 * for the numbers and ConstraintRuleText for what each row asks. Indexes count from 0 in the data
 * and from 1 in the sentences.
 */
#include "WindowMessages.h"

#include <QStringList>

#include "FixtureTable.h"
#include "SeasonMessages.h"

namespace sferandi::stagione {

namespace {

using season::Field;
using season::ProblemCode;

// The names carry their article because they are set into sentences: kCadence in the kNeedsStart
// case gives "Per la cadenza serve la data d'inizio."
QString FieldName(Field field) {
    switch (field) {
        case Field::kCadence:
            return QStringLiteral("la cadenza");
        case Field::kSkipped:
            return QStringLiteral("le date saltate");
        case Field::kReturnFrom:
            return QStringLiteral("la data del ritorno");
        case Field::kKickOff:
            return QStringLiteral("l'orario");
        case Field::kZone:
            return QStringLiteral("il fuso orario");
        case Field::kDuration:
            return QStringLiteral("la durata");
        case Field::kHomeKickOffs:
            return QStringLiteral("gli orari di casa");
        default:
            break;
    }
    return QStringLiteral("questo valore");
}

QString Row(std::size_t index) { return QString::number(index + 1); }

}  // namespace

QString RowList(std::span<const std::size_t> rows) {
    QStringList numbers;
    for (const std::size_t row : rows) {
        numbers << Row(row);
    }
    // With fewer than two numbers there is nothing to join: an empty span gives an empty text and
    // {2} gives "3". Going on would fail on takeLast or put " e " before a lone number.
    if (numbers.size() < 2) {
        return numbers.join(QString());
    }
    const QString last = numbers.takeLast();
    return numbers.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

// The meaning of constraint.value depends on the kind: the second team's index for a shared
// ground, the matchday for home and away when no date is set, the number itself for kNumber.
QString ConstraintRuleText(const season::SeasonSpec& asked,
                           const season::SeasonConstraint& constraint) {
    // The team may not exist, since constraints can be worded before they are valid. An index
    // outside the list is named by its position: 5 in a season of four teams gives "la squadra 6".
    const auto name = [&asked](std::int32_t team) {
        return team >= 0 && static_cast<std::size_t>(team) < asked.teams.size()
                   ? QString::fromStdString(asked.teams[static_cast<std::size_t>(team)])
                   : QStringLiteral("la squadra %1").arg(team + 1);
    };
    using Kind = season::SeasonConstraint::Kind;
    // A date takes precedence over the matchday number. The text is built for every kind but used
    // only by home and away.
    const QString day = constraint.date
                            ? QStringLiteral("il %1").arg(constraint.date->toString(
                                  QStringLiteral("dd/MM/yyyy")))
                            : QStringLiteral("alla giornata %1").arg(constraint.value);
    switch (constraint.kind) {
        case Kind::kSharedGround:
            return QStringLiteral("%1 e %2 hanno il campo in comune")
                .arg(name(constraint.team), name(constraint.value));
        case Kind::kHome:
            return QStringLiteral("%1 in casa %2").arg(name(constraint.team), day);
        case Kind::kAway:
            return QStringLiteral("%1 in trasferta %2").arg(name(constraint.team), day);
        case Kind::kNumber:
            // The wording for kNumber follows the switch, so the function returns a text on every
            // path.
            break;
    }
    return QStringLiteral("%1 ha il numero %2").arg(name(constraint.team)).arg(constraint.value);
}

QString ConflictText(const season::SeasonSpec& asked, std::span<const std::size_t> conflict) {
    QStringList rules;
    for (const std::size_t row : conflict) {
        // An index past the constraints is left out of the explanations, though RowList still
        // prints its number.
        if (row < asked.constraints.size()) {
            rules << QStringLiteral("riga %1: %2")
                         .arg(Row(row), ConstraintRuleText(asked, asked.constraints[row]));
        }
    }
    // For rows 0 and 2 the text names "1 e 3" and then explains them as "riga 1: ...; riga 3:
    // ...".
    return QStringLiteral(
               "I vincoli delle righe %1 non possono valere tutti insieme (%2): senza uno "
               "qualsiasi di essi gli altri si possono rispettare. Togliete o cambiate una "
               "di queste righe.")
        .arg(RowList(conflict), rules.join(QStringLiteral("; ")));
}

// The clubs' grounds and home kick-offs come from the season file: named
// by their club.
QString VenueText(const season::Problem& problem, const season::SeasonSpec& asked) {
    // The field decides which list problem.index points into. Both are read with at, which throws
    // on an index outside the list.
    const bool ground = problem.field == Field::kGrounds;
    const std::int32_t team = ground ? asked.grounds.at(problem.index).team
                                     : asked.homeKickOffs.at(problem.index).team;
    // This must come before the club's name is looked up: an unknown team has no entry in
    // asked.teams, and at would throw.
    if (problem.code == ProblemCode::kUnknownTeam) {
        return ground ? QStringLiteral("Un campo della stagione nomina una squadra che non c'è.")
                      : QStringLiteral(
                            "Un orario di casa della stagione nomina una squadra che non c'è.");
    }
    const QString club = QString::fromStdString(asked.teams.at(static_cast<std::size_t>(team)));
    switch (problem.code) {
        case ProblemCode::kTeamGivenTwice:
            return (ground ? QStringLiteral("Il campo della squadra %1 è indicato due volte.")
                           : QStringLiteral(
                                 "L'orario di casa della squadra %1 è indicato due volte."))
                .arg(club);
        case ProblemCode::kGroundText:
            return QStringLiteral("Il campo della squadra %1 %2.")
                .arg(club, QString::fromStdString(
                               season::GroundFaultText(asked.grounds.at(problem.index).text)));
        case ProblemCode::kHomeKickOffMissing:
            // The season library supplies this sentence without its full stop, which is added
            // here.
            return QString::fromStdString(
                       season::HomeKickOffMissingText(asked, problem.index)) +
                   QLatin1Char('.');
        default:
            break;
    }
    // Every problem of a venue is worded above; the driver's sentences name
    // its options, which the window has not.
    return QStringLiteral("Un campo o un orario di casa della stagione non è valido.");
}

QString ProblemText(const season::Problem& problem, const season::SeasonSpec& asked) {
    // What the index counts depends on the code: a team, a constraint or a matchday. For
    // kKickOffMissing, index 4 means matchday 5.
    const QString row = Row(problem.index);
    // The two codes excepted here are worded by the switch below. A missing start date concerns
    // the field as a whole, and for overlapping home days the index is a matchday, which VenueText
    // would take for a position in its lists.
    if ((problem.field == Field::kGrounds || problem.field == Field::kHomeKickOffs) &&
        problem.code != ProblemCode::kNeedsStart && problem.code != ProblemCode::kHomeDaysOverlap) {
        return VenueText(problem, asked);
    }
    switch (problem.code) {
        case ProblemCode::kTeamCount:
            return QStringLiteral("Servono da %1 a %2 squadre (ora sono %3).")
                .arg(kMinTeams)
                .arg(kMaxTeams)
                .arg(asked.teams.size());
        case ProblemCode::kNameNotUtf8:
        case ProblemCode::kNameTooLong:
        case ProblemCode::kNameLineBreak:
        case ProblemCode::kNameControlCharacter:
        case ProblemCode::kNameEmpty:
            // The championship and the teams share these codes; the field tells them apart, and
            // only a team has a row to name.
            if (problem.field == Field::kName) {
                return QStringLiteral("Il nome del campionato non è valido.");
            }
            return QStringLiteral("Il nome della squadra %1 non è valido.").arg(row);
        case ProblemCode::kNeedsStart:
            return QStringLiteral("Per %1 serve la data d'inizio.").arg(FieldName(problem.field));
        case ProblemCode::kNeedsKickOff:
            return QStringLiteral("Per %1 serve l'orario.").arg(FieldName(problem.field));
        case ProblemCode::kNeedsReturnLeg:
            return QStringLiteral("Per %1 serve il girone di ritorno.").arg(FieldName(problem.field));
        case ProblemCode::kOutOfRange:
            return QStringLiteral("Il valore del campo %1 è fuori dai limiti.")
                .arg(FieldName(problem.field));
        case ProblemCode::kUnknownZone:
            return QStringLiteral("Il fuso orario non è conosciuto.");
        case ProblemCode::kDatesOutOfRange:
            return QStringLiteral("Le date delle giornate escono dagli anni da 1 a 9999.");
        case ProblemCode::kKickOffMissing:
            return QStringLiteral(
                       "L'orario non esiste il giorno della giornata %1 (cambio dell'ora).")
                .arg(row);
        case ProblemCode::kConstraintsNeedBerger:
            return QStringLiteral(
                "Sorteggio e vincoli valgono solo con il metodo di Berger.");
        // Here the index is a constraint's row, because unknown teams in grounds and home
        // kick-offs have already gone to VenueText.
        case ProblemCode::kUnknownTeam:
            return QStringLiteral("Il vincolo della riga %1 nomina una squadra che non c'è.")
                .arg(row);
        case ProblemCode::kNumberOutOfRange:
            // A team's number can go up to the number of teams, so the limit shown follows the
            // current list.
            return QStringLiteral("Nel vincolo della riga %1 il numero deve essere da 1 a %2.")
                .arg(row)
                .arg(asked.teams.size());
        case ProblemCode::kSameTeamTwice:
            return QStringLiteral("Nel vincolo della riga %1 la squadra è la stessa due volte.")
                .arg(row);
        case ProblemCode::kMatchdayOutOfRange:
            return QStringLiteral("Nel vincolo della riga %1 la giornata deve essere da 1 a %2.")
                .arg(row)
                .arg(season::MatchdayCount(asked));
        // A constraint can ask for a date only if the matchdays have dates, hence the advice to
        // set the start.
        case ProblemCode::kDateWithoutSchedule:
            return QStringLiteral(
                       "Il vincolo della riga %1 indica una data, ma la stagione non ha date: "
                       "impostate la data d'inizio.")
                .arg(row);
        case ProblemCode::kNoMatchdayOnDate:
            return QStringLiteral("Nel vincolo della riga %1 nessuna giornata cade in quella data.")
                .arg(row);
        case ProblemCode::kHomeDaysOverlap:
            return QStringLiteral(
                       "Con gli orari di casa le partite della giornata %1 possono cadere lo "
                       "stesso giorno di quelle della successiva, o dopo: allungate la cadenza.")
                .arg(row);
        // VenueText words these codes for grounds and home kick-offs. With another field they get
        // the general sentence below. Listing them instead of using a default lets a compiler that
        // checks enum switches point out a new code left without words.
        case ProblemCode::kTeamGivenTwice:
        case ProblemCode::kGroundText:
        case ProblemCode::kHomeKickOffMissing:
            break;
    }
    return QStringLiteral("Un valore della stagione non è valido.");
}

}  // namespace sferandi::stagione
