// The program's icon, held as the pixels the build wrote out of the PNG
// pictures installed for the desktop: every size is there, each is its
// picture, pixel for pixel, and each is held in the form the X desktop takes
// window icons in (32-bit ARGB, not premultiplied), so that no window has to
// convert it.

#include <QIcon>
#include <QImage>
#include <QTest>

#include "ProgramIcon.h"

#ifndef SFERANDI_ICON_PICTURES
#error "SFERANDI_ICON_PICTURES must be defined by the build"
#endif

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeIsItsPicture_data();
    void everySizeIsItsPicture();
};

void ProgramIconTest::everySizeIsItsPicture_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d", size) << size;
    }
}

void ProgramIconTest::everySizeIsItsPicture() {
    QFETCH(int, size);
    const QImage picture =
        QImage(QStringLiteral(SFERANDI_ICON_PICTURES "/%1x%1/apps/sferandi.png").arg(size))
            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(size, size));
    // Icons lie on whatever is behind them: the corners are see-through.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(size - 1, 0)), 0);

    const QIcon icon = sferandi::ui::ProgramIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage held = icon.pixmap(size, size).toImage();
    QCOMPARE(held.format(), QImage::Format_ARGB32);
    QCOMPARE(held, picture);
}

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
