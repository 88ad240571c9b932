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
        case TextFault::kByteOrderMark:
            return "contiene un carattere di controllo";
        case TextFault::kNone:
            break;
    }
    return text.name.empty() ? "è vuoto" : "ha spazi all'inizio o alla fine";
}

std::string HomeKickOffMissingText(const SeasonSpec& asked, std::size_t index) {
    const HomeKickOff& own = asked.homeKickOffs.at(index);
    const std::optional<SeasonDates> dates = ScheduleDates(asked);
    QDate missing;
    for (const QDate date : dates ? dates->matchdays : std::vector<QDate>()) {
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

std::string NameFaultMessage(TextFault fault, std::string_view origin) {
    const std::string subject(origin);
    switch (fault) {
        case TextFault::kNotUtf8:
            return subject + " non è testo UTF-8 valido.";
        case TextFault::kTooLong:
            return subject + " supera i " + std::to_string(kMaxNameLength) +
                   " caratteri ammessi per un nome.";
        case TextFault::kLineBreak:
            return subject + " contiene un a capo all'interno del nome.";
        case TextFault::kControlCharacter:
            return subject + " contiene un carattere di controllo all'interno del nome.";
        case TextFault::kByteOrderMark:
            return subject +
                   " inizia con un segno di ordine dei byte (BOM), che non fa parte di un nome.";
        case TextFault::kNone:
            break;
    }
    return subject + " non è un nome valido.";
}

}  // namespace sferandi::season
