/*
 * Applies the publishing options and the requested changes on the two sides of planning.
 * PrepareChanges works on request.asked before the season is planned, and may refuse the run,
 * record a new draw or publish. RecordChanges then takes the planned season and replaces it after
 * each change, so every change is looked up and recorded against the result of the ones before it.
 * Both return a finished sentence on refusal and nothing on success.
 */
#include "DriverChanges.h"

#include <variant>

#include "ChangeChecks.h"
#include "ChangeMessages.h"
#include "PublishedEdits.h"

namespace sferandi::cli {

namespace {

// The library's sentence with the option that asked for the change.
std::string Named(std::string sentence, const std::string& label) {
    // The final full stop is removed so that the label goes inside the sentence: "Text." becomes
    // "Text (label).".
    if (!sentence.empty() && sentence.back() == '.') {
        sentence.pop_back();
    }
    return sentence + " (" + label + ").";
}

// Leaves the fixture key unset; RecordChanges fills it in for the kinds that name a single match.
season::CalendarChange ChangeOf(const ResolvedChange& resolved) {
    season::CalendarChange change;
    change.kind = resolved.item.kind;
    change.matchday = resolved.item.matchday;
    change.club = resolved.team;
    change.date = resolved.item.date;
    change.time = resolved.item.time;
    change.ground = resolved.item.ground;
    change.reason = resolved.item.reason;
    return change;
}

// The kinds listed need a fixture looked up from matchday and club. A new kind that concerns one
// match must be added here, or it will reach RecordChange without its fixture.
bool NamesAMatch(season::ChangeKind kind) {
    using season::ChangeKind;
    return kind == ChangeKind::kPostponed || kind == ChangeKind::kMoved ||
           kind == ChangeKind::kVenueSwap || kind == ChangeKind::kGround;
}

}  // namespace

std::optional<std::string> PrepareChanges(DriverRequest& request, const QDateTime& now,
                                          std::string& notes) {
    if (request.fromFile && request.fromFile->publication.Published()) {
        if (const auto redraw = season::CheckPublishedEdit(*request.fromFile, request.asked)) {
            // The refusal comes before `asked` is touched by a redraw or by publishing.
            if (!request.redraw) {
                return season::RedrawNeededMessage(*redraw) +
                       " Per disegnarlo di nuovo aggiungere --ridisegna.";
            }
            season::Redraw(request.asked, *request.fromFile, redraw->changed, now);
            notes += season::RedrawnMessage(*redraw);
        }
    }
    if (request.publish) {
        season::Publish(request.asked, now);
    }
    return std::nullopt;
}

std::optional<std::string> RecordChanges(DriverRequest& request, season::Season& planned,
                                         const QDateTime& now) {
    // On a refusal the loop stops at once, and `planned` keeps the changes already recorded.
    for (const ResolvedChange& resolved : request.changes) {
        season::CalendarChange change = ChangeOf(resolved);
        if (NamesAMatch(change.kind)) {
            auto found = season::FindFixture(planned, resolved.item.matchday, resolved.team);
            if (const auto* problem = std::get_if<season::ChangeProblem>(&found)) {
                return Named(season::ChangeProblemMessage(*problem, planned), resolved.item.label);
            }
            change.fixture = std::get<season::FixtureKey>(found);
        }
        // `change` is moved from here, so the messages below take their label from `resolved`.
        auto result = season::RecordChange(request.asked, planned, std::move(change), now);
        if (const auto* problem = std::get_if<season::ChangeProblem>(&result)) {
            std::string message =
                Named(season::ChangeProblemMessage(*problem, planned), resolved.item.label);
            // The remedy is an option of the command line, so it is added here to the library's
            // message.
            if (problem->code == season::ChangeProblemCode::kNotPublished) {
                message += " Pubblicarlo con --pubblica.";
            }
            return message;
        }
        planned = std::get<season::Season>(std::move(result));
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
