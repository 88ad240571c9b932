// The season window's live preview: the time from one edit to the four
// preview tabs showing the new plan, for 40 teams with the return leg and
// 20 constraints. Drawn off screen; the plan runs on its worker thread as
// in the window, and the time includes the models' updates.

#include <QApplication>
#include <QEventLoop>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <functional>
#include <variant>
#include <string>

#include "ChangeChecks.h"
#include "ClubsPage.h"
#include "ConstraintsPage.h"
#include "MainWindow.h"
#include "PreviewPane.h"
#include "Plan.h"
#include "PreviewPlanner.h"
#include "PublishedEdits.h"
#include "SeasonDocument.h"

namespace {

using namespace sferandi;
using Kind = season::SeasonConstraint::Kind;

season::SeasonSpec FortyTeams() {
    season::SeasonSpec asked = stagione::SeasonDocument::nothingAsked();
    for (int i = 1; i <= 40; ++i) {
        asked.teams.push_back("Squadra " + std::to_string(i));
    }
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 8, 29);
    asked.draw = true;
    asked.seed = 20261216;
    // Five pairs of clubs on one ground, ten days away, five at home.
    for (int pair = 0; pair < 5; ++pair) {
        asked.constraints.push_back({Kind::kSharedGround, 2 * pair, 2 * pair + 1, std::nullopt});
    }
    for (int i = 0; i < 10; ++i) {
        asked.constraints.push_back({Kind::kAway, 10 + i, 1 + 3 * i, std::nullopt});
    }
    for (int i = 0; i < 5; ++i) {
        asked.constraints.push_back({Kind::kHome, 20 + i, 2 + 5 * i, std::nullopt});
    }
    return asked;
}

