#pragma once

// Plans the season off the interface thread whenever it changes. One plan
// runs at a time; an edit made meanwhile supersedes it: the running plan's
// result is thrown away and only the latest SeasonSpec is planned next, however
// many edits came in between. So a slow set of constraints never freezes
// the window, and the preview always ends on the season as it stands.

#include <QFutureWatcher>
#include <QObject>
#include <memory>

#include "NumberingMemo.h"
#include "Preview.h"

namespace sferandi::stagione {

class PreviewPlanner : public QObject {
    Q_OBJECT

public:
    explicit PreviewPlanner(QObject* parent = nullptr);
    ~PreviewPlanner() override;

    // Plans `SeasonSpec` as soon as the running plan, if any, is over.
    void request(const season::SeasonSpec& asked);
    bool isBusy() const { return watcher_.isRunning(); }

signals:
    void previewReady(sferandi::stagione::PreviewPtr preview);
    void busyChanged(bool busy);

private:
    void start(season::SeasonSpec asked);
    void finished();

    QFutureWatcher<PreviewPtr> watcher_;
    // Typing a team's name plans again at every key, with the same numbering.
    std::shared_ptr<season::NumberingMemo> memo_ = std::make_shared<season::NumberingMemo>();
    season::SeasonSpec latest_;  // the last SeasonSpec asked for
    bool pending_ = false;       // asked for while another plan ran
};

}  // namespace sferandi::stagione
