// The About window as creation leaves it: texts, geometry, stacking, fonts,
// colours, the licence box, the close button and the border.

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTest>

#include "AboutFixture.h"
#include "Settings.h"
#include "WindowLayout.h"

namespace sferandi::testing {

class AboutLayoutTest : public AboutFixture {
    Q_OBJECT

private slots:
    void isCreatedHiddenAfterTheMainWindow();
    void textsComeFromTheTitleAndTheSettings();
    void emptyTitleLeavesCaptionWithItsBlank();
    void controlsSitWhereTheLayoutPutsThem();
    void logoMovesInAndTheBevelFitsAroundIt();
    void labelsFitTheirTextAtTheirCorner_data();
    void labelsFitTheirTextAtTheirCorner();
    void linksAreCentredOverTheirLayoutSpan();
    void licenceBoxLiesOverTheDisclaimer();
    void fontsHaveTheirPixelHeights_data();
    void fontsHaveTheirPixelHeights();
    void colours();
    void frameShapesAndBevels();
    void licenceBoxHoldsTheLicenceReadOnly();
    void closeButtonIsDefaultAndCancelAndFirstInTabOrder();
    void fixedBorderWithCloseBoxOnly();
};

namespace {

QWidget* Control(const QString& name) { return About().findChild<QWidget*>(name); }

// The controls of the layout, without the parts Qt builds inside them.
QList<QWidget*> LayoutControls() {
    return About().centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QString LicenceFile() {
    QFile file(QStringLiteral(":/Licenza.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

void AboutLayoutTest::isCreatedHiddenAfterTheMainWindow() {
    QCOMPARE(platform::Application->MainForm(), &MainWindow());
    QVERIFY(!About().isVisible());
    for (const QWidget* control : LayoutControls()) {
        QVERIFY2(!control->isHidden(), qPrintable(control->objectName()));
    }
}

void AboutLayoutTest::textsComeFromTheTitleAndTheSettings() {
    QCOMPARE(About().windowTitle(), QStringLiteral("Informazioni su Sferandi"));
    QCOMPARE(About().lblProgramName->Caption(), QStringLiteral("Sferandi"));
    QCOMPARE(About().lblCopyright->Caption(),
             QStringLiteral("Copyright \u00A9 ") + testing::RightsHolder());
    QCOMPARE(About().lblDirittiRiservati->Caption(), QStringLiteral("Tutti i diritti riservati."));
    QCOMPARE(About().lblWebSite->Caption(), testing::WebSite());
    QCOMPARE(About().lblEMail->Caption(), testing::EMail());
    // The disclaimer: one Italian sentence, without its file's line end.
    const QString disclaimer = About().lblDisclaimer->Caption();
    QVERIFY(disclaimer.startsWith(QStringLiteral("Questo programma")));
    QVERIFY(disclaimer.endsWith(QLatin1Char('.')));
    QVERIFY(!disclaimer.contains(QLatin1Char('\n')));
}

void AboutLayoutTest::emptyTitleLeavesCaptionWithItsBlank() {
    cleanup();  // the windows made for every test carry a title
    const AboutWindows untitled{QString()};
    QCOMPARE(About().windowTitle(), QStringLiteral("Informazioni su "));
    QCOMPARE(About().lblProgramName->Caption(), QString());
}

void AboutLayoutTest::controlsSitWhereTheLayoutPutsThem() {
    // Creation fits the labels to their texts, centres the links, and moves
    // the logo and its bevel: checked below.
    CompareLayoutWithFixture(About(), {"bvlLogo", "imgLogo", "lblProgramName", "lblVersion", "lblCopyright",
                                       "lblDirittiRiservati", "lblWebSite", "lblEMail"});
}

void AboutLayoutTest::logoMovesInAndTheBevelFitsAroundIt() {
    // The layout puts both at 8,8: the logo goes one pixel in, the bevel
    // leaves one pixel around it on every side.
    QCOMPARE(About().imgLogo->geometry(), QRect(9, 9, 89, 137));
    QCOMPARE(About().bvlLogo->geometry(), QRect(8, 8, 91, 139));
}

void AboutLayoutTest::labelsFitTheirTextAtTheirCorner_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("corner");

    QTest::newRow("program name") << "lblProgramName" << QPoint(104, 24);
    QTest::newRow("version") << "lblVersion" << QPoint(128, 48);
    QTest::newRow("copyright") << "lblCopyright" << QPoint(104, 76);
    QTest::newRow("rights") << "lblDirittiRiservati" << QPoint(104, 92);
}

void AboutLayoutTest::labelsFitTheirTextAtTheirCorner() {
    QFETCH(QString, control);
    QFETCH(QPoint, corner);
    const QWidget* label = Control(control);
    QVERIFY(label != nullptr);
    // As the window shows them: a hidden window's labels fit themselves
    // when it is shown.
    QRect shown;
    QSize text;
    QVERIFY(ShowAboutAnd([&](ui::TfrmAbout& about) {
        shown = label->geometry();
        text = label->sizeHint();
        about.cmdChiudi->click();
    }));
    QCOMPARE(shown.topLeft(), corner);
    QCOMPARE(shown.size(), text);
}

void AboutLayoutTest::linksAreCentredOverTheirLayoutSpan() {
    // The layout gives both links the span 104 to 361.
    for (const platform::TLabel* link : {About().lblWebSite, About().lblEMail}) {
        QCOMPARE(link->size(), link->sizeHint());
        const int spare = 257 - link->width();
        QCOMPARE(link->x() - 104, spare / 2);
    }
    QCOMPARE(About().lblWebSite->y(), 114);
    QCOMPARE(About().lblEMail->y(), 130);
}

void AboutLayoutTest::licenceBoxLiesOverTheDisclaimer() {
    // The two share their corner; the layout's order puts the licence box on top.
    QCOMPARE(About().centralWidget()->childAt(QPoint(10, 162)), About().MemoLicense->viewport());
}

void AboutLayoutTest::fontsHaveTheirPixelHeights_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");

    QTest::newRow("window") << "frmAbout" << "MS Sans Serif" << 11 << false << false;
    QTest::newRow("close button, the window's") << "cmdChiudi" << "MS Sans Serif" << 11 << false << false;
    QTest::newRow("licence") << "MemoLicense" << "MS Sans Serif" << 11 << false << false;
    QTest::newRow("program name") << "lblProgramName" << "Verdana" << 21 << true << false;
    QTest::newRow("version") << "lblVersion" << "Verdana" << 13 << true << false;
    QTest::newRow("copyright") << "lblCopyright" << "Verdana" << 11 << false << false;
    QTest::newRow("rights") << "lblDirittiRiservati" << "Verdana" << 11 << false << false;
    QTest::newRow("disclaimer") << "lblDisclaimer" << "Tahoma" << 9 << false << false;
    QTest::newRow("web link") << "lblWebSite" << "Times New Roman" << 13 << false << true;
    QTest::newRow("e-mail link") << "lblEMail" << "Times New Roman" << 13 << false << true;
}

void AboutLayoutTest::fontsHaveTheirPixelHeights() {
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    const QWidget* widget = control == About().objectName() ? &About() : Control(control);
    QVERIFY(widget != nullptr);
    const QFont font = widget->font();
    // In the face Qt itself finds for the layout's family.
    QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont(family)).family());
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    // Missing here, the family is drawn in one of the look-alikes listed for
    // it (named without the foundry that Qt adds in brackets).
    const QString drawnIn = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    QVERIFY2(drawnIn == family || QFont::substitutes(family).contains(drawnIn, Qt::CaseInsensitive),
             qPrintable(drawnIn));
}

void AboutLayoutTest::colours() {
    for (const QWidget* link : {static_cast<QWidget*>(About().lblWebSite), static_cast<QWidget*>(About().lblEMail)}) {
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(About().MemoLicense->palette().color(QPalette::Base), QColor(192, 192, 192));
    // Labels paint the window's colour behind their text, but for the name.
    for (const platform::TLabel* label : About().findChildren<platform::TLabel*>()) {
        QCOMPARE(label->autoFillBackground(), label != About().lblProgramName);
        QCOMPARE(label->backgroundRole(), QPalette::Window);
    }
}

void AboutLayoutTest::frameShapesAndBevels() {
    QCOMPARE(About().shpBorder1->PenWidth(), 4);
    QCOMPARE(About().shpBorder1->PenColor(), QColor(Qt::black));
    QCOMPARE(About().shpBorder2->PenWidth(), 2);
    QCOMPARE(About().shpBorder2->PenColor(), QColor(255, 0, 255));
    for (const platform::TShape* frame : {About().shpBorder1, About().shpBorder2}) {
        QCOMPARE(frame->Brush().style(), Qt::NoBrush);
    }
    QCOMPARE(About().bvlLogo->GetShape(), platform::TBevel::bsBox);
    QCOMPARE(About().bvlLogo->GetStyle(), platform::TBevel::bsLowered);
    QCOMPARE(About().Bevel1->GetShape(), platform::TBevel::bsTopLine);
    // The pictures: the logo stretched over its whole box.
    QVERIFY(About().imgLogo->hasScaledContents());
    QCOMPARE(About().imgLogo->pixmap().size(), QSize(32, 32));
    QCOMPARE(About().Image2->pixmap().size(), QSize(30, 16));
}

void AboutLayoutTest::licenceBoxHoldsTheLicenceReadOnly() {
    const QPlainTextEdit* memo = About().MemoLicense;
    // The text compiled in, without its last line end; its lines are
    // checked by tests/resources/check_licence.py.
    const QString file = LicenceFile();
    QVERIFY(file.endsWith(QLatin1Char('\n')));
    QCOMPARE(memo->toPlainText(), file.chopped(1));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // No tab stop, but a click still gives it the focus for selecting text.
    QCOMPARE(memo->focusPolicy(), Qt::ClickFocus);
    QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

void AboutLayoutTest::closeButtonIsDefaultAndCancelAndFirstInTabOrder() {
    const QPushButton* button = About().cmdChiudi;
    QVERIFY(button->isDefault());
    QVERIFY(button->property("cancel").toBool());
    QVERIFY((button->focusPolicy() & Qt::TabFocus) != 0);
    QStringList tabStops;
    for (const QWidget* control : LayoutControls()) {
        if ((control->focusPolicy() & Qt::TabFocus) != 0) {
            tabStops.append(control->objectName());
        }
    }
    QCOMPARE(tabStops, QStringList{"cmdChiudi"});
}

void AboutLayoutTest::fixedBorderWithCloseBoxOnly() {
    About().show();
    QCOMPARE(About().centralWidget()->size(), QSize(368, 237));
    QCOMPARE(About().minimumSize(), About().maximumSize());
    const Qt::WindowFlags flags = About().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Both windows carry the program's icon in every drawn size.
    for (const QWidget* window : {static_cast<QWidget*>(&About()), static_cast<QWidget*>(&MainWindow())}) {
        QCOMPARE(window->windowIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    }
    About().hide();
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::AboutLayoutTest)
#include "AboutLayoutTest.moc"
