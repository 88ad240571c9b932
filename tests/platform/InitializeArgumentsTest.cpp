// Run with arguments that Qt would act on (-reverse, -style windows) and one
// it would keep (junk): Initialize must start Qt as if there were none.
// The program's main() does not pass its arguments on at all; this checks
// that the application object does not pick them up either.

#include <QApplication>
#include <QStyle>
#include <QTest>

#include <string_view>

#include "Application.h"

namespace {

int processArgumentCount = 0;
char** processArguments = nullptr;

}  // namespace

class InitializeArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void processWasStartedWithArguments();
    void qtSeesOnlyTheProgramName();
    void argumentsChangeNothingQtDoes();
};

void InitializeArgumentsTest::processWasStartedWithArguments() {
    // Otherwise the checks below would prove nothing.
    QCOMPARE(processArgumentCount, 5);
    QCOMPARE(std::string_view(processArguments[1]), std::string_view("-reverse"));
    QCOMPARE(std::string_view(processArguments[4]), std::string_view("junk"));
}

void InitializeArgumentsTest::qtSeesOnlyTheProgramName() {
    QCOMPARE(QCoreApplication::arguments(), QStringList{QStringLiteral("sferandi")});
}

void InitializeArgumentsTest::argumentsChangeNothingQtDoes() {
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0);
}

// No QTEST_MAIN: the application object must start Qt itself, and QTest
// must not read the process's arguments as its own options.
int main(int argc, char** argv) {
    processArgumentCount = argc;
    processArguments = argv;
    sferandi::platform::TApplication application;
    application.Initialize();
    InitializeArgumentsTest test;
    char* testArguments[] = {argv[0], nullptr};
    return QTest::qExec(&test, 1, testArguments);
}

#include "InitializeArgumentsTest.moc"
