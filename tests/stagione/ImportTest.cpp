// Names arriving in bulk on the Squadre page: a file imported in any of
// the encodings and separators spreadsheets write, its heading left out
// and its grounds taken for the Campi page when the user agrees; what is
// no team file (a pipe, a device, a folder, ten megabytes) refused with
// its reason; a pasted column longer than the list holds summed up in one
// sentence, which the next change of the season and File > Nuovo clear.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include "MainWindow.h"
#include "SeasonDocument.h"
#include "TeamImportDialog.h"
#include "TeamsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

// Drives a real MainWindow through file import and clipboard paste, then reads back what the
// document holds, what the page refuses and what the status bar says. Each function ending in
// _data fills the table whose rows the function of the same name runs through one by one. An
// import opens a modal dialog that holds up the caller, so AnswerTheDialog is armed before
// importPath and its findings land in an Offered of the test. Cases meant to be refused arm no
// answer, as no dialog may open there. Each run builds its own window, so no season passes from
// one row to the next.
class ImportTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, so that standard locations point to test folders before
    // the first window is built and the user's own settings stay untouched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void importReadsWhatSpreadsheetsWrite_data();
    void importReadsWhatSpreadsheetsWrite();
    void declinedHeadingAndGroundsAreImportedAsTheyAre();
    void whatIsNoTeamFileIsRefusedWithItsReason_data();
    void whatIsNoTeamFileIsRefusedWithItsReason();
    void pastedLinesPastTheLimitAreOneSentence_data();
    void pastedLinesPastTheLimitAreOneSentence();
};

namespace {

// Four lines ended by CR LF: a heading and three teams. The second team has an empty ground, and
// the third is quoted because it holds the separator; its doubled quotes stand for single ones, so
// it reads Pro "Patria"; 1919.
const QString kSemicolons =
    QStringLiteral("Squadra;Campo\r\nCittà di Lodi;Stadio Dossenina\r\nSant'Angelo;\r\n"
                   "\"Pro \"\"Patria\"\"; 1919\";Campo «Speroni»\r\n");

// The encoder writes no byte order mark unless asked by a flag, so the rows that need one put it
// in front themselves.
QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// What the dialog offered, and accepts it, or declines the heading and the
// grounds when `plain`.
struct Offered {
    QString summary;
    bool header = false;
    bool grounds = false;
};

// Once the dialog opens: `offered` must outlive it.
void AnswerTheDialog(Offered& offered, bool plain = false) {
    // A timer of zero fires at the next turn of an event loop, which is the dialog's own once
    // importPath has opened it. Call this before importPath: afterwards would be too late, since
    // importPath waits for the dialog.
    QTimer::singleShot(0, [&offered, plain] {
        auto* dialog = qobject_cast<TeamImportDialog*>(QApplication::activeModalWidget());
        // With no import dialog open `offered` keeps its defaults, and the comparison of its
        // summary or boxes in the test then fails.
        if (dialog == nullptr) {
            return;
        }
        // Read before the boxes are touched below, so that it tells what the dialog proposed and
        // not what the test chose. A hidden box may still be ticked, so the grounds count as
        // offered only when theirs is shown too.
        offered = {dialog->summary(), dialog->headerBox()->isChecked(),
                   !dialog->groundsBox()->isHidden() && dialog->groundsBox()->isChecked()};
        if (plain) {
            dialog->headerBox()->setChecked(false);
            dialog->groundsBox()->setChecked(false);
        }
        // Ends the dialog's loop, which lets importPath go on and return to the test.
        dialog->accept();
    });
}

// Turns the season's list of grounds, which names only some teams, into one entry for each team,
// empty where none is given. Grounds for teams 0 and 2 out of three become {"Stadio Dossenina",
// "", "Campo «Speroni»"}. An index past the teams makes at() throw.
std::vector<std::string> Grounds(const season::SeasonSpec& asked) {
    std::vector<std::string> grounds(asked.teams.size());
    for (const season::TeamGround& ground : asked.grounds) {
        grounds.at(static_cast<std::size_t>(ground.team)) = ground.text;
    }
    return grounds;
}

}  // namespace

