// Widgets whose face covers their text ask Qt for no fallback fonts; the
// list box and the memo, which show names typed by the user, ask for them
// again as soon as a text needs them, and draw it as a plain Qt widget does.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "FontMerging.h"
#include "ListBox.h"
#include "Memo.h"

using namespace sferandi::platform;

class FallbackFontsTest : public QObject {
    Q_OBJECT

private slots:
    void faceHasEvery_data();
    void faceHasEvery();
    void textsFromOutsideBringFallbackFontsBack_data();
    void textsFromOutsideBringFallbackFontsBack();
};

namespace {

// A face with Latin-1 but without Devanagari, which another installed font has.
QFont LatinFace() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return font;
}

const QString kLatin = QStringLiteral("Citt\u00E0 \u00A9 Sferandi");
const QString kDevanagari = QStringLiteral("\u0915\u093E\u0928\u092A\u0941\u0930");

// Every character of `text` has a glyph in `font` or the fonts it falls back on.
bool DrawsEvery(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    for (const char32_t character : text.toUcs4()) {
        if (!metrics.inFontUcs4(character)) {
            return false;
        }
    }
    return true;
}

enum class Target { MemoText, MemoLine, ListAdd, ListRename };

// Gives the widget `text` the way the program does, and the twin the same.
void Give(Target target, QWidget& widget, QWidget& twin, const QString& text) {
    switch (target) {
        case Target::MemoText:
            static_cast<QPlainTextEdit&>(widget).setPlainText(text);
            static_cast<QPlainTextEdit&>(twin).setPlainText(text);
            break;
        case Target::MemoLine:
            static_cast<QPlainTextEdit&>(widget).appendPlainText(QStringLiteral("Giornata: 1\n") + text);
            static_cast<QPlainTextEdit&>(twin).appendPlainText(QStringLiteral("Giornata: 1\n") + text);
            break;
        case Target::ListAdd:
            static_cast<TListBox&>(widget).Items().Add(text);
            static_cast<QListWidget&>(twin).addItem(text);
            break;
        case Target::ListRename:
            static_cast<TListBox&>(widget).Items().Add(QStringLiteral("Roma"));
            static_cast<QListWidget&>(twin).addItem(text);
            static_cast<QListWidget&>(widget).item(0)->setText(text);
            break;
    }
}

}  // namespace

void FallbackFontsTest::faceHasEvery_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("has");
    QTest::newRow("Latin-1") << kLatin << true;
    QTest::newRow("line breaks are not looked up") << QStringLiteral("Roma\nLazio\r\u2028\u2029") << true;
    QTest::newRow("Devanagari") << kDevanagari << false;
    QTest::newRow("one Devanagari letter") << QStringLiteral("Roma \u0915") << false;
}

void FallbackFontsTest::faceHasEvery() {
    QFETCH(QString, text);
    QFETCH(bool, has);
    QCOMPARE(FaceHasEvery(LatinFace(), text), has);
    // Whatever the font asked for.
    QCOMPARE(FaceHasEvery(WithFallbackFonts(LatinFace(), false), text), has);
}

void FallbackFontsTest::textsFromOutsideBringFallbackFontsBack_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fallback");
    QTest::newRow("memo, Latin text") << Target::MemoText << kLatin << false;
    QTest::newRow("memo, Devanagari text") << Target::MemoText << kDevanagari << true;
    QTest::newRow("memo, Devanagari line") << Target::MemoLine << kDevanagari << true;
    QTest::newRow("list, Latin name") << Target::ListAdd << kLatin << false;
    QTest::newRow("list, Devanagari name") << Target::ListAdd << kDevanagari << true;
    QTest::newRow("list, renamed to Devanagari") << Target::ListRename << kDevanagari << true;
}

void FallbackFontsTest::textsFromOutsideBringFallbackFontsBack() {
    QFETCH(Target, target);
    QFETCH(QString, text);
    QFETCH(bool, fallback);
    const bool memo = target == Target::MemoText || target == Target::MemoLine;
    QWidget window;
    QWidget* widget = memo ? static_cast<QWidget*>(new TMemo(&window)) : new TListBox(&window);
    QWidget* twin = memo ? static_cast<QWidget*>(new QPlainTextEdit(&window)) : new QListWidget(&window);
    // As a layout leaves them: a face with Latin-1 asks for no other fonts.
    widget->setFont(WithFallbackFonts(LatinFace(), false));
    twin->setFont(LatinFace());
    // Without a text cursor, which only one of them could show.
    widget->setFocusPolicy(Qt::NoFocus);
    twin->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(0, 0, 300, 120);
    twin->setGeometry(0, 130, 300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Give(target, *widget, *twin, text);

    QCOMPARE(AsksForFallbackFonts(widget->font()), fallback);
    QVERIFY(DrawsEvery(widget->font(), text));
    QCOMPARE(widget->grab().toImage(), twin->grab().toImage());
}

QTEST_MAIN(FallbackFontsTest)
#include "FallbackFontsTest.moc"
