// The season file through the window: a broken file is refused with a
// sentence that names it, and the season already open stays as it was; a
// file that cannot be written is reported and the season stays unsaved.

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "MainWindow.h"
#include "SeasonDocument.h"
#include "SeasonFile.h"
#include "SeasonFiles.h"
#include "Plan.h"
#include "SettingsPage.h"
#include "TeamsPage.h"
#include "SmallDisk.h"
#include "NonRegularFiles.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Kind = season::SeasonConstraint::Kind;

// Each test drives a MainWindow of its own through files(), whose load and save return a sentence
// for the user, or an empty string on success. Tests check that sentence together with the
// document's state: request, path, modified mark and, where it matters, the undo stack. They share
// one temporary folder, so a new test needs file names that no other test uses.
class SeasonFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void brokenFileIsRefused_data();
    void brokenFileIsRefused();
    void savedSeasonOpensAgain();
    void groundsAndHomeKickOffsAreKept();
    void aClubsKickOffIsSavedWithItsZone();
    void renamedInPlaceTheClubKeepsItsIdentity();
    void unwritableFileIsReported();
    void fullDiskKeepsTheSavedSeason();
    void specialFileIsLeftAlone_data();
    void specialFileIsLeftAlone();
    void nameThatIsNotUtf8IsExplained();

private:
    QTemporaryDir folder_;
};

namespace {

// A small valid season whose contents the broken rows rely on: the away constraint is written as
// "in-trasferta" and Bari appears by name, and both are replaced there.
season::SeasonSpec OneConstraint() {
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dervio"};
    asked.constraints = {{Kind::kAway, 1, 2, std::nullopt}};
    return asked;
}

QByteArray Valid() { return season::SeasonFileBytes(OneConstraint()); }

// Works on its own copy and replaces each occurrence. The assertion catches a row whose text the
// file format no longer contains; without it the row would quietly test an unbroken file.
QByteArray Replaced(QByteArray bytes, const char* before, const char* after) {
    Q_ASSERT(bytes.contains(before));
    return bytes.replace(before, after);
}

// One team more than the forty that PrintTest loads. The library writes the file without
// objecting, so the refusal has to come from reading it.
QByteArray FortyOneTeams() {
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    for (int i = 1; i <= 41; ++i) {
        asked.teams.push_back("Squadra " + std::to_string(i));
    }
    return season::SeasonFileBytes(asked);
}

}  // namespace

void SeasonFilesTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder_.isValid());
}

void SeasonFilesTest::brokenFileIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");  // part of the sentence
    // Half of the bytes leave the JSON object unclosed, so the parser fails before any field is
    // looked at.
    QTest::newRow("truncated") << Valid().left(Valid().size() / 2) << "JSON";
    QTest::newRow("wrong version") << Replaced(Valid(), "\"versione\": 1", "\"versione\": 7")
                                   << "versione";
    QTest::newRow("41 teams") << FortyOneTeams() << "41 squadre";
    QTest::newRow("unknown constraint kind")
        << Replaced(Valid(), "\"in-trasferta\"", "\"in-vacanza\"") << "tipo";
    // The bytes 0xFF and 0xFE never occur in UTF-8. They take the place of the "a" in Bari, and
    // the JSON around them stays well formed.
    QTest::newRow("invalid UTF-8") << Replaced(Valid(), "Bari", "B\xff\xferi") << "";
    // The double backslash puts the JSON escape for a line break in the file, so the JSON itself
    // is valid and only the decoded name has two lines. The version goes to 2 along with the name,
    // and the reason must speak of the name.
    QTest::newRow("championship's name on two lines")
        << Replaced(Replaced(Valid(), "\"versione\": 1", "\"versione\": 2"), "\"metodo\"",
                    "\"nome\": \"Allievi\\nprovinciali\", \"metodo\"")
        << "nome del campionato";
    // No bytes are given here: the test takes an empty array as the sign to write the 100 MB
    // itself, which keeps them out of the data table.
    QTest::newRow("100 MB of garbage") << QByteArray() << "";
}

