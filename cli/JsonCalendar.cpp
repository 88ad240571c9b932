/*
 * Builds the JSON text by appending to one string while WalkChampionship reports the
 * championship's events. Begin writes the counts and the team list and leaves the "giornate" array
 * open, each completed matchday adds an object to it, and Finish closes it and adds the outcome.
 * The pieces are only valid JSON in that order, because each one supplies the commas and brackets
 * that its neighbours rely on.
 */
#include "JsonCalendar.h"

#include "AppendNumber.h"
#include "ChampionshipWalk.h"
#include "JsonString.h"

namespace sferandi::cli {

namespace {

// Two spaces per level; a match, and a team, on one line of its own.
class JsonEvents final : public ChampionshipEvents {
public:
    // Both arguments are kept as views, so the names and the stamp must outlive this object.
    JsonEvents(std::span<const std::string> names, std::string_view stamp)
        : names_(names), stamp_(stamp) {}

    void Begin(const FixtureTable& table) override {
        // This assign discards any earlier text. "generato" is written without a leading comma
        // because it comes first; Count then starts with one each time.
        text_.assign("{\n  \"generato\": ");
        AppendJsonString(text_, stamp_);
        Count("numero_squadre", table.TeamCount());
        Count("numero_partite", table.MatchCount());
        Count("numero_giornate", table.MatchdayCount());
        Count("partite_per_giornata", table.MatchesPerMatchday());
        text_.append(",\n  \"squadre\": [");
        for (std::size_t team = 0; team < names_.size(); ++team) {
            text_.append(team == 0 ? "\n    " : ",\n    ");
            AppendJsonString(text_, names_[team]);
        }
        text_.append("\n  ],\n  \"giornate\": [");
    }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        // The separator goes before each object, so no comma trails after the last: day 1 opens
        // the list, and day 2 onwards starts with a comma.
        text_.append(day == 1 ? "\n    {\n      \"giornata\": " : ",\n    {\n      \"giornata\": ");
        AppendNumber(text_, day);
        text_.append(",\n      \"partite\": [");
        bool first = true;
        for (const std::int32_t match : matchday.Matches()) {
            const Pairing& pairing = table.PairingOf(match);
            text_.append(first ? "\n        {\"squadra_1\": " : ",\n        {\"squadra_1\": ");
            first = false;
            Team(pairing.first);
            text_.append(", \"squadra_2\": ");
            Team(pairing.second);
            text_.push_back('}');
        }
        text_.append("\n      ],\n      \"riposa\": ");
        if (matchday.restingTeam == kNoTeam) {
            text_.append("null");
        } else {
            Team(matchday.restingTeam);
        }
        text_.append("\n    }");
    }

    void MatchdayFailed(std::int32_t day) override { failedDay_ = day; }

    std::string Finish() {
        // Day 1 always opens the list, so an empty one is only a failure on it.
        text_.append(failedDay_ == 1 ? "]" : "\n  ]");
        // Matchday numbers start at 1, which leaves 0 free to mean success.
        if (failedDay_ == 0) {
            text_.append(",\n  \"completo\": true,\n  \"giornata_fallita\": null\n}\n");
        } else {
            text_.append(",\n  \"completo\": false,\n  \"giornata_fallita\": ");
            AppendNumber(text_, failedDay_);
            text_.append("\n}\n");
        }
        // The text is moved out, so Finish can be called only once per walk.
        return std::move(text_);
    }

private:
    // The key is copied without escaping, so it must hold no quotes, backslashes or control
    // characters.
    void Count(std::string_view key, std::int32_t value) {
        text_.append(",\n  \"");
        text_.append(key);
        text_.append("\": ");
        AppendNumber(text_, value);
    }

    // The index is used directly on names_, so kNoTeam must be ruled out first, as
    // MatchdayCompleted does for the resting team.
    void Team(std::int32_t team) {
        text_.append("{\"indice\": ");
        AppendNumber(text_, team);
        text_.append(", \"nome\": ");
        AppendJsonString(text_, names_[static_cast<std::size_t>(team)]);
        text_.push_back('}');
    }

    std::span<const std::string> names_;
    std::string_view stamp_;
    std::string text_;
    std::int32_t failedDay_ = 0;  // 0 while no matchday has failed
};

}  // namespace

CalendarText JsonCalendar(std::span<const std::string> names, std::string_view stamp) {
    JsonEvents json(names, stamp);
    const bool complete = WalkChampionship(names.size(), json);
    return {json.Finish(), complete};
}

}  // namespace sferandi::cli
