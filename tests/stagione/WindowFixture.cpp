/*
 * Drives the season window by simulated keys and reads back what it shows. Planning goes on after
 * the typing ends, so a test types, waits for the preview, and only then reads it.
 */
#include "WindowFixture.h"

#include <QAbstractItemModel>
#include <QTest>

#include "PreviewPane.h"
#include "PreviewPlanner.h"
#include "SeasonDocument.h"
#include "TeamsPage.h"

namespace sferandi::stagione::test {

void TypeTeams(MainWindow& window, const QStringList& names) {
    QLineEdit* field = window.teamsPage()->ui().nameEdit;
    for (const QString& name : names) {
        field->clear();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    }
}

bool WaitForPreview(MainWindow& window) {
    return QTest::qWaitFor(
        [&] {
            // An idle planner is not enough: the preview may still be null or belong to an earlier
            // SeasonSpec.
            const PreviewPtr& preview = window.previewPane()->preview();
            return !window.planner()->isBusy() && preview &&
                   preview->asked == window.document()->asked();
        },
        10000);
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

}  // namespace sferandi::stagione::test
