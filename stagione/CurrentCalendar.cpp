/*
 * Pairs a copy of the asked season with the preview already shown for it, so that Resolve() can
 * return that plan or, failing it, compute one from the copy, without going back to the document
 * or the pane.
 */
#include "CurrentCalendar.h"

#include "PreviewPane.h"
#include "PreviewPlanner.h"
#include "SeasonDocument.h"

namespace sferandi::stagione {

CurrentCalendar::CurrentCalendar(const SeasonDocument* document, const PreviewPane* pane,
                                 const PreviewPlanner* planner)
    : document_(document), pane_(pane), planner_(planner) {}

CurrentCalendar::Snapshot CurrentCalendar::Take() const {
    Snapshot snapshot{document_->asked(), pane_->preview(), planner_->memo()};
    // An older season's preview is dropped, which makes Resolve() plan afresh.
    if (snapshot.shown && snapshot.shown->asked != snapshot.asked) {
        snapshot.shown.reset();
    }
    return snapshot;
}

PreviewPtr CurrentCalendar::Snapshot::Resolve(const std::atomic<bool>* stop) const {
    if (shown) {
        return shown;
    }
    return std::make_shared<const Preview>(ComputePreview(asked, memo.get(), stop));
}

}  // namespace sferandi::stagione
