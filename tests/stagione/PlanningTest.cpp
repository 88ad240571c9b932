// Plans the window no longer needs stop: the window closing stops the plan
// it was running instead of waiting for it, and the plan, told to stop,
// gives up within the solver's search.

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Preview.h"
#include "PreviewPlanner.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Kind = season::SeasonConstraint::Kind;

class PlanningTest : public QObject {
    Q_OBJECT

private slots:
    void closingStopsTheRunningPlan();
    void aStoppedPlanGivesNoCalendar();
};

namespace {

season::SeasonSpec TwelveClubsWithANumber() {
    season::SeasonSpec asked;
    for (int i = 1; i <= 12; ++i) {
        asked.teams.push_back("Club " + std::to_string(i));
    }
    asked.method = Method::kBerger;
    asked.constraints.push_back({Kind::kNumber, 3, 1, std::nullopt});
    return asked;
}

}  // namespace

void PlanningTest::closingStopsTheRunningPlan() {
    // A plan that goes on for seconds unless it is told to stop.
    struct Seen {
        std::atomic<bool> started = false;
        std::atomic<bool> stopped = false;
    };
    auto seen = std::make_shared<Seen>();
    auto planner = std::make_unique<PreviewPlanner>(
        nullptr, [seen](const season::SeasonSpec& asked, season::NumberingMemo*,
                        const std::atomic<bool>* stop) {
            seen->started = true;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::chrono::steady_clock::now() < end) {
                if (stop && stop->load()) {
                    seen->stopped = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return Preview{asked, std::nullopt, {}, {}, {}};
        });
    planner->request(TwelveClubsWithANumber());
    QTRY_VERIFY(seen->started);
    QVERIFY(planner->isBusy());
    planner.reset();  // as the window closing destroys it
    QVERIFY(seen->stopped);
}

void PlanningTest::aStoppedPlanGivesNoCalendar() {
    const season::SeasonSpec asked = TwelveClubsWithANumber();
    QVERIFY(ComputePreview(asked).season);
    const std::atomic<bool> stop = true;
    const Preview stopped = ComputePreview(asked, nullptr, &stop);
    QVERIFY(!stopped.season);
}

QTEST_MAIN(PlanningTest)
#include "PlanningTest.moc"
