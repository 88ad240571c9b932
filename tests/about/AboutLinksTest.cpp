// The two links: where creation puts them for a given text width, what a
// click hands to the shell, and the clicks that open nothing.

#include <QLabel>
#include <QTest>

#include <optional>

#include "AboutFixture.h"
#include "DialogScript.h"
#include "Label.h"
#include "OpenedTargets.h"
#include "Settings.h"

namespace sferandi::testing {

// Derives from QObject, not AboutFixture, so that each test makes its own AboutWindows: the link
// width replacement has to be in place before creation runs.
class AboutLinksTest : public QObject {
    Q_OBJECT

private slots:
    void linkIsCentredOverItsLayoutSpan_data();
    void linkIsCentredOverItsLayoutSpan();
    void clickHandsTheTargetToTheShell_data();
    void clickHandsTheTargetToTheShell();
    void targetThatCannotBeOpenedShowsNothing();
    void linksDoNothingWhileCloseButtonIsHidden();
};

namespace {

// Searches the current About window by object name, so an AboutWindows must be alive; a name that
// matches no label gives null.
platform::TLabel* Link(const QString& name) { return About().findChild<platform::TLabel*>(name); }

}  // namespace

void AboutLinksTest::linkIsCentredOverItsLayoutSpan_data() {
    QTest::addColumn<int>("textWidth");
    // Worked as 104 + (257 - textWidth) / 2. For 300 that is 104 - 21 = 83, so a text wider than
    // the span sticks out on both sides, 21 pixels left and 22 right.
    QTest::addColumn<int>("left");

    // The span is 104 to 361, 257 wide; halves truncate toward zero.
    QTest::newRow("160 wide: 97 spare, 48 on the left") << 160 << 152;
    QTest::newRow("as wide as the span") << 257 << 104;
    QTest::newRow("256 wide: the odd pixel on the right") << 256 << 104;
    QTest::newRow("260 wide: -3 / 2 is -1, not -2") << 260 << 103;
    QTest::newRow("300 wide: -43 / 2 is -21") << 300 << 83;
}

void AboutLinksTest::linkIsCentredOverItsLayoutSpan() {
    QFETCH(int, textWidth);
    QFETCH(int, left);
    // Creation measures the links' texts; the other labels keep Qt's measure.
    const platform::ScopedReplacement<int(const QLabel&)> width(
        platform::LabelTextWidth, [&](const QLabel& label) {
            const bool isLink = label.objectName() == QLatin1String("lblWebSite") ||
                                label.objectName() == QLatin1String("lblEMail");
            return isLink ? textWidth : label.sizeHint().width();
        });
    // Made after the replacement, because creation is what measures and places the links; in the
    // other order they would keep their real widths.
    const AboutWindows windows;
    for (const QString& name : {QStringLiteral("lblWebSite"), QStringLiteral("lblEMail")}) {
        const platform::TLabel* link = Link(name);
        QVERIFY(link != nullptr);
        QCOMPARE(link->x(), left);
        QCOMPARE(link->width(), textWidth);
        // Only the width is replaced, so the height must still be the label's own.
        QCOMPARE(link->height(), link->sizeHint().height());
    }
    QCOMPARE(Link(QStringLiteral("lblWebSite"))->y(), 114);
    QCOMPARE(Link(QStringLiteral("lblEMail"))->y(), 130);
}

void AboutLinksTest::clickHandsTheTargetToTheShell_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("target");

    QTest::newRow("web address, unchanged") << "lblWebSite" << QUrl(testing::WebSite());
    QTest::newRow("e-mail address after mailto:") << "lblEMail"
                                                 << QUrl(QStringLiteral("mailto:") + testing::EMail());
}

void AboutLinksTest::clickHandsTheTargetToTheShell() {
    QFETCH(QString, link);
    QFETCH(QUrl, target);
    const AboutWindows windows;
    OpenedTargets opened;
    bool stayedOpen = false;
    QVERIFY(ShowAboutAnd([&](ui::TfrmAbout& about) {
        QTest::mouseClick(Link(link), Qt::LeftButton);
        // Read before the button is clicked: once ShowAboutAnd returns, the window is hidden
        // whatever the link did.
        stayedOpen = about.isVisible();
        about.cmdChiudi->click();
    }));
    // Comparing the whole list also shows that one click opens one target, not two.
    QCOMPARE(opened.Targets(), QList<QUrl>{target});
    QVERIFY(stayedOpen);
}

void AboutLinksTest::targetThatCannotBeOpenedShowsNothing() {
    const AboutWindows windows;
    DialogScript dialogs;
    int attempts = 0;
    const platform::ScopedReplacement<bool(const QUrl&)> nothingOpens(
        platform::OpenUrlFunction, [&](const QUrl&) {
            // Counting proves that both clicks got as far as the opener, so the silence checked
            // below is not that of a click that went nowhere.
            ++attempts;
            return false;
        });
    bool stayedOpen = false;
    QVERIFY(ShowAboutAnd([&](ui::TfrmAbout& about) {
        QTest::mouseClick(about.lblWebSite, Qt::LeftButton);
        QTest::mouseClick(about.lblEMail, Qt::LeftButton);
        // A modal message box over the window would be the active modal widget in its place.
        stayedOpen = about.isVisible() && QApplication::activeModalWidget() == &about;
        about.cmdChiudi->click();
    }));
    QCOMPARE(attempts, 2);
    QVERIFY(stayedOpen);
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void AboutLinksTest::linksDoNothingWhileCloseButtonIsHidden() {
    const AboutWindows windows;
    OpenedTargets opened;
    // The window is not shown in this test, so the button's isVisible() is false in both halves.
    // What changes is its own hidden flag, and the handlers have to go by that.
    About().cmdChiudi->hide();
    About().lblWebSiteClick(About().lblWebSite);
    About().lblEMailClick(About().lblEMail);
    QVERIFY(opened.Targets().isEmpty());
    // The same calls open the links once the button is back.
    About().cmdChiudi->show();
    About().lblWebSiteClick(About().lblWebSite);
    About().lblEMailClick(About().lblEMail);
    QCOMPARE(opened.Targets().size(), 2);
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::AboutLinksTest)
#include "AboutLinksTest.moc"
