/*
 * Checks the clubs' grounds and home kick-offs: one template goes through either list for its
 * teams, and the ground texts get a pass of their own. The passes share one list of problems, so a
 * ground with an unknown team and a faulty text is reported twice.
 */
#include <set>

#include "Validate.h"

namespace sferandi::season {

namespace {

// A team out of range, or one already given in the same list.
template <typename Entry>
void CheckTeams(const std::vector<Entry>& entries, Field field, std::size_t teamCount,
                std::vector<Problem>& problems) {
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t team = entries[i].team;
        if (team < 0 || static_cast<std::size_t>(team) >= teamCount) {
            problems.push_back({ProblemCode::kUnknownTeam, field, i});
        } else if (!seen.insert(team).second) {
            // insert gives false for a team already in `seen`: with teams 3, 5 and 3, only index 2
            // is reported.
            problems.push_back({ProblemCode::kTeamGivenTwice, field, i});
        }
    }
}

}  // namespace

std::vector<Problem> ValidateVenues(const SeasonSpec& asked) {
    std::vector<Problem> problems;
    CheckTeams(asked.grounds, Field::kGrounds, asked.teams.size(), problems);
    for (std::size_t i = 0; i < asked.grounds.size(); ++i) {
        const TeamNameText text = CleanGroundText(asked.grounds[i].text);
        // Stored as the option keeps it: trimmed, and not empty.
        if (text.fault != TextFault::kNone || text.name.empty() ||
            text.name != asked.grounds[i].text) {
            problems.push_back({ProblemCode::kGroundText, Field::kGrounds, i});
        }
    }
    CheckTeams(asked.homeKickOffs, Field::kHomeKickOffs, asked.teams.size(), problems);
    return problems;
}

}  // namespace sferandi::season
