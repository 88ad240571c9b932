#include "CalendarReport.h"

#include <charconv>

#include "CalendarNames.h"
#include "ChampionshipWalk.h"
#include "FixtureTable.h"
#include "TeamFilter.h"
#include "VenueTally.h"

namespace sferandi {

namespace {

// The header names the Berger table only when it is read backwards: the
// published table, plain or swapped, is what the method always gave.
std::string_view TableLine(const CalendarOptions& calendar) {
    if (calendar.method != Method::kBerger || !calendar.numbering.roundsReversed) {
        return {};
    }
    return calendar.numbering.venuesSwapped
               ? "Tabella: dall'ultimo turno al primo, casa e trasferta scambiate"
               : "Tabella: dall'ultimo turno al primo";
}

// Composes each line in one buffer that keeps its capacity for the run.
class ReportWriter {
public:
    explicit ReportWriter(LineSink& sink) : sink_(sink) { line_.reserve(128); }

    void Line(std::string_view text) { sink_.Append(text); }

    void Labelled(std::string_view label, std::int32_t number) {
        line_.assign(label);
        AppendDigits(number);
        sink_.Append(line_);
    }

    // "Giornata: 8 (ritorno)".
    void LabelledWithNote(std::string_view label, std::int32_t number, std::string_view note) {
        line_.assign(label);
        AppendDigits(number);
        line_.append(" (");
        line_.append(note);
        line_.push_back(')');
        sink_.Append(line_);
    }

    // "Atalanta: casa 4, trasferta 3, riposi 0, break 1, serie massima 2".
    void Summary(std::string_view name, const TeamVenues& venues) {
        line_.assign(name);
        line_.append(": casa ");
        AppendDigits(venues.home);
        line_.append(", trasferta ");
        AppendDigits(venues.away);
        line_.append(", riposi ");
        AppendDigits(venues.rests);
        line_.append(", break ");
        AppendDigits(venues.breaks);
        line_.append(", serie massima ");
        AppendDigits(venues.longestRun);
        sink_.Append(line_);
    }

    void Labelled(std::string_view label, std::string_view text) {
        line_.assign(label);
        line_.append(text);
        sink_.Append(line_);
    }

    void Match(std::string_view first, std::string_view second) {
        line_.assign(first);
        line_.append(" - ");
        line_.append(second);
        sink_.Append(line_);
    }

private:
    void AppendDigits(std::int32_t number) {
        char digits[16];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        line_.append(digits, end);
    }

    LineSink& sink_;
    std::string line_;
};

// The report's lines for each step of the walk over the matchdays.
class ReportEvents final : public ChampionshipEvents {
public:
    ReportEvents(std::span<const std::string> names, LineSink& sink, std::string_view stamp,
                 const ReportOptions& options)
        : names_(names),
          sink_(sink),
          out_(sink),
          stamp_(stamp),
          teamSummary_(options.teamSummary),
          dates_(options.matchdayDates),
          onlyTeam_(options.onlyTeam),
          filter_(options.onlyTeam),
          drawSeed_(options.drawSeed),
          tableLine_(TableLine(options.calendar)) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        sink_.Clear();
        out_.Line(kSeparator);
        out_.Line(stamp_);
        out_.Line(kSeparator);
        out_.Line("");
        out_.Labelled("Numero squadre: ", table.TeamCount());
        out_.Labelled("Numero totale partite: ", plan.matchCount);
        out_.Labelled("Numero giornate: ", plan.matchdayCount);
        out_.Labelled("Numero partite per giornata: ", table.MatchesPerMatchday());
        if (plan.Extended()) {
            out_.Labelled("Metodo: ", MethodTitle(plan.method));
            out_.Labelled("Girone: ", ReturnLegTitle(plan.returnLeg));
        }
        if (onlyTeam_) {
            out_.Labelled("Squadra: ", Name(*onlyTeam_));
        }
        if (drawSeed_) {
            out_.Labelled("Sorteggio: seme ", std::to_string(*drawSeed_));
        }
        if (!tableLine_.empty()) {
            out_.Line(tableLine_);
        }
        namesLegs_ = plan.returnLeg != ReturnLeg::kNone;
        if (teamSummary_) {
            tally_.Reset(table.TeamCount());
        }
    }

    void MatchdayOpened(std::int32_t day, Leg leg) override {
        out_.Line("");
        out_.Line(kSeparator);
        if (namesLegs_) {
            out_.LabelledWithNote("Giornata: ", day, LegName(leg));
        } else {
            out_.Labelled("Giornata: ", day);
        }
        if (static_cast<std::size_t>(day) <= dates_.size()) {
            out_.Line(dates_[static_cast<std::size_t>(day - 1)]);
        }
    }

    void MatchdayCompleted(std::int32_t /*day*/, const Matchday& matchday,
                           const FixtureTable& table) override {
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            const MatchSides sides = matchday.Sides(i, table);
            if (filter_.KeepsMatch(sides)) {
                out_.Match(Name(sides.home), Name(sides.away));
            }
        }
        if (const std::int32_t resting = filter_.RestingTeamShown(matchday); resting != kNoTeam) {
            out_.Labelled("Riposa: ", Name(resting));
        }
        out_.Line(kSeparator);
        if (teamSummary_) {
            tally_.Add(matchday, table);
        }
    }

    void MatchdayFailed(std::int32_t /*day*/) override {
        out_.Line("");
        out_.Line(kSeparator);
        out_.Line("ERRORE");
        out_.Line(kSeparator);
    }

    // After the walk: the per-team summary, when asked for.
    void Finish() {
        if (!teamSummary_) {
            return;
        }
        out_.Line("");
        out_.Line(kSeparator);
        out_.Line("Riepilogo per squadra");
        out_.Line(kSeparator);
        const auto teams = tally_.Teams();
        for (std::size_t team = 0; team < teams.size(); ++team) {
            if (filter_.KeepsTeam(static_cast<std::int32_t>(team))) {
                out_.Summary(names_[team], teams[team]);
            }
        }
        if (!filter_.Active()) {
            out_.Labelled("Break in totale: ", tally_.TotalBreaks());
        }
        out_.Line(kSeparator);
    }

private:
    std::string_view Name(std::int32_t team) const {
        return names_[static_cast<std::size_t>(team)];
    }

    std::span<const std::string> names_;
    LineSink& sink_;
    ReportWriter out_;
    std::string_view stamp_;
    bool teamSummary_;
    std::span<const std::string> dates_;
    std::optional<std::int32_t> onlyTeam_;
    TeamFilter filter_;
    std::optional<std::uint64_t> drawSeed_;
    std::string_view tableLine_;
    bool namesLegs_ = false;
    VenueTally tally_;
};

}  // namespace

bool BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp) {
    return BuildChampionship(names, sink, stamp, ReportOptions{});
}

bool BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp, const ReportOptions& options) {
    ReportEvents report(names, sink, stamp, options);
    const bool complete = WalkChampionship(names.size(), report, options.calendar);
    report.Finish();
    return complete;
}

}  // namespace sferandi
