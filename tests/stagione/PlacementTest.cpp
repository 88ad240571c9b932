// Where the window opens: on first run and from a saved geometry, whatever
// screen the geometry was saved on, the whole window lies within the
// screen's available area, so no edge of the preview is cut off; a saved
// geometry that fits is restored as it was.

#include <QDataStream>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "MainWindow.h"
#include "WindowPlacement.h"

using namespace sferandi::stagione;

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void fittingGeometryIsKept();
    void fitWithin_data();
    void fitWithin();
};

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The bytes QWidget::saveGeometry writes (format 3.0) for a normal window
// with `geometry`, saved on a screen `screenWidth` pixels wide.
QByteArray SavedGeometry(const QRect& geometry, int screenWidth) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << geometry << geometry << qint32(0)
           << quint8(0) << quint8(0) << qint32(screenWidth) << geometry;
    return bytes;
}

}  // namespace

void PlacementTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void PlacementTest::windowFitsTheScreen_data() {
    const QRect screen = Available();
    QTest::addColumn<QByteArray>("saved");
    // The saved size, where it fits and is kept; none where the window
    // takes most of the screen.
    QTest::addColumn<QSize>("keptSize");
    QTest::newRow("first run") << QByteArray() << QSize();
    // Qt refuses a geometry saved on a screen of another size: the window
    // must not fall back to its form's size.
    QTest::newRow("saved on a much wider screen")
        << SavedGeometry(QRect(100, 80, 2400, 1400), 2560) << QSize();
    QTest::newRow("wider than this screen")
        << SavedGeometry(QRect(screen.topLeft(), screen.size() + QSize(300, 200)), screen.width())
        << QSize();
    QTest::newRow("partly off the right edge")
        << SavedGeometry(QRect(screen.right() - 100, screen.top() + 20, 500, 400), screen.width())
        << QSize(500, 400);
    QTest::newRow("not a geometry") << QByteArray("rubbish") << QSize();
}

void PlacementTest::windowFitsTheScreen() {
    QFETCH(QByteArray, saved);
    QFETCH(QSize, keptSize);
    QSettings().setValue(kGeometryKey, saved);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = Available();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4 outside screen %5x%6")
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    if (keptSize.isValid()) {
        QCOMPARE(window.size(), keptSize);
        return;
    }
    // Not squeezed to nothing either: the window uses most of a small screen.
    QVERIFY(window.width() >= available.width() / 2);
}

void PlacementTest::fittingGeometryIsKept() {
    const QRect wanted(Available().topLeft() + QPoint(60, 80), QSize(800, 640));
    QByteArray saved;
    {
        QWidget probe;  // a geometry saved by Qt itself, as closeEvent does
        probe.setGeometry(wanted);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        saved = probe.saveGeometry();
    }
    QSettings().setValue(kGeometryKey, saved);
    MainWindow window;
    QCOMPARE(window.geometry(), wanted);
}

void PlacementTest::fitWithin_data() {
    const QRect screen(0, 30, 1024, 738);  // a 1024x768 screen below a panel
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("inside") << QRect(10, 40, 800, 600) << screen << QRect(10, 40, 800, 600);
    QTest::newRow("too wide") << QRect(0, 30, 1100, 700) << screen << QRect(0, 30, 1024, 700);
    QTest::newRow("off the right") << QRect(500, 40, 800, 600) << screen
                                   << QRect(224, 40, 800, 600);
    QTest::newRow("above the panel") << QRect(10, 0, 800, 600) << screen
                                     << QRect(10, 30, 800, 600);
    QTest::newRow("larger every way") << QRect(-50, -50, 3000, 2000) << screen << screen;
}

void PlacementTest::fitWithin() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(FitWithin(wanted, available), fitted);
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