void SeasonFilesTest::brokenFileIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Named after the row, so each row writes a file of its own and the message can be checked for
    // that name.
    const QString path = folder_.filePath(QStringLiteral("%1.sferandi").arg(QTest::currentDataTag()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (bytes.isEmpty()) {
        // 0x9C is a UTF-8 continuation byte and cannot begin a character, so the content is
        // invalid from its first byte. One block of 1 MiB is written 100 times, 104,857,600 bytes
        // in all.
        const QByteArray block(1024 * 1024, '\x9c');
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(file.write(block), block.size());
        }
    } else {
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Closed before loading, so that what QFile still holds in its buffer is on disk when the
    // window reads it.
    file.close();

    MainWindow window;
    // Gives the window an unsaved season worth losing: two teams typed, two undo steps. The copy
    // taken next is what must still be there after the refusal.
    test::TypeTeams(window, {"Zara", "Yale"});
    const season::SeasonSpec open = window.document()->asked();
    const QString message = window.files()->load(path);
    QVERIFY2(message.startsWith(QStringLiteral("Il file \"%1\" non si può aprire: ")
                                    .arg(QFileInfo(path).fileName())),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(window.document()->asked(), open);
    QVERIFY(window.document()->filePath().isEmpty());
    QVERIFY(window.document()->isModified());
    // A load that cleared the history or pushed a step of its own would change this count, even if
    // the season looked the same.
    QCOMPARE(window.document()->undoStack()->count(), 2);
}

void SeasonFilesTest::savedSeasonOpensAgain() {
    const QString path = folder_.filePath(QStringLiteral("lega.sferandi"));
    season::SeasonSpec saved;
    {
        // The first window is gone before the second one opens, so the season has to come back
        // from the file and not from a live document.
        MainWindow window;
        test::TypeTeams(window, {"Ancona", "Bari", "Como"});
        window.document()->edit(QStringLiteral("Sorteggio"), [](season::SeasonSpec& asked) {
            asked.draw = true;
            asked.seed = 42;
            asked.start = QDate(2027, 9, 5);
        });
        QTest::keyClicks(window.settingsPage()->ui().nameEdit, "Allievi provinciali 2027/28");
        QCOMPARE(window.files()->save(path), QString());
        // Copied after save(), so it includes what saving adds to the document, and before the
        // window that owns the document is destroyed.
        saved = window.document()->asked();
    }
    QCOMPARE(saved.name, std::string("Allievi provinciali 2027/28"));
    MainWindow window;
    // Load must succeed first; the comparison that follows goes through the bytes the library
    // would write, so it covers all that a file holds in one check.
    QCOMPARE(window.files()->load(path), QString());
    // The same request, identities and calendar.
    QCOMPARE(season::SeasonFileBytes(window.document()->asked()), season::SeasonFileBytes(saved));
    QCOMPARE(window.settingsPage()->ui().nameEdit->text(),
             QStringLiteral("Allievi provinciali 2027/28"));
    QCOMPARE(window.files()->recentFiles().value(0), path);
    // Saved again, the file is the same, name included.
    const QString again = folder_.filePath(QStringLiteral("lega-2.sferandi"));
    QCOMPARE(window.files()->save(again), QString());
    QFile first(path);
    QFile second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // Byte for byte equal: opening and saving with no edit in between must not reorder, drop or
    // add anything.
    QCOMPARE(second.readAll(), first.readAll());
    QVERIFY(!window.document()->isModified());
    QVERIFY(test::WaitForPreview(window));
}

// The window has no editor for the clubs' grounds and home kick-offs: a
// file that has them keeps them through the window, edited elsewhere and
// saved, and the preview plans the season with them.
void SeasonFilesTest::groundsAndHomeKickOffsAreKept() {
    season::SeasonSpec asked = OneConstraint();
    asked.start = QDate(2027, 10, 17);
    asked.zone = "Europe/Rome";
    asked.grounds = {{2, "Stadio Sinigaglia, via Belvedere"}, {0, "Stadio del Conero"}};
    // One kick-off for each way of naming the home day used here, a weekday and an offset, so that
    // neither form can be lost unnoticed.
    asked.homeKickOffs = {{1, {season::HomeDay::Kind::kWeekday, 6}, QTime(15, 30)},
                          {3, {season::HomeDay::Kind::kOffset, 1}, QTime(20, 45)}};
    const QString opened = folder_.filePath(QStringLiteral("campi.sferandi"));
    QFile file(opened);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = season::SeasonFileBytes(asked);
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    MainWindow window;
    QCOMPARE(window.files()->load(opened), QString());
    QCOMPARE(test::RequestOf(window.document()->asked()), asked);
    QVERIFY(test::WaitForPreview(window));
    // Changes only the cadence, so the save writes an edited season and the grounds and kick-offs
    // have to survive an edit that does not concern them.
    window.document()->edit(QStringLiteral("Cadenza"),
                            [](season::SeasonSpec& season) { season.cadenceDays = 14; });
    const QString saved = folder_.filePath(QStringLiteral("campi-salvati.sferandi"));
    QCOMPARE(window.files()->save(saved), QString());
    // Read back with the library and not the window, so the comparison is with what the file
    // really holds. The alternative is checked before std::get, which throws when the read was
    // refused.
    const season::SeasonFileRead read = season::ReadSeasonFile(saved);
    QVERIFY(std::holds_alternative<season::SeasonSpec>(read));
    QCOMPARE(std::get<season::SeasonSpec>(read).grounds, asked.grounds);
    QCOMPARE(std::get<season::SeasonSpec>(read).homeKickOffs, asked.homeKickOffs);
}

// A club's own kick-off and no season kick-off: the window saves the zone
// it planned in, as the driver does, so the file gives the same moments on
// a machine set to another zone.
void SeasonFilesTest::aClubsKickOffIsSavedWithItsZone() {
    const QString path = folder_.filePath(QStringLiteral("orari.sferandi"));
    {
        MainWindow window;
        test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
        // No zone is set here on purpose: the file can only have one if saving adds it.
        window.document()->edit(QStringLiteral("Orario di casa"), [](season::SeasonSpec& asked) {
            asked.start = QDate(2027, 10, 17);
            asked.homeKickOffs = {{1, {season::HomeDay::Kind::kWeekday, 6}, QTime(15, 30)}};
        });
        QCOMPARE(window.files()->save(path), QString());
    }
    // The start of Bari's first home match, read and planned under `zone`.
    const auto firstHomeStart = [&path](const char* zone) {
        // Changes the zone of the whole process before reading and planning, standing in for a
        // machine set elsewhere. Without a zone in the file, 15:30 in mid-October would be 13:30
        // UTC under Rome and 19:30 UTC under New York.
        qputenv("TZ", zone);
        const season::SeasonFileRead read = season::ReadSeasonFile(path);
        const season::Season planned =
            std::get<season::Season>(season::Plan(std::get<season::SeasonSpec>(read)));
        for (const season::SeasonMatchday& matchday : planned.matchdays) {
            for (const season::Fixture& match : matchday.matches) {
                // Sides hold positions in the list of teams, and 1 is Bari, the club with the
                // kick-off of its own. The start is turned into UTC so the two runs compare as
                // moments.
                if (match.sides.home == 1) {
                    return planned.dates->StartOf(*match.When()).toUTC();
                }
            }
        }
        return QDateTime();
    };
    const QDateTime inRome = firstHomeStart("Europe/Rome");
    const QDateTime inNewYork = firstHomeStart("America/New_York");
    // The variable outlives the lambda, so without this line the tests that follow would run under
    // New York's zone.
    qputenv("TZ", "Europe/Rome");
    // The lambda returns an invalid time when Bari has no home match; two invalid times would
    // compare equal and prove nothing.
    QVERIFY(inRome.isValid());
    QCOMPARE(inNewYork, inRome);
}

// Renamed in the Squadre page, a club keeps its identity, and the saved
// season its calendar.
void SeasonFilesTest::renamedInPlaceTheClubKeepsItsIdentity() {
    const QString path = folder_.filePath(QStringLiteral("nomi.sferandi"));
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
    // The first save is what `before` is measured against: the copy taken after it holds the
    // identity, the clubs' ids and the saved calendar.
    QCOMPARE(window.files()->save(path), QString());
    const season::SeasonSpec before = window.document()->asked();
    QAbstractItemModel* teams = window.teamsPage()->ui().teamList->model();
    QVERIFY(teams->setData(teams->index(1, 0), QStringLiteral("Bergamo")));
    QCOMPARE(window.document()->asked().teams[1], std::string("Bergamo"));
    QCOMPARE(window.files()->save(path), QString());
    const season::SeasonFileRead read = season::ReadSeasonFile(path);
    // A reference into `read`, which therefore has to live until the end of the test.
    const season::SeasonSpec& after = std::get<season::SeasonSpec>(read);
    QCOMPARE(after.identity, before.identity);
    QCOMPARE(after.clubIds, before.clubIds);
    // Both seasons must carry a saved calendar, or the plans compared below would not show that
    // the rename kept it.
    QVERIFY(after.saved != nullptr && before.saved != nullptr);
    const season::Season shown = std::get<season::Season>(season::Plan(after));
    const season::Season saved = std::get<season::Season>(season::Plan(before));
    // Checked first, because the loop uses the same index on both lists.
    QCOMPARE(shown.matchdays.size(), saved.matchdays.size());
    for (std::size_t day = 0; day < shown.matchdays.size(); ++day) {
        // Matches name clubs by position, not by name, so Bergamo in Bari's place gives equal
        // fixtures.
        QCOMPARE(shown.matchdays[day].matches, saved.matchdays[day].matches);
    }
}

void SeasonFilesTest::unwritableFileIsReported() {
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari"});
    // The folder "manca" is never made, so the file cannot be created, and the window must not
    // create the folder by itself.
    const QString path = folder_.filePath(QStringLiteral("manca/lega.sferandi"));
    const QString message = window.files()->save(path);
    QVERIFY2(message.startsWith(QStringLiteral(
                 "La stagione non è stata salvata. Il file \"lega.sferandi\" non si può creare: "
                 "la cartella non esiste.")),
             qPrintable(message));
    QVERIFY(window.document()->isModified());
    QVERIFY(window.document()->filePath().isEmpty());
    QVERIFY(!QFile::exists(path));
}

// The fault the secretary met: Ctrl+S on a full disk emptied the season
// saved before, showed nothing and cleared the modified mark, so that Esci
// closed without asking.
void SeasonFilesTest::fullDiskKeepsTheSavedSeason() {
    const sferandi::testing::SmallDisk disk(64 * 1024);
    // Where the small disk cannot be mounted the test is skipped with the reason, not failed.
    if (!disk.Mounted()) {
        QSKIP(disk.Refusal().c_str());
    }
    const QString path = QString::fromStdString(disk.Path()) + QStringLiteral("/lega.sferandi");
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari"});
    // Saved while there is still room; these bytes are what the failed save must leave behind.
    QCOMPARE(window.files()->save(path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    test::TypeTeams(window, {"Como"});
    QVERIFY(window.document()->isModified());
    QVERIFY(disk.Fill());

    QCOMPARE(window.files()->save(path),
             QStringLiteral("La stagione non è stata salvata. Il file \"lega.sferandi\" non si "
                            "può scrivere: il disco è pieno."));
    QVERIFY(window.document()->isModified());
    // The path stays, unlike after a first save that fails: the season still belongs to this file,
    // and another Ctrl+S must try it again.
    QCOMPARE(window.document()->filePath(), path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A save that emptied the file before writing would fail here, since on a full disk the old
    // content could not be put back.
    QCOMPARE(file.readAll(), saved);

    // As the user meets it: Ctrl+S shows the reason, and Esci still asks.
    window.show();
    QString warning;
    // Each answer is set up just before the call that shows its message, because that call returns
    // only with the message already dealt with.
    test::AnswerNextMessage(QString(), &warning);
    QVERIFY(!window.files()->saveCurrent());
    QVERIFY2(warning.contains(QStringLiteral("il disco è pieno")), qPrintable(warning));
    QString question;
    test::AnswerNextMessage(QString(), &question);
    // close() returns false when the window turns the request down, so the unsaved season is still
    // on screen afterwards.
    QVERIFY(!window.close());
    QVERIFY2(question.contains(QStringLiteral("Salvare le modifiche?")), qPrintable(question));
    QVERIFY(window.isVisible());
}

void SeasonFilesTest::specialFileIsLeftAlone_data() {
    QTest::addColumn<QString>("path");  // relative: made in the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "tubo.sferandi" << "è una pipe, non un file";
    QTest::newRow("device node") << "null.sferandi" << "è un dispositivo, non un file";
    QTest::newRow("folder") << "cartella.sferandi" << "è una cartella, non un file";
    QTest::newRow("/dev/zero") << "/dev/zero" << "è un dispositivo, non un file";
}

// Opened or saved, what is not a regular file is refused at once (a pipe
// without a writer does not block the window) and left as it was.
void SeasonFilesTest::specialFileIsLeftAlone() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // An absolute path is used as it is; the relative ones are first made in the test's folder, by
    // name: "tubo" a pipe, "null" a device, anything else a folder.
    if (!path.startsWith(QLatin1Char('/'))) {
        path = folder_.filePath(path);
        const std::string name = QFile::encodeName(path).toStdString();
        std::string skip;
        const std::string made =
            path.contains(QStringLiteral("tubo"))   ? sferandi::testing::MadeFifo(name, skip)
            : path.contains(QStringLiteral("null")) ? sferandi::testing::MadeNullDevice(name, skip)
            : ::mkdir(name.c_str(), 0700) == 0      ? name
                                                    : std::string();
        // An empty name means the special file could not be made, for example a device node, which
        // usually needs privileges, so the row is skipped.
        if (made.empty()) {
            QSKIP(skip.c_str());
        }
    }
    struct stat before {};
    // lstat looks at the entry itself and does not open it, so a pipe without a writer cannot
    // block the test here.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
    const QString name = QFileInfo(path).fileName();

    MainWindow window;
    test::TypeTeams(window, {"Zara", "Yale"});
    const season::SeasonSpec open = window.document()->asked();
    QCOMPARE(window.files()->load(path),
             QStringLiteral("Il file \"%1\" non si può aprire: %2.").arg(name, reason));
    QCOMPARE(window.document()->asked(), open);
    QCOMPARE(window.files()->save(path),
             QStringLiteral("La stagione non è stata salvata. Il file \"%1\" %2.").arg(name, reason));
    QVERIFY(window.document()->isModified());
    QVERIFY(window.document()->filePath().isEmpty());

    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    // Saving through a temporary file renamed over the target would leave another inode here, even
    // with a file of the same name in place; the mode and device number show a change of type.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
}

// The window receives file names as text, which cannot hold such a name:
// instead of "non esiste", the message says what to do.
void SeasonFilesTest::nameThatIsNotUtf8IsExplained() {
    const QByteArray bytes = QFile::encodeName(folder_.path()) + "/v\xff.sferandi";
    QFile file;
    // Opened with fopen on the raw bytes, because QFile takes its name as text and would not reach
    // this one. AutoCloseHandle makes close() close the C stream too.
    QVERIFY(file.open(std::fopen(bytes.constData(), "w"), QIODevice::WriteOnly,
                      QFileDevice::AutoCloseHandle));
    // The content is a valid season, so only the name can be the reason for the refusal.
    file.write(Valid());
    file.close();
    MainWindow window;
    // Decoding turns the byte 0xFF into U+FFFD, the replacement character, which is why the
    // expected message shows it in the name.
    QCOMPARE(window.files()->load(QFile::decodeName(bytes)),
             QStringLiteral("Il file \"v\uFFFD.sferandi\" non si può aprire: il suo nome non è "
                            "testo UTF-8 valido. Rinominarlo con lettere comuni e riaprirlo."));
}

// Supplies main() with the application object that widgets need. The generated file is included
// after it because a Q_OBJECT class declared in a .cpp needs its meta-object code compiled in the
// same place.
QTEST_MAIN(SeasonFilesTest)
#include "SeasonFilesTest.moc"
