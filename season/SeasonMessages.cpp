/*
 * Turns fault codes and season data into Italian sentences or pieces of them, ready for a front
 * end to join. Name faults arrive already found and pass through one shared helper, which two
 * public functions call with different subjects. A ground is cleaned and judged here instead, and
 * a missing kick-off is found by walking the season's dates.
 */
#include "SeasonMessages.h"

#include "ChampionshipWalk.h"
#include "FixtureTable.h"
#include "HomeVenues.h"
#include "ValueText.h"

namespace sferandi::season {

std::string GroundFaultText(std::string_view ground) {
    const TeamNameText text = CleanGroundText(ground);
    switch (text.fault) {
        case TextFault::kNotUtf8:
            return "non è testo UTF-8 valido";
        case TextFault::kTooLong:
            return "supera i " + std::to_string(kMaxNameLength) + " caratteri ammessi";
        case TextFault::kLineBreak:
            return "contiene un a capo";
        case TextFault::kControlCharacter:
        // Unlike for names, a byte-order mark gets the same words as a control character.
        case TextFault::kByteOrderMark:
            return "contiene un carattere di controllo";
        case TextFault::kNone:
            break;
    }
    // With no fault and text left, blanks at the ends are the only answer remaining, so this
    // expects a ground that was already refused.
    return text.name.empty() ? "è vuoto" : "ha spazi all'inizio o alla fine";
}

std::string HomeKickOffMissingText(const SeasonSpec& asked, std::size_t index) {
    const HomeKickOff& own = asked.homeKickOffs.at(index);
    const std::optional<SeasonDates> dates = ScheduleDates(asked);
    QDate missing;
    // Without dates the list is empty, so the body, which reads dates->zone, never runs.
    for (const QDate date : dates ? dates->matchdays : std::vector<QDate>()) {
        // The club may play on another day than the matchday's date, so the shifted day is the one
        // tested.
        const QDate day = date.addDays(DayShift(own.day, date));
        if (!QDateTime(day, own.time, dates->zone).isValid()) {
            missing = day;
            break;
        }
    }
    const std::string& name = asked.teams.at(static_cast<std::size_t>(own.team));
    return "L'ora " + ClockTime(own.time) + " della squadra" + Quoted(name) + " del giorno " +
           IsoDate(missing) + " non esiste nel fuso " +
           (dates ? dates->zone.id().toStdString() : std::string()) +
           " (cambio dell'ora): scegliere un'altra ora";
}

bool Quotable(std::string_view text) { return IsOneLine(text); }

std::string Quoted(std::string_view text, std::string_view before) {
    if (!Quotable(text)) {
        return {};
    }
    return std::string(before) + "\"" + EscapeControlCharacters(text) + "\"";
}

namespace {

// What keeps a text from being a name, after the sentence's subject. Where
// the subject is not the name itself ("La squadra 2"), the sentence says
// where the fault lies.
std::string NameFault(TextFault fault, bool subjectIsTheName) {
    const std::string_view where = subjectIsTheName ? "." : " all'interno del nome.";
    switch (fault) {
        case TextFault::kNotUtf8:
            return " non è testo UTF-8 valido.";
        case TextFault::kTooLong:
            return " supera i " + std::to_string(kMaxNameLength) + " caratteri ammessi" +
                   (subjectIsTheName ? "." : " per un nome.");
        case TextFault::kLineBreak:
            return " contiene un a capo" + std::string(where);
        case TextFault::kControlCharacter:
            return " contiene un carattere di controllo" + std::string(where);
        case TextFault::kByteOrderMark:
            return " inizia con un segno di ordine dei byte (BOM), che non fa parte di un nome.";
        case TextFault::kNone:
            break;
    }
    // Reached only for kNone, which callers are not expected to pass.
    return " non è un nome valido.";
}

}  // namespace

std::string NameFaultMessage(TextFault fault, std::string_view origin) {
    return std::string(origin) + NameFault(fault, false);
}

std::string TypedNameFaultMessage(TextFault fault) { return "Il nome" + NameFault(fault, true); }

}  // namespace sferandi::season
