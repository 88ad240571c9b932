/*
 * Cuts the report into lines and walks them with one cursor, turning each matchday block into a
 * record and throwing at the first line that does not fit. The lines are views into the caller's
 * text, which must outlive the walk, while the records own copies of their strings. Methods that
 * report a line already taken step the cursor back first, because the error quotes the line under
 * it.
 */
#include "ReportReader.h"

#include <charconv>
#include <set>
#include <stdexcept>
#include <vector>

#include "OutputWords.h"

namespace sferandi::testing {

namespace {

class Lines {
public:
    explicit Lines(std::string_view text) {
        if (!text.empty() && !text.ends_with('\n')) {
            throw std::runtime_error("report: the last line has no line break");
        }
        // Every line ends in a break here, so find always succeeds: "a\n\nb\n" gives "a", "" and
        // "b". An empty text gives no lines.
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = text.find('\n', from);
            lines_.push_back(text.substr(from, end - from));
            from = end + 1;
        }
    }

    bool AtEnd() const { return at_ == lines_.size(); }
    // Past the end this looks like a blank line, so callers must ask AtEnd or go on to Next, which
    // throws there.
    std::string_view Peek() const { return AtEnd() ? std::string_view() : lines_[at_]; }
    std::string_view Next() {
        if (AtEnd()) {
            Fail("the report ends inside a block");
        }
        return lines_[at_++];
    }
    void Expect(std::string_view line) {
        if (Next() != line) {
            --at_;
            Fail("expected \"" + std::string(line) + "\"");
        }
    }
    // Moves to the first line that starts with `prefix`; false when none does.
    bool SkipTo(std::string_view prefix) {
        while (!AtEnd() && !lines_[at_].starts_with(prefix)) {
            ++at_;
        }
        return !AtEnd();
    }
    // The position is unsigned, so stepping back past the first line would wrap round to a huge
    // index.
    void Back(std::size_t count) {
        if (count > at_) {
            Fail("the report starts inside a block");
        }
        at_ -= count;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("report line " + std::to_string(at_ + 1) + ": " + what + ", not \"" +
                                 std::string(Peek()) + "\"");
    }

private:
    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
};

// "Giornata: 8" or "Giornata: 8 (ritorno)".
MatchdayRecord Heading(Lines& lines, std::int32_t expectedDay) {
    const std::string_view heading = lines.Next();
    // Without the label the rest is empty, from_chars finds no digits, and the check below refuses
    // the line.
    std::string_view rest = heading.starts_with(kMatchdayLabel)
                                ? heading.substr(kMatchdayLabel.size())
                                : std::string_view();
    MatchdayRecord matchday;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), matchday.day);
    // Drops the digits, leaving " (ritorno)" of "8 (ritorno)"; what remains must be nothing or
    // exactly one of the two notes.
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    const std::string firstNote = " (" + std::string(kFirstLegWord) + ")";
    const std::string secondNote = " (" + std::string(kSecondLegWord) + ")";
    if (error != std::errc() || matchday.day != expectedDay ||
        !(rest.empty() || rest == firstNote || rest == secondNote)) {
        lines.Back(1);
        lines.Fail("expected the heading of matchday " + std::to_string(expectedDay));
    }
    // A heading without a note belongs to a one-leg calendar and counts as the first leg.
    matchday.leg = rest == secondNote ? kSecondLegWord : kFirstLegWord;
    return matchday;
}

// A name may itself hold " - ", so each place where a line could split is tried. With the names
// "A" and "B - C", the line "A - B - C" splits only after "A"; were "A - B" and "C" names too, it
// would split twice and be refused.
class MatchLineReader {
public:
    explicit MatchLineReader(std::span<const std::string> names) : names_(names.begin(), names.end()) {}

    bool IsName(std::string_view text) const { return names_.contains(text); }

    // The two names of "home - away", or false when the line is no match.
    bool Read(std::string_view line, MatchRecord& match, const Lines& lines) const {
        int splits = 0;
        for (std::size_t join = line.find(kMatchJoin); join != std::string_view::npos;
             join = line.find(kMatchJoin, join + 1)) {
            const std::string_view home = line.substr(0, join);
            const std::string_view away = line.substr(join + kMatchJoin.size());
            if (IsName(home) && IsName(away)) {
                match = {std::string(home), std::string(away)};
                ++splits;
            }
        }
        if (splits > 1) {
            lines.Fail("a match line that splits into two names in more than one way");
        }
        return splits == 1;
    }

private:
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> names_;
};

}  // namespace

CalendarRecord CalendarFromReport(std::string_view text, std::span<const std::string> names) {
    Lines lines(text);
    const MatchLineReader reader(names);
    CalendarRecord calendar;
    if (!lines.SkipTo(kMatchdayLabel)) {
        lines.Fail("no matchday in the report");
    }
    // A heading stands below a blank line and a separator; going back over both lets the loop read
    // the first block like the others.
    lines.Back(2);
    while (!lines.AtEnd()) {
        lines.Expect("");
        lines.Expect(kReportSeparator);
        // Only the summary, which is not read, follows the matchdays.
        if (calendar.failedDay || lines.Peek() == kSummaryTitle) {
            if (lines.Peek() != kSummaryTitle) {
                lines.Fail("expected the summary after the failed matchday");
            }
            break;
        }
        // The number expected follows from the matchdays already stored: after seven completed
        // ones the heading must say 8.
        MatchdayRecord matchday =
            Heading(lines, static_cast<std::int32_t>(calendar.matchdays.size()) + 1);
        // A blank line straight after the heading marks the failed matchday. It sets failedDay and
        // is not stored among the matchdays.
        if (lines.Peek().empty()) {
            lines.Expect("");
            lines.Expect(kReportSeparator);
            lines.Expect(kFailureLine);
            lines.Expect(kReportSeparator);
            calendar.failedDay = matchday.day;
            continue;
        }
        MatchRecord match;
        for (std::string_view line = lines.Next(); line != kReportSeparator; line = lines.Next()) {
            // The name check keeps a match of a home team called "Riposa: X" from being taken for
            // a rest. Once a team rests, neither a match nor a second rest is accepted before the
            // separator.
            if (line.starts_with(kRestingLabel) && reader.IsName(line.substr(kRestingLabel.size())) &&
                !matchday.resting) {
                matchday.resting = std::string(line.substr(kRestingLabel.size()));
            } else if (!matchday.resting && reader.Read(line, match, lines)) {
                matchday.matches.push_back(match);
            } else {
                lines.Back(1);
                lines.Fail("expected a match, the resting team or the separator");
            }
        }
        calendar.matchdays.push_back(std::move(matchday));
    }
    return calendar;
}

}  // namespace sferandi::testing
