// The thread that reads the font configuration ahead of the windows: it ends
// cleanly however far the program got, it gives way to every other thread,
// a thread that cannot finish never holds the program up, and no thread is
// started where the address space has no room for one.

#include <QFontDatabase>
#include <QTest>

#include <cstdint>
#include <functional>
#include <future>
#include <optional>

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
    void noRoomNoThread_data();
    void noRoomNoThread();
    void noFunctionNoThread();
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

// Sizes in bytes; a negative cap is no cap.
void FontPreloadTest::noRoomNoThread_data() {
    constexpr qint64 kMiB = qint64{1} << 20;
    const auto room = static_cast<qint64>(FontPreload::kThreadRoom);
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("inUse");
    QTest::addColumn<bool>("thread");
    QTest::newRow("no cap") << qint64{-1} << 900 * kMiB << true;
    QTest::newRow("cap far above use") << 4096 * kMiB << 300 * kMiB << true;
    QTest::newRow("exactly the room left") << 300 * kMiB + room << 300 * kMiB << true;
    QTest::newRow("just short of the room") << 300 * kMiB + room - 1 << 300 * kMiB << false;
    // ulimit -v 100000 at start-up.
    QTest::newRow("100 MB cap") << qint64{100000} * 1024 << 60 * kMiB << false;
    QTest::newRow("use past the cap") << 64 * kMiB << 80 * kMiB << false;
}

void FontPreloadTest::noRoomNoThread() {
    QFETCH(qint64, limit);
    QFETCH(qint64, inUse);
    QFETCH(bool, thread);
    const std::optional<std::uint64_t> cap =
        limit < 0 ? std::nullopt : std::optional<std::uint64_t>(static_cast<std::uint64_t>(limit));
    QCOMPARE(FontPreload::RoomForThread(cap, static_cast<std::uint64_t>(inUse)), thread);
}

void FontPreloadTest::noFunctionNoThread() {
    FontPreload preload{std::function<void()>()};
    QVERIFY(!preload.AwaitConfiguration(0ms));
    preload.Finish();
}

QTEST_MAIN(FontPreloadTest)
#include "FontPreloadTest.moc"
