#pragma once

// Plans the season off the interface thread whenever it changes. One plan
// runs at a time; an edit made meanwhile supersedes it: the running plan's
// result is thrown away and only the latest SeasonSpec is planned next, however
// many edits came in between. So a slow set of constraints never freezes
// the window, and the preview always ends on the season as it stands.
// Destroyed (the window closing), it stops the running plan and waits only
// for the plan to notice.

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

#include "NumberingMemo.h"
#include "Preview.h"

namespace sferandi::stagione {

class PreviewPlanner : public QObject {
    Q_OBJECT

public:
    // How a SeasonSpec is planned: ComputePreview, or in tests a plan that
    // takes as long as they need.
    using PlanFunction = std::function<Preview(const season::SeasonSpec&, season::NumberingMemo*,
                                               const std::atomic<bool>*)>;

    explicit PreviewPlanner(QObject* parent = nullptr, PlanFunction plan = ComputePreview);
    ~PreviewPlanner() override;

    // Plans `SeasonSpec` as soon as the running plan, if any, is over.
    void request(const season::SeasonSpec& asked);
    bool isBusy() const { return watcher_.isRunning(); }
    // The numbering of the last plan, for a plan made elsewhere.
    std::shared_ptr<season::NumberingMemo> memo() const { return memo_; }

signals:
    void previewReady(sferandi::stagione::PreviewPtr preview);
    void busyChanged(bool busy);

private:
    void start(season::SeasonSpec asked);
    void finished();

    PlanFunction plan_;
    QFutureWatcher<PreviewPtr> watcher_;
    // Typing a team's name plans again at every key, with the same numbering.
    std::shared_ptr<season::NumberingMemo> memo_ = std::make_shared<season::NumberingMemo>();
    // Set once, when the planner goes: every plan still running stops.
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    season::SeasonSpec latest_;  // the last SeasonSpec asked for
    bool pending_ = false;       // asked for while another plan ran
};

}  // namespace sferandi::stagione
