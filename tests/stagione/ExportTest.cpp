// Esporta: a season file opened in the window and exported gives, byte for
// byte, the calendar the fixture folder holds for it (written by the
// driver's writers with the same stamp), in every text format, and the
// spreadsheet and every kind of PDF (calendar, clubs' sheets, one club's,
// poster) equal the driver's of the same season file; a file
// without a known extension, and an iCalendar file of a season without
// dates or with dates past what the file can hold, and a poster too large
// to be legible, are refused with a sentence and nothing is written.

#include <QDir>
#include <QHashFunctions>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "ExportAction.h"
#include "PrintChoice.h"
#include "MainWindow.h"
#include "SeasonFiles.h"
#include "SmallDisk.h"
#include "WindowFixture.h"

using namespace sferandi::stagione;

class ExportTest : public QObject {
    Q_OBJECT

public:
    // As the window does on a stamped run: the PDF lists its fonts in the
    // order of a hash table, which a fixed seed makes the driver's.
    static void initMain() { QHashSeed::setDeterministicGlobalSeed(); }

private slots:
    void initTestCase();
    void exportEqualsTheFixture_data();
    void exportEqualsTheFixture();
    void spreadsheetEqualsTheDrivers_data();
    void spreadsheetEqualsTheDrivers();
    void refusedExportWritesNothing_data();
    void refusedExportWritesNothing();
    void printedSheetEqualsTheDrivers_data();
    void printedSheetEqualsTheDrivers();
    void illegiblePosterWritesNothing();
    void failedWriteIsSaidInOurWords_data();
    void failedWriteIsSaidInOurWords();

private:
    QTemporaryDir folder_;
};

namespace {

// The stamp the fixture folders' calendars were written with.
constexpr const char* kFixtureStamp = "15/12/2026 17:05:09";

QString FixturePath(const QString& fixture, const QString& file) {
    return QStringLiteral(SFERANDI_SEASON_FIXTURES "/%1/%2").arg(fixture, file);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void ExportTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder_.isValid());
    qputenv("SFERANDI_STAGIONE_STAMP", kFixtureStamp);
}

void ExportTest::exportEqualsTheFixture_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("extension");
    // Skipped dates; a kick-off across a clock change; constraints; a draw;
    // the classic method; a long season. Every calendar the folder holds but
    // the text report, which the window shows rather than exports.
    for (const char* fixture : {"date-saltate", "date-ora-legale", "vincoli", "sorteggio",
                                "classico-3", "venti-squadre"}) {
        for (const char* extension : {"csv", "json", "html", "ics"}) {
            if (QFile::exists(FixturePath(fixture, QStringLiteral("calendario.") + extension))) {
                QTest::addRow("%s.%s", fixture, extension) << fixture << extension;
            }
        }
    }
}

void ExportTest::exportEqualsTheFixture() {
    QFETCH(QString, fixture);
    QFETCH(QString, extension);
    const QByteArray expected = Contents(FixturePath(fixture, "calendario." + extension));
    QVERIFY2(!expected.isEmpty(), "the fixture folder lacks the calendar");

    MainWindow window;
    QCOMPARE(window.files()->load(FixturePath(fixture, QStringLiteral("stagione.sferandi"))),
             QString());
    QVERIFY(test::WaitForPreview(window));
    const QString path = folder_.filePath(fixture + "." + extension);
    QCOMPARE(window.exporter()->exportTo(path), QString());
    const QByteArray exported = Contents(path);
    if (exported != expected) {
        // The first line that differs says more than two byte counts.
        const QList<QByteArray> ours = exported.split('\n');
        const QList<QByteArray> theirs = expected.split('\n');
        for (qsizetype line = 0; line < std::min(ours.size(), theirs.size()); ++line) {
            QCOMPARE(ours[line], theirs[line]);
        }
        QCOMPARE(ours.size(), theirs.size());
    }
}

void ExportTest::spreadsheetEqualsTheDrivers_data() {
    QTest::addColumn<QString>("fixture");
    // Dates with a kick-off across a clock change; a failed classic run;
    // a long season with both legs.
    for (const char* fixture : {"date-ora-legale", "classico-10-errore", "venti-squadre"}) {
        QTest::newRow(fixture) << fixture;
    }
}

void ExportTest::spreadsheetEqualsTheDrivers() {
    QFETCH(QString, fixture);
    const QString seasonFile = FixturePath(fixture, QStringLiteral("stagione.sferandi"));
    QProcess driver;
    driver.start(QStringLiteral(SFERANDI_CALENDARIO_EXE),
                 {"--stagione", seasonFile, "--stamp", kFixtureStamp, "--formato", "xlsx"});
    QVERIFY(driver.waitForFinished(60000));
    const QByteArray expected = driver.readAllStandardOutput();
    QVERIFY2(expected.startsWith("PK"), driver.readAllStandardError().constData());

    MainWindow window;
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString path = folder_.filePath(fixture + ".xlsx");
    QCOMPARE(window.exporter()->exportTo(path), QString());
    QVERIFY(Contents(path) == expected);
}

