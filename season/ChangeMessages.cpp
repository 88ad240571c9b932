/*
 * Words the problems and redraw notices of a published calendar as Italian sentences.
 * ChangeProblemMessage chooses by code and reads the fields which that code uses, while small
 * helpers supply clubs, dates and match labels to fit into the sentence. Clubs and matchdays in a
 * problem are looked up in the season passed along, so it must be the one they refer to. The
 * prefix with the change's number and the full stop are added once at the end, so the cases leave
 * both out.
 */
#include "ChangeMessages.h"

#include "SeasonMessages.h"
#include "TeamNames.h"
#include "ValueText.h"

namespace sferandi::season {

namespace {

// A club outside the list still gets a label, by its number from 1: index 20 in a season of 18
// reads "La squadra #21". The sum is done in 64 bits, so the largest index cannot overflow. A name
// has its control characters escaped before it enters the sentence.
std::string Club(const Season& season, std::int32_t club) {
    if (club < 0 || club >= season.TeamCount()) {
        return "La squadra #" + std::to_string(std::int64_t{club} + 1);
    }
    return EscapeControlCharacters(season.Name(club));
}

std::string Matches(std::int32_t count) {
    return std::to_string(count) + (count == 1 ? " partita" : " partite");
}

// The return after the switch covers a value that matches none of the cases.
std::string FieldWords(CalendarField field) {
    switch (field) {
    case CalendarField::kTeams: return "le squadre che vi partecipano";
    case CalendarField::kMethod: return "il metodo";
    case CalendarField::kLegs: return "i gironi";
    case CalendarField::kStart: return "la data d'inizio";
    case CalendarField::kCadence: return "la cadenza delle giornate";
    case CalendarField::kSkipped: return "le date saltate";
    case CalendarField::kKickOff: return "l'orario o il fuso orario";
    case CalendarField::kGrounds: return "i campi o gli orari di casa";
    case CalendarField::kDraw: return "il sorteggio";
    case CalendarField::kConstraints: return "i vincoli";
    }
    return "il calendario";
}

std::string OnDate(QDate date) { return "il " + IsoDate(date); }

// Changes only a plain a to z in first place, so "la partita" becomes "La partita". An accented
// first letter takes several bytes in UTF-8 and is left as it is.
std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

}  // namespace

// Begins in lower case to fit inside a sentence; callers that open with it pass it through
// Capitalized.
std::string MatchLabel(const Season& season, const Fixture& match) {
    return "la partita " + Club(season, match.sides.home) + " - " + Club(season, match.sides.away) +
           " della giornata " + std::to_string(match.matchday);
}

std::string ChangeProblemMessage(const ChangeProblem& problem, const Season& season) {
    // A problem without its match falls back on general words, so the cases below can use both
    // labels unconditionally.
    const std::string match = problem.match ? MatchLabel(season, *problem.match) : "la partita";
    const std::string other = problem.other ? MatchLabel(season, *problem.other) : "un'altra partita";
    std::string sentence;
    switch (problem.code) {
    case ChangeProblemCode::kNotPublished:
        sentence = "Il calendario non è ancora pubblicato: le variazioni si registrano solo su un "
                   "calendario pubblicato";
        break;
    case ChangeProblemCode::kUnknownMatchday:
        sentence = "La giornata " + std::to_string(problem.matchday) +
                   " non esiste: il calendario va dalla 1 alla " +
                   std::to_string(season.matchdays.size());
        break;
    case ChangeProblemCode::kUnknownClub:
        sentence = Club(season, problem.club) + " non è una squadra del campionato";
        break;
    case ChangeProblemCode::kClubNotPlaying:
        sentence = Club(season, problem.club) + " non gioca nella giornata " +
                   std::to_string(problem.matchday);
        // The subtraction is made before the cast: matchday 0 gives -1, which turns into a huge
        // index and fails the size test, so the list is never read out of range.
        if (const std::size_t index = static_cast<std::size_t>(problem.matchday - 1);
            index < season.matchdays.size() && season.matchdays[index].resting == problem.club) {
            sentence += ": riposa";
        }
        break;
    case ChangeProblemCode::kUnknownFixture:
        sentence = "La variazione nomina una partita che non è nel calendario";
        break;
    case ChangeProblemCode::kNoDates:
        sentence = "Il calendario non ha date: una partita si può rinviare, non spostare a un "
                   "giorno o a un'ora";
        break;
    case ChangeProblemCode::kBeforeFirstMatchday:
        sentence = Capitalized(match) + " non può giocarsi " + OnDate(problem.date) +
                   ", prima della prima giornata";
        // The date in brackets is added only if the season has one to show; without it the
        // sentence is still complete.
        if (season.dates && !season.dates->matchdays.empty()) {
            sentence += " (" + IsoDate(season.dates->matchdays.front()) + ")";
        }
        break;
    case ChangeProblemCode::kTimeMissing:
        sentence = "L'ora " + ClockTime(problem.time) + " non esiste " + OnDate(problem.date) +
                   ": quella notte gli orologi vanno avanti";
        break;
    case ChangeProblemCode::kGroundText:
        sentence = "Il campo della partita " + GroundFaultText(problem.text);
        break;
    case ChangeProblemCode::kReasonText:
        // Returns at once, so this message gets neither the number of the change nor the added
        // full stop.
        return NameFaultMessage(problem.fault, "Il motivo della variazione");
    case ChangeProblemCode::kMatchCancelled:
        sentence = Capitalized(match) + " è annullata: non si può più variare";
        break;
    case ChangeProblemCode::kClubWithdrawn:
        sentence = Club(season, problem.club) + " è già ritirata dal campionato";
        break;
    case ChangeProblemCode::kNothingToTakeBack:
        sentence = "La variazione " + std::to_string(problem.target) +
                   " non c'è o non vale più: non si può annullare";
        break;
    case ChangeProblemCode::kClubTwiceOnDate:
        sentence = Club(season, problem.club) + " giocherebbe due partite " + OnDate(problem.date) +
                   ": " + match + " e " + other;
        break;
    case ChangeProblemCode::kGroundTaken:
        // The ground is taken from the checked match. ClashOf reports this case only when the
        // other match has the same ground text, so one name serves for both.
        sentence = "Il campo" + Quoted(problem.match ? problem.match->Ground() : "") + " " +
                   OnDate(problem.date) + " ospita già " + other + ", che si sovrapporrebbe a " +
                   match;
        break;
    }
    // Zero means that the problem belongs to no numbered change. Number 3 with an unknown matchday
    // 40 reads "Variazione 3: La giornata 40 non esiste", followed by the valid range.
    if (problem.change != 0) {
        sentence = "Variazione " + std::to_string(problem.change) + ": " + sentence;
    }
    return sentence + ".";
}

// Gives the field that would force the redraw and its cost in matches, and then the two ways on.
// With 1 changed out of 306 it says "1 partita su 306", the noun following the first number.
std::string RedrawNeededMessage(const RedrawNeeded& redraw) {
    return "Il calendario è pubblicato: cambiare " + FieldWords(redraw.field) +
           " lo disegnerebbe di nuovo e cambierebbe " + Matches(redraw.changed) + " su " +
           std::to_string(redraw.total) +
           ". Le partite si cambiano una per una con le variazioni, o si ridisegna il calendario.";
}

// Told after the redraw, so it gives the counts only and does not use the field.
std::string RedrawnMessage(const RedrawNeeded& redraw) {
    return "Il calendario è stato disegnato di nuovo: cambiano " + Matches(redraw.changed) +
           " su " + std::to_string(redraw.total) + ".";
}

}  // namespace sferandi::season
