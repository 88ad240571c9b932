// Dates and times typed whole into the window's fields, as people type
// them: with separators or without, from the section focus selects or over
// a selection of all of the text. Each row starts from a field showing
// 20/12/2026 (or 20:45) and ends with Tab.

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "SectionTyping.h"

using sferandi::stagione::SectionTyping;

class SectionTypingTest : public QObject {
    Q_OBJECT

private slots:
    void typedWhole_data();
    void typedWhole();

private:
    enum Start { kFocused, kAllSelected };
    static void addStarts(bool date, const char* keys, const QString& expected);
};

void SectionTypingTest::addStarts(bool date, const char* keys, const QString& expected) {
    const QString typed = QString::fromLatin1(keys);
    QTest::addRow("%s on focus", keys) << date << int(kFocused) << typed << expected;
    QTest::addRow("%s over all", keys) << date << int(kAllSelected) << typed << expected;
}

void SectionTypingTest::typedWhole_data() {
    QTest::addColumn<bool>("date");  // or a time
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    addStarts(true, "10/01/2027", "10/01/2027");
    addStarts(true, "10012027", "10/01/2027");
    addStarts(true, "1/1/2027", "01/01/2027");
    addStarts(true, "5/11/2027", "05/11/2027");
    addStarts(true, "24.01.2027", "24/01/2027");
    addStarts(true, "31/12/2027", "31/12/2027");
    addStarts(false, "15:30", "15:30");
    addStarts(false, "1530", "15:30");
    addStarts(false, "9:05", "09:05");
    addStarts(false, "10.30", "10:30");
}

void SectionTypingTest::typedWhole() {
    QFETCH(bool, date);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QWidget window;
    const QString format = date ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("HH:mm");
    QDateTimeEdit* field = date ? static_cast<QDateTimeEdit*>(new QDateEdit(QDate(2026, 12, 20), &window))
                                : new QTimeEdit(QTime(20, 45), &window);
    field->setDisplayFormat(format);
    field->setCalendarPopup(date);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(new QLineEdit(&window));  // where Tab goes
    SectionTyping::InstallOn(field);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus selects the first section, as a Tab or the label's key would.
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    if (start == kAllSelected) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        auto* line = field->findChild<QLineEdit*>();
        QCOMPARE(line->selectedText(), line->text());
    }
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->dateTime().toString(format), expected);
}

QTEST_MAIN(SectionTypingTest)
#include "SectionTypingTest.moc"
