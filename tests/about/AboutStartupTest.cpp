// The entry routine makes the About window right after the main window,
// keeps it hidden, and gives the program its icon and desktop name.

#include <QApplication>
#include <QTimer>
#include <QTest>

#include "Application.h"
#include "DialogScript.h"
#include "RunApplication.h"
#include "UnitMain.h"
#include "unAbout.h"

using namespace sferandi;
using sferandi::testing::DialogScript;

class AboutStartupTest : public QObject {
    Q_OBJECT

private slots:
    void aboutWindowIsCreatedHiddenAfterTheMainWindow();
};

void AboutStartupTest::aboutWindowIsCreatedHiddenAfterTheMainWindow() {
    DialogScript dialogs;
    dialogs.AnswerMessageBox(platform::IDYES);
    bool aboutHidden = false;
    bool mainIsFirst = false;
    QString caption;
    QString version;
    QTimer::singleShot(0, [&] {
        aboutHidden = ui::frmAbout != nullptr && !ui::frmAbout->isVisible();
        mainIsFirst = platform::Application->MainForm() == ui::FormMain;
        if (ui::frmAbout != nullptr) {
            caption = ui::frmAbout->windowTitle();
            version = ui::frmAbout->lblVersion->Caption();
        }
        ui::FormMain->close();
    });
    QCOMPARE(RunApplication(), 0);
    QVERIFY(aboutHidden);
    QVERIFY(mainIsFirst);
    QCOMPARE(caption, QStringLiteral("Informazioni su Sferandi"));
    // This test program carries the program's own version record.
    QCOMPARE(version, QStringLiteral("Versione 1.0.0 FREEWARE"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Sferandi"));
    QCOMPARE(QApplication::windowIcon().availableSizes().size(), 6);
    // Both windows went with the application object.
    QCOMPARE(ui::frmAbout, nullptr);
    QCOMPARE(ui::FormMain, nullptr);
}

QTEST_MAIN(AboutStartupTest)
#include "AboutStartupTest.moc"
