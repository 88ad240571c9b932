/*
 * Writes the calendar as one indented JSON object, built by hand in a single string so that key
 * order and line breaks stay fixed. JsonWriter::Write puts the header first, then the matchdays
 * with their matches, whether the calendar is complete, and a summary of counts per team. Keys
 * after the first bring their own leading comma and line break, so optional ones can be left out
 * without harming the syntax. Text from the season goes through AppendJsonString; fixed words and
 * formatted dates are put between quotes directly. Dates and starts come from the season's dates,
 * and are absent without them.
 */
#include "JsonCalendar.h"

#include "AppendNumber.h"
#include "CalendarNames.h"
#include "DateText.h"
#include "JsonString.h"
#include "MatchNotes.h"

namespace sferandi::outputs {

namespace {

// Two spaces per level; a match, and a team, on one line of its own.
class JsonWriter {
public:
    // Works out once what several methods ask: the season's usual kick-off as text, and whether
    // some club has its own. An empty kickOff_ stands for no usual time, whether the dates are
    // missing or just the hour.
    JsonWriter(const season::Season& season, const RunContext& context)
        : season_(season), context_(context) {
        if (season_.dates && season_.dates->kickOff) {
            kickOff_ = ClockTime(*season_.dates->kickOff);
        }
        ownTimes_ = season_.HasOwnTimes();
    }

    // Header must run first: it opens the object and writes the one key that has no comma before
    // it. The text is moved out at the end, so a writer serves for one call.
    std::string Write() {
        Header();
        text_.append(",\n  \"giornate\": [");
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            Matchday(matchday);
        }
        // An empty list is only a failure on the first matchday.
        text_.append(season_.matchdays.empty() ? "]" : "\n  ]");
        // A failed season is still a valid document: the matchdays already placed stay in the
        // list, and the number of the failed one is added as a key that a complete calendar does
        // not have.
        if (season_.Complete()) {
            text_.append(",\n  \"completo\": true");
        } else {
            text_.append(",\n  \"completo\": false,\n  \"giornata_fallita\": ");
            AppendNumber(text_, season_.failedDay);
        }
        Summary();
        text_.append("\n}\n");
        return std::move(text_);
    }

private:
    void Header() {
        text_.assign("{\n  \"versione_formato\": ");
        AppendNumber(text_, kJsonFormatVersion);
        // Without a valid moment the key is left out rather than written empty, so the same season
        // then gives the same text on each run.
        if (context_.generated.isValid()) {
            text_.append(",\n  \"generato\": ");
            AppendJsonString(text_, IsoDateTime(context_.generated));
        }
        if (!season_.name.empty()) {
            text_.append(",\n  \"nome\": ");
            AppendJsonString(text_, season_.name);
        }
        Word("metodo", MethodName(season_.plan.method));
        Word("ritorno", ReturnLegName(season_.plan.returnLeg));
        // The zone is named when there is a time of day to read in it, the season's own or some
        // club's. The dates are used here unchecked, so HasOwnTimes must not be true for a season
        // without them.
        if (!kickOff_.empty() || ownTimes_) {
            text_.append(",\n  \"fuso\": ");
            AppendJsonString(text_, season_.dates->zone.id().toStdString());
        }
        Count("numero_squadre", season_.TeamCount());
        Count("numero_partite", season_.plan.matchCount);
        Count("numero_giornate", season_.plan.matchdayCount);
        Count("partite_per_giornata", season_.matchesPerMatchday);
        text_.append(",\n  \"squadre\": [");
        // The order of this list is what the other parts refer to: "indice" and the places in
        // "numeri" count from 0 along it.
        for (std::size_t team = 0; team < season_.teams.size(); ++team) {
            text_.append(team == 0 ? "\n    " : ",\n    ");
            AppendJsonString(text_, season_.teams[team]);
        }
        text_.append("\n  ]");
        if (season_.plan.method == Method::kBerger) {
            Numbers();
        }
        if (season_.onlyTeam) {
            OnlyTeam(*season_.onlyTeam);
        }
    }

