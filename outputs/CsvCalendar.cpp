/*
 * Writes a season as CSV, one record per match, by appending to a single string. Each record
 * starts with DayAndLeg and ends with EndRecord: the first also refreshes the cached date that the
 * second writes, so the order matters. Dated seasons get two more columns in the header and in
 * each record, which keeps the column count even. A season that stopped early ends with an error
 * record.
 */
#include "CsvCalendar.h"

#include <string_view>

#include "AppendNumber.h"
#include "CalendarNames.h"
#include "CsvField.h"
#include "DateText.h"

namespace sferandi::outputs {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kHeader = "Giornata,Girone,Partita,Casa,Trasferta,Riposa";
constexpr std::string_view kDateHeader = ",Data,Ora";

class CsvWriter {
public:
    // The season is held by reference and must outlive the writer.
    explicit CsvWriter(const season::Season& season) : season_(season) {
        if (season_.dates && season_.dates->kickOff) {
            kickOff_ = ClockTime(*season_.dates->kickOff);
        }
    }

    std::string Write() {
        // The mark lets spreadsheet programs recognise the text as UTF-8.
        text_.assign(kByteOrderMark);
        text_.append(kHeader);
        if (season_.dates) {
            text_.append(kDateHeader);
        }
        text_.append(kRecordEnd);
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            Matchday(matchday);
        }
        if (!season_.Complete()) {
            DayAndLeg(season_.failedDay, season_.failedLeg);
            // The word stands in the Partita column and the three commas leave Casa, Trasferta and
            // Riposa empty, so the record still has the header's six fields.
            text_.append("ERRORE,,,");
            EndRecord();
        }
        // Moves the text out, so a writer serves for one call.
        return std::move(text_);
    }

private:
    void Matchday(const season::SeasonMatchday& matchday) {
        // The absent team is replaced by empty text before any name lookup.
        const std::string_view resting =
            matchday.resting == kNoTeam ? std::string_view() : Name(matchday.resting);
        for (const season::SeasonMatch& match : matchday.matches) {
            DayAndLeg(matchday.number, matchday.leg);
            AppendNumber(text_, match.place);
            text_.push_back(',');
            AppendCsvField(text_, Name(match.sides.home));
            text_.push_back(',');
            AppendCsvField(text_, Name(match.sides.away));
            text_.push_back(',');
            // One team's calendar gives its rest a record of its own.
            AppendCsvField(text_, season_.onlyTeam ? std::string_view() : resting);
            EndRecord();
        }
        if (season_.onlyTeam && matchday.resting != kNoTeam) {
            DayAndLeg(matchday.number, matchday.leg);
            // Leaves match, home and away empty, so the name falls in the sixth column, Riposa.
            text_.append(",,,");
            AppendCsvField(text_, resting);
            EndRecord();
        }
    }

    void DayAndLeg(std::int32_t day, Leg leg) {
        AppendNumber(text_, day);
        text_.push_back(',');
        text_.append(LegName(leg));
        text_.push_back(',');
        // Computed once per matchday, not once per record.
        if (season_.dates && day != dateOf_) {
            const QDate* date = season_.DateOf(day);
            // A day without a date clears the cache, so the previous matchday's date is not
            // written again.
            date_ = date != nullptr ? IsoDate(*date) : std::string();
            dateOf_ = day;
        }
    }

    void EndRecord() {
        // Both columns are written even when the date or the kick-off is empty, to stay in line
        // with the header.
        if (season_.dates) {
            text_.push_back(',');
            text_.append(date_);
            text_.push_back(',');
            text_.append(kickOff_);
        }
        text_.append(kRecordEnd);
    }

    std::string_view Name(std::int32_t team) const { return season_.Name(team); }

    const season::Season& season_;
    std::string kickOff_;     // empty without a kick-off time
    std::string date_;        // matchday dateOf_'s
    // The matchday whose date is cached; 0 until the first lookup.
    std::int32_t dateOf_ = 0;
    std::string text_;
};

}  // namespace

CalendarText CsvCalendar(const season::Season& season, const RunContext& /*context*/) {
    return {CsvWriter(season).Write(), season.Complete()};
}

}  // namespace sferandi::outputs
