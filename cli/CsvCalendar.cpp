#include "CsvCalendar.h"

#include <string_view>

#include "AppendNumber.h"
#include "ChampionshipWalk.h"
#include "CsvField.h"

namespace sferandi::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kHeader = "Giornata,Partita,Squadra 1,Squadra 2,Riposa";

class CsvEvents final : public ChampionshipEvents {
public:
    explicit CsvEvents(std::span<const std::string> names) : names_(names) {}

    void Begin(const FixtureTable& /*table*/) override {
        text_.assign(kByteOrderMark);
        text_.append(kHeader);
        text_.append(kRecordEnd);
    }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        const std::string_view resting =
            matchday.restingTeam == kNoTeam ? std::string_view() : Name(matchday.restingTeam);
        std::int32_t place = 0;
        for (const std::int32_t match : matchday.Matches()) {
            const Pairing& pairing = table.PairingOf(match);
            AppendNumber(text_, day);
            text_.push_back(',');
            AppendNumber(text_, ++place);
            text_.push_back(',');
            AppendCsvField(text_, Name(pairing.first));
            text_.push_back(',');
            AppendCsvField(text_, Name(pairing.second));
            text_.push_back(',');
            AppendCsvField(text_, resting);
            text_.append(kRecordEnd);
        }
    }

    void MatchdayFailed(std::int32_t day) override {
        AppendNumber(text_, day);
        text_.append(",ERRORE,,,");
        text_.append(kRecordEnd);
    }

    std::string TakeText() { return std::move(text_); }

private:
    std::string_view Name(std::int32_t team) const {
        return names_[static_cast<std::size_t>(team)];
    }

    std::span<const std::string> names_;
    std::string text_;
};

}  // namespace

CalendarText CsvCalendar(std::span<const std::string> names) {
    CsvEvents csv(names);
    const bool complete = WalkChampionship(names.size(), csv);
    return {csv.TakeText(), complete};
}

}  // namespace sferandi::cli