    // Each team's Berger number, in the order of "squadre": who drew what.
    void Numbers() {
        text_.append(",\n  \"numeri\": [");
        for (std::int32_t team = 0; team < season_.TeamCount(); ++team) {
            text_.append(team == 0 ? "" : ", ");
            AppendNumber(text_, season_.NumberOf(team));
        }
        text_.push_back(']');
    }

    // What the changes of the published calendar made of a match: keys
    // that a match as drawn does not have.
    void Changed(const season::Fixture& match) {
        // A state without a word of its own adds no key, so a match can show a new revision and no
        // "stato".
        if (const std::string_view state = StateWord(match.state); !state.empty()) {
            text_.append(", \"stato\": \"");
            text_.append(state);
            text_.push_back('"');
        }
        if (const std::optional<season::MatchTime> original = match.Original()) {
            text_.append(", \"inizio_originale\": \"");
            text_.append(MatchStart(*original));
            text_.push_back('"');
        }
        text_.append(", \"revisione\": ");
        AppendNumber(text_, match.revision);
    }

    void Matchday(const season::SeasonMatchday& matchday) {
        // The first entry is known by its number, not by its place, so the list has to begin with
        // matchday 1. A list starting at 4 would open with a comma and not parse.
        text_.append(matchday.number == 1 ? "\n    {\n      \"giornata\": "
                                          : ",\n    {\n      \"giornata\": ");
        AppendNumber(text_, matchday.number);
        text_.append(",\n      \"girone\": \"");
        text_.append(LegName(matchday.leg));
        text_.push_back('"');
        DateAndTime(matchday.number);
        text_.append(",\n      \"partite\": [");
        // Serves twice: it places the commas between matches and, still true after the loop, tells
        // that there were none, which closes the list as [] on one line.
        bool first = true;
        // The usual start is formatted once and reused for the matches that keep it. It is empty
        // without dates, and then no match gets an "inizio".
        const std::string start = MatchStart(matchday.number);
        const std::optional<season::MatchTime> usual = season_.MatchdayTime(matchday.number);
        for (const season::Fixture& match : matchday.matches) {
            text_.append(first ? "\n        {\"casa\": " : ",\n        {\"casa\": ");
            first = false;
            Team(match.sides.home);
            text_.append(", \"trasferta\": ");
            Team(match.sides.away);
            // A home club's own kick-off gives its match a start of its own.
            if (!start.empty()) {
                text_.append(", \"inizio\": \"");
                const std::optional<season::MatchTime> when = match.When();
                // With a usual kick-off at 15:00, a match set for 18:00 differs and has its own
                // start formatted; one at 15:00 on the same day takes the ready text. A match with
                // no time of its own to compare also falls back to the usual start.
                text_.append(when && *when != usual ? MatchStart(*when) : start);
                text_.push_back('"');
            }
            if (!match.Ground().empty()) {
                text_.append(", \"campo\": ");
                AppendJsonString(text_, match.Ground());
            }
            // Revision 0 is a match as drawn, so an unchanged calendar shows none of the keys for
            // changes.
            if (match.revision != 0) {
                Changed(match);
            }
            text_.push_back('}');
        }
        // A team that rests has no match: the list closes on its own line
        // only when it holds something.
        text_.append(first ? "]" : "\n      ]");
        if (matchday.resting != kNoTeam) {
            text_.append(",\n      \"riposa\": ");
            Team(matchday.resting);
        }
        text_.append("\n    }");
    }

    void Summary() {
        text_.append(",\n  \"riepilogo\": [");
        bool first = true;
        for (std::size_t team = 0; team < season_.venues.size(); ++team) {
            // For a season narrowed to one team the others are skipped. The comma therefore
            // follows the flag and not the index: if only team 3 is kept, its line must still open
            // without one.
            if (!season_.KeepsTeam(static_cast<std::int32_t>(team))) {
                continue;
            }
            const TeamVenues& venues = season_.venues[team];
            text_.append(first ? "\n    {\"squadra\": " : ",\n    {\"squadra\": ");
            first = false;
            Team(static_cast<std::int32_t>(team));
            InlineCount("casa", venues.home);
            InlineCount("trasferta", venues.away);
            InlineCount("riposi", venues.rests);
            InlineCount("break", venues.breaks);
            InlineCount("serie_massima", venues.longestRun);
            text_.push_back('}');
        }
        text_.append("\n  ]");
    }

