#include "PreviewPlanner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace sferandi::stagione {

PreviewPlanner::PreviewPlanner(QObject* parent, PlanFunction plan)
    : QObject(parent), plan_(std::move(plan)) {
    connect(&watcher_, &QFutureWatcher<PreviewPtr>::finished, this, &PreviewPlanner::finished);
}

PreviewPlanner::~PreviewPlanner() {
    // The plan holds no reference to the planner, but its result must not
    // arrive at a half-destroyed window.
    watcher_.disconnect(this);
    stop_->store(true);
    watcher_.waitForFinished();
}

void PreviewPlanner::request(const season::SeasonSpec& asked) {
    latest_ = asked;
    if (watcher_.isRunning()) {
        pending_ = true;
        return;
    }
    start(latest_);
    emit busyChanged(true);
}

void PreviewPlanner::start(season::SeasonSpec asked) {
    watcher_.setFuture(QtConcurrent::run(
        [plan = plan_, asked = std::move(asked), memo = memo_, stop = stop_]() -> PreviewPtr {
            return std::make_shared<const Preview>(plan(asked, memo.get(), stop.get()));
        }));
}

void PreviewPlanner::finished() {
    PreviewPtr preview = watcher_.result();
    if (pending_ || preview->asked != latest_) {
        // Superseded: what was planned is no longer the season.
        pending_ = false;
        start(latest_);
        return;
    }
    emit busyChanged(false);
    emit previewReady(std::move(preview));
}

}  // namespace sferandi::stagione
