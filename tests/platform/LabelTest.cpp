// The label of the windows: sizing itself to its caption, and its click.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "Label.h"

using namespace sferandi::platform;

// These tests cover when a TLabel fits itself to its caption, which fonts it draws with, and what
// counts as a click. A hidden label puts off both the fitting and the choice of fonts until it is
// shown or its Width() is asked for, so many tests call Width() before they look at size() or at
// the font. Once the label is visible, a new caption takes effect at once. The choice of fonts is
// read from the NoFontMerging flag of the label's font, and measurements are counted or faked by
// replacing LabelTextWidth for the length of a test.
class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void turningAutoSizeOnFitsTheCaptionAtItsLeftEdge();
    void newCaptionRefitsOnlyAnAutoSizedLabel_data();
    void newCaptionRefitsOnlyAnAutoSizedLabel();
    void newFontRefitsAnAutoSizedLabel();
    void widthIsTheMeasuredTextWidth();
    void hiddenLabelPutsOffItsFaceTillShownOrMeasured_data();
    void hiddenLabelPutsOffItsFaceTillShownOrMeasured();
    void captionLooksAsWithEveryFontToHand_data();
    void captionLooksAsWithEveryFontToHand();
    void eachCaptionChoosesItsFontsAgain();
    void clickIsALeftPressAndReleaseOverTheLabel_data();
    void clickIsALeftPressAndReleaseOverTheLabel();
};

namespace {

// A label as a layout leaves it: 300 x 40 at 50, 20, centred text.
struct LaidOutLabel {
    // Declared before the label, whose initializer takes its address. As the parent, the window
    // also deletes the label.
    QWidget window;
    TLabel* label = new TLabel(&window);

    LaidOutLabel() {
        window.resize(400, 100);
        label->setGeometry(50, 20, 300, 40);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->SetCaption(QStringLiteral("Sferandi"));
    }
};

}  // namespace

void LabelTest::turningAutoSizeOnFitsTheCaptionAtItsLeftEdge() {
    LaidOutLabel laidOut;
    TLabel& label = *laidOut.label;
    QCOMPARE(label.size(), QSize(300, 40));
    label.SetAutoSize(true);
    // Asking for the width is what fits the hidden label, so this comes before the checks of its
    // position and size.
    QVERIFY(label.Width() < 300);
    // The text is centred, but the left edge must stay put: shrinking to a width of 100 about the
    // centre would move the label from 50 to 150.
    QCOMPARE(label.pos(), QPoint(50, 20));
    QCOMPARE(label.size(), label.sizeHint());
    QVERIFY(label.width() < 300);
    QCOMPARE(label.height(), label.fontMetrics().height());
}

void LabelTest::newCaptionRefitsOnlyAnAutoSizedLabel_data() {
    QTest::addColumn<bool>("autoSize");
    QTest::newRow("auto-sized") << true;
    QTest::newRow("fixed") << false;
}

void LabelTest::newCaptionRefitsOnlyAnAutoSizedLabel() {
    QFETCH(bool, autoSize);
    LaidOutLabel laidOut;
    TLabel& label = *laidOut.label;
    label.SetAutoSize(autoSize);
    // For the auto-sized row this also fits the label to the short caption, so that the longer one
    // has to widen it. For the fixed row it changes nothing.
    const int before = label.Width();
    label.SetCaption(QStringLiteral("Informazioni su Sferandi"));
    QCOMPARE(label.Caption(), QStringLiteral("Informazioni su Sferandi"));
    if (autoSize) {
        QVERIFY(label.Width() > before);
        QCOMPARE(label.size(), label.sizeHint());
    } else {
        QCOMPARE(label.size(), QSize(300, 40));
    }
    QCOMPARE(label.pos(), QPoint(50, 20));
}

void LabelTest::newFontRefitsAnAutoSizedLabel() {
    LaidOutLabel laidOut;
    TLabel& label = *laidOut.label;
    label.SetAutoSize(true);
    // Fits the label to the old font first; otherwise the size noted next would still be the 300 x
    // 40 of the layout.
    label.Width();
    const QSize before = label.size();
    QFont font = label.font();
    font.setPixelSize(40);
    label.setFont(font);
    QVERIFY(label.Width() > before.width());
    QVERIFY(label.height() > before.height());
    QCOMPARE(label.size(), label.sizeHint());
}

void LabelTest::widthIsTheMeasuredTextWidth() {
    // Any number other than the layout's 300 would do: getting it back shows that Width() takes
    // its answer from LabelTextWidth.
    const ScopedReplacement<int(const QLabel&)> measure(LabelTextWidth, [](const QLabel&) { return 123; });
    LaidOutLabel laidOut;
    laidOut.label->SetAutoSize(true);
    QCOMPARE(laidOut.label->Width(), 123);
    QCOMPARE(laidOut.label->height(), laidOut.label->sizeHint().height());
}

namespace {

// A face with Latin-1 but without Devanagari, which another installed font has.
QFont LatinFace() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return font;
}

// With NoFontMerging set, Qt does not look in other fonts for characters that the chosen face
// lacks.
bool DrawnFromTheFaceAlone(const QLabel& label) { return label.font().styleStrategy() & QFont::NoFontMerging; }

