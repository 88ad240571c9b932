#include "CsvCalendar.h"

#include <string_view>

#include "AppendNumber.h"
#include "CalendarNames.h"
#include "ChampionshipWalk.h"
#include "CsvField.h"
#include "DateText.h"
#include "TeamFilter.h"

namespace sferandi::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kHeader = "Giornata,Girone,Partita,Casa,Trasferta,Riposa";
constexpr std::string_view kDateHeader = ",Data,Ora";

class CsvEvents final : public ChampionshipEvents {
public:
    CsvEvents(std::span<const std::string> names, const ReportOptions& options,
              const std::optional<season::SeasonDates>& dates)
        : names_(names), filter_(options.onlyTeam), dates_(dates) {
        if (dates_ && dates_->kickOff) {
            kickOff_ = ClockTime(*dates_->kickOff);
        }
    }

    void Begin(const FixtureTable& /*table*/, const CalendarPlan& /*plan*/) override {
        text_.assign(kByteOrderMark);
        text_.append(kHeader);
        if (dates_) {
            text_.append(kDateHeader);
        }
        text_.append(kRecordEnd);
    }

    void MatchdayOpened(std::int32_t day, Leg leg) override {
        leg_ = leg;
        // Computed once per matchday, not once per record.
        if (dates_ && static_cast<std::size_t>(day) <= dates_->matchdays.size()) {
            date_ = IsoDate(dates_->matchdays[static_cast<std::size_t>(day - 1)]);
        }
    }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        const std::int32_t restingTeam = filter_.RestingTeamShown(matchday);
        const std::string_view resting =
            restingTeam == kNoTeam ? std::string_view() : Name(restingTeam);
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            const MatchSides sides = matchday.Sides(i, table);
            if (!filter_.KeepsMatch(sides)) {
                continue;
            }
            DayAndLeg(day);
            AppendNumber(text_, static_cast<std::int32_t>(i + 1));
            text_.push_back(',');
            AppendCsvField(text_, Name(sides.home));
            text_.push_back(',');
            AppendCsvField(text_, Name(sides.away));
            text_.push_back(',');
            // One team's calendar gives its rest a record of its own.
            AppendCsvField(text_, filter_.Active() ? std::string_view() : resting);
            EndRecord();
        }
        if (filter_.Active() && restingTeam != kNoTeam) {
            DayAndLeg(day);
            text_.append(",,,");
            AppendCsvField(text_, resting);
            EndRecord();
        }
    }

    void MatchdayFailed(std::int32_t day) override {
        DayAndLeg(day);
        text_.append("ERRORE,,,");
        EndRecord();
    }

    std::string TakeText() { return std::move(text_); }

private:
    void EndRecord() {
        if (dates_) {
            text_.push_back(',');
            text_.append(date_);
            text_.push_back(',');
            text_.append(kickOff_);
        }
        text_.append(kRecordEnd);
    }

    void DayAndLeg(std::int32_t day) {
        AppendNumber(text_, day);
        text_.push_back(',');
        text_.append(LegName(leg_));
        text_.push_back(',');
    }

    std::string_view Name(std::int32_t team) const {
        return names_[static_cast<std::size_t>(team)];
    }

    std::span<const std::string> names_;
    TeamFilter filter_;
    const std::optional<season::SeasonDates>& dates_;
    std::string kickOff_;  // empty without a kick-off time
    std::string date_;     // the current matchday's
    std::string text_;
    Leg leg_ = Leg::kFirst;
};

}  // namespace

CalendarText CsvCalendar(std::span<const std::string> names, const ReportOptions& options,
                         const std::optional<season::SeasonDates>& dates) {
    CsvEvents csv(names, options, dates);
    const bool complete = WalkChampionship(names.size(), csv, options.calendar);
    return {csv.TakeText(), complete};
}

}  // namespace sferandi::cli
