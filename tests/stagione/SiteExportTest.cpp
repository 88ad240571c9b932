// Esporta per il sito: a season file opened in the window and exported as
// a site gives, file for file and byte for byte, the folder the driver's
// --sito writes from the same season file with the same stamp; a season
// without dates gets its site without calendar files and a note; a file
// where the folder should be is refused with the driver's sentence.

#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindow.h"
#include "SeasonFiles.h"
#include "SiteExportAction.h"
#include "WindowFixture.h"

using namespace sferandi::stagione;

class SiteExportTest : public QObject {
    Q_OBJECT

public:
    // The PDF lists its fonts in the order of a hash table, which a fixed
    // seed makes the driver's.
    static void initMain() { QHashSeed::setDeterministicGlobalSeed(); }

private slots:
    void initTestCase();
    void siteEqualsTheDrivers_data();
    void siteEqualsTheDrivers();
    void fileWhereTheFolderShouldBe();

private:
    QTemporaryDir folder_;
};

namespace {

constexpr const char* kStamp = "15/12/2026 17:05:09";

QString FixturePath(const QString& fixture) {
    return QStringLiteral(SFERANDI_SEASON_FIXTURES "/%1/stagione.sferandi").arg(fixture);
}

QMap<QString, QByteArray> FolderContents(const QString& path) {
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder.filePath(name));
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return contents;
}

}  // namespace

void SiteExportTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder_.isValid());
    qputenv("SFERANDI_STAGIONE_STAMP", kStamp);
}

void SiteExportTest::siteEqualsTheDrivers_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("dated");
    // A kick-off across a clock change; the classic method without dates.
    QTest::newRow("date-ora-legale") << "date-ora-legale" << true;
    QTest::newRow("classico-3") << "classico-3" << false;
}

void SiteExportTest::siteEqualsTheDrivers() {
    QFETCH(QString, fixture);
    QFETCH(bool, dated);
    const QString drivers = folder_.filePath(fixture + "-driver");
    QProcess driver;
    driver.start(QStringLiteral(SFERANDI_CALENDARIO_EXE),
                 {"--stagione", FixturePath(fixture), "--stamp", kStamp, "--sito", drivers});
    QVERIFY(driver.waitForFinished(60000));
    QCOMPARE(driver.exitCode(), 0);

    MainWindow window;
    QCOMPARE(window.files()->load(FixturePath(fixture)), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString ours = folder_.filePath(fixture + "-finestra");
    QCOMPARE(window.siteExporter()->exportTo(ours), QString());
    const QMap<QString, QByteArray> written = FolderContents(ours);
    QCOMPARE(written.keys(), FolderContents(drivers).keys());
    QVERIFY(written == FolderContents(drivers));
    QCOMPARE(written.contains("calendario.ics"), dated);
    QCOMPARE(window.siteExporter()->lastNote().isEmpty(), dated);
}

void SiteExportTest::fileWhereTheFolderShouldBe() {
    const QString path = folder_.filePath("appunti");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("appunti");
    file.close();
    MainWindow window;
    QCOMPARE(window.files()->load(FixturePath("date-ora-legale")), QString());
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(window.siteExporter()->exportTo(path),
             QStringLiteral("La cartella del sito \"%1\" esiste già e non è una cartella.")
                 .arg(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("appunti"));
}

QTEST_MAIN(SiteExportTest)
#include "SiteExportTest.moc"
