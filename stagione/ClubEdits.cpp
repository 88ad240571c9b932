/*
 * Changes one club's ground or home kick-off in a season the caller passes in, and answers with a
 * sentence when it refuses. The two lists are sparse: a club has an entry only for something of
 * its own, so clearing a text removes the entry instead of storing a blank. Each setter refuses
 * before it writes, which leaves the season as it was. NewVenueProblem() is a separate step for
 * after the edit, comparing the whole season before and after it.
 */
#include "ClubEdits.h"

#include <algorithm>

#include "SeasonMessages.h"
#include "Validate.h"
#include "ValueText.h"
#include "WindowMessages.h"

namespace sferandi::stagione {

namespace {

// Const or not, as the list is.
template <typename Entries>
auto FindClub(Entries& entries, std::int32_t team) {
    return std::find_if(entries.begin(), entries.end(),
                        [team](const auto& entry) { return entry.team == team; });
}

// The club's entry, added in the team list's order when it has none, so
// that the season file lists the clubs as the window does.
template <typename Entry>
Entry& ClubEntry(std::vector<Entry>& entries, std::int32_t team) {
    if (auto found = FindClub(entries, team); found != entries.end()) {
        return *found;
    }
    // The new entry goes before the first one with a higher team: with entries for 0, 2 and 5,
    // team 3 lands before 5, and team 7 at the end. This counts on the list being in team order
    // already.
    const auto after = std::find_if(entries.begin(), entries.end(),
                                    [team](const Entry& entry) { return entry.team > team; });
    // The reference returned is good only until the list next grows or shrinks, so callers use it
    // at once.
    Entry& added = *entries.insert(after, Entry{});
    added.team = team;
    return added;
}

// A club without an entry is left as it is, so clearing an empty cell is harmless.
template <typename Entry>
void DropClub(std::vector<Entry>& entries, std::int32_t team) {
    if (auto found = FindClub(entries, team); found != entries.end()) {
        entries.erase(found);
    }
}

// at() throws for a team outside the list, negative ones included, since the cast makes them huge.
QString ClubName(const season::SeasonSpec& asked, std::int32_t team) {
    return QString::fromStdString(asked.teams.at(static_cast<std::size_t>(team)));
}

}  // namespace

const season::HomeKickOff* ClubKickOff(const season::SeasonSpec& asked, std::int32_t team) {
    const auto found = FindClub(asked.homeKickOffs, team);
    return found == asked.homeKickOffs.end() ? nullptr : &*found;
}

const season::TeamGround* ClubGround(const season::SeasonSpec& asked, std::int32_t team) {
    const auto found = FindClub(asked.grounds, team);
    return found == asked.grounds.end() ? nullptr : &*found;
}

QString SetClubGround(season::SeasonSpec& asked, std::int32_t team, const QString& text) {
    // The cleaned name is both tested and stored, so a text that cleans down to nothing takes the
    // ground away.
    const season::TeamNameText ground = season::CleanGroundText(text.toStdString());
    if (ground.fault != season::TextFault::kNone) {
        return QStringLiteral("Il campo della squadra %1 %2.")
            .arg(ClubName(asked, team),
                 QString::fromStdString(season::GroundFaultText(text.toStdString())));
    }
    if (ground.name.empty()) {
        DropClub(asked.grounds, team);
    } else {
        ClubEntry(asked.grounds, team).text = ground.name;
    }
    return {};
}

QString SetClubDay(season::SeasonSpec& asked, std::int32_t team, int choice) {
    if (!asked.start) {
        return QStringLiteral(
            "Il giorno di casa richiede le date delle giornate: impostatele nella pagina "
            "Stagione.");
    }
    // A choice outside the list changes nothing and gives no sentence, so the caller cannot tell
    // it from success.
    if (choice < 0 || choice > 7) {
        return {};
    }
    // Choice 0 becomes a shift of no days; choice 3 becomes weekday 3, a Wednesday.
    const season::HomeDay day =
        choice == 0 ? season::HomeDay{season::HomeDay::Kind::kOffset, 0}
                    : season::HomeDay{season::HomeDay::Kind::kWeekday, choice};
    // Day and time share one entry, so a club getting its first one needs a time too. The season's
    // is copied in, and from then on a new season time no longer reaches this club. A club that
    // has an entry keeps its time, even when it goes back to choice 0.
    if (ClubKickOff(asked, team) == nullptr) {
        if (choice == 0) {
            return {};  // already on the matchday's own day
        }
        if (!asked.kickOff) {
            return QStringLiteral(
                       "La squadra %1 gioca in casa all'orario della stagione, che non ne ha "
                       "uno: scrivete prima la sua ora nella colonna Ora.")
                .arg(ClubName(asked, team));
        }
        ClubEntry(asked.homeKickOffs, team).time = *asked.kickOff;
    }
    ClubEntry(asked.homeKickOffs, team).day = day;
    return {};
}

QString SetClubTime(season::SeasonSpec& asked, std::int32_t team, const QString& text) {
    if (!asked.start) {
        return QStringLiteral(
            "L'ora di casa richiede le date delle giornate: impostatele nella pagina Stagione.");
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        DropClub(asked.homeKickOffs, team);
        return {};
    }
    const std::optional<QTime> time = season::ParseClockTime(trimmed.toStdString());
    if (!time) {
        return QStringLiteral("L'ora si scrive con ore e minuti, come 15:30.");
    }
    // Only the time is written: an existing entry keeps its day, and a new one keeps the day it is
    // created with.
    season::HomeKickOff& own = ClubEntry(asked.homeKickOffs, team);
    own.time = *time;
    return {};
}

// Both seasons are validated in full and only ground and kick-off problems are kept. Those present
// before the edit are passed over, so a season that already has some can still be edited. Of
// several new ones, the first is reported.
QString NewVenueProblem(const season::SeasonSpec& before, const season::SeasonSpec& after) {
    const auto venues = [](const season::SeasonSpec& asked) {
        std::vector<season::Problem> problems = season::Validate(asked);
        std::erase_if(problems, [](const season::Problem& problem) {
            return problem.field != season::Field::kGrounds &&
                   problem.field != season::Field::kHomeKickOffs;
        });
        return problems;
    };
    const std::vector<season::Problem> old = venues(before);
    for (const season::Problem& problem : venues(after)) {
        if (std::find(old.begin(), old.end(), problem) == old.end()) {
            return ProblemText(problem, after);
        }
    }
    return {};
}

}  // namespace sferandi::stagione
