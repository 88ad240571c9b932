// Where Help > "&Readme.txt" looks: the current folder first, then the
// documentation folder of the installed program, found from its own folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ReadmeFolder.h"

using sferandi::ui::ReadmeFolder;

// Each row builds a temporary copy of the installed tree plus a home folder, puts the readme in
// neither, either or both, and asks for the folder by the program's path. The current folder
// belongs to the whole process, so it is changed just around that call.
class ReadmeFolderTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheReadme_data();
    void findsTheReadme();
};

void ReadmeFolderTest::findsTheReadme_data() {
    QTest::addColumn<bool>("inCurrentFolder");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("current folder only: the bare name") << true << false << "";
    QTest::newRow("both: the current folder still comes first") << true << true << "";
    QTest::newRow("installed only, as from the menu") << false << true << "prefix/share/doc/sferandi";
    QTest::newRow("neither: the bare name, which the shell will not find") << false << false << "";
}

void ReadmeFolderTest::findsTheReadme() {
    QFETCH(bool, inCurrentFolder);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    // prefix/bin/sferandi and prefix/share/doc/sferandi, as installed; the
    // user's home folder as the current folder.
    QTemporaryDir root;
    const QDir tree(root.path());
    for (const char* folder : {"prefix/bin", "prefix/share/doc/sferandi", "home"}) {
        QVERIFY(tree.mkpath(QString::fromLatin1(folder)));
    }
    // Opening for writing creates an empty file but no folders, which is why the tree is made
    // first. The file closes when the lambda returns.
    const auto touch = [&](const QString& path) {
        QFile file(tree.filePath(path));
        return file.open(QIODevice::WriteOnly);
    };
    if (inCurrentFolder) {
        QVERIFY(touch(QStringLiteral("home/Readme.txt")));
    }
    if (installed) {
        QVERIFY(touch(QStringLiteral("prefix/share/doc/sferandi/Readme.txt")));
    }
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tree.filePath(QStringLiteral("home"))));
    // No program file is made at this path; the result has to come from the path's text and the
    // readmes alone.
    const QString folder = ReadmeFolder(tree.filePath(QStringLiteral("prefix/bin/sferandi")));
    // Restored before the comparison, because a failing QCOMPARE returns at once and the later
    // rows would start inside a deleted folder.
    QDir::setCurrent(saved);
    QCOMPARE(folder, expected.isEmpty() ? QString() : tree.filePath(expected));
}

QTEST_MAIN(ReadmeFolderTest)
#include "ReadmeFolderTest.moc"
