// Trimming and the date-time text of the report header.

#include <QDateTime>
#include <QTest>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "SysUtils.h"

using namespace sferandi::platform;

// RegionalFormsOf turns a locale into a date form and a time form, and DateTimeToStr applies them
// to a day count. The tests check the text, then that the long time form is free of a zone, then
// which locale UserRegionalForms picks from the environment, and last the day count itself.
class TestSysUtils : public QObject {
    Q_OBJECT

private slots:
    void trim_data();
    void trim();
    void dateTimeText_data();
    void dateTimeText();
    void longTimeNeverNamesTheZone_data();
    void longTimeNeverNamesTheZone();
    void zoneFieldLeavesNoDebrisInAnyLocale();
    void timeCategoryDecidesTheForms_data();
    void timeCategoryDecidesTheForms();
    void dayCountRoundTrip();
};

namespace {

// What a removed zone field must not leave behind: a blank or a separator
// at either end, a bracket pair with nothing inside, or half of a pair.
QString Debris(const QString& text) {
    // Returns the first fault found, and an empty string when there is none. This check must come
    // first, since front() and back() below need at least one character.
    if (text.isEmpty()) {
        return QStringLiteral("empty");
    }
    if (text.trimmed() != text) {
        return QStringLiteral("blank at an end");
    }
    // The comma and semicolon, the Arabic, ideographic and full-width commas, and the brackets of
    // the pairs below. A bracket at an end counts even when its partner is there: "13:04:05 (x)"
    // is reported.
    const QString separators = QStringLiteral(",;\u060C\u3001\uFF0C([{\uFF08)]}\uFF09");
    if (separators.contains(text.front()) || separators.contains(text.back())) {
        return QStringLiteral("separator or bracket at an end");
    }
    constexpr std::array<std::array<char16_t, 2>, 4> pairs{
        {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}, {u'\uFF08', u'\uFF09'}}};
    for (const auto& [open, close] : pairs) {
        // Compares counts, so "(13:04" is caught with one opening bracket against none closing.
        if (text.count(QChar(open)) != text.count(QChar(close))) {
            return QStringLiteral("unbalanced brackets");
        }
        // simplified() turns each run of white space into one plain space and remove() then drops
        // those, so "( )" is found as "()".
        if (text.simplified().remove(u' ').contains(QString(QChar(open)) + QChar(close))) {
            return QStringLiteral("empty brackets");
        }
    }
    return {};
}

// Sets the locale variables of the environment for one test row and puts
// back what was there.
class LocaleEnvironment {
public:
    // All three variables are set or cleared for every row, so that nothing from the environment
    // of whoever runs the tests shows through.
    LocaleEnvironment(const QByteArray& all, const QByteArray& time, const QByteArray& lang) {
        Set("LC_ALL", all);
        Set("LC_TIME", time);
        Set("LANG", lang);
    }
    ~LocaleEnvironment() {
        // Each variable was saved once, so the order of restoring does not matter. One that was
        // not set before is removed again, not left empty.
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name, *value);
            } else {
                qunsetenv(name);
            }
        }
    }
    // A copy would restore the environment a second time, when it is destroyed.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    // A null value leaves the variable unset; an empty one sets it empty.
    void Set(const char* name, const QByteArray& value) {
        // Saved before the change below. The optional keeps "not set" apart from "set but empty".
        // Only the pointer to the name is stored, so names have to outlive the object, as the
        // literals in the constructor do.
        saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                    ? std::optional<QByteArray>(qgetenv(name))
                                    : std::nullopt});
        // isNull() and not isEmpty(), because an empty value has to reach the environment as an
        // empty variable.
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace

