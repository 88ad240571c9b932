// What Esporta lets the user choose besides the format, and what it says
// afterwards: the CSV's separator (the semicolon under a locale with the
// decimal comma), the poster's paper, and a note in the status bar naming
// the file, with a button for its folder.

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ExportAction.h"
#include "ExportNote.h"
#include "MainWindow.h"
#include "SeasonFiles.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

// The tests pass their choices straight to the exporter in ExportOptions, with no dialog, then
// read back the file that was written or the sentence returned.
class ExportChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void csvHasTheSeparatorChosen_data();
    void csvHasTheSeparatorChosen();
    void defaultSeparatorFollowsTheLocale_data();
    void defaultSeparatorFollowsTheLocale();
    void posterGoesOnThePaperChosen_data();
    void posterGoesOnThePaperChosen();
    void statusBarNamesTheFileAndItsFolder();

private:
    // One folder for all the tests, deleted with the object. Rows that use the same file name find
    // the file of the row before.
    QTemporaryDir folder_;
};

namespace {

// Gives empty bytes for a file that cannot be opened, so a missing export fails the caller's
// comparison.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first page's size in points, as the PDF declares it.
QSizeF PageSize(const QByteArray& pdf) {
    // Latin-1 turns each byte into one character, so the PDF's binary parts cannot upset the
    // search. The first match is taken; without one the size is empty and matches no sheet.
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

}  // namespace

void ExportChoicesTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder_.isValid());
    qputenv("SFERANDI_STAGIONE_STAMP", "16/12/2026 10:00:00");
}

void ExportChoicesTest::csvHasTheSeparatorChosen_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("header");
    // The file must open with the UTF-8 byte order mark. The escape ends at BF because the G after
    // it is not a hexadecimal digit.
    QTest::newRow("semicolon") << ';' << QByteArray("\xEF\xBB\xBFGiornata;Girone;Partita;");
    QTest::newRow("comma") << ',' << QByteArray("\xEF\xBB\xBFGiornata,Girone,Partita,");
}

void ExportChoicesTest::csvHasTheSeparatorChosen() {
    QFETCH(char, separator);
    QFETCH(QByteArray, header);
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como"});
    QVERIFY(test::WaitForPreview(window));
    const QString path = folder_.filePath(QStringLiteral("calendario.csv"));
    // exportTo() returns the sentence that explains a refusal, so an empty string means the file
    // was written.
    QCOMPARE(window.exporter()->exportTo(path, std::nullopt,
                                         ExportOptions{outputs::PrintSheet::kCalendar,
                                                       std::nullopt, separator}),
             QString());
    QVERIFY2(Contents(path).startsWith(header), Contents(path).left(60).constData());
}

void ExportChoicesTest::defaultSeparatorFollowsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    // Italian and German write decimals with a comma, which leaves the semicolon to part the
    // fields. American English uses a point, so the comma is free.
    QTest::addColumn<char>("separator");
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << ';';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ';';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ',';
}

void ExportChoicesTest::defaultSeparatorFollowsTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    const QLocale before;
    QLocale::setDefault(locale);
    const char chosen = DefaultCsvSeparator();
    // The old locale is put back before the comparison, because a failed QCOMPARE returns at once
    // and would leave the changed one to the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(chosen, separator);
}

void ExportChoicesTest::posterGoesOnThePaperChosen_data() {
    QTest::addColumn<int>("clubs");
    // No value leaves the choice of paper to the export, which should take the smaller sheet that
    // holds the poster.
    QTest::addColumn<std::optional<outputs::Paper>>("paper");
    QTest::addColumn<QSizeF>("size");  // in points; empty: refused
    // Sheets on their long side, in points of 1/72 inch: A4 is 297 mm wide, and 297 / 25.4 x 72 =
    // 841.89. A3 is as high as A4 is wide.
    const QSizeF a4(841.89, 595.28);
    const QSizeF a3(1190.55, 841.89);
    QTest::newRow("six clubs, the smaller sheet") << 6 << std::optional<outputs::Paper>() << a4;
    QTest::newRow("six clubs on A3") << 6 << std::optional(outputs::Paper::kA3) << a3;
    // Twenty-four clubs with both legs need A3: on A4 they are refused.
    QTest::newRow("twenty-four clubs on A4")
        << 24 << std::optional(outputs::Paper::kA4) << QSizeF();
}

void ExportChoicesTest::posterGoesOnThePaperChosen() {
    QFETCH(int, clubs);
    QFETCH(std::optional<outputs::Paper>, paper);
    QFETCH(QSizeF, size);
    const QString season = folder_.filePath(QStringLiteral("%1.sferandi").arg(clubs));
    QVERIFY(test::WriteBothLegs(season, clubs));
    MainWindow window;
    QCOMPARE(window.files()->load(season), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString path = folder_.filePath(QStringLiteral("manifesto-%1.pdf").arg(clubs));
    // Two rows have six clubs and so the same PDF name. Removing the old file ensures that the one
    // measured, or found missing, belongs to this row.
    QFile::remove(path);
    const QString error = window.exporter()->exportTo(
        path, std::nullopt, ExportOptions{outputs::PrintSheet::kPoster, paper, ','});
    // A default QSizeF counts as empty, which marks the row as refused. The sentence must name the
    // paper that is too small and the one to use, and no file may be left.
    if (size.isEmpty()) {
        QVERIFY2(error.contains(QStringLiteral("non stanno su un foglio A4")), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("manifesto su A3")));
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(error, QString());
    const QSizeF written = PageSize(Contents(path));
    // A tolerance of under one point allows for rounding in the PDF, while A4 and A3 differ by
    // hundreds.
    QVERIFY2(qAbs(written.width() - size.width()) < 1 && qAbs(written.height() - size.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(written.width()).arg(written.height())));
}

void ExportChoicesTest::statusBarNamesTheFileAndItsFolder() {
    MainWindow window;
    // A child widget is visible only inside a shown window, so without this the checks for the
    // note would fail even after a good export.
    window.show();
    test::TypeTeams(window, {"Ancona", "Bari", "Como"});
    QVERIFY(test::WaitForPreview(window));
    QVERIFY(!window.exportNote()->isVisible());
    // An extension that no format has is refused, and a refused export must not bring up the note.
    QCOMPARE(window.exporter()->exportTo(folder_.filePath(QStringLiteral("nessuno.xyz"))).isEmpty(),
             false);
    QVERIFY(!window.exportNote()->isVisible());
    const QString path = folder_.filePath(QStringLiteral("girone.json"));
    QCOMPARE(window.exporter()->exportTo(path), QString());
    QVERIFY(window.exportNote()->isVisible());
    // The note gives only the file's name; where it lies is left to the button, whose folder is
    // checked next.
    QCOMPARE(window.exportNote()->text(), QStringLiteral("Esportato \"girone.json\"."));
    QCOMPARE(window.exportNote()->folder(), QUrl::fromLocalFile(folder_.path()));
    QVERIFY(window.exportNote()->openButton()->isVisible());
}

QTEST_MAIN(ExportChoicesTest)
#include "ExportChoicesTest.moc"
