// The shell's "open": what target reaches the desktop's opener for files
// and addresses, and the calls that open nothing.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "OpenedTargets.h"
#include "ShellExecute.h"

using namespace sferandi::platform;
using sferandi::testing::OpenedTargets;

// Qt Test calls init() and cleanup() around each test function, and around each row of a table.
// Each test builds an OpenedTargets before calling ShellExecute and then reads from it what would
// have been opened.
class ShellExecuteTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bareFileNameIsFoundInTheCurrentDirectory();
    void fileIsFoundInTheGivenDirectory();
    void addressesPassUnchanged_data();
    void addressesPassUnchanged();
    void opensNothing_data();
    void opensNothing();

private:
    std::unique_ptr<QTemporaryDir> directory_;  // a fresh, empty one for each test
    QString savedCurrent_;
};

namespace {

// The tests need the file to exist; its content plays no part. A failed QVERIFY returns from this
// helper only, though the test is still marked as failed.
void WriteFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Leggimi\n");
}

}  // namespace

void ShellExecuteTest::init() {
    // Replacing the pointer deletes the previous test's directory together with its files.
    directory_ = std::make_unique<QTemporaryDir>();
    QVERIFY(directory_->isValid());
    // Has to be read before the change of directory below, or cleanup() would return to the
    // temporary one.
    savedCurrent_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(directory_->path()));
}

// Leaves the temporary directory before the next init() deletes it, so the process is not left
// with a current directory that no longer exists.
void ShellExecuteTest::cleanup() { QDir::setCurrent(savedCurrent_); }

void ShellExecuteTest::bareFileNameIsFoundInTheCurrentDirectory() {
    WriteFile(directory_->filePath(QStringLiteral("Readme.txt")));
    OpenedTargets opened;
    QVERIFY(ShellExecute(nullptr, QStringLiteral("open"), QStringLiteral("Readme.txt"), QString(), QString(),
                         SW_SHOWNORMAL));
    // The bare name has to arrive as a file URL with the full path.
    QCOMPARE(opened.Targets(),
             QList<QUrl>{QUrl::fromLocalFile(QDir(directory_->path()).absoluteFilePath("Readme.txt"))});
}

void ShellExecuteTest::fileIsFoundInTheGivenDirectory() {
    // A second directory, apart from the current one, where no file of this name exists. The file
    // can only be found through the directory argument.
    QTemporaryDir other;
    WriteFile(other.filePath(QStringLiteral("Leggimi.txt")));
    OpenedTargets opened;
    QVERIFY(ShellExecute(nullptr, QStringLiteral("open"), QStringLiteral("Leggimi.txt"), QString(),
                         other.path(), SW_SHOWNORMAL));
    QCOMPARE(opened.Targets(), QList<QUrl>{QUrl::fromLocalFile(other.filePath(QStringLiteral("Leggimi.txt")))});
}

void ShellExecuteTest::addressesPassUnchanged_data() {
    QTest::addColumn<QString>("address");
    // The query and the fragment show that the address was not taken for a file name: in a file
    // URL made from a path, "?" and "#" would be percent-encoded.
    QTest::newRow("web") << "https://www.example.org/sferandi?a=1#b";
    QTest::newRow("mail") << "mailto:info@example.org";
}

void ShellExecuteTest::addressesPassUnchanged() {
    QFETCH(QString, address);
    OpenedTargets opened;
    QVERIFY(ShellExecute(nullptr, QStringLiteral("open"), address, QString(), QString(), SW_SHOWNORMAL));
    QCOMPARE(opened.Targets(), QList<QUrl>{QUrl(address)});
}

void ShellExecuteTest::opensNothing_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    // The test writes only Presente.txt, so this file is missing. The next two rows name the file
    // that exists, which leaves the operation or the parameters as the reason for the refusal.
    QTest::newRow("missing file") << "open" << "Readme.txt" << "";
    QTest::newRow("other operation") << "print" << "Presente.txt" << "";
    QTest::newRow("parameters") << "open" << "Presente.txt" << "--riga 3";
    QTest::newRow("empty name") << "open" << "" << "";
}

void ShellExecuteTest::opensNothing() {
    QFETCH(QString, operation);
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    WriteFile(directory_->filePath(QStringLiteral("Presente.txt")));
    OpenedTargets opened;
    // Both signs are checked: the call reports failure, and nothing reached the opener.
    QVERIFY(!ShellExecute(nullptr, operation, file, parameters, QString(), SW_SHOWNORMAL));
    QVERIFY(opened.Targets().isEmpty());
}

QTEST_MAIN(ShellExecuteTest)
#include "ShellExecuteTest.moc"