void ImportTest::importReadsWhatSpreadsheetsWrite_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<QStringList>("grounds");
    const QStringList three = {"Città di Lodi", "Sant'Angelo", "Pro \"Patria\"; 1919"};
    const QStringList threeGrounds = {"Stadio Dossenina", "", "Campo «Speroni»"};
    // What a spreadsheet on Windows saves as CSV: its code page, semicolons.
    QStringDecoder probe("windows-1252");
    // This code page is looked up by name, as QStringConverter::Encoding has no value for it, and
    // not every build of Qt knows it. Without it the table stops here instead of testing bytes
    // that were never encoded.
    QVERIFY(probe.isValid());
    QStringEncoder windows("windows-1252");
    // The summary counts 4 lines, heading included, while 3 teams arrive. In this code page "à" is
    // the single byte E0, and with a space after it that is not valid UTF-8.
    QTest::newRow("Windows-1252, semicolons, heading")
        << "squadre.csv" << QByteArray(windows(kSemicolons))
        << "\"squadre.csv\": 4 righe, codifica Windows-1252, separatore punto e virgola."
        << three << threeGrounds;
    QTest::newRow("UTF-8 with its mark")
        << "squadre.csv" << QByteArray("\xEF\xBB\xBF") + kSemicolons.toUtf8()
        << "\"squadre.csv\": 4 righe, codifica UTF-8 con BOM, separatore punto e virgola."
        << three << threeGrounds;
    // FF FE marks the little-endian order. Three lines less the heading leave two teams, and the
    // tab that ends Bari's line gives it an empty ground.
    QTest::newRow("UTF-16 LE, tabs")
        << "squadre.txt"
        << QByteArray("\xFF\xFE") +
               Encoded(QStringLiteral("Nome\tCampo\nCittà di Lodi\tDossenina\nBari\t\n"),
                       QStringConverter::Utf16LE)
        << "\"squadre.txt\": 3 righe, codifica UTF-16 LE, separatore tabulazione."
        << QStringList{"Città di Lodi", "Bari"} << QStringList{"Dossenina", ""};
    // The comma in "Pro Patria, 1919" belongs to the name: the list is read as one name a line,
    // without a heading, so both lines become teams.
    QTest::newRow("UTF-16 BE, one a line")
        << "squadre.txt"
        << QByteArray("\xFE\xFF") +
               Encoded(QStringLiteral("Città di Lodi\nPro Patria, 1919\n"), QStringConverter::Utf16BE)
        << "\"squadre.txt\": 2 righe, codifica UTF-16 BE, un nome per riga."
        << QStringList{"Città di Lodi", "Pro Patria, 1919"} << QStringList{"", ""};
    // The quotes keep the comma inside "Bologna, FC". No heading says that the second column holds
    // grounds, so Dall'Ara is expected nowhere.
    QTest::newRow("UTF-8, commas, no heading")
        << "squadre.csv" << QStringLiteral("\"Bologna, FC\",Dall'Ara\nCittà di Lodi,\n").toUtf8()
        << "\"squadre.csv\": 2 righe, codifica UTF-8, separatore virgola."
        << QStringList{"Bologna, FC", "Città di Lodi"} << QStringList{"", ""};
}

void ImportTest::importReadsWhatSpreadsheetsWrite() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    QFETCH(QStringList, teams);
    QFETCH(QStringList, grounds);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(fileName));
    // Comparing the count with the size makes a short write fail here, not later as a wrong
    // import.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes what QFile still buffers; importPath gets only the path and would otherwise
    // find the file incomplete.
    file.close();
    MainWindow window;
    window.show();
    Offered offered;
    AnswerTheDialog(offered);
    window.teamsPage()->importPath(file.fileName());
    QCOMPARE(offered.summary, summary);
    std::vector<std::string> expected;
    for (const QString& team : teams) {
        expected.push_back(team.toStdString());
    }
    const season::SeasonSpec& asked = window.document()->asked();
    QCOMPARE(asked.teams, expected);
    std::vector<std::string> expectedGrounds;
    for (const QString& ground : grounds) {
        expectedGrounds.push_back(ground.toStdString());
    }
    // A heading naming the grounds offers them; otherwise nothing is taken.
    QCOMPARE(Grounds(asked), expectedGrounds);
    QCOMPARE(window.teamsPage()->refusal(), QString());
    // The second piece between commas, such as "codifica Windows-1252", has to appear in the
    // status bar as well.
    QVERIFY2(window.statusBar()->currentMessage().contains(summary.section(", ", 1, 1)),
             qPrintable(window.statusBar()->currentMessage()));
    // The whole import is one step.
    window.document()->undoStack()->undo();
    // The season began empty, so a single undo must bring it back there; names and grounds
    // recorded as two steps would leave the names behind.
    QVERIFY(window.document()->asked().teams.empty());
}

