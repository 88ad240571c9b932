#pragma once

// What exports and prints read: the season of the document as it stands at
// that moment. The preview's plan serves when it is of that season;
// otherwise (an edit made a moment ago, a plan still running) the season is
// planned again there and then, so an earlier calendar is never written.

#include <atomic>
#include <memory>

#include "NumberingMemo.h"
#include "Preview.h"

namespace sferandi::stagione {

class PreviewPane;
class PreviewPlanner;
class SeasonDocument;

class CurrentCalendar {
public:
    CurrentCalendar(const SeasonDocument* document, const PreviewPane* pane,
                    const PreviewPlanner* planner);

    // Taken on the interface thread; resolved on any.
    struct Snapshot {
        season::SeasonSpec asked;
        PreviewPtr shown;  // the pane's preview, when it is of `asked`
        std::shared_ptr<season::NumberingMemo> memo;

        // The preview of `asked`: `shown`, or planned now (with the
        // numbering the preview's last plan left, when it still holds);
        // `stop` cuts the plan short.
        PreviewPtr Resolve(const std::atomic<bool>* stop = nullptr) const;
    };
    Snapshot Take() const;

private:
    const SeasonDocument* document_;
    const PreviewPane* pane_;
    const PreviewPlanner* planner_;
};

}  // namespace sferandi::stagione
