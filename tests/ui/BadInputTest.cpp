// The main window fed awkward names: long and over-long, control characters,
// markup, right-to-left scripts, emoji, one name many times. Each is listed
// as entered (trimmed, cut to the input field's 255 characters), shown as
// plain text, and scheduled exactly as the engine schedules the list.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "EngineCalendar.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"

namespace sferandi::testing {

class BadInputTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void rosterIsListedAndScheduledAsEntered_data();
    void rosterIsListedAndScheduledAsEntered();
    void textPastedIntoTheRealDialogIsCutToTheField_data();
    void textPastedIntoTheRealDialogIsCutToTheField();
};

namespace {

// `length` UTF-16 units of letters with no blank, so no cut can expose one.
QString Letters(qsizetype length) {
    QString text;
    while (text.size() < length) {
        text += QStringLiteral("Calcio");
    }
    return text.left(length);
}

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

const QString kTrophy = QStringLiteral("\U0001F3C6");  // outside the BMP: two UTF-16 units

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

// Whether every piece of the text has one and the same format: markup in a
// name was taken as characters, not as formatting.
bool HasOneFormatThroughout(const QTextDocument& document) {
    const QTextCharFormat first = document.begin().charFormat();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            if (piece.fragment().charFormat() != first) {
                return false;
            }
        }
    }
    return true;
}

// Makes the calendar, answering Yes, and checks it against the engine's for
// the listed names in list order. The shown date-time line is passed to the
// engine, so every other line must match as it stands.
void CheckCalendarIsTheEngines() {
    DialogScript dialogs;
    dialogs.AnswerMessageBox(platform::IDYES);
    Form().ButtonCreaCampionato->click();
    const QStringList shown = CalendarLines();
    QVERIFY(shown.size() > 8);
    // A line feed inside a name breaks its line in the calendar as well.
    QCOMPARE(shown, EngineCalendar(Teams(), shown[1]).join(u'\n').split(u'\n'));
    QVERIFY(HasOneFormatThroughout(*Form().MemoCampionato->document()));
    // Names pass through the engine as UTF-8: half a character would come
    // back as "?", so the name would not be found as listed.
    const QString text = Form().MemoCampionato->toPlainText();
    for (const QString& team : Teams()) {
        QVERIFY2(team.isValidUtf16(), qPrintable(team.toHtmlEscaped()));
        QVERIFY2(text.contains(team), qPrintable(team.toHtmlEscaped()));
    }
}

}  // namespace

void BadInputTest::rosterIsListedAndScheduledAsEntered_data() {
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QStringList>("listed");

    const QString longest = Letters(255);
    const QString longestEndingOutsideBmp = Letters(253) + kTrophy;
    QTest::newRow("255 characters kept whole")
        << QStringList{longest, longest + QStringLiteral("  "), QStringLiteral("Roma")}
        << QStringList{longest, longest, QStringLiteral("Roma")};
    QTest::newRow("255 UTF-16 units ending in a non-BMP emoji kept whole")
        << QStringList{longestEndingOutsideBmp, QStringLiteral("Roma")}
        << QStringList{longestEndingOutsideBmp, QStringLiteral("Roma")};
    const QStringList controlsInside{QStringLiteral("Hellas\tVerona"), QStringLiteral("Pro\x01Vercelli"),
                                     QStringLiteral("Spal\x1b\x1f" "Ferrara"), QStringLiteral("Virtus\nEntella")};
    QTest::newRow("control characters inside kept") << controlsInside << controlsInside;
    QTest::newRow("control characters around trimmed")
        << QStringList{QStringLiteral("\x01\x02Roma\x1f\x1b"), QStringLiteral("\t\v Lazio\f\r\n"),
                       QStringLiteral("\x7f" "Bari\u0085")}
        // DEL and the C1 controls are above 32, so they stay.
        << QStringList{QStringLiteral("Roma"), QStringLiteral("Lazio"), QStringLiteral("\x7f" "Bari\u0085")};
    QTest::newRow("markup and entities")
        << QStringList{QStringLiteral("<b>x</b>"), QStringLiteral("&amp;"), QStringLiteral("<i>Inter</i> &lt;3"),
                       QStringLiteral("<br>Torino<hr/>")}
        << QStringList{QStringLiteral("<b>x</b>"), QStringLiteral("&amp;"), QStringLiteral("<i>Inter</i> &lt;3"),
                       QStringLiteral("<br>Torino<hr/>")};
    const QStringList rightToLeft{QStringLiteral("الأهلي"), QStringLiteral("מכבי חיפה"),
                                  QStringLiteral("Al Ahly الأهلي 1907"), QStringLiteral("\u202Eatnemugra")};
    QTest::newRow("right-to-left scripts and controls") << rightToLeft << rightToLeft;
    const QStringList emoji{QStringLiteral("⚽ Roma"), kTrophy + QStringLiteral(" Juventus"),
                            QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                            QStringLiteral("\U0001F1EE\U0001F1F9 Italia"),
                            QStringLiteral("\U0001D510\U0001D526\U0001D529\U0001D51E\U0001D52B")};
    QTest::newRow("emoji in and outside the BMP") << emoji << emoji;
    const QStringList eightTimes(8, QStringLiteral("Roma"));
    QTest::newRow("one name eight times") << eightTimes << eightTimes;
}

