/*
 * Puts a season's recorded changes into Italian sentences, grouped by matchday. ChangeNoticeOf
 * filters the change log and passes each remaining entry, in log order, to a NoticeBuilder, which
 * words it and files it under its matchday. The matches to recover come from a separate pass over
 * the season's current matchdays, not from the log. ChangeNoticeText then flattens the finished
 * structure into plain text, so wording belongs in the first step and line breaks in the second.
 */
#include "ChangeNotice.h"

#include <map>

#include "ApplyChanges.h"
#include "CalendarNames.h"
#include "DateText.h"

namespace sferandi::outputs {

namespace {

using season::ChangeKind;
using season::Fixture;

constexpr std::string_view kWholeCalendar = "Calendario";

std::string WhenWords(const season::MatchTime& when) {
    std::string words = ItalianDate(when.date);
    if (when.kickOff) {
        words += ", ore " + ClockTime(*when.kickOff);
    }
    return words;
}

std::string MatchText(const season::Season& season, const Fixture& match) {
    return season.Name(match.sides.home) + " - " + season.Name(match.sides.away);
}

// "Gara posticipata a ..." or "anticipata", from when it was planned.
std::string MovedWords(std::string_view what, const Fixture& before, const Fixture& after) {
    const std::optional<season::MatchTime> when = after.When();
    // Original() wins over the time just before this change, so a match moved twice is compared
    // with its first plan: original 10 May, then 20 May, now 15 May reads "posticipata".
    const std::optional<season::MatchTime> from = before.Original() ? before.Original() : before.When();
    if (!when) {
        return std::string(what) + " spostata";
    }
    // Kick-offs count only on the same day and when both are known: 18:00 to 15:00 on one date
    // reads "anticipata". Without an earlier time to compare, the wording is "posticipata".
    const bool earlier = from && (when->date < from->date ||
                                  (when->date == from->date && when->kickOff && from->kickOff &&
                                   *when->kickOff < *from->kickOff));
    return std::string(what) + (earlier ? " anticipata a " : " posticipata a ") + WhenWords(*when);
}

// Says where a match stands once a change to it is revoked. A moved match is worded like a planned
// one, with the time it now has, or with no time when it has none.
std::string StateWords(const Fixture& match) {
    switch (match.state) {
    case season::FixtureState::kPostponed:
        return "Gara rinviata a data da destinarsi";
    case season::FixtureState::kCancelled:
        return "Gara annullata";
    case season::FixtureState::kMoved:
    case season::FixtureState::kPlanned:
        break;
    }
    const std::optional<season::MatchTime> when = match.When();
    return when ? "Gara confermata a " + WhenWords(*when) : std::string("Gara confermata");
}

// Gathers lines into groups keyed by matchday, with key 0 for the whole calendar. It keeps a
// reference to the season, which must outlive it. Call Add for every entry first, then Groups
// once.
class NoticeBuilder {
public:
    explicit NoticeBuilder(const season::Season& season) : season_(season) {}

    // Changes to the whole calendar, a matchday or a club write at most one line and return; the
    // other kinds fall through to the loop, which writes one line per match.
    void Add(const season::ChangeEntry& entry) {
        const season::CalendarChange& change = entry.change;
        // Worked out once per entry and appended to each of its lines, so an entry that touches
        // three matches repeats its reason three times.
        const std::string reason =
            change.reason.empty() ? std::string() : " (motivo: " + change.reason + ")";
        const auto line = [&](std::int32_t matchday, std::string match, std::string words) {
            Group(matchday).lines.push_back({std::move(match), std::move(words) + reason});
        };
        switch (change.kind) {
        case ChangeKind::kRedrawn:
            line(0, {}, "Calendario disegnato di nuovo: cambiano " +
                            std::to_string(change.matches) +
                            (change.matches == 1 ? " partita" : " partite"));
            return;
        case ChangeKind::kMatchdayPostponed:
            line(change.matchday, {}, "Giornata rinviata a data da destinarsi");
            return;
        case ChangeKind::kMatchdayMoved:
            // The first match's times stand for the whole matchday. The check guards front(), and
            // an entry without matches adds no line.
            if (!entry.matches.empty()) {
                line(change.matchday, {},
                     MovedWords("Giornata", entry.matches.front().before, entry.matches.front().after));
            }
            return;
        case ChangeKind::kWithdrawn:
            // The club's name takes the place of the match, so the line prints as the name, a
            // colon and these words.
            line(change.matchday, season_.Name(change.club),
                 "Squadra ritirata: le sue gare da questa giornata sono annullate e la sua "
                 "avversaria riposa");
            return;
        default:
            break;
        }
        // Matchday and sides are read from the match as the change left it, so the line is filed
        // and named by the new state.
        for (const season::ChangedMatch& match : entry.matches) {
            line(match.after.matchday, MatchText(season_, match.after),
                 MatchWords(change, match));
        }
    }

