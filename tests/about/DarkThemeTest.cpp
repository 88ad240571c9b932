// Under a dark desktop theme every text whose colour the windows fix keeps
// a background it can be read on: the group captions of the main window,
// the two links and the licence box of the About window. Measured on the
// pixels as drawn.

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "AboutFixture.h"
#include "DrawnContrast.h"

namespace sferandi::testing {

class DarkThemeTest : public AboutFixture {
    Q_OBJECT

private slots:
    void fixedColoursStayReadable_data();
    void fixedColoursStayReadable();

private:
    // The dark palette is the desktop's before the windows are made.
    void init() override;
    void cleanup() override;

    QPalette desktopPalette_;
};

namespace {

// The web's accessibility guidelines ask this of ordinary text.
constexpr double kReadable = 4.5;

// Where a group box draws its caption.
QRect CaptionArea(QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

}  // namespace

void DarkThemeTest::init() {
    desktopPalette_ = QApplication::palette();
    // As the desktop gives it before the program starts.
    QApplication::setPalette(DarkDesktopPalette());
    AboutFixture::init();
}

void DarkThemeTest::cleanup() {
    AboutFixture::cleanup();
    QApplication::setPalette(desktopPalette_);
}

void DarkThemeTest::fixedColoursStayReadable_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("caption Squadre") << "GroupBoxSquadre";
    QTest::newRow("caption Campionato") << "GroupBoxCampionato";
    QTest::newRow("web link") << "lblWebSite";
    QTest::newRow("e-mail link") << "lblEMail";
    QTest::newRow("licence box") << "MemoLicense";
}

void DarkThemeTest::fixedColoursStayReadable() {
    QFETCH(QString, control);
    QWidget* widget = MainWindow().findChild<QWidget*>(control);
    if (widget == nullptr) {
        widget = About().findChild<QWidget*>(control);
    }
    QVERIFY(widget != nullptr);
    widget->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget->window()));

    QRect area = widget->rect();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        area = CaptionArea(*box);
    } else if (widget == About().MemoLicense) {
        // The text, without the scroll bar.
        area = About().MemoLicense->viewport()->geometry();
    }
    QVERIFY(!area.isEmpty());
    const double contrast = DrawnContrast(*widget, area);
    QVERIFY2(contrast >= kReadable, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::DarkThemeTest)
#include "DarkThemeTest.moc"
