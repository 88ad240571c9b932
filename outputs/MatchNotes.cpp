#include "MatchNotes.h"

#include <QLocale>

#include "DateText.h"

namespace sferandi::outputs {

std::optional<std::string> MatchWhenNote(const season::Season& season,
                                         const season::Fixture& match) {
    const std::optional<season::MatchTime> usual = season.MatchdayTime(match.matchday);
    const std::optional<season::MatchTime> when = match.When();
    if (!when || !usual || *when == *usual) {
        return std::nullopt;
    }
    const QDate matchday = usual->date;
    const std::string time = when->kickOff ? "ore " + ClockTime(*when->kickOff) : std::string();
    if (when->date == matchday) {
        return time;
    }
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QString form = when->date.year() == matchday.year() ? QStringLiteral("dddd d MMMM")
                                                             : QStringLiteral("dddd d MMMM yyyy");
    const std::string day = italian.toString(when->date, form).toStdString();
    return time.empty() ? day : day + ", " + time;
}

}  // namespace sferandi::outputs
