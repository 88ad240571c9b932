// Dates and times typed whole into the window's fields, as people type
// them: with separators or without, from the section focus selects or over
// a selection of all of the text. Each row starts from a field showing 20/12/2026
// (or 20:45) and ends with Tab.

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
    void dateTypedWhole_data();
    void dateTypedWhole();
    void timeTypedWhole_data();
    void timeTypedWhole();

private:
    enum Start { kFocused, kAllSelected };
    static void addStarts(const char* keys, const QString& expected);
    // Types `keys` into `field` (which has the focus), then Tab.
    static void type(QDateTimeEdit* field, QWidget* window, int start, const QString& keys);
};

void SectionTypingTest::addStarts(const char* keys, const QString& expected) {
    QTest::addRow("%s on focus", keys) << int(kFocused) << QString::fromLatin1(keys) << expected;
    QTest::addRow("%s over all", keys) << int(kAllSelected) << QString::fromLatin1(keys) << expected;
}

void SectionTypingTest::type(QDateTimeEdit* field, QWidget* window, int start, const QString& keys) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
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
}

void SectionTypingTest::dateTypedWhole_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    addStarts("10/01/2027", "10/01/2027");
    addStarts("10012027", "10/01/2027");
    addStarts("1/1/2027", "01/01/2027");
    addStarts("5/11/2027", "05/11/2027");
    addStarts("24.01.2027", "24/01/2027");
    addStarts("31/12/2027", "31/12/2027");
}

void SectionTypingTest::dateTypedWhole() {
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QWidget window;
    auto* field = new QDateEdit(QDate(2026, 12, 20), &window);
    field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    field->setCalendarPopup(true);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(new QLineEdit(&window));
    SectionTyping::InstallOn(field);
    type(field, &window, start, keys);
    QCOMPARE(field->date().toString(QStringLiteral("dd/MM/yyyy")), expected);
}

void SectionTypingTest::timeTypedWhole_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    addStarts("15:30", "15:30");
    addStarts("1530", "15:30");
    addStarts("9:05", "09:05");
    addStarts("10.30", "10:30");
}

void SectionTypingTest::timeTypedWhole() {
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QWidget window;
    auto* field = new QTimeEdit(QTime(20, 45), &window);
    field->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(new QLineEdit(&window));
    SectionTyping::InstallOn(field);
    type(field, &window, start, keys);
    QCOMPARE(field->time().toString(QStringLiteral("HH:mm")), expected);
}

QTEST_MAIN(SectionTypingTest)
#include "SectionTypingTest.moc"
