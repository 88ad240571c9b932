/*
 * Turns what was asked for the season into what the preview shows. The request is validated, a
 * draw is checked for its seed, and only then is the plan made; the first step that fails returns
 * early with a sentence in `problem` and no season.
 */
#include "Preview.h"

#include <variant>

#include "Plan.h"
#include "Validate.h"
#include "WindowMessages.h"

namespace sferandi::stagione {

Preview ComputePreview(const season::SeasonSpec& asked, season::NumberingMemo* memo,
                       const std::atomic<bool>* stop) {
    Preview preview;
    preview.asked = asked;
    const std::vector<season::Problem> problems = season::Validate(asked);
    if (!problems.empty()) {
        preview.problem = ProblemText(problems.front(), asked);
        for (const season::Problem& problem : problems) {
            // `problem` words only the first problem, while this collects the index of each faulty
            // constraint. kConstraintsNeedBerger is left out, so it marks no single constraint.
            if (problem.field == season::Field::kConstraints &&
                problem.code != season::ProblemCode::kConstraintsNeedBerger) {
                preview.faultyConstraints.push_back(problem.index);
            }
        }
        return preview;
    }
    if (asked.draw && !asked.seed) {
        preview.problem = QStringLiteral("Manca il seme del sorteggio.");
        return preview;
    }
    season::PlanResult plan = season::Plan(asked, {.stop = stop}, memo);
    if (auto* conflict = std::get_if<season::Conflict>(&plan)) {
        preview.conflict = std::move(conflict->constraints);
        preview.problem = ConflictText(asked, preview.conflict);
        return preview;
    }
    preview.season = std::get<season::Season>(std::move(plan));
    return preview;
}

}  // namespace sferandi::stagione
