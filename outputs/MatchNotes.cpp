#include "MatchNotes.h"

#include <QLocale>

#include "DateText.h"

namespace sferandi::outputs {

std::optional<std::string> MatchWhenNote(const season::Season& season, std::int32_t number,
                                         const season::SeasonMatch& match) {
    // Only a club's own kick-off moves a match: most seasons stop here.
    if (!season.dates || season.dates->homeKickOffs.empty()) {
        return std::nullopt;
    }
    const std::optional<season::MatchTime> when = season.When(number, match);
    if (!when) {
        return std::nullopt;
    }
    const QDate matchday = *season.DateOf(number);
    const std::optional<QTime>& usual = season.dates->kickOff;
    const std::string time = when->kickOff ? "ore " + ClockTime(*when->kickOff) : std::string();
    if (when->date == matchday) {
        if (when->kickOff == usual) {
            return std::nullopt;
        }
        return time;
    }
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QString form = when->date.year() == matchday.year() ? QStringLiteral("dddd d MMMM")
                                                             : QStringLiteral("dddd d MMMM yyyy");
    const std::string day = italian.toString(when->date, form).toStdString();
    return time.empty() ? day : day + ", " + time;
}

}  // namespace sferandi::outputs
