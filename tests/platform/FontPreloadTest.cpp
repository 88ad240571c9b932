// The thread that reads the font configuration ahead of the windows: it ends
// cleanly however far the program got, it gives way to every other thread,
// and a thread that cannot finish never holds the program up.

#include <QFontDatabase>
#include <QTest>

#include <future>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "FontPreload.h"

using namespace sferandi::platform;
using namespace std::chrono_literals;

class FontPreloadTest : public QObject {
    Q_OBJECT

private slots:
    void endsWhenNeverAwaited();
    void configurationIsInOnceAwaited();
    void stalledThreadDoesNotHoldTheProgram();
    void onlyTheThreadGivesWay();
};

void FontPreloadTest::endsWhenNeverAwaited() {
    // As when the program fails before its application object is made.
    const FontPreload preload;
}

void FontPreloadTest::configurationIsInOnceAwaited() {
    FontPreload preload;
    QVERIFY(preload.AwaitConfiguration(1h));
    QVERIFY(preload.AwaitConfiguration());
    preload.Finish();
    preload.Finish();
    QVERIFY(!QFontDatabase::families().isEmpty());
}

void FontPreloadTest::stalledThreadDoesNotHoldTheProgram() {
    // A thread that never gets a core, as on a machine busy with other work.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    FontPreload preload([released] { released.wait(); });
    QVERIFY(!preload.AwaitConfiguration(1ms));
    QVERIFY(!preload.AwaitConfiguration());

    release.set_value();
    preload.Finish();
    QVERIFY(preload.AwaitConfiguration(0ms));
}

void FontPreloadTest::onlyTheThreadGivesWay() {
#ifdef __linux__
    const auto ownPriority = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    const int before = ownPriority();
    int threadPriority = before;
    {
        FontPreload preload([&threadPriority, &ownPriority] { threadPriority = ownPriority(); });
        preload.Finish();
    }
    QCOMPARE(threadPriority, 19);
    QCOMPARE(ownPriority(), before);
#else
    QSKIP("Only Linux keeps a priority for each thread");
#endif
}

QTEST_MAIN(FontPreloadTest)
#include "FontPreloadTest.moc"
