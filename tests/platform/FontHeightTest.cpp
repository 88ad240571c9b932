// Fonts asked for in pixels through the "fontHeight" property of a layout.

#include <QFont>
#include <QTest>

#include "FontHeight.h"

using namespace sferandi::platform;

class FontHeightTest : public QObject {
    Q_OBJECT

private slots:
    void heightsBecomePixelSizes();
};

void FontHeightTest::heightsBecomePixelSizes() {
    QWidget window;
    window.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    window.setProperty("fontHeight", -11);
    // Its own family and weight, its own height.
    auto* title = new QWidget(&window);
    QFont bold(QStringLiteral("Verdana"), 16);
    bold.setBold(true);
    title->setFont(bold);
    title->setProperty("fontHeight", -21);
    // Nested deeper, with a positive height.
    auto* inner = new QWidget(new QWidget(&window));
    inner->setProperty("fontHeight", 13);
    // No height: the window's font, or its own point size.
    auto* plain = new QWidget(&window);
    auto* points = new QWidget(&window);
    points->setFont(QFont(QStringLiteral("Tahoma"), 7));

    ApplyFontHeights(window);

    QCOMPARE(window.font().pixelSize(), 11);
    QCOMPARE(title->font().pixelSize(), 21);
    QCOMPARE(title->font().family(), QStringLiteral("Verdana"));
    QVERIFY(title->font().bold());
    QCOMPARE(inner->font().pixelSize(), 13);
    QCOMPARE(plain->font().pixelSize(), 11);
    QCOMPARE(plain->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(points->font().pointSize(), 7);
}

QTEST_MAIN(FontHeightTest)
#include "FontHeightTest.moc"
