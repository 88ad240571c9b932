/*
 * Turns the driver's CSV text back into a calendar in two stages. ReadCsv splits the text into
 * records of plain fields, knowing only the quoting rules, and CalendarFromCsv then gives the
 * columns their meaning and groups consecutive records into matchdays. Either stage throws at the
 * first departure from the layout, so a calendar is returned only when its records passed the
 * checks.
 */
#include "CsvReader.h"

#include <charconv>
#include <stdexcept>

#include "OutputWords.h"

namespace sferandi::testing {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Compared whole, so the names and their order both matter. Its size is also the number of fields
// required of each later record.
const CsvRecord kHeader = {"Giornata", "Girone", "Partita", "Casa", "Trasferta", "Riposa"};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("CSV: " + what);
}

// The whole field must be a number: from_chars stops at the first character it cannot use, so
// \"3a\" leaves end short of the field's end and is refused. The row is used only for the message,
// with the header as record 0.
std::int32_t Number(const std::string& field, std::size_t row) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
        Fail("record " + std::to_string(row) + ": \"" + field + "\" is not a number");
    }
    return value;
}

// A team's name as the CSV writes it, less the apostrophe that keeps a
// spreadsheet from taking it for a formula.
std::string NameOf(const std::string& field) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r'";
    // The apostrophe goes only when a formula character follows it: '=Alfa becomes =Alfa, while
    // 'Alfa and a lone apostrophe stay as they are.
    if (field.size() > 1 && field.front() == '\'' &&
        kFormulaStarts.find(field[1]) != std::string_view::npos) {
        return field.substr(1);
    }
    return field;
}

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::size_t at = 0;
    // Captures the position by reference, so the message gives the offset reached when the fault
    // is met.
    const auto failAt = [&at](const std::string& what) { Fail(what + " at byte " + std::to_string(at)); };
    while (at < text.size()) {
        std::string field;
        if (text[at] == '"') {
            ++at;
            for (;;) {
                if (at == text.size()) {
                    failAt("unterminated quoted field");
                }
                if (text[at] == '"') {
                    // A doubled quote stands for one quote and the field goes on; a single one
                    // closes it. This makes \"a\"\"b\" read as a\"b. Commas and line ends between
                    // the quotes are ordinary text.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field.push_back('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field.push_back(text[at++]);
            }
        } else {
            // The search includes the quote so that one in the middle of a bare field is found
            // before the next comma. An empty field ends where it starts.
            const std::size_t end = text.find_first_of(",\r\n\"", at);
            if (end == std::string_view::npos) {
                failAt("record without CR LF");
            }
            if (text[end] == '"') {
                failAt("quote inside an unquoted field");
            }
            field.assign(text.substr(at, end - at));
            at = end;
        }
        record.push_back(std::move(field));
        if (text.substr(at).starts_with(",")) {
            ++at;
        } else if (text.substr(at).starts_with("\r\n")) {
            // Both characters are required, so a lone CR or LF ends up in the error branch below.
            at += 2;
            records.push_back(std::move(record));
            // The vector was moved from, so it is cleared to make sure the next record starts
            // empty.
            record.clear();
        } else {
            failAt("field not followed by a comma or CR LF");
        }
    }
    return records;
}

CalendarRecord CalendarFromCsv(std::string_view text) {
    // The mark must be cut off before parsing, or it would become part of the first header name
    // and the comparison would fail.
    if (!text.starts_with(kByteOrderMark)) {
        Fail("no byte-order mark");
    }
    const std::vector<CsvRecord> records = ReadCsv(text.substr(kByteOrderMark.size()));
    if (records.empty() || records.front() != kHeader) {
        Fail("header record missing or wrong");
    }
    CalendarRecord calendar;
    for (std::size_t row = 1; row < records.size(); ++row) {
        const CsvRecord& record = records[row];
        if (record.size() != kHeader.size()) {
            Fail("record " + std::to_string(row) + " has " + std::to_string(record.size()) +
                 " fields");
        }
        if (calendar.failedDay) {
            Fail("record " + std::to_string(row) + " after the ERRORE record");
        }
        const std::int32_t day = Number(record[0], row);
        // The only new matchday accepted here: 1 at the start, otherwise one more than the last.
        const std::int32_t nextDay =
            calendar.matchdays.empty() ? 1 : calendar.matchdays.back().day + 1;
        const std::string& leg = record[1];
        if (leg != kFirstLegWord && leg != kSecondLegWord) {
            Fail("record " + std::to_string(row) + ": no leg named \"" + leg + "\"");
        }
        // Tested before the match number is parsed, because this column then holds a word. After
        // matchdays 1 to 3 the failure must be on 4, with the team columns empty.
        if (record[2] == kFailureLine) {
            if (day != nextDay || leg != kFirstLegWord || !record[3].empty() || !record[4].empty() ||
                !record[5].empty()) {
                Fail("malformed ERRORE record " + std::to_string(row));
            }
            calendar.failedDay = day;
            continue;
        }
        // A change of day opens a new matchday. Going back to an earlier day is refused by the
        // same test as skipping one.
        if (calendar.matchdays.empty() || day != calendar.matchdays.back().day) {
            if (day != nextDay) {
                Fail("record " + std::to_string(row) + " skips to matchday " + record[0]);
            }
            MatchdayRecord matchday;
            matchday.day = day;
            matchday.leg = leg;
            if (!record[5].empty()) {
                matchday.resting = NameOf(record[5]);
            }
            calendar.matchdays.push_back(std::move(matchday));
        }
        MatchdayRecord& matchday = calendar.matchdays.back();
        // The matches already stored give the number expected next, so the third record of a
        // matchday must say 3.
        if (Number(record[2], row) != static_cast<std::int32_t>(matchday.matches.size()) + 1) {
            Fail("record " + std::to_string(row) + ": match numbers not 1, 2, ...");
        }
        // No resting team compares as an empty field, so a matchday's records must all leave the
        // column empty or all name the same team.
        if (matchday.resting.value_or("") != NameOf(record[5]) || matchday.leg != leg) {
            Fail("record " + std::to_string(row) + ": another resting team or leg on the same matchday");
        }
        matchday.matches.push_back({NameOf(record[3]), NameOf(record[4])});
    }
    return calendar;
}

}  // namespace sferandi::testing
