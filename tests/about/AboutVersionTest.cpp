// The version line, built from the version record of the running test
// program: each build of this test carries another record and expects the
// line SFERANDI_EXPECTED_VERSION_LINE.

#include <QTest>

#include "AboutFixture.h"

#ifndef SFERANDI_EXPECTED_VERSION_LINE
#error "SFERANDI_EXPECTED_VERSION_LINE must be defined by the build"
#endif

namespace sferandi::testing {

class AboutVersionTest : public QObject {
    Q_OBJECT

private slots:
    void versionLineShowsMajorMinorAndRelease() {
        const AboutWindows windows;
        QCOMPARE(About().lblVersion->Caption(), QStringLiteral(SFERANDI_EXPECTED_VERSION_LINE));
        QSize shown;
        QVERIFY(ShowAboutAnd([&](ui::TfrmAbout& about) {
            shown = about.lblVersion->size();
            about.cmdChiudi->click();
        }));
        QCOMPARE(shown, About().lblVersion->sizeHint());
    }
};

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::AboutVersionTest)
#include "AboutVersionTest.moc"
