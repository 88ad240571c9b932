#include "BackgroundWork.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace sferandi::stagione {

namespace {
// Anything quicker needs no dialog: it would only flash.
constexpr int kShownAfterMs = 100;
// Wide enough for the window's title and a file's name on the bar above.
constexpr int kLeastWidthInLetters = 40;
}  // namespace

bool RunWithProgress(QWidget* window, const QString& label,
                     const std::function<void(const std::atomic<bool>& stop)>& work) {
    std::atomic<bool> stop = false;
    QProgressDialog progress(label, QStringLiteral("Annulla"), 0, 0, window);
    progress.setObjectName(QStringLiteral("backgroundWorkProgress"));
    progress.setWindowTitle(QStringLiteral("Sferandi - Stagione"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(kShownAfterMs);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * kLeastWidthInLetters);
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&stop, &progress] {
        // The work ends at its next check; until then the dialog says so.
        stop = true;
        progress.setLabelText(QStringLiteral("Annullamento in corso…"));
        progress.setCancelButton(nullptr);
        progress.show();
    });
    // The work is waited for whatever happens: it reads what the caller
    // holds. What it throws goes on to the caller, as if it had run here.
    std::exception_ptr thrown;
    watcher.setFuture(QtConcurrent::run([&work, &stop, &thrown] {
        try {
            work(stop);
        } catch (...) {
            thrown = std::current_exception();
        }
    }));
    progress.setValue(0);
    loop.exec();
    if (thrown) {
        std::rethrow_exception(thrown);
    }
    return !stop;
}

}  // namespace sferandi::stagione
