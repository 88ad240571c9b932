// Team names reach the text exactly as given; the engine never compares them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CalendarReport.h"
#include "RecordingSink.h"

namespace sferandi {
namespace {

struct NamesCase {
    const char* name;
    std::array<std::string, 3> teams;
};

// The awkward rows would expose trimming, re-encoding or merging: outer and double spaces, an
// empty name, two equal names, and names such as "A - B" and "Riposa: C" that look like the
// report's own match and rest lines.
const NamesCase kNamesCases[] = {
    {"Spaces", {" Real  Valle ", "Atletico Lago", "San Marco"}},
    {"Accents", {"Città di Forlì", "Società Ginnastica", "Perché Sì"}},
    {"Quotes", {"\"Le Aquile\"", "L'Aquila", "`Tre` 'Stelle'"}},
    {"NonLatin", {"Олимп", "Ολυμπιακός", "東京"}},
    {"TwoEqualNames", {"Roma", "Roma", "Lazio"}},
    {"EmptyAndSymbols", {"", "A - B", "Riposa: C"}},
};

class ReportNamesTest : public ::testing::TestWithParam<NamesCase> {};

// Three teams play 0-1 (2 rests), 0-2 (1 rests), 1-2 (0 rests).
TEST_P(ReportNamesTest, AppearVerbatim) {
    const auto& t = GetParam().teams;
    testing::RecordingSink sink;
    BuildChampionship(std::vector<std::string>(t.begin(), t.end()), sink, "stamp");

    // Stops the test here on a wrong size, because indices up to 24 are read below. Matchdays lie
    // six lines apart, so the match lines fall at 11, 17 and 23, each followed by its rest line.
    ASSERT_EQ(sink.lines.size(), 26U);
    EXPECT_EQ(sink.lines[11], t[0] + " - " + t[1]);
    EXPECT_EQ(sink.lines[12], "Riposa: " + t[2]);
    EXPECT_EQ(sink.lines[17], t[0] + " - " + t[2]);
    EXPECT_EQ(sink.lines[18], "Riposa: " + t[1]);
    EXPECT_EQ(sink.lines[23], t[1] + " - " + t[2]);
    EXPECT_EQ(sink.lines[24], "Riposa: " + t[0]);
}

INSTANTIATE_TEST_SUITE_P(Names, ReportNamesTest, ::testing::ValuesIn(kNamesCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sferandi
