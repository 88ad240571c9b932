#include "CalendarReport.h"

#include <charconv>

#include "ChampionshipWalk.h"
#include "FixtureTable.h"
#include "MatchdayBuilder.h"

namespace sferandi {

namespace {

std::string TeamCountMessage(const std::string& teamCount) {
    return "Numero di squadre non valido: " + teamCount + ". Un campionato richiede da " +
           std::to_string(kMinTeams) + " a " + std::to_string(kMaxTeams) + " squadre.";
}

// Composes each line in one buffer that keeps its capacity for the run.
class ReportWriter {
public:
    explicit ReportWriter(LineSink& sink) : sink_(sink) { line_.reserve(128); }

    void Line(std::string_view text) { sink_.Append(text); }

    void Labelled(std::string_view label, std::int32_t number) {
        line_.assign(label);
        char digits[16];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        line_.append(digits, end);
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
    LineSink& sink_;
    std::string line_;
};

// The report's lines for each step of the walk over the matchdays.
class ReportEvents final : public ChampionshipEvents {
public:
    ReportEvents(std::span<const std::string> names, LineSink& sink, std::string_view stamp)
        : names_(names), sink_(sink), out_(sink), stamp_(stamp) {}

    void Begin(const FixtureTable& table) override {
        sink_.Clear();
        out_.Line(kSeparator);
        out_.Line(stamp_);
        out_.Line(kSeparator);
        out_.Line("");
        out_.Labelled("Numero squadre: ", table.TeamCount());
        out_.Labelled("Numero totale partite: ", table.MatchCount());
        out_.Labelled("Numero giornate: ", table.MatchdayCount());
        out_.Labelled("Numero partite per giornata: ", table.MatchesPerMatchday());
    }

    void MatchdayOpened(std::int32_t day) override {
        out_.Line("");
        out_.Line(kSeparator);
        out_.Labelled("Giornata: ", day);
    }

    void MatchdayCompleted(std::int32_t /*day*/, const Matchday& matchday,
                           const FixtureTable& table) override {
        for (const std::int32_t match : matchday.Matches()) {
            const Pairing& pairing = table.PairingOf(match);
            out_.Match(Name(pairing.first), Name(pairing.second));
        }
        if (matchday.restingTeam != kNoTeam) {
            out_.Labelled("Riposa: ", Name(matchday.restingTeam));
        }
        out_.Line(kSeparator);
    }

    void MatchdayFailed(std::int32_t /*day*/) override {
        out_.Line("");
        out_.Line(kSeparator);
        out_.Line("ERRORE");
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
};

}  // namespace

TeamCountError::TeamCountError(std::size_t teamCount)
    : std::invalid_argument(TeamCountMessage(std::to_string(teamCount))), teamCount_(teamCount) {}

std::string TooManyTeamsMessage() { return TeamCountMessage("più di " + std::to_string(kMaxTeams)); }

void CheckTeamCount(std::size_t teamCount) {
    if (teamCount < static_cast<std::size_t>(kMinTeams) ||
        teamCount > static_cast<std::size_t>(kMaxTeams)) {
        throw TeamCountError(teamCount);
    }
}

bool BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp) {
    ReportEvents report(names, sink, stamp);
    return WalkChampionship(names.size(), report);
}

}  // namespace sferandi
