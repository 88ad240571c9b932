// The version line, built from the version record of the running test
// program: each build of this test carries another record and expects the
// line SFERANDI_EXPECTED_VERSION_LINE.

#include <QTest>

#include "AboutFixture.h"

#ifndef SFERANDI_EXPECTED_VERSION_LINE
#error "SFERANDI_EXPECTED_VERSION_LINE must be defined by the build"
#endif

using sferandi::testing::AboutFixture;

class AboutVersionTest : public QObject {
    Q_OBJECT

private slots:
    void versionLineShowsMajorMinorAndRelease() {
        const AboutFixture windows;
        QCOMPARE(AboutFixture::About().lblVersion->Caption(),
                 QStringLiteral(SFERANDI_EXPECTED_VERSION_LINE));
        QCOMPARE(AboutFixture::About().lblVersion->size(), AboutFixture::About().lblVersion->sizeHint());
    }
};

QTEST_MAIN(AboutVersionTest)
#include "AboutVersionTest.moc"
