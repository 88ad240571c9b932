/*
 * Turns the championship walk's events into CSV text. CsvCalendar hands a CsvEvents to
 * WalkChampionship, which reports matchday after matchday, and every event appends to one string
 * that is taken out once the walk is over. The leg arrives only when a matchday opens, so it is
 * kept for the records written when that matchday completes or fails.
 */
#include "CsvCalendar.h"

#include <string_view>

#include "AppendNumber.h"
#include "CalendarNames.h"
#include "ChampionshipWalk.h"
#include "CsvField.h"

namespace sferandi::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kHeader = "Giornata,Girone,Partita,Casa,Trasferta,Riposa";

class CsvEvents final : public ChampionshipEvents {
public:
    explicit CsvEvents(std::span<const std::string> names) : names_(names) {}

    void Begin(const FixtureTable& /*table*/, const CalendarPlan& /*plan*/) override {
        // Assigning, not appending, makes the byte-order mark the first bytes of the text whatever
        // the string held before.
        text_.assign(kByteOrderMark);
        text_.append(kHeader);
        text_.append(kRecordEnd);
    }

    void MatchdayOpened(std::int32_t /*day*/, Leg leg) override { leg_ = leg; }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        // An empty view makes the last field empty. The resting team belongs to the matchday, so
        // its name is repeated on each of that matchday's records.
        const std::string_view resting =
            matchday.restingTeam == kNoTeam ? std::string_view() : Name(matchday.restingTeam);
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            const MatchSides sides = matchday.Sides(i, table);
            DayAndLeg(day);
            AppendNumber(text_, static_cast<std::int32_t>(i + 1));
            text_.push_back(',');
            AppendCsvField(text_, Name(sides.home));
            text_.push_back(',');
            AppendCsvField(text_, Name(sides.away));
            text_.push_back(',');
            AppendCsvField(text_, resting);
            text_.append(kRecordEnd);
        }
    }

    void MatchdayFailed(std::int32_t day) override {
        DayAndLeg(day);
        // After "3,andata," this gives "3,andata,ERRORE,,,": five commas, so the record keeps the
        // header's six fields.
        text_.append("ERRORE,,,");
        text_.append(kRecordEnd);
    }

    // Moves the text out, so it is meant to be called once, after the walk.
    std::string TakeText() { return std::move(text_); }

private:
    void DayAndLeg(std::int32_t day) {
        AppendNumber(text_, day);
        text_.push_back(',');
        text_.append(LegName(leg_));
        text_.push_back(',');
    }

    std::string_view Name(std::int32_t team) const {
        return names_[static_cast<std::size_t>(team)];
    }

    // A view of the caller's names, which must outlive this object.
    std::span<const std::string> names_;
    std::string text_;
    Leg leg_ = Leg::kFirst;
};

}  // namespace

CalendarText CsvCalendar(std::span<const std::string> names, const CalendarOptions& options) {
    CsvEvents csv(names);
    const bool complete = WalkChampionship(names.size(), csv, options);
    return {csv.TakeText(), complete};
}

}  // namespace sferandi::cli