// Every character of `text` has a glyph in `label`'s fonts.
bool DrawsEvery(const QLabel& label, const QString& text) {
    const QFontMetrics metrics(label.font());
    // Goes by whole code points, since a character outside the 16-bit range takes two units in a
    // QString. A line break is skipped because it needs no glyph.
    for (const char32_t character : text.toUcs4()) {
        if (character != u'\n' && !metrics.inFontUcs4(character)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void LabelTest::hiddenLabelPutsOffItsFaceTillShownOrMeasured_data() {
    QTest::addColumn<bool>("show");
    QTest::newRow("window shown") << true;
    QTest::newRow("width asked") << false;
}

void LabelTest::hiddenLabelPutsOffItsFaceTillShownOrMeasured() {
    QFETCH(bool, show);
    int measured = 0;
    // Counts the calls but still returns the real width, so that the comparison with sizeHint()
    // further down holds.
    const ScopedReplacement<int(const QLabel&)> measure(LabelTextWidth, [&measured](const QLabel& label) {
        ++measured;
        return label.sizeHint().width();
    });
    LaidOutLabel laidOut;
    TLabel& label = *laidOut.label;
    label.setFont(LatinFace());
    label.SetAutoSize(true);
    label.SetCaption(QStringLiteral("Informazioni su Sferandi"));
    // Nothing has needed the face yet.
    QCOMPARE(measured, 0);
    QCOMPARE(label.size(), QSize(300, 40));
    QVERIFY(!DrawnFromTheFaceAlone(label));

    if (show) {
        laidOut.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&laidOut.window));
    } else {
        label.Width();
    }
    // Font, auto-size and caption were each changed above, yet a single measurement serves all
    // three.
    QCOMPARE(measured, 1);
    QCOMPARE(label.size(), label.sizeHint());
    QCOMPARE(label.pos(), QPoint(50, 20));
    QVERIFY(DrawnFromTheFaceAlone(label));
    // Up to date: asking again measures nothing more.
    label.Width();
    QCOMPARE(measured, 1);
}

void LabelTest::captionLooksAsWithEveryFontToHand_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("faceAlone");

    QTest::newRow("Latin-1, all in the face") << QStringLiteral("Copyright \u00A9 Citt\u00E0 Sferandi") << true;
    QTest::newRow("two lines, all in the face") << QStringLiteral("Tutti i diritti\nriservati.") << true;
    QTest::newRow("Devanagari, not in the face") << QStringLiteral("\u0915\u0916") << false;
    // A single character missing from the face is enough to need the other fonts.
    QTest::newRow("one character not in the face") << QStringLiteral("Sferandi \u0915") << false;
    // The letters are all in the face; here it is the markup that keeps the other fonts to hand.
    QTest::newRow("rich text") << QStringLiteral("<b>Sferandi</b>") << false;
}

void LabelTest::captionLooksAsWithEveryFontToHand() {
    QFETCH(QString, caption);
    QFETCH(bool, faceAlone);
    QWidget window;
    auto* label = new TLabel(&window);
    label->setFont(LatinFace());
    label->SetAutoSize(true);
    label->SetCaption(caption);
    // The window is never shown in this test, so this call is what makes the label choose its
    // fonts and its size.
    label->Width();
    // The same caption in a plain label, which always has every font to hand.
    auto* twin = new QLabel(caption, &window);
    twin->setFont(LatinFace());
    // Each widget is grabbed at its own size, and images of different sizes would never be equal.
    twin->resize(label->size());

    QCOMPARE(DrawnFromTheFaceAlone(*label), faceAlone);
    QCOMPARE(label->size(), twin->sizeHint());
    QVERIFY(DrawsEvery(*label, caption));
    QCOMPARE(label->grab().toImage(), twin->grab().toImage());
}

void LabelTest::eachCaptionChoosesItsFontsAgain() {
    QWidget window;
    auto* label = new TLabel(&window);
    label->setFont(LatinFace());
    label->SetCaption(QStringLiteral("Sferandi"));
    // Hidden and not auto-sized: nothing needs the face yet.
    QVERIFY(!DrawnFromTheFaceAlone(*label));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(DrawnFromTheFaceAlone(*label));

    const QString devanagari = QStringLiteral("\u0915");
    // The label is visible now, so the fonts must be chosen again within this call, with no
    // Width() in between. A flag left over from the Latin caption would leave this character
    // without a glyph.
    label->SetCaption(devanagari);
    QVERIFY(!DrawnFromTheFaceAlone(*label));
    QVERIFY(DrawsEvery(*label, devanagari));
    label->SetCaption(QStringLiteral("Sferandi"));
    QVERIFY(DrawnFromTheFaceAlone(*label));
    // Switching back and forth may change only the strategy: family and size must still be those
    // the label was given.
    QCOMPARE(label->font().family(), LatinFace().family());
    QCOMPARE(label->font().pixelSize(), 13);
}

void LabelTest::clickIsALeftPressAndReleaseOverTheLabel_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left, released over it") << int(Qt::LeftButton) << QPoint(10, 10) << 1;
    // The label is 300 wide, so x = 310 lies 10 pixels past its right edge, though still inside
    // the window.
    QTest::newRow("left, released outside") << int(Qt::LeftButton) << QPoint(310, 10) << 0;
    QTest::newRow("right") << int(Qt::RightButton) << QPoint(10, 10) << 0;
}

void LabelTest::clickIsALeftPressAndReleaseOverTheLabel() {
    QFETCH(int, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    LaidOutLabel laidOut;
    laidOut.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&laidOut.window));
    const QSignalSpy clicked(laidOut.label, &TLabel::Click);
    QTest::mousePress(laidOut.label, Qt::MouseButton(button), Qt::NoModifier, QPoint(10, 10));
    // Sent to the label even when the point is outside it, as Qt delivers a release to the widget
    // that took the press.
    QTest::mouseRelease(laidOut.label, Qt::MouseButton(button), Qt::NoModifier, release);
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(LabelTest)
#include "LabelTest.moc"