void BadInputTest::rosterIsListedAndScheduledAsEntered() {
    QFETCH(QStringList, entered);
    QFETCH(QStringList, listed);
    {
        DialogScript dialogs;
        AddTeams(dialogs, entered);
        QVERIFY(dialogs.MessageBoxes().isEmpty());
    }
    // The order is the list's collation, tested on its own; here, the texts.
    QCOMPARE(Sorted(Teams()), Sorted(listed));
    for (int i = 0; i < Teams().size(); ++i) {
        QCOMPARE(Form().ListBoxSquadre->item(i)->data(Qt::DisplayRole).toString(), Teams()[i]);
    }
    CheckCalendarIsTheEngines();
}

void BadInputTest::textPastedIntoTheRealDialogIsCutToTheField_data() {
    QTest::addColumn<QString>("typed");  // in the field before the paste, caret at its start
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("listed");

    QTest::newRow("255 letters kept whole") << QString() << Letters(255) << Letters(255);
    QTest::newRow("300 letters cut to 255") << QString() << Letters(300) << Letters(255);
    QTest::newRow("300 Arabic letters cut to 255")
        << QString() << Repeated(QStringLiteral("ب"), 300) << Repeated(QStringLiteral("ب"), 255);
    // A character outside the BMP takes two UTF-16 units; one that does not
    // fit whole is left out rather than cut in half.
    QTest::newRow("emoji across the limit left out whole")
        << QString() << Letters(254) + Repeated(kTrophy, 3) << Letters(254);
    QTest::newRow("150 emoji cut to 127") << QString() << Repeated(kTrophy, 150) << Repeated(kTrophy, 127);
    QTest::newRow("emoji pasted before 254 letters left out whole")
        << Letters(254) << kTrophy + QStringLiteral("x") << Letters(254);
    QTest::newRow("letters pasted before 250 letters cut to fit")
        << Letters(250) << QStringLiteral("Roma1234") << QStringLiteral("Roma1") + Letters(250);
    // Of text pasted from several lines only the first line goes in.
    QTest::newRow("two lines pasted keep the first")
        << QString() << QStringLiteral("Virtus\r\nEntella") << QStringLiteral("Virtus");
    QTest::newRow("two lines pasted before typed text")
        << QStringLiteral("Entella") << QStringLiteral("Virtus\nLanciano") << QStringLiteral("VirtusEntella");
    QTest::newRow("paragraph separator ends the line")
        << QString() << QStringLiteral("Pro Vercelli\u2029Novara") << QStringLiteral("Pro Vercelli");
}

void BadInputTest::textPastedIntoTheRealDialogIsCutToTheField() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, listed);
    {
        DialogScript dialogs;
        AddTeams(dialogs, {QStringLiteral("Roma")});
    }
    QApplication::clipboard()->setText(pasted);
    QString inField;
    ModalDriver driver([&](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        field->setFocus();
        QTest::keyClicks(field, typed);
        PressKey(dialog, Qt::Key_Home);
        PressKey(dialog, Qt::Key_V, Qt::ControlModifier);
        inField = field->text();
        PressKey(dialog, Qt::Key_Return);
    });
    Form().ButtonAggiungi->click();
    QVERIFY(driver.Acted());
    QVERIFY(!driver.Unanswered());
    QVERIFY2(inField.isValidUtf16(), "the field holds half a character");
    QCOMPARE(inField, listed);
    QCOMPARE(Sorted(Teams()), Sorted({QStringLiteral("Roma"), listed}));
    CheckCalendarIsTheEngines();
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::BadInputTest)
#include "BadInputTest.moc"
