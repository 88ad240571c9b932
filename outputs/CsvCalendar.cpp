/*
 * Builds the whole spreadsheet text in one string: the byte-order mark, the heading record, the
 * matches matchday by matchday and, for a season that failed, an error record at the end. A record
 * is opened by DayAndLeg, which also looks up the matchday's date, filled by its caller as far as
 * Riposa, and closed by EndRecord, which may use that date. The optional columns hang on the same
 * conditions in the headings and in the records, so the two must change together.
 */
#include "CsvCalendar.h"

#include <string_view>

#include "AppendNumber.h"
#include "CalendarNames.h"
#include "CsvField.h"
#include "DateText.h"
#include "MatchNotes.h"

namespace sferandi::outputs {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kHeadings[] = {"Giornata", "Girone",    "Partita",
                                          "Casa",     "Trasferta", "Riposa"};
constexpr std::string_view kDateHeadings[] = {"Data", "Ora"};
constexpr std::string_view kGroundHeading = "Campo";
// Once the published calendar has changed: each match's state, and where
// it moved, when it was planned.
constexpr std::string_view kStateHeading = "Stato";
constexpr std::string_view kOriginalHeadings[] = {"Data originale", "Ora originale"};

class CsvWriter {
public:
    // One entry in the change log is enough to set changed_, which adds the state columns and also
    // makes matches show their own dates. The season's kick-off is turned into text here once,
    // since many records may repeat it.
    CsvWriter(const season::Season& season, char separator)
        : season_(season), separator_(separator), changed_(!season.changeLog.empty()) {
        if (season_.dates && season_.dates->kickOff) {
            kickOff_ = ClockTime(*season_.dates->kickOff);
        }
    }

    // Six fields are in every record; dates add two, grounds one, and changes one, or three when
    // there are dates: 6 + 2 + 1 + 3 = 12 at most. To be called once, since the text is moved out
    // at the end.
    std::string Write() {
        text_.assign(kByteOrderMark);
        for (const std::string_view heading : kHeadings) {
            // Compares the words, not the position, so no later heading may read "Giornata" as
            // well.
            if (heading != kHeadings[0]) {
                text_.push_back(separator_);
            }
            text_.append(heading);
        }
        if (season_.dates) {
            for (const std::string_view heading : kDateHeadings) {
                text_.push_back(separator_);
                text_.append(heading);
            }
        }
        if (season_.HasGrounds()) {
            text_.push_back(separator_);
            text_.append(kGroundHeading);
        }
        if (changed_) {
            text_.push_back(separator_);
            text_.append(kStateHeading);
            for (const std::string_view heading : kOriginalHeadings) {
                if (season_.dates) {
                    text_.push_back(separator_);
                    text_.append(heading);
                }
            }
        }
        text_.append(kRecordEnd);
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            Matchday(matchday);
        }
        if (!season_.Complete()) {
            DayAndLeg(season_.failedDay, season_.failedLeg);
            text_.append("ERRORE");
            // The three separators leave Casa, Trasferta and Riposa empty: "7,andata,ERRORE,,,".
            // EndRecord then adds the optional columns.
            EmptyFields(3);
            EndRecord();
        }
        return std::move(text_);
    }

private:
    void Matchday(const season::SeasonMatchday& matchday) {
        const std::string_view resting =
            matchday.resting == kNoTeam ? std::string_view() : Name(matchday.resting);
        for (const season::Fixture& match : matchday.matches) {
            DayAndLeg(matchday.number, matchday.leg);
            AppendNumber(text_, match.place);
            text_.push_back(separator_);
            AppendCsvText(text_, Name(match.sides.home));
            text_.push_back(separator_);
            AppendCsvText(text_, Name(match.sides.away));
            text_.push_back(separator_);
            // One team's calendar gives its rest a record of its own.
            AppendCsvText(text_, season_.onlyTeam ? std::string_view() : resting);
            EndRecord(match.When(), match.Ground(), &match);
        }
        // Here the three empty fields come before the name: "5,andata,,,,Bologna" has nothing
        // under Partita, Casa and Trasferta.
        if (season_.onlyTeam && matchday.resting != kNoTeam) {
            DayAndLeg(matchday.number, matchday.leg);
            EmptyFields(3);
            AppendCsvText(text_, resting);
            EndRecord();
        }
    }

    // Ends with a separator, so the caller writes the Partita field straight after it. It must run
    // before EndRecord, which falls back on the date_ set here.
    void DayAndLeg(std::int32_t day, Leg leg) {
        AppendNumber(text_, day);
        text_.push_back(separator_);
        text_.append(LegName(leg));
        text_.push_back(separator_);
        // Computed once per matchday, not once per record.
        if (season_.dates && day != dateOf_) {
            const QDate* date = season_.DateOf(day);
            // A matchday without a date empties date_, so that the previous matchday's date is not
            // carried over.
            date_ = date != nullptr ? IsoDate(*date) : std::string();
            dateOf_ = day;
        }
    }

    // The separators after `count` empty fields.
    void EmptyFields(int count) { text_.append(static_cast<std::size_t>(count), separator_); }

    // A match's record carries its own date and time, which the home club's
    // kick-off may move off the matchday's; other records the matchday's.
    void EndRecord(const std::optional<season::MatchTime>& when = std::nullopt,
                   std::string_view ground = {}, const season::Fixture* match = nullptr) {
        if (season_.dates) {
            text_.push_back(separator_);
            // A match's own time is used only after changes or when home clubs have kick-offs.
            // Otherwise, and for rests and the error record, which pass no time, the texts already
            // prepared are used.
            if (when && (changed_ || !season_.dates->homeKickOffs.empty())) {
                text_.append(IsoDate(when->date));
                text_.push_back(separator_);
                if (when->kickOff) text_.append(ClockTime(*when->kickOff));
            } else {
                text_.append(date_);
                text_.push_back(separator_);
                text_.append(kickOff_);
            }
        }
        if (season_.HasGrounds()) {
            text_.push_back(separator_);
            AppendCsvText(text_, ground);
        }
        if (changed_) {
            StateFields(match);
        }
        text_.append(kRecordEnd);
    }

    // Writes one field without dates and three with them, match or no match: a null match, or one
    // with no original time, leaves fields empty but keeps their separators, so the columns stay
    // under their headings.
    void StateFields(const season::Fixture* match) {
        text_.push_back(separator_);
        if (match != nullptr) {
            text_.append(StateWord(match->state));
        }
        if (!season_.dates) {
            return;
        }
        const auto original = match != nullptr ? match->Original() : std::nullopt;
        text_.push_back(separator_);
        if (original) text_.append(IsoDate(original->date));
        text_.push_back(separator_);
        if (original && original->kickOff) text_.append(ClockTime(*original->kickOff));
    }

    std::string_view Name(std::int32_t team) const { return season_.Name(team); }

    // Held by reference, so the season must outlive the writer; in CsvCalendar the writer lasts
    // for one expression.
    const season::Season& season_;
    char separator_;
    bool changed_;  // the published calendar has changes
    std::string kickOff_;     // empty without a kick-off time
    std::string date_;        // matchday dateOf_'s
    // 0 until a matchday has been looked up, while date_ is still empty.
    std::int32_t dateOf_ = 0;
    std::string text_;
};

}  // namespace

// Complete() goes out beside the text, so a caller can tell a failed season without searching for
// the error record.
CalendarText CsvCalendar(const season::Season& season, const RunContext& context) {
    return {CsvWriter(season, context.csvSeparator).Write(), season.Complete()};
}

}  // namespace sferandi::outputs
