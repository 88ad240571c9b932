#include "PrintedTexts.h"

#include "CalendarNames.h"
#include "DateText.h"

namespace sferandi::cli {

namespace {

const QDate* DateOf(std::int32_t number, const season::SeasonDates* dates) {
    if (dates == nullptr || number < 1 ||
        static_cast<std::size_t>(number) > dates->matchdays.size()) {
        return nullptr;
    }
    return &dates->matchdays[static_cast<std::size_t>(number) - 1];
}

}  // namespace

std::vector<DetailRow> ChampionshipDetails(const PrintableCalendar& calendar,
                                           const season::SeasonDates* dates, std::string_view stamp) {
    std::vector<DetailRow> rows;
    rows.push_back({"Squadre", std::to_string(calendar.TeamCount())});
    if (calendar.onlyTeam) {
        rows.push_back({"Squadra", calendar.Name(*calendar.onlyTeam)});
    }
    rows.push_back({"Metodo", std::string(MethodTitle(calendar.plan.method))});
    rows.push_back({"Girone", std::string(ReturnLegTitle(calendar.plan.returnLeg))});
    rows.push_back({"Giornate", std::to_string(calendar.plan.matchdayCount) + ", " +
                                    std::to_string(calendar.matchesPerMatchday) +
                                    (calendar.matchesPerMatchday == 1 ? " partita" : " partite") +
                                    " per giornata"});
    if (dates != nullptr && !dates->matchdays.empty()) {
        rows.push_back({"Date", "da " + ItalianDate(dates->matchdays.front()) + " a " +
                                    ItalianDate(dates->matchdays.back())});
        if (dates->kickOff) {
            rows.push_back({"Calcio d'inizio", "ore " + ClockTime(*dates->kickOff) + " (" +
                                                   dates->zone.id().toStdString() + ")"});
        }
    }
    rows.push_back({"Compilato", std::string(stamp)});
    return rows;
}

std::string MatchdayHeading(std::int32_t number, Leg leg, bool twoLegs) {
    std::string heading = "Giornata " + std::to_string(number);
    if (twoLegs) {
        heading += " (" + std::string(LegName(leg)) + ")";
    }
    return heading;
}

std::optional<std::string> MatchdayWhen(std::int32_t number, const season::SeasonDates* dates) {
    const QDate* date = DateOf(number, dates);
    if (date == nullptr) {
        return std::nullopt;
    }
    return MatchdayDateLine(*date, dates->kickOff);
}

std::optional<std::string> MatchdayShortDate(std::int32_t number, const season::SeasonDates* dates) {
    const QDate* date = DateOf(number, dates);
    if (date == nullptr) {
        return std::nullopt;
    }
    return ItalianShortDate(*date);
}

std::string NumberedTeam(std::int32_t team, std::string_view name) {
    return std::to_string(team + 1) + ". " + std::string(name);
}

std::string FixtureCell(const TeamFixture& fixture) {
    if (fixture.opponent == kNoTeam) {
        return "R";
    }
    return (fixture.home ? "C " : "T ") + std::to_string(fixture.opponent + 1);
}

}  // namespace sferandi::cli