void ExportTest::refusedExportWritesNothing_data() {
    QTest::addColumn<QString>("seasonFile");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");  // part of the sentence
    QTest::newRow("unknown extension")
        << FixturePath("vincoli", "stagione.sferandi") << "calendario.odt" << "estensione";
    QTest::newRow("iCalendar without dates")
        << FixturePath("classico-3", "stagione.sferandi") << "calendario.ics" << "date";
    // Every other format holds a season of the year 3001; the phone's file cannot.
    const QString late = folder_.filePath("anno-3001.sferandi");
    QFile file(late);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"formato": "sferandi-stagione", "versione": 1, "metodo": "berger",
                  "ritorno": "nessuno", "squadre": ["Atalanta", "Bologna", "Cagliari"],
                  "date": {"inizio": "3000-12-24"}})");
    file.close();
    QTest::newRow("iCalendar past the year 3000") << late << "calendario.ics" << "3000";
}

void ExportTest::refusedExportWritesNothing() {
    QFETCH(QString, seasonFile);
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    MainWindow window;
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString path = folder_.filePath(fileName);
    const QString message = window.exporter()->exportTo(path);
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(!QFile::exists(path));
}

void ExportTest::printedSheetEqualsTheDrivers_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("print");  // what the driver's --stampa takes
    QTest::addColumn<int>("onlyTeam");   // -1 for every club
    // Dates with skipped days; twenty clubs with both legs (the poster on A3);
    // the sheet of one club, as --squadra gives it.
    for (const char* fixture : {"date-saltate", "venti-squadre"}) {
        for (const char* print : {"calendario", "squadre", "manifesto"}) {
            QTest::addRow("%s, %s", fixture, print) << fixture << print << -1;
        }
    }
    QTest::newRow("venti-squadre, one club") << "venti-squadre" << "squadre" << 2;  // Club 03
}

void ExportTest::printedSheetEqualsTheDrivers() {
    QFETCH(QString, fixture);
    QFETCH(QString, print);
    QFETCH(int, onlyTeam);
    const QString seasonFile = FixturePath(fixture, QStringLiteral("stagione.sferandi"));
    MainWindow window;
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));

    QStringList arguments{"--stagione", seasonFile, "--stamp",  kFixtureStamp,
                          "--formato",  "pdf",      "--stampa", print};
    std::optional<int> team;
    if (onlyTeam >= 0) {
        team = onlyTeam;
        arguments << "--squadra" << QStringLiteral("Club %1").arg(onlyTeam + 1, 2, 10, QChar('0'));
    }
    QProcess driver;
    driver.start(QStringLiteral(SFERANDI_CALENDARIO_EXE), arguments);
    QVERIFY(driver.waitForFinished(60000));
    const QByteArray expected = driver.readAllStandardOutput();
    QVERIFY2(expected.startsWith("%PDF"), driver.readAllStandardError().constData());

    const QString path =
        folder_.filePath(QStringLiteral("%1-%2-%3.pdf").arg(fixture, print).arg(onlyTeam));
    QCOMPARE(window.exporter()->exportTo(path, team,
                                         *sferandi::outputs::ParsePrintSheet(print.toStdString())),
             QString());
    QVERIFY(Contents(path) == expected);
}

void ExportTest::illegiblePosterWritesNothing() {
    const QString seasonFile = folder_.filePath(QStringLiteral("quaranta.sferandi"));
    QVERIFY(test::WriteBothLegs(seasonFile, 40));
    MainWindow window;
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString path = folder_.filePath(QStringLiteral("manifesto.pdf"));
    const QString message =
        window.exporter()->exportTo(path, std::nullopt, sferandi::outputs::PrintSheet::kPoster);
    QVERIFY2(message.startsWith(QStringLiteral("Il manifesto non si può stampare leggibile: "
                                               "le 78 giornate")),
             qPrintable(message));
    // The window names its own choices, not the driver's options.
    QVERIFY2(!message.contains(QStringLiteral("--")), qPrintable(message));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(ExportTest)
void ExportTest::failedWriteIsSaidInOurWords_data() {
    QTest::addColumn<QString>("where");  // "disk": on a full small tmpfs
    QTest::addColumn<QString>("message");
    QTest::newRow("missing folder")
        << "manca/calendario.csv"
        << "Il file \"calendario.csv\" non si può creare: la cartella non esiste.";
    QTest::newRow("fifo") << "tubo.csv" << "Il file \"tubo.csv\" è una pipe, non un file.";
    QTest::newRow("full disk")
        << "disk" << "Il file \"calendario.csv\" non si può scrivere: il disco è pieno.";
}

// The system's English reasons ("No such file or directory") never reach
// the message, and a full disk is said as one.
void ExportTest::failedWriteIsSaidInOurWords() {
    QFETCH(QString, where);
    QFETCH(QString, message);
    const sferandi::testing::SmallDisk disk(64 * 1024);
    QString path = folder_.filePath(where);
    if (where == QLatin1String("disk")) {
        if (!disk.Mounted()) {
            QSKIP(disk.Refusal().c_str());
        }
        QVERIFY(disk.Fill());
        path = QString::fromStdString(disk.Path()) + QStringLiteral("/calendario.csv");
    } else if (where.startsWith(QLatin1String("tubo"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    MainWindow window;
    QCOMPARE(window.files()->load(FixturePath("vincoli", "stagione.sferandi")), QString());
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(window.exporter()->exportTo(path), message);
    QCOMPARE(QFileInfo(path).isFile(), false);
}

#include "ExportTest.moc"
