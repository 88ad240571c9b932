// The thread that reads the font configuration and lists the fonts ahead of
// the windows ends cleanly however far the program got.

#include <QFontDatabase>
#include <QTest>

#include "FontPreload.h"

using namespace sferandi::platform;

class FontPreloadTest : public QObject {
    Q_OBJECT

private slots:
    void endsWhenNeverAskedToList();
    void repeatedCallsAreHarmless();
};

void FontPreloadTest::endsWhenNeverAskedToList() {
    // As when the program fails before its application object is made.
    const FontPreload preload;
}

void FontPreloadTest::repeatedCallsAreHarmless() {
    FontPreload preload;
    preload.ListFonts();
    preload.ListFonts();
    preload.Finish();
    preload.Finish();
    QVERIFY(!QFontDatabase::families().isEmpty());
}

QTEST_MAIN(FontPreloadTest)
#include "FontPreloadTest.moc"
