// The files of the league's website: exactly the pages, calendar files and
// PDF a league expects, every link leading to one of them, and without
// dates no calendar file but a page that says why.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "CaseName.h"
#include "Plan.h"
#include "RunContext.h"
#include "SiteFiles.h"

namespace {

using sferandi::testing::operator<<;

using namespace sferandi;
using outputs::SiteFile;

season::Season Planned(season::SeasonSpec asked) {
    season::PlanResult plan = season::Plan(asked);
    return std::get<season::Season>(std::move(plan));
}

season::SeasonSpec League(std::vector<std::string> teams, bool dates) {
    season::SeasonSpec asked;
    asked.teams = std::move(teams);
    asked.method = Method::kBerger;
    asked.returnLeg = ReturnLeg::kMirrored;
    if (dates) {
        asked.start = QDate(2027, 9, 5);
        asked.kickOff = QTime(15, 30);
        asked.zone = "Europe/Rome";
    }
    return asked;
}

std::vector<std::string> Names(const std::vector<SiteFile>& files) {
    std::vector<std::string> names;
    for (const SiteFile& file : files) names.push_back(file.name);
    return names;
}

std::set<std::string> Links(const SiteFile& page) {
    const std::string html = page.bytes.toStdString();
    static const std::regex link(R"re((?:href|src)="([^"]*)")re");
    std::set<std::string> links;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link);
         it != std::sregex_iterator(); ++it) {
        links.insert((*it)[1]);
    }
    return links;
}

struct SiteCase {
    std::string name;
    std::vector<std::string> teams;
    bool dates;
    std::vector<std::string> files;  // in the order they are written
};

class SiteFilesOf : public ::testing::TestWithParam<SiteCase> {};

TEST_P(SiteFilesOf, AreExactlyTheLeaguesAndLinkOnlyToEachOther) {
    const SiteCase& row = GetParam();
    const std::vector<SiteFile> files = outputs::SiteFiles(
        Planned(League(row.teams, row.dates)), outputs::StampedContext("16/12/2026 10:00:00"));
    ASSERT_EQ(Names(files), row.files);
    // Every file but the folder's memory of the names, which is no page.
    std::set<std::string> names(row.files.begin(), row.files.end());
    names.erase(".sferandi-sito.json");
    std::set<std::string> linked;
    for (const SiteFile& file : files) {
        EXPECT_FALSE(file.bytes.isEmpty()) << file.name;
        if (!file.name.ends_with(".html")) continue;
        const std::set<std::string> links = Links(file);
        for (const std::string& link : links) {
            EXPECT_TRUE(names.contains(link)) << file.name << " links to " << link;
        }
        linked.insert(links.begin(), links.end());
        EXPECT_EQ(file.bytes.contains("calendario del telefono (.ics)"), row.dates) << file.name;
        EXPECT_EQ(file.bytes.contains("non hanno ancora date"), !row.dates) << file.name;
        // A calendar never published has no changes to tell.
        EXPECT_FALSE(file.bytes.contains("Variazioni al calendario")) << file.name;
    }
    // Every file is reached from the pages, the index from every club's.
    EXPECT_EQ(linked, names);
}

INSTANTIATE_TEST_SUITE_P(
    Site, SiteFilesOf,
    ::testing::Values(
        SiteCase{"WithDates",
                 {"Atalanta", "Bologna", "Città"},
                 true,
                 {"atalanta.html", "atalanta.ics", "bologna.html", "bologna.ics", "citta.html",
                  "citta.ics", "calendario.ics", "calendario.pdf", ".sferandi-sito.json", "index.html"}},
        SiteCase{"WithoutDates",
                 {"Atalanta", "Bologna", "Città"},
                 false,
                 {"atalanta.html", "bologna.html", "citta.html", "calendario.pdf", ".sferandi-sito.json",
                  "index.html"}},
        SiteCase{"EqualNamesAndTheCalendarsName",
                 {"Roma", "Roma", "Calendario"},
                 true,
                 {"roma.html", "roma.ics", "roma-2.html", "roma-2.ics", "calendario-2.html",
                  "calendario-2.ics", "calendario.ics", "calendario.pdf", ".sferandi-sito.json", "index.html"}}),
    sferandi::testing::CaseName{});

}  // namespace

int main(int argc, char** argv) {
    // The PDF is painted with Qt's graphical module: an application, not a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
