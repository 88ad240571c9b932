/*
 * Runs a championship walk and hands back what it announced as plain values. The listener writes
 * each event into one RecordedCalendar held by reference: opening a matchday appends an entry,
 * completing it fills the last one, and the walk's return value becomes the complete flag.
 */
#include "RecordedCalendar.h"

namespace sferandi::test {

namespace {

class Recorder final : public ChampionshipEvents {
public:
    explicit Recorder(RecordedCalendar& calendar) : calendar_(calendar) {}

    void Begin(const FixtureTable& /*table*/, const CalendarPlan& plan) override {
        calendar_.plan = plan;
    }

    void MatchdayOpened(std::int32_t day, Leg leg) override {
        calendar_.matchdays.push_back({day, leg, {}, kNoTeam});
    }

    void MatchdayCompleted(std::int32_t /*day*/, const Matchday& matchday,
                           const FixtureTable& table) override {
        // Needs a MatchdayOpened before it, since back() on an empty list is undefined behaviour.
        RecordedMatchday& recorded = calendar_.matchdays.back();
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            recorded.matches.push_back(matchday.Sides(i, table));
        }
        recorded.resting = matchday.restingTeam;
    }

    void MatchdayFailed(std::int32_t /*day*/) override {}

private:
    RecordedCalendar& calendar_;
};

}  // namespace

RecordedCalendar RecordCalendar(std::int32_t teamCount, const CalendarOptions& options) {
    RecordedCalendar calendar;
    Recorder recorder(calendar);
    calendar.complete =
        WalkChampionship(static_cast<std::size_t>(teamCount), recorder, options);
    return calendar;
}

}  // namespace sferandi::test
