#include "CalendarReport.h"

#include <charconv>

#include "FixtureTable.h"
#include "MatchdayBuilder.h"

namespace sferandi {

namespace {

std::string TeamCountMessage(std::size_t teamCount) {
    return "Numero di squadre non valido: " + std::to_string(teamCount) +
           ". Un campionato richiede da " + std::to_string(kMinTeams) + " a " +
           std::to_string(kMaxTeams) + " squadre.";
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

}  // namespace

TeamCountError::TeamCountError(std::size_t teamCount)
    : std::invalid_argument(TeamCountMessage(teamCount)), teamCount_(teamCount) {}

void CheckTeamCount(std::size_t teamCount) {
    if (teamCount < static_cast<std::size_t>(kMinTeams) ||
        teamCount > static_cast<std::size_t>(kMaxTeams)) {
        throw TeamCountError(teamCount);
    }
}

void BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp) {
    CheckTeamCount(names.size());
    const auto teamCount = static_cast<std::int32_t>(names.size());
    const auto name = [&names](std::int32_t team) -> std::string_view {
        return names[static_cast<std::size_t>(team)];
    };

    FixtureTable table(teamCount);
    ReportWriter out(sink);

    sink.Clear();
    out.Line(kSeparator);
    out.Line(stamp);
    out.Line(kSeparator);
    out.Line("");
    out.Labelled("Numero squadre: ", teamCount);
    out.Labelled("Numero totale partite: ", table.MatchCount());
    out.Labelled("Numero giornate: ", table.MatchdayCount());
    out.Labelled("Numero partite per giornata: ", table.MatchesPerMatchday());

    for (std::int32_t day = 1; day <= table.MatchdayCount(); ++day) {
        out.Line("");
        out.Line(kSeparator);
        out.Labelled("Giornata: ", day);
        const Matchday matchday = BuildMatchday(table);
        if (!matchday.complete) {
            out.Line("");
            out.Line(kSeparator);
            out.Line("ERRORE");
            out.Line(kSeparator);
            return;
        }
        for (const std::int32_t match : matchday.Matches()) {
            const Pairing& pairing = table.PairingOf(match);
            out.Match(name(pairing.first), name(pairing.second));
        }
        if (matchday.restingTeam != kNoTeam) {
            out.Labelled("Riposa: ", name(matchday.restingTeam));
        }
        out.Line(kSeparator);
    }
}

}  // namespace sferandi
