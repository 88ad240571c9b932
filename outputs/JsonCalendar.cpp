#include "JsonCalendar.h"

#include "AppendNumber.h"
#include "CalendarNames.h"
#include "ChampionshipWalk.h"
#include "DateText.h"
#include "JsonString.h"
#include "TeamFilter.h"
#include "VenueTally.h"

namespace sferandi::cli {

namespace {

// Two spaces per level; a match, and a team, on one line of its own.
class JsonEvents final : public ChampionshipEvents {
public:
    JsonEvents(std::span<const std::string> names, std::string_view stamp,
               const ReportOptions& options, const std::optional<season::SeasonDates>& dates)
        : names_(names),
          stamp_(stamp),
          onlyTeam_(options.onlyTeam),
          filter_(options.onlyTeam),
          dates_(dates) {
        if (dates_ && dates_->kickOff) {
            kickOff_ = ClockTime(*dates_->kickOff);
        }
    }

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        text_.assign("{\n  \"versione_formato\": ");
        AppendNumber(text_, kJsonFormatVersion);
        text_.append(",\n  \"generato\": ");
        AppendJsonString(text_, stamp_);
        Word("metodo", MethodName(plan.method));
        Word("ritorno", ReturnLegName(plan.returnLeg));
        if (!kickOff_.empty()) {
            text_.append(",\n  \"fuso\": ");
            AppendJsonString(text_, dates_->zone.id().toStdString());
        }
        Count("numero_squadre", table.TeamCount());
        Count("numero_partite", plan.matchCount);
        Count("numero_giornate", plan.matchdayCount);
        Count("partite_per_giornata", table.MatchesPerMatchday());
        text_.append(",\n  \"squadre\": [");
        for (std::size_t team = 0; team < names_.size(); ++team) {
            text_.append(team == 0 ? "\n    " : ",\n    ");
            AppendJsonString(text_, names_[team]);
        }
        text_.append("\n  ]");
        if (onlyTeam_) {
            text_.append(",\n  \"squadra\": ");
            Team(*onlyTeam_);
        }
        text_.append(",\n  \"giornate\": [");
        tally_.Reset(table.TeamCount());
    }

    void MatchdayOpened(std::int32_t /*day*/, Leg leg) override { leg_ = leg; }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        text_.append(day == 1 ? "\n    {\n      \"giornata\": " : ",\n    {\n      \"giornata\": ");
        AppendNumber(text_, day);
        text_.append(",\n      \"girone\": \"");
        text_.append(LegName(leg_));
        text_.push_back('"');
        DateAndTime(day);
        text_.append(",\n      \"partite\": [");
        bool first = true;
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            const MatchSides sides = matchday.Sides(i, table);
            if (!filter_.KeepsMatch(sides)) {
                continue;
            }
            text_.append(first ? "\n        {\"casa\": " : ",\n        {\"casa\": ");
            first = false;
            Team(sides.home);
            text_.append(", \"trasferta\": ");
            Team(sides.away);
            text_.push_back('}');
        }
        // A team that rests has no match: the list closes on its own line
        // only when it holds something.
        text_.append(first ? "],\n      \"riposa\": " : "\n      ],\n      \"riposa\": ");
        if (const std::int32_t resting = filter_.RestingTeamShown(matchday); resting == kNoTeam) {
            text_.append("null");
        } else {
            Team(resting);
        }
        text_.append("\n    }");
        tally_.Add(matchday, table);
    }

    void MatchdayFailed(std::int32_t day) override { failedDay_ = day; }

    std::string Finish() {
        // Day 1 always opens the list, so an empty one is only a failure on it.
        text_.append(failedDay_ == 1 ? "]" : "\n  ]");
        if (failedDay_ == 0) {
            text_.append(",\n  \"completo\": true,\n  \"giornata_fallita\": null");
        } else {
            text_.append(",\n  \"completo\": false,\n  \"giornata_fallita\": ");
            AppendNumber(text_, failedDay_);
        }
        Summary();
        text_.append("\n}\n");
        return std::move(text_);
    }

private:
    void Summary() {
        text_.append(",\n  \"riepilogo\": [");
        const auto teams = tally_.Teams();
        bool first = true;
        for (std::size_t team = 0; team < teams.size(); ++team) {
            if (!filter_.KeepsTeam(static_cast<std::int32_t>(team))) {
                continue;
            }
            const TeamVenues& venues = teams[team];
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

    void DateAndTime(std::int32_t day) {
        if (!dates_ || static_cast<std::size_t>(day) > dates_->matchdays.size()) {
            return;
        }
        text_.append(",\n      \"data\": \"");
        text_.append(IsoDate(dates_->matchdays[static_cast<std::size_t>(day - 1)]));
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

    void InlineCount(std::string_view key, std::int32_t value) {
        text_.append(", \"");
        text_.append(key);
        text_.append("\": ");
        AppendNumber(text_, value);
    }

    void Word(std::string_view key, std::string_view word) {
        text_.append(",\n  \"");
        text_.append(key);
        text_.append("\": \"");
        text_.append(word);
        text_.push_back('"');
    }

    void Team(std::int32_t team) {
        text_.append("{\"indice\": ");
        AppendNumber(text_, team);
        text_.append(", \"nome\": ");
        AppendJsonString(text_, names_[static_cast<std::size_t>(team)]);
        text_.push_back('}');
    }

    std::span<const std::string> names_;
    std::string_view stamp_;
    std::optional<std::int32_t> onlyTeam_;
    TeamFilter filter_;
    const std::optional<season::SeasonDates>& dates_;
    std::string kickOff_;  // empty without a kick-off time
    std::string text_;
    Leg leg_ = Leg::kFirst;
    std::int32_t failedDay_ = 0;  // 0 while no matchday has failed
    VenueTally tally_;
};

}  // namespace

CalendarText JsonCalendar(std::span<const std::string> names, std::string_view stamp,
                          const ReportOptions& options, const std::optional<season::SeasonDates>& dates) {
    JsonEvents json(names, stamp, options, dates);
    const bool complete = WalkChampionship(names.size(), json, options.calendar);
    return {json.Finish(), complete};
}

}  // namespace sferandi::cli
