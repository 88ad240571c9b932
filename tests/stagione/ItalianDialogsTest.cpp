// Qt's own dialogs speak Italian as the rest of the window does: the save
// question's buttons, the file dialog's fields and buttons, the print
// preview's toolbar. Each dialog is opened as the user opens it and read
// while it is shown.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "MainWindow.h"
#include "PrintAction.h"
#include "QtItalian.h"
#include "SeasonFiles.h"
#include "WindowFixture.h"

using namespace sferandi::stagione;

// Checks the Italian texts of Qt's own dialogs by reading the widgets they are made of. The
// translation is installed once, before any window exists. The save question and the file dialog
// block their caller, so WhenShown is armed first, reads the dialog from a timer and rejects it,
// and the blocked call then returns false. The print preview is built without being shown, so its
// toolbar is read directly.
class ItalianDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void saveQuestionSpeaksItalian();
    void fileDialogSpeaksItalian();
    void printPreviewSpeaksItalian();
};

namespace {

// Runs `read` on the first dialog of type T shown once the event loop runs,
// then closes it with `close`.
template <typename T>
void WhenShown(std::function<void(T&)> read) {
    auto* timer = new QTimer(qApp);
    // Polls, as the dialog does not exist yet when this is armed. The timer is also the context of
    // the connection, so the lambda goes when the timer does.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, read] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) {
                timer->deleteLater();
                // Stopped before `read` and reject(), so that no further tick can answer a second
                // dialog; deleteLater() leaves the timer alive until this call is over.
                timer->stop();
                read(*dialog);
                dialog->reject();
                return;
            }
        }
    });
    timer->start(20);
}

QStringList ButtonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) {
            // Drops the mark of the key: "&Salva" is compared as "Salva".
            texts << button->text().remove(QLatin1Char('&'));
        }
    }
    // The order of the buttons changes with the desktop's style, so the texts are compared sorted.
    texts.sort();
    return texts;
}

}  // namespace

void ItalianDialogsTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(InstallQtItalian(*qApp));
}

void ItalianDialogsTest::saveQuestionSpeaksItalian() {
    MainWindow window;
    window.show();
    test::TypeTeams(window, {"Ancona", "Bari"});
    QStringList buttons;
    WhenShown<QMessageBox>([&](QMessageBox& box) { buttons = ButtonTexts(box); });
    // Rejecting the question counts as cancelling, so the caller must not go on.
    QVERIFY(!window.files()->maybeSave());
    QCOMPARE(buttons, (QStringList{"Annulla", "Salva", "Scarta"}));
}

void ItalianDialogsTest::fileDialogSpeaksItalian() {
    MainWindow window;
    window.show();
    QStringList buttons;
    QStringList labels;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        // Only the button box is read: the file dialog has other buttons, for moving between
        // folders.
        if (const auto* box = dialog.findChild<QDialogButtonBox*>()) {
            buttons = ButtonTexts(*box);
        }
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                labels << label->text().remove(QLatin1Char('&'));
            }
        }
    });
    QVERIFY(!window.files()->saveAs());
    QCOMPARE(buttons, (QStringList{"Annulla", "Salva"}));
    QVERIFY2(labels.contains(QStringLiteral("Nome del file:")), qPrintable(labels.join(", ")));
    QVERIFY2(labels.contains(QStringLiteral("Cerca in:")), qPrintable(labels.join(", ")));
}

void ItalianDialogsTest::printPreviewSpeaksItalian() {
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
    QVERIFY(test::WaitForPreview(window));
    const auto dialog = window.printAction()->makePreviewDialog();
    QStringList tips;
    // Actions carry their text even while the toolbar is not on screen.
    for (const QAction* action : dialog->findChild<QToolBar*>()->actions()) {
        tips << action->text();
    }
    for (const char* italian : {"Stampa", "Pagina successiva", "Orizzontale"}) {
        QVERIFY2(tips.contains(QString::fromUtf8(italian)), qPrintable(tips.join(", ")));
    }
}

QTEST_MAIN(ItalianDialogsTest)
#include "ItalianDialogsTest.moc"
