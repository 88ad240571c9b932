// While a layout is built, a widget given a family this desktop lacks is
// handed its installed look-alikes at once: it draws exactly what Qt's own
// substitution draws, and sees one change of font.

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "FontMerging.h"
#include "FontSubstitutes.h"

using namespace sferandi::platform;

namespace {

// Counts the font changes a widget is told of, with the family each time.
class FontWatcher : public QWidget {
public:
    using QWidget::QWidget;
    QStringList seenFamilies;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            seenFamilies.append(font().family());
        }
        QWidget::changeEvent(event);
    }
};

QImage Drawn(const QFont& font, const QString& text) {
    QImage image(320, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

}  // namespace

class LookAlikeFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsWhatQtsSubstitutionDraws_data();
    void drawsWhatQtsSubstitutionDraws();
    void otherFamiliesAreLeftAlone_data();
    void otherFamiliesAreLeftAlone();
    void facesWithLatin1AskForNoFallbackFonts();
    void onlyWhileALayoutIsBuilt();
    void inheritedFamiliesFollowTheirParent();
};

void LookAlikeFontsTest::initTestCase() { InstallFontSubstitutes(); }

void LookAlikeFontsTest::drawsWhatQtsSubstitutionDraws_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    // Latin, and scripts the first look-alike lacks, drawn from the fonts
    // further down the list.
    QTest::newRow("window, Latin") << "MS Sans Serif" << 11 << false << "Roma - Lazio \u00A9 2026";
    QTest::newRow("window, bold") << "MS Sans Serif" << 11 << true << "Campionato";
    QTest::newRow("window, Armenian") << "MS Sans Serif" << 11 << false << "\u0531\u0580\u0561\u0580\u0561\u057F";
    QTest::newRow("title, Greek") << "Verdana" << 21 << true << "\u03A9\u03BC\u03AD\u03B3\u03B1";
    QTest::newRow("link, Arabic") << "Times New Roman" << 13 << false << "\u0627\u0644\u0623\u0647\u0644\u064A";
    QTest::newRow("small print, Cyrillic") << "Tahoma" << 9 << false << "\u0421\u043F\u0430\u0440\u0442\u0430\u043A";
}

void LookAlikeFontsTest::drawsWhatQtsSubstitutionDraws() {
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    if (QFontDatabase::hasFamily(family)) {
        QSKIP("the family is installed here");
    }
    QFont layoutFont(family);
    layoutFont.setPixelSize(pixels);
    layoutFont.setBold(bold);

    FontWatcher widget;
    {
        const LayoutFontScope scope;
        widget.setFont(layoutFont);
    }

    // Told once, of the font it draws with.
    QCOMPARE(widget.seenFamilies.size(), 1);
    QVERIFY2(QFontDatabase::hasFamily(widget.seenFamilies.first()),
             qPrintable(widget.seenFamilies.first()));
    QCOMPARE(widget.font().pixelSize(), pixels);
    QCOMPARE(widget.font().bold(), bold);
    // A font outside any widget goes Qt's own way, through the same list;
    // the widget asks for the fonts after the first when a text needs them.
    QCOMPARE(QFontInfo(widget.font()).family(), QFontInfo(layoutFont).family());
    AllowFallbackFontsFor(widget, text);
    QCOMPARE(Drawn(widget.font(), text), Drawn(layoutFont, text));
}

void LookAlikeFontsTest::otherFamiliesAreLeftAlone_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("installed") << "DejaVu Sans";
    QTest::newRow("missing, no look-alikes") << "No Such Family At All";
}

void LookAlikeFontsTest::otherFamiliesAreLeftAlone() {
    QFETCH(QString, family);
    const LayoutFontScope scope;
    FontWatcher widget;
    widget.setFont(QFont(family));
    QCOMPARE(widget.font().families(), QStringList{family});
    QCOMPARE(widget.seenFamilies, QStringList{family});
}

void LookAlikeFontsTest::facesWithLatin1AskForNoFallbackFonts() {
    QWidget window;
    FontWatcher* button = new FontWatcher(&window);
    QLabel* label = new QLabel(&window);
    {
        const LayoutFontScope scope;
        button->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        label->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    }
    QVERIFY(!AsksForFallbackFonts(button->font()));
    QCOMPARE(button->seenFamilies.size(), 1);
    // Labels choose for their captions themselves.
    QVERIFY(AsksForFallbackFonts(label->font()));
}

void LookAlikeFontsTest::onlyWhileALayoutIsBuilt() {
    { const LayoutFontScope scope; }
    FontWatcher widget;
    widget.setFont(QFont(QStringLiteral("Verdana"), 10));
    QCOMPARE(widget.font().family(), QStringLiteral("Verdana"));
    QVERIFY(AsksForFallbackFonts(widget.font()));
    QCOMPARE(widget.seenFamilies, QStringList{QStringLiteral("Verdana")});
}

void LookAlikeFontsTest::inheritedFamiliesFollowTheirParent() {
    const LayoutFontScope scope;
    QWidget window;
    auto* plain = new FontWatcher(&window);
    window.setFont(QFont(QStringLiteral("Times New Roman"), 10));
    // The window's look-alikes reach the child by inheritance alone.
    QVERIFY(!plain->testAttribute(Qt::WA_SetFont));
    QCOMPARE(plain->font().families(), window.font().families());
    QCOMPARE(plain->seenFamilies.last(), window.font().family());
    QVERIFY(QFontDatabase::hasFamily(plain->seenFamilies.last()));
}

QTEST_MAIN(LookAlikeFontsTest)
#include "LookAlikeFontsTest.moc"