    // Moves the groups out, leaving emptied ones behind. The map's ascending keys give the order,
    // so "Calendario", at key 0, comes before matchday 1.
    std::vector<NoticeGroup> Groups() {
        std::vector<NoticeGroup> groups;
        for (auto& [number, group] : groups_) {
            groups.push_back(std::move(group));
        }
        return groups;
    }

private:
    // Covers the kinds worded match by match; those that Add has already returned from would get
    // empty words here.
    std::string MatchWords(const season::CalendarChange& change,
                           const season::ChangedMatch& match) const {
        switch (change.kind) {
        case ChangeKind::kPostponed:
            return "Gara rinviata a data da destinarsi";
        case ChangeKind::kMoved:
            return MovedWords("Gara", match.before, match.after);
        case ChangeKind::kVenueSwap:
            return "Inversione di campo";
        case ChangeKind::kGround:
            return "Gara da disputarsi sul campo " + change.ground;
        case ChangeKind::kTakenBack:
            return "Variazione revocata. " + StateWords(match.after);
        default:
            return {};
        }
    }

    // Writes the heading only when the group is new, so later entries for the same matchday add to
    // the same group. The reference stays valid while other groups are added, since a map doesn't
    // move its elements.
    NoticeGroup& Group(std::int32_t matchday) {
        auto [found, added] = groups_.try_emplace(matchday);
        if (added) {
            found->second.heading = matchday == 0 ? std::string(kWholeCalendar) : Heading(matchday);
        }
        return found->second;
    }

    // Matchday 3 is looked up at index 2. A number beyond the matchdays in the season takes the
    // first leg instead of reading past the end.
    std::string Heading(std::int32_t matchday) const {
        const auto index = static_cast<std::size_t>(matchday - 1);
        const Leg leg = index < season_.matchdays.size() ? season_.matchdays[index].leg : Leg::kFirst;
        return "Giornata " + std::to_string(matchday) + " (" + std::string(LegName(leg)) + ")";
    }

    const season::Season& season_;
    std::map<std::int32_t, NoticeGroup> groups_;
};

// The calendar's zone decides the day, or UTC when the season has no dates: 22:30 UTC on 9 May is
// already 10 May in a zone two hours ahead.
QDate DayOf(const season::Season& season, const QDateTime& moment) {
    return season.dates ? moment.toTimeZone(season.dates->zone).date() : moment.toUTC().date();
}

}  // namespace

ChangeNotice ChangeNoticeOf(const season::Season& season, std::optional<QDate> since,
                            std::string_view compiled) {
    ChangeNotice notice;
    if (!season.name.empty()) {
        notice.details.push_back({"Campionato", season.name});
    }
    notice.details.push_back({"Data e ora", std::string(compiled)});
    if (season.published) {
        notice.details.push_back({"Calendario pubblicato il", ItalianDate(DayOf(season, *season.published))});
    }
    notice.details.push_back(
        {"Variazioni", since ? "dal " + ItalianDate(*since) : std::string("tutte")});
    NoticeBuilder builder(season);
    for (const season::ChangeEntry& entry : season.changeLog) {
        // A change a later draw ended no longer says anything of this calendar.
        if (entry.superseded || (since && DayOf(season, entry.change.moment) < *since)) {
            continue;
        }
        builder.Add(entry);
    }
    notice.groups = builder.Groups();
    // Neither `since` nor the log limits this list: a match still postponed appears however long
    // ago that was recorded. Cancelled and moved matches are left out.
    for (const season::SeasonMatchday& matchday : season.matchdays) {
        for (const Fixture& match : matchday.matches) {
            if (match.state != season::FixtureState::kPostponed) {
                continue;
            }
            std::string words = MatchText(season, match);
            // The original time comes first, then the current one; a match with neither is listed
            // by its clubs alone.
            if (const std::optional<season::MatchTime> planned =
                    match.Original() ? match.Original() : match.When()) {
                words += ", prevista " + WhenWords(*planned);
            }
            // Here the matchday fills the `match` field and the clubs go into the words, so the
            // line reads "Giornata 3 (andata): Atalanta - Bologna, prevista ...".
            notice.toRecover.push_back({"Giornata " + std::to_string(matchday.number) + " (" +
                                            std::string(LegName(matchday.leg)) + ")",
                                        std::move(words)});
        }
    }
    return notice;
}

std::string NoticeLineText(const NoticeLine& line) {
    return line.match.empty() ? line.words : line.match + ": " + line.words;
}

std::string ChangeNoticeText(const season::Season& season, std::optional<QDate> since,
                             const RunContext& context) {
    const ChangeNotice notice = ChangeNoticeOf(season, since, ItalianDateTime(context.generated));
    std::string text = std::string(kNoticeTitle) + "\n\n";
    for (const DetailRow& row : notice.details) {
        text += row.label + ": " + row.value + "\n";
    }
    if (notice.groups.empty()) {
        text += "\nNessuna variazione.\n";
    }
    for (const NoticeGroup& group : notice.groups) {
        text += "\n" + group.heading + "\n";
        for (const NoticeLine& line : group.lines) {
            text += NoticeLineText(line) + "\n";
        }
    }
    // This title is printed even when nothing is to be recovered, with a sentence saying so
    // beneath it.
    text += "\n" + std::string(kToRecoverTitle) + "\n";
    if (notice.toRecover.empty()) {
        text += "Nessuna gara da recuperare.\n";
    }
    for (const NoticeLine& line : notice.toRecover) {
        text += NoticeLineText(line) + "\n";
    }
    return text;
}

}  // namespace sferandi::outputs
