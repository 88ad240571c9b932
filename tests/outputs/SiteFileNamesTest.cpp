// Each club's file names on the league's website: ASCII, safe as a file
// name on any system, unique however the names are alike, and the same for
// the same list.

#include <gtest/gtest.h>

#include <QString>
#include <QUuid>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CaseName.h"
#include "SiteFileNames.h"
#include "SiteNameMemory.h"

namespace {

using sferandi::testing::operator<<;

using sferandi::outputs::ClubFileStems;
using sferandi::outputs::SiteNameMemory;

// The two lists run in parallel: `stems[i]` is the stem expected for `teams[i]`, so the order of
// the teams matters, as an earlier club takes a name before a later one.
struct StemCase {
    std::string name;
    std::vector<std::string> teams;
    std::vector<std::string> stems;
};

class ClubStems : public ::testing::TestWithParam<StemCase> {};

// Compares with the exact stems first, then checks rules that hold for every row, so a new row
// with a wrongly written expectation still fails if its stems are unsafe, too long or alike.
TEST_P(ClubStems, AreSafeUniqueAndReadable) {
    const std::vector<std::string> stems = ClubFileStems(GetParam().teams);
    EXPECT_EQ(stems, GetParam().stems);
    // Lowercase ASCII letters and digits, with single hyphens only between them: an empty stem, a
    // dot, a slash or a hyphen at either end does not match.
    const std::regex safe("[a-z0-9]+(-[a-z0-9]+)*");
    for (const std::string& stem : stems) {
        EXPECT_TRUE(std::regex_match(stem, safe)) << stem;
        // A name is cut to 40 characters at most, as the long names below show; the other four
        // leave room for a suffix such as "-2" or "-999".
        EXPECT_LE(stem.size(), 44U) << stem;
    }
    // A set drops duplicates, so the sizes agree only when no two clubs share a stem.
    EXPECT_EQ(std::set<std::string>(stems.begin(), stems.end()).size(), stems.size());
    EXPECT_EQ(ClubFileStems(GetParam().teams), stems);
}

// One word of 120 letters has no gap to cut at, so it is cut inside the word, to 40.
const std::string kLong(120, 'a');

// In the long name, three words make 37 characters (12 + 1 + 8 + 1 + 15); a hyphen and
// "polisportiva" would make 50, so the cut falls before it.
INSTANTIATE_TEST_SUITE_P(
    Site, ClubStems,
    ::testing::Values(
        StemCase{"ItalianNames",
                 {"Atalanta", "Pro Vercelli 1892", "Città di Castello", "Sant'Angelo"},
                 {"atalanta", "pro-vercelli-1892", "citta-di-castello", "sant-angelo"}},
        StemCase{"AccentsAndCaseSlugAlike",
                 {"Città", "Citta", "CITTÀ"},
                 {"citta", "citta-2", "citta-3"}},
        StemCase{"EqualNamesAreTwoClubs", {"Roma", "Roma"}, {"roma", "roma-2"}},
        // The second Roma takes roma-2 before the club called so reaches it.
        StemCase{"SuffixMeetsAName", {"Roma", "Roma", "Roma 2"}, {"roma", "roma-2", "roma-2-2"}},
        StemCase{"TheSiteOwnFilesAreTaken",
                 {"Calendario", "Index", "index.html"},
                 {"calendario-2", "index-2", "index-html"}},
        StemCase{"DeviceNamesOfOtherSystems", {"CON", "Nul", "Com1"}, {"con-2", "nul-2", "com1-2"}},
        StemCase{"PathsAndDotsAreNoPart",
                 {"../../etc/passwd", ".hidden", "a/b\\c", "  -x-  "},
                 {"etc-passwd", "hidden", "a-b-c", "x"}},
        StemCase{"LettersBeyondAccents",
                 {"Weiß", "Ærø", "Łódź", "Đakovo"},
                 {"weiss", "aero", "lodz", "dakovo"}},
        StemCase{"OtherScriptsInLatinLetters",
                 {"Ολυμπιακός", "Спартак", "北京"},
                 {"olympiakos", "spartak", "bei-jing"}},
        StemCase{"NothingLeft", {"!!!", "★", "—"}, {"squadra", "squadra-2", "squadra-3"}},
        StemCase{"LongNamesCutBetweenWords",
                 {"Associazione Sportiva Dilettantistica Polisportiva Giovanile Salesiana",
                  kLong},
                 {"associazione-sportiva-dilettantistica", std::string(40, 'a')}}),
    sferandi::testing::CaseName{});

// What the folder remembers of an earlier export: club 1 was "Bologna",
// club 9 has left the league, and a memory file edited by hand.
QUuid Club(int number) {
    // Pads the number with zeros to the 12 digits of the last group, so that the text parses:
    // unpadded, every club would get the same null id. Numbers start at 1, as 0 would give the
    // null id too.
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(number, 12, 10, QChar('0')));
}

struct KeptCase {
    std::string name;
    std::vector<std::string> teams;  // clubs 1, 2, ... in order
    // Stems by club id, not by position: it may lack a club of the list or hold one no longer in
    // it.
    SiteNameMemory kept;
    std::vector<std::string> stems;
};

class KeptStems : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptStems, FollowTheClubNotItsName) {
    std::vector<QUuid> clubIds;
    // Counts from 1 so that the first team is `Club(1)`, the id the rows use in `kept`.
    for (std::size_t i = 1; i <= GetParam().teams.size(); ++i) {
        clubIds.push_back(Club(static_cast<int>(i)));
    }
    EXPECT_EQ(ClubFileStems(GetParam().teams, clubIds, GetParam().kept), GetParam().stems);
}

// A remembered stem is taken before new ones are given: "Bologna" as club 2 gets "bologna-2" while
// club 1 holds "bologna". One that is a path, starts with a dot or is the site's own file is
// dropped, and the stem comes from the club's name again.
INSTANTIATE_TEST_SUITE_P(
    Site, KeptStems,
    ::testing::Values(
        KeptCase{"RenamedClubKeepsItsFiles",
                 {"Bergamo", "Como"},
                 {{Club(1), "bologna"}, {Club(2), "como"}},
                 {"bologna", "como"}},
        KeptCase{"ANewClubOfTheOldNameTakesAnother",
                 {"Bergamo", "Bologna"},
                 {{Club(1), "bologna"}},
                 {"bologna", "bologna-2"}},
        KeptCase{"AClubGoneKeepsItsNameTaken",
                 {"Atalanta", "Bari"},
                 {{Club(9), "bari"}},
                 {"atalanta", "bari-2"}},
        KeptCase{"AnUnsafeNameReadIsNotKept",
                 {"Bologna", "Como", "Genoa"},
                 {{Club(1), "../index"}, {Club(2), ".como"}, {Club(3), "calendario"}},
                 {"bologna", "como", "genoa"}}),
    sferandi::testing::CaseName{});

}  // namespace
