/*
 * Drives the season window from the tests through its own widgets and models, so that edits take
 * the same path as a user's. The window works through the event loop, so waiting for a preview
 * means running that loop until the planner is idle and the preview matches the season. The two
 * functions that answer dialogs only start a polling timer and return; call them before the action
 * that opens the dialog. WriteBothLegs needs no window and writes a season file directly.
 */
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <QFile>
#include <QTest>

#include "ChangeDialog.h"
#include "ConstraintsModel.h"
#include "ConstraintsPage.h"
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
            // Idle alone is not enough, as the preview may still be that of an earlier season;
            // hence the comparison. The pointer is null until there is a preview, so it is tested
            // first. After ten seconds the wait gives up and returns false.
            const PreviewPtr& preview = window.previewPane()->preview();
            return !window.planner()->isBusy() && preview &&
                   preview->asked == window.document()->asked();
        },
        10000);
}

void AnswerNextMessage(const QString& button, QString* text) {
    auto* timer = new QTimer(qApp);
    // The label is copied but `text` is a bare pointer, so the caller's string must still exist
    // when the box appears.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, text] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible()) {
                continue;
            }
            // Stopped before the click, so that a box opened as a result is not answered too. The
            // timer is running its own slot here, hence deleteLater.
            timer->stop();
            timer->deleteLater();
            *text = box->text();
            for (QAbstractButton* each : box->buttons()) {
                // Button texts may carry a mnemonic mark: "&Rimuovi" matches "Rimuovi".
                if (each->text().remove(QLatin1Char('&')) == button) {
                    each->click();
                    return;
                }
            }
            box->reject();
            return;
        }
    });
    timer->start(10);
}

void AnswerNextChange(const std::function<void(ChangeDialog&)>& fill) {
    auto* timer = new QTimer(qApp);
    // `fill` is copied, but whatever it captures by reference must live until the dialog has been
    // filled.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fill] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ChangeDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                fill(*dialog);
                dialog->accept();
                return;
            }
        }
    });
    timer->start(10);
}

void AddConstraint(MainWindow& window, const season::SeasonConstraint& constraint) {
    ConstraintsPage& page = *window.constraintsPage();
    const auto& kinds = ConstraintsModel::kinds();
    // The combo lists the kinds in the model's order, so a kind's position there is its index.
    page.ui().kindCombo->setCurrentIndex(
        static_cast<int>(std::find(kinds.begin(), kinds.end(), constraint.kind) - kinds.begin()));
    page.addConstraint();
    ConstraintsModel& model = *page.model();
    // The new row is taken to be the last one.
    const int row = model.rowCount() - 1;
    model.setData(model.index(row, ConstraintsModel::kTeam), constraint.team);
    model.setData(model.index(row, ConstraintsModel::kValue),
                  constraint.date ? QVariant(constraint.date->toString(QStringLiteral("dd/MM/yyyy")))
                                  : QVariant(constraint.value));
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

bool WriteBothLegs(const QString& path, int clubs) {
    QStringList teams;
    for (int club = 1; club <= clubs; ++club) {
        // Pads to two digits, so 1 gives "Club 01"; the quotes are those of the JSON string.
        teams << QStringLiteral("\"Club %1\"").arg(club, 2, 10, QChar('0'));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(QStringLiteral(R"({"formato": "sferandi-stagione", "versione": 1,
               "metodo": "berger", "ritorno": "fide", "squadre": [%1]})")
                          .arg(teams.join(", "))
                          .toUtf8()) > 0;
}

}  // namespace sferandi::stagione::test