void ImportTest::declinedHeadingAndGroundsAreImportedAsTheyAre() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("squadre.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kSemicolons.toUtf8()) > 0);
    file.close();
    MainWindow window;
    Offered offered;
    AnswerTheDialog(offered, true);
    window.teamsPage()->importPath(file.fileName());
    // Both were ticked when the dialog opened, so what follows comes from the user's refusal and
    // not from a heading that went unnoticed.
    QVERIFY(offered.header);
    QVERIFY(offered.grounds);
    // With the heading declined its first cell is a name like the others: "Squadra" and the three
    // clubs make 4 teams.
    QCOMPARE(window.document()->asked().teams.front(), std::string("Squadra"));
    QCOMPARE(window.document()->asked().teams.size(), std::size_t{4});
    QVERIFY(window.document()->asked().grounds.empty());
}

void ImportTest::whatIsNoTeamFileIsRefusedWithItsReason_data() {
    QTest::addColumn<QString>("path");  // a file made in the test's folder, or a device
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a pipe") << "fifo" << "Il file \"fifo\" non si può importare: è una pipe, non un file.";
    // Reading this device never comes to an end, so the refusal cannot wait for its contents.
    QTest::newRow("an endless device")
        << "/dev/zero" << "Il file \"zero\" non si può importare: è un dispositivo, non un file.";
    QTest::newRow("a folder")
        << "cartella" << "Il file \"cartella\" non si può importare: è una cartella, non un file.";
    QTest::newRow("ten megabytes")
        << "grande.csv"
        << "Il file \"grande.csv\" non si può importare: è più grande di 1 MB, troppo per un "
           "elenco di squadre.";
}

void ImportTest::whatIsNoTeamFileIsRefusedWithItsReason() {
    QFETCH(QString, path);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!path.startsWith('/')) {
        path = folder.filePath(path);
    }
    // The end of the name decides what is made; /dev/zero matches none of the three and is used as
    // it stands.
    if (path.endsWith(QStringLiteral("fifo"))) {
        // Nobody writes to this pipe, and opening one to read normally waits for a writer: an
        // import that opened the file before looking at its kind would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (path.endsWith(QStringLiteral("cartella"))) {
        QVERIFY(QDir().mkpath(path));
    } else if (path.endsWith(QStringLiteral(".csv"))) {
        QFile big(path);
        // Growing the file gives it 10,485,760 bytes without writing them; its size alone has to
        // be enough for the refusal.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(10 * 1024 * 1024));
    }
    MainWindow window;
    // One team is there beforehand, so that the last check can tell a list left alone from one
    // emptied or added to.
    test::TypeTeams(window, {"Ancona"});
    window.teamsPage()->importPath(path);
    QCOMPARE(window.teamsPage()->refusal(), refusal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window.document()->asked().teams.size(), std::size_t{1});
}

void ImportTest::pastedLinesPastTheLimitAreOneSentence_data() {
    QTest::addColumn<std::function<void(MainWindow&)>>("clear");
    QTest::newRow("the next edit") << std::function<void(MainWindow&)>([](MainWindow& window) {
        // The paste is the last step recorded, so undoing it is itself a change of the season.
        window.document()->undoStack()->undo();
    });
    QTest::newRow("File > Nuovo") << std::function<void(MainWindow&)>([](MainWindow& window) {
        // Nothing to save is asked about: the season is marked saved first.
        window.document()->markSaved(QString());
        window.ui().actionNew->trigger();
    });
}

void ImportTest::pastedLinesPastTheLimitAreOneSentence() {
    QFETCH(std::function<void(MainWindow&)>, clear);
    MainWindow window;
    window.show();
    QStringList lines;
    for (int i = 1; i <= 500; ++i) {
        lines << QStringLiteral("Squadra %1").arg(i);
    }
    QApplication::clipboard()->setText(lines.join('\n'));
    TeamsPage& page = *window.teamsPage();
    // Measured while no sentence is shown, to compare with the height after the paste.
    const int height = page.ui().teamList->height();
    page.ui().pasteButton->click();
    // Of the 500 lines the first 40 fill the list, and the other 460 are counted in one sentence.
    QCOMPARE(window.document()->asked().teams.size(), std::size_t{40});
    QCOMPARE(page.refusal(), QStringLiteral("460 righe non aggiunte: le squadre sono già 40."));
    QVERIFY(page.ui().refusalLabel->isVisible());
    // One line of text: the list keeps its room.
    QApplication::processEvents();
    // The layout settles only once pending events are handled, hence the call above. The label may
    // take two text heights from the list at most.
    QVERIFY(page.ui().teamList->height() >= height - page.fontMetrics().height() * 2);
    clear(window);
    QCOMPARE(page.refusal(), QString());
    QVERIFY(!page.ui().refusalLabel->isVisible());
}

// Supplies main() with a QApplication; the moc file is included because the class with Q_OBJECT is
// declared in this source and not in a header.
QTEST_MAIN(ImportTest)
#include "ImportTest.moc"
