// The order of team names: case and accents only break ties, and code points
// (not UTF-16 units, not the locale) decide.

#include <QTest>

#include "NameCollation.h"

using sferandi::platform::CompareNames;

class NameCollationTest : public QObject {
    Q_OBJECT

private slots:
    void ordersPairs_data();
    void ordersPairs();
};

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

void NameCollationTest::ordersPairs_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("expected");  // sign of CompareNames(left, right)

    // Letter case: the same name sorts together, capital first among equals.
    QTest::newRow("capital before small of the same name") << "Atalanta" << "atalanta" << -1;
    QTest::newRow("small name before a later capital one") << "atalanta" << "Bologna" << -1;
    QTest::newRow("capital name after an earlier small one") << "Bologna" << "atalanta" << 1;
    // Accents: a letter with an accent sorts with the bare letter.
    QTest::newRow("unaccented before accented twin") << "Citta" << "Città" << -1;
    QTest::newRow("accented before a longer name") << "Città" << "Cittadella" << -1;
    QTest::newRow("accent does not jump past z") << "Èrcole" << "Zara" << -1;
    QTest::newRow("accented capitals sort among small letters") << "ÈRCOLE" << "Eredivisie" << -1;
    QTest::newRow("decomposed and composed accents tie, then code points")
        << QString::fromUtf8("Citta\u0300") << "Città" << -1;
    // Digits and spaces keep their code-point places.
    QTest::newRow("digit before letter") << "1860 Monaco" << "Ajax" << -1;
    QTest::newRow("digits by value of each character") << "Squadra 10" << "Squadra 2" << -1;
    QTest::newRow("space before letters") << "Real Madrid" << "Realmonte" << -1;
    QTest::newRow("prefix first") << "Inter" << "Inter Club" << -1;
    // Equal names.
    QTest::newRow("identical names") << "Roma" << "Roma" << 0;
    QTest::newRow("empty names") << "" << "" << 0;
    // Beyond U+FFFF: by code point U+1D400 comes after U+FF41, although its
    // first UTF-16 unit (a surrogate) is smaller.
    QTest::newRow("astral after high BMP") << QString::fromUtf8("\U0001D400") << QString::fromUtf8("\uFF41")
                                           << 1;
}

void NameCollationTest::ordersPairs() {
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, expected);
    QCOMPARE(Sign(CompareNames(left, right)), expected);
    QCOMPARE(Sign(CompareNames(right, left)), -expected);
}

QTEST_APPLESS_MAIN(NameCollationTest)
#include "NameCollationTest.moc"