void TestSysUtils::trim_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing to trim") << "Roma" << "Roma";
    QTest::newRow("spaces both ends") << "  Roma  " << "Roma";
    QTest::newRow("inner spaces stay") << " Hellas Verona " << "Hellas Verona";
    QTest::newRow("tabs, CR, LF") << "\t\r\nLazio\n\t" << "Lazio";
    // The characters 0, 1, 31 and 32 mark the limits of what is trimmed: everything up to the
    // space goes. The string is joined from QChars because a literal would end at the zero
    // character.
    QTest::newRow("every control code") << QString(QChar(0)) + QChar(1) + QChar(31) + "Inter" + QChar(32)
                                        << "Inter";
    QTest::newRow("control codes inside stay") << "A\tB" << "A\tB";
    // QString::trimmed() would remove these, so Trim cannot simply be replaced by it.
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
    const QDateTime afternoon(QDate(2026, 12, 15), QTime(17, 5, 9, 250));
    const QDateTime midnight(QDate(2026, 12, 15), QTime(0, 0));

    QTest::newRow("C locale: fixed date and time forms")
        << c << afternoon << "15/12/2026 17:05:09";
    QTest::newRow("C locale: midnight gives the date alone")
        << c << midnight << "15/12/2026";
    // The 999 milliseconds are not rounded up to a second, which would bring the time into the
    // text as in the next row.
    QTest::newRow("C locale: milliseconds after midnight still the date alone")
        << c << QDateTime(QDate(2026, 12, 15), QTime(0, 0, 0, 999)) << "15/12/2026";
    QTest::newRow("C locale: one second after midnight shows the time")
        << c << QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1)) << "15/12/2026 00:00:01";
    // 30 December 1899 is day zero, so the value is only the fraction 6.5 / 24, about 0.27, and no
    // date is written.
    QTest::newRow("C locale: no date part gives the time alone")
        << c << QDateTime(QDate(1899, 12, 30), QTime(6, 30)) << "06:30:00";
    // The date is taken from Qt, so the row holds whatever short form Qt's locale data has for
    // Italian.
    QTest::newRow("Italian forms")
        << italian << afternoon
        << italian.toString(afternoon.date(), QLocale::ShortFormat) + " 17:05:09";
}

void TestSysUtils::dateTimeText() {
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    QCOMPARE(DateTimeToStr(ToDateTimeValue(moment), RegionalFormsOf(locale)), expected);
}

void TestSysUtils::longTimeNeverNamesTheZone_data() {
    QTest::addColumn<QLocale>("locale");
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
    // With 13:04:05 the minutes must read 04 and the seconds 05. The hour is not checked, since a
    // 12-hour locale writes it as 1.
    const QString text = locale.toString(QTime(13, 4, 5), forms.longTime);
    QVERIFY2(text.contains(QStringLiteral("04")) && text.contains(QStringLiteral("05")),
             qPrintable(text));
    QCOMPARE(text, text.trimmed());
}

void TestSysUtils::zoneFieldLeavesNoDebrisInAnyLocale() {
    // A zone Qt names "UTC+05:17", so any part of the zone field that stays
    // shows.
    const QDateTime moment(QDate(2026, 12, 15), QTime(13, 4, 5), Qt::OffsetFromUTC,
                           5 * 3600 + 17 * 60);
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // An empty or very short list would let the loop pass without having tested much.
    QVERIFY(locales.size() > 300);
    // Faults are gathered and reported together, so one run names every locale that fails. For
    // each locale the first fault found is kept, as each later check runs only while there is
    // none.
    QStringList faults;
    for (const QLocale& locale : locales) {
        const QString qtForm = locale.timeFormat(QLocale::LongFormat);
        const QString form = RegionalFormsOf(locale).longTime;
        const QString text = locale.toString(moment, form);
        QString fault = Debris(text);
        // Neither text can come from the time itself, 13:04:05, so finding one means part of the
        // zone field stayed.
        if (fault.isEmpty() && (text.contains(u"UTC") || text.contains(u"05:17"))) {
            fault = QStringLiteral("zone left");
        }
        // The locale writes the expected digits itself, because some locales do not use 0 to 9.
        // The single "m" and "s" give 4 and 5 without padding, which are found in "04" and "05"
        // too.
        if (fault.isEmpty() && (!text.contains(locale.toString(moment, QStringLiteral("m"))) ||
                                !text.contains(locale.toString(moment, QStringLiteral("s"))))) {
            fault = QStringLiteral("minutes or seconds lost");
        }
        // A form that had no zone field to begin with must come through unchanged.
        if (fault.isEmpty() && !qtForm.contains(u't') && form != qtForm) {
            fault = QStringLiteral("form without a zone changed");
        }
        if (!fault.isEmpty()) {
            faults << locale.name() + QStringLiteral(" [") + qtForm + QStringLiteral("] -> \"") + text +
                          QStringLiteral("\": ") + fault;
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString::number(faults.size()) + QStringLiteral(" locales:\n") +
                        faults.join(u'\n')));
}

