// Trimming and the date-time text of the report header.

#include <QDateTime>
#include <QTest>

#include "SysUtils.h"

using namespace sferandi::platform;

// QTest runs each private slot as a test, except that one ending in _data fills the table for the
// slot of the same name without the suffix; renaming one of a pair parts them.
class TestSysUtils : public QObject {
    Q_OBJECT

private slots:
    void trim_data();
    void trim();
    void dateTimeText_data();
    void dateTimeText();
    void longTimeNeverNamesTheZone_data();
    void longTimeNeverNamesTheZone();
    void dayCountRoundTrip();
};

void TestSysUtils::trim_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing to trim") << "Roma" << "Roma";
    QTest::newRow("spaces both ends") << "  Roma  " << "Roma";
    QTest::newRow("inner spaces stay") << " Hellas Verona " << "Hellas Verona";
    QTest::newRow("tabs, CR, LF") << "\t\r\nLazio\n\t" << "Lazio";
    // Built from QChar because a C string literal would end at the zero. Codes 0, 1, 31 and 32
    // probe both ends of the range that is cut.
    QTest::newRow("every control code") << QString(QChar(0)) + QChar(1) + QChar(31) + "Inter" + QChar(32)
                                        << "Inter";
    QTest::newRow("control codes inside stay") << "A\tB" << "A\tB";
    // Code 0xA0 lies above 32 and must survive, although QString::trimmed() would remove it as
    // white space.
    QTest::newRow("no-break space stays") << QString(QChar(0xA0)) + "Genoa" + QChar(0xA0)
                                          << QString(QChar(0xA0)) + "Genoa" + QChar(0xA0);
    QTest::newRow("DEL (127) stays") << QString(QChar(127)) + "X" << QString(QChar(127)) + "X";
    QTest::newRow("only blanks") << " \t \x01 " << "";
    QTest::newRow("empty") << "" << "";
}

void TestSysUtils::trim() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Trim(input), expected);
}

void TestSysUtils::dateTimeText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");

    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QLocale c = QLocale::c();
    // The 250 ms must not show: the expected text stops at 17:05:09.
    const QDateTime afternoon(QDate(2026, 12, 15), QTime(17, 5, 9, 250));
    const QDateTime midnight(QDate(2026, 12, 15), QTime(0, 0));

    QTest::newRow("C locale: fixed date and time forms")
        << c << afternoon << "15/12/2026 17:05:09";
    QTest::newRow("C locale: midnight gives the date alone")
        << c << midnight << "15/12/2026";
    // Midnight is judged by whole seconds, and 999 ms must not round up to 00:00:01.
    QTest::newRow("C locale: milliseconds after midnight still the date alone")
        << c << QDateTime(QDate(2026, 12, 15), QTime(0, 0, 0, 999)) << "15/12/2026";
    QTest::newRow("C locale: one second after midnight shows the time")
        << c << QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1)) << "15/12/2026 00:00:01";
    // 30 December 1899 is day zero, so 06:30 is the bare fraction 6.5 / 24, about 0.27, with no
    // whole days to print as a date.
    QTest::newRow("C locale: no date part gives the time alone")
        << c << QDateTime(QDate(1899, 12, 30), QTime(6, 30)) << "06:30:00";
    // The date is asked of QLocale because its short form depends on Qt's locale data; the time
    // stays a literal.
    QTest::newRow("Italian forms")
        << italian << afternoon
        << italian.toString(afternoon.date(), QLocale::ShortFormat) + " 17:05:09";
}

void TestSysUtils::dateTimeText() {
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    // The moment passes through the day count first, so the seconds must also survive being a
    // fraction of a day.
    QCOMPARE(DateTimeToStr(ToDateTimeValue(moment), RegionalFormsOf(locale)), expected);
}

void TestSysUtils::longTimeNeverNamesTheZone_data() {
    QTest::addColumn<QLocale>("locale");
    // A locale added here must have a zone field in Qt's long time format, or the first check of
    // the test fails.
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy);
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
}

void TestSysUtils::longTimeNeverNamesTheZone() {
    QFETCH(QLocale, locale);
    const RegionalForms forms = RegionalFormsOf(locale);
    // Qt's long form carries a zone field in these locales; ours must not.
    QVERIFY(locale.timeFormat(QLocale::LongFormat).contains(u't'));
    QVERIFY2(!forms.longTime.contains(u't'), qPrintable(forms.longTime));
    QVERIFY2(forms.longTime.contains(QStringLiteral("ss")), qPrintable(forms.longTime));
    // Minute 4 and second 5 need a leading zero, so finding "04" and "05" shows that both fields
    // are there and padded; the hour, 13 or 1, cannot supply either.
    const QString text = locale.toString(QTime(13, 4, 5), forms.longTime);
    QVERIFY2(text.contains(QStringLiteral("04")) && text.contains(QStringLiteral("05")),
             qPrintable(text));
    // Taking the zone field out must not leave the space that set it apart at either end.
    QCOMPARE(text, text.trimmed());
}

void TestSysUtils::dayCountRoundTrip() {
    // Day zero is 30 December 1899; noon is half a day.
    QCOMPARE(ToDateTimeValue(QDateTime(QDate(1899, 12, 30), QTime(12, 0))), 0.5);
    // 31 December 1899 is day 1, so 1 January 1900 is day 2.
    QCOMPARE(ToDateTimeValue(QDateTime(QDate(1900, 1, 1), QTime(0, 0))), 2.0);
    // From day 2, 126 years of 365 days and 31 leap days reach 1 January 2026 at 46023; 348 days
    // more give 46371.
    QCOMPARE(ToDateTimeValue(QDateTime(QDate(2026, 12, 15), QTime(0, 0))), 46371.0);
}

// The guiless main creates no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestSysUtils)
#include "test_sysutils.moc"
