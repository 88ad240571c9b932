/*
 * Builds the Italian words that follow a match line when its day, time or state differs from what
 * the matchday says. MatchNote starts from MatchWhenNote's text, which compares the match's own
 * time with its matchday's, then adds words according to the fixture's state. Both write dates
 * through DayText, which takes a second date to decide whether the year must be shown.
 */
#include "MatchNotes.h"

#include <QLocale>

#include "DateText.h"

namespace sferandi::outputs {

namespace {

// "domenica 17 gennaio", the year added when it is not `beside`'s.
std::string DayText(QDate date, QDate beside) {
    // A fixed locale keeps the day and month names Italian whatever the system's language; being
    // static, it is built once.
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QString form = date.year() == beside.year() ? QStringLiteral("dddd d MMMM")
                                                      : QStringLiteral("dddd d MMMM yyyy");
    return italian.toString(date, form).toStdString();
}

std::string WhenText(const season::MatchTime& when, QDate beside) {
    const std::string day = DayText(when.date, beside);
    return when.kickOff ? day + ", ore " + ClockTime(*when.kickOff) : day;
}

}  // namespace

std::string_view StateWord(season::FixtureState state) {
    switch (state) {
    case season::FixtureState::kPlanned: return {};
    case season::FixtureState::kMoved: return "spostata";
    case season::FixtureState::kPostponed: return "rinviata";
    case season::FixtureState::kCancelled: return "annullata";
    }
    return {};
}

std::optional<std::string> MatchWhenNote(const season::Season& season,
                                         const season::Fixture& match) {
    const std::optional<season::MatchTime> usual = season.MatchdayTime(match.matchday);
    const std::optional<season::MatchTime> when = match.When();
    // Without both times there is nothing to compare, so a season without dates gets no note.
    if (!when || !usual || *when == *usual) {
        return std::nullopt;
    }
    const QDate matchday = usual->date;
    const std::string time = when->kickOff ? "ore " + ClockTime(*when->kickOff) : std::string();
    if (when->date == matchday) {
        return time;
    }
    const std::string day = DayText(when->date, matchday);
    return time.empty() ? day : day + ", " + time;
}

std::optional<std::string> MatchNote(const season::Season& season, const season::Fixture& match) {
    std::optional<std::string> note = MatchWhenNote(season, match);
    // Puts a state after the time note, if there is one: "ore 18:00; annullata", otherwise just
    // "annullata".
    const auto joined = [&](std::string_view words) {
        return note ? *note + "; " + std::string(words) : std::string(words);
    };
    switch (match.state) {
    case season::FixtureState::kPlanned:
        return note;
    case season::FixtureState::kPostponed:
        return joined(kPostponedNote);
    case season::FixtureState::kCancelled:
        return joined(kCancelledNote);
    case season::FixtureState::kMoved:
        break;
    }
    const std::optional<season::MatchTime> when = match.When();
    const std::optional<season::MatchTime> original = match.Original();
    if (!when || !original) {
        return note;
    }
    // A match can be moved onto its matchday's usual time, which leaves `note` empty, so the new
    // day is then written out in full. Each date is the other's `beside`: a move from 19 December
    // 2027 to January 2028 gives "spostata da domenica 19 dicembre 2027".
    return note.value_or(WhenText(*when, original->date)) + ", " + std::string(kMovedFromNote) +
           WhenText(*original, when->date);
}

}  // namespace sferandi::outputs