void TestSysUtils::timeCategoryDecidesTheForms_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcTime");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QLocale>("expected");  // the C locale for the fixed forms

    // Null, which LocaleEnvironment takes as "not set". QByteArray("") below is empty but not
    // null, and sets the variable to an empty value.
    const QByteArray unset;
    const QByteArray empty("");
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale c = QLocale::c();

    QTest::newRow("LANG alone") << unset << unset << QByteArray("it_IT.UTF-8") << italian;
    QTest::newRow("LC_TIME over LANG: fixed forms for an Italian user")
        << unset << QByteArray("C.UTF-8") << QByteArray("it_IT.UTF-8") << c;
    QTest::newRow("LC_TIME over LANG: regional forms under C")
        << unset << QByteArray("de_DE.UTF-8") << QByteArray("C") << german;
    // LC_ALL wins over both others, and POSIX stands for the C locale, so the fixed forms are
    // expected although the other two name regions.
    QTest::newRow("LC_ALL over LC_TIME and LANG")
        << QByteArray("POSIX") << QByteArray("de_DE.UTF-8") << QByteArray("it_IT.UTF-8") << c;
    QTest::newRow("LC_ALL regional over C")
        << QByteArray("it_IT.UTF-8") << QByteArray("C") << QByteArray("C") << italian;
    QTest::newRow("empty variables count as unset")
        << empty << empty << QByteArray("de_DE.UTF-8") << german;
    QTest::newRow("nothing set") << unset << unset << unset << c;
}

void TestSysUtils::timeCategoryDecidesTheForms() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcTime);
    QFETCH(QByteArray, lang);
    QFETCH(QLocale, expected);
    // Must be in place before UserRegionalForms() reads the environment. It needs a name, too: an
    // unnamed temporary would restore the old values at the end of this statement.
    const LocaleEnvironment environment(lcAll, lcTime, lang);
    const RegionalForms forms = UserRegionalForms();
    // Both sides use RegionalFormsOf's idea of a locale's forms, so this test checks which locale
    // is chosen and not how its forms look.
    const RegionalForms wanted = RegionalFormsOf(expected);
    QCOMPARE(forms.locale.name(), wanted.locale.name());
    QCOMPARE(forms.shortDate, wanted.shortDate);
    QCOMPARE(forms.longTime, wanted.longTime);
}

void TestSysUtils::dayCountRoundTrip() {
    // Day zero is 30 December 1899; noon is half a day.
    QCOMPARE(ToDateTimeValue(QDateTime(QDate(1899, 12, 30), QTime(12, 0))), 0.5);
    // 31 December 1899 is day 1, so 1 January 1900 is day 2.
    QCOMPARE(ToDateTimeValue(QDateTime(QDate(1900, 1, 1), QTime(0, 0))), 2.0);
    // 1 January 2026 is day 46023, and 15 December comes 348 days later.
    QCOMPARE(ToDateTimeValue(QDateTime(QDate(2026, 12, 15), QTime(0, 0))), 46371.0);
}

// These tests use no widgets, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestSysUtils)
#include "SysUtilsTest.moc"