    // The team shown, with its own counts over every leg, so that they are
    // not taken for the championship's beside them.
    void OnlyTeam(std::int32_t team) {
        // The counts come from the plan, not from the matches listed, so they hold even when the
        // draw stopped early. Five teams over two legs have 10 matchdays: 2 * 4 = 8 matches each,
        // and 10 - 8 = 2 rests. With six teams the matches are 2 * 5 = 10 and no rest is left.
        const std::int32_t legs = season_.TwoLegs() ? 2 : 1;
        const std::int32_t opponents = season_.TeamCount() - 1;
        text_.append(",\n  \"squadra\": {\"indice\": ");
        AppendNumber(text_, team);
        text_.append(", \"nome\": ");
        AppendJsonString(text_, season_.Name(team));
        InlineCount("numero_partite", legs * opponents);
        InlineCount("numero_riposi", season_.plan.matchdayCount - legs * opponents);
        InlineCount("numero_giornate", season_.plan.matchdayCount);
        text_.push_back('}');
    }

    // Each match's start: the kick-off with the zone's offset on that day,
    // or the day alone without a kick-off time; nothing without dates.
    std::string MatchStart(std::int32_t day) const {
        const QDate* date = season_.DateOf(day);
        if (date == nullptr) {
            return {};
        }
        return MatchStart({*date, season_.dates->kickOff});
    }

    // Reads the zone through the season's dates, so it may be called with a kick-off only when the
    // season has them. A time without a kick-off gives the bare date, with no offset.
    std::string MatchStart(const season::MatchTime& when) const {
        if (!when.kickOff) {
            return IsoDate(when.date);
        }
        return IsoDateTime(season_.dates->StartOf(when));
    }

    // Gives the matchday's usual date and hour; a match that departs from them says so in its own
    // "inizio". Where only some clubs have a kick-off, the date stands here without "ora".
    void DateAndTime(std::int32_t day) {
        const QDate* date = season_.DateOf(day);
        if (date == nullptr) {
            return;
        }
        text_.append(",\n      \"data\": \"");
        text_.append(IsoDate(*date));
        text_.push_back('"');
        if (!kickOff_.empty()) {
            text_.append(",\n      \"ora\": \"");
            text_.append(kickOff_);
            text_.push_back('"');
        }
    }

    void Count(std::string_view key, std::int32_t value) {
        text_.append(",\n  \"");
        text_.append(key);
        text_.append("\": ");
        AppendNumber(text_, value);
    }

    // For objects kept on one line. It begins with a comma, so something must already stand in the
    // object before the first call.
    void InlineCount(std::string_view key, std::int32_t value) {
        text_.append(", \"");
        text_.append(key);
        text_.append("\": ");
        AppendNumber(text_, value);
    }

    // Neither key nor word is escaped, so this suits the fixed names of methods and legs; text
    // that a user can type belongs in AppendJsonString.
    void Word(std::string_view key, std::string_view word) {
        text_.append(",\n  \"");
        text_.append(key);
        text_.append("\": \"");
        text_.append(word);
        text_.push_back('"');
    }

    // The index goes with the name so that teams can be matched by number, even if two names were
    // spelled alike.
    void Team(std::int32_t team) {
        text_.append("{\"indice\": ");
        AppendNumber(text_, team);
        text_.append(", \"nome\": ");
        AppendJsonString(text_, season_.Name(team));
        text_.push_back('}');
    }

    // Season and context are borrowed, and must outlive the writer.
    const season::Season& season_;
    const RunContext& context_;
    std::string kickOff_;  // empty without a kick-off time
    bool ownTimes_ = false;  // some club has its own home kick-off
    std::string text_;
};

}  // namespace

CalendarText JsonCalendar(const season::Season& season, const RunContext& context) {
    return {JsonWriter(season, context).Write(), season.Complete()};
}

}  // namespace sferandi::outputs
