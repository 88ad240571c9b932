#include "PreviewPlanner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace sferandi::stagione {

PreviewPlanner::PreviewPlanner(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<PreviewPtr>::finished, this, &PreviewPlanner::finished);
}

PreviewPlanner::~PreviewPlanner() {
    // The plan holds no reference to the planner, but its result must not
    // arrive at a half-destroyed window.
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void PreviewPlanner::request(const season::SeasonSpec& spec) {
    if (watcher_.isRunning()) {
        pending_ = spec;
        return;
    }
    start(spec);
    emit busyChanged(true);
}

void PreviewPlanner::start(season::SeasonSpec spec) {
    watcher_.setFuture(QtConcurrent::run([spec = std::move(spec)]() -> PreviewPtr {
        return std::make_shared<const Preview>(ComputePreview(spec));
    }));
}

void PreviewPlanner::finished() {
    if (pending_) {
        // Superseded: what was planned is no longer the season.
        season::SeasonSpec next = std::move(*pending_);
        pending_.reset();
        start(std::move(next));
        return;
    }
    emit busyChanged(false);
    emit previewReady(watcher_.result());
}

}  // namespace sferandi::stagione
