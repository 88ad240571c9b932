#pragma once

// Work that may take more than a tenth of a second (planning a season,
// painting a long PDF) done off the interface thread while the window
// waits for it: after a tenth of a second a progress dialog says what is
// being done, and its Annulla asks the work to stop.

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

namespace sferandi::stagione {

// Runs `work` on a pool thread and returns once it has ended, the window
// kept painted meanwhile; `work` touches no widget, and reads `stop`,
// which Annulla sets, where it can give up. Returns false when it was
// cancelled.
bool RunWithProgress(QWidget* window, const QString& label,
                     const std::function<void(const std::atomic<bool>& stop)>& work);

}  // namespace sferandi::stagione
