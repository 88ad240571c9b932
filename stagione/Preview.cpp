#include "Preview.h"

#include <variant>

#include "Plan.h"
#include "Validate.h"
#include "WindowMessages.h"

namespace sferandi::stagione {

Preview ComputePreview(const season::SeasonSpec& spec) {
    Preview preview;
    preview.spec = spec;
    const std::vector<season::Problem> problems = season::Validate(spec);
    if (!problems.empty()) {
        preview.problem = ProblemText(problems.front(), spec);
        for (const season::Problem& problem : problems) {
            if (problem.field == season::Field::kConstraints &&
                problem.code != season::ProblemCode::kConstraintsNeedBerger) {
                preview.faultyConstraints.push_back(problem.index);
            }
        }
        return preview;
    }
    if (spec.draw && !spec.seed) {
        preview.problem = QStringLiteral("Manca il seme del sorteggio.");
        return preview;
    }
    season::PlanResult plan = season::Plan(spec);
    if (auto* conflict = std::get_if<season::Conflict>(&plan)) {
        preview.conflict = std::move(conflict->constraints);
        preview.problem = ConflictText(preview.conflict);
        return preview;
    }
    preview.season = std::get<season::Season>(std::move(plan));
    return preview;
}

}  // namespace sferandi::stagione