// Times `edit`, applied again and again to the forty teams' season, from
// the edit until the preview shows its result.
void TimeEdits(benchmark::State& state, const QString& label,
               const std::function<void(season::SeasonSpec&, int)>& edit,
               const season::SeasonSpec& start = FortyTeams(), bool changesShown = false) {
    stagione::MainWindow window;
    // Every page and preview tab opened once, as a secretary will have: the
    // views of tabs never shown have no model to update.
    window.constraintsPage()->model();
    window.clubsPage()->model();
    QTabWidget& tabs = *window.previewPane()->ui().previewTabs;
    for (int tab = tabs.count() - 1; tab >= 0; --tab) {
        tabs.setCurrentIndex(tab);
    }
    stagione::PreviewPane& pane = *window.previewPane();
    tabs.setCurrentWidget(changesShown ? pane.ui().changesTab : pane.ui().calendarTab);
    window.document()->reset(start, QString());
    QEventLoop loop;
    QObject::connect(window.planner(), &stagione::PreviewPlanner::previewReady, &loop,
                     &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
    int count = 0;
    for (auto _ : state) {
        ++count;
        window.document()->edit(label, [&](season::SeasonSpec& asked) { edit(asked, count); });
        loop.exec();
        if (!window.previewPane()->preview()->season) {
            state.SkipWithError("the season does not plan");
            return;
        }
    }
}

// Renaming a team: a new SeasonSpec, so a whole new plan and preview, with
// the numbering of the last plan.
void BM_PreviewAfterOneEdit(benchmark::State& state) {
    TimeEdits(state, QStringLiteral("Rinomina"), [](season::SeasonSpec& asked, int count) {
        asked.teams[0] = "Squadra 1 " + std::to_string(count);
    });
}
BENCHMARK(BM_PreviewAfterOneEdit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rename where every club has its ground and none its own
// kick-off: the preview shows the grounds' column and hides the times'.
void BM_PreviewAfterOneEditWithGrounds(benchmark::State& state) {
    season::SeasonSpec asked = FortyTeams();
    for (int team = 0; team < 40; ++team) {
        asked.grounds.push_back({team, "Campo comunale " + std::to_string(team + 1)});
    }
    TimeEdits(
        state, QStringLiteral("Rinomina"),
        [](season::SeasonSpec& edited, int count) {
            edited.teams[0] = "Squadra 1 " + std::to_string(count);
        },
        asked);
}
BENCHMARK(BM_PreviewAfterOneEditWithGrounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// An edit that changes the numbering's question: a team's day away moves
// back and forth, so the solver runs at every edit.
void BM_PreviewAfterConstraintEdit(benchmark::State& state) {
    TimeEdits(state, QStringLiteral("Vincolo"), [](season::SeasonSpec& asked, int count) {
        asked.constraints[5].value = count % 2 == 0 ? 1 : 2;
    });
}
BENCHMARK(BM_PreviewAfterConstraintEdit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The forty teams' season once published, every club with its ground.
season::SeasonSpec FortyPublished() {
    season::SeasonSpec asked = FortyTeams();
    for (int team = 0; team < 40; ++team) {
        asked.grounds.push_back({team, "Campo comunale " + std::to_string(team + 1)});
    }
    season::Publish(asked, QDateTime(QDate(2027, 8, 1), QTime(10, 0), QTimeZone::utc()));
    return asked;
}

// `kind` recorded on `club`'s match of `matchday`, at the season as it
// stands; a recovery on the Wednesday after, at 20:30.
void Record(season::SeasonSpec& asked, season::ChangeKind kind, std::int32_t matchday,
            std::int32_t club, int minute) {
    const season::Season current = std::get<season::Season>(season::Plan(asked));
    season::CalendarChange change;
    change.kind = kind;
    change.fixture = std::get<season::FixtureKey>(season::FindFixture(current, matchday, club));
    if (kind == season::ChangeKind::kMoved) {
        change.date = current.DateOf(matchday)->addDays(3);
        change.time = QTime(20, 30);
    }
    const QDateTime now(QDate(2027, 8, 2), QTime(10, 0).addSecs(60 * minute), QTimeZone::utc());
    if (!std::holds_alternative<season::Season>(season::RecordChange(asked, current, change, now))) {
        qFatal("the change was refused");
    }
}

// A season well into its changes: 30 matches postponed, 20 of them
// recovered, so 50 changes listed and 10 matches to recover. One more
// change is recorded and taken away in turn (a postponement, as the window
// records it), and the preview shows each.
void BM_PreviewAfterOneChange(benchmark::State& state) {
    // Calendario shown (0), or Variazioni (1), whose columns fit the changes.
    const bool changesShown = state.range(0) != 0;
    season::SeasonSpec base = FortyPublished();
    for (int day = 1; day <= 30; ++day) {
        Record(base, season::ChangeKind::kPostponed, day, day, day);
    }
    for (int day = 1; day <= 20; ++day) {
        Record(base, season::ChangeKind::kMoved, day, day, 30 + day);
    }
    season::SeasonSpec changed = base;
    Record(changed, season::ChangeKind::kPostponed, 35, 1, 60);
    TimeEdits(
        state, QStringLiteral("Rinvia"),
        [&](season::SeasonSpec& asked, int count) { asked = count % 2 == 1 ? changed : base; },
        base, changesShown);
}
BENCHMARK(BM_PreviewAfterOneChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// An edit that would draw the published calendar again (another seed for
// the draw): the window plans the season as published and as edited to
// count the matches it would change, and refuses it with that count, the
// season staying as published.
void BM_RefusedEditOfPublished(benchmark::State& state) {
    stagione::MainWindow window;
    window.document()->reset(FortyPublished(), QString());
    int count = 0;
    int refused = 0;
    QObject::connect(window.document(), &stagione::SeasonDocument::editRefused,
                     [&refused] { ++refused; });
    for (auto _ : state) {
        ++count;
        window.document()->edit(QStringLiteral("Sorteggio"), [count](season::SeasonSpec& asked) {
            asked.seed = 20261216 + static_cast<std::uint64_t>(count);
        });
    }
    if (refused != count) {
        state.SkipWithError("an edit of the published calendar was not refused");
    }
}
BENCHMARK(BM_RefusedEditOfPublished)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
