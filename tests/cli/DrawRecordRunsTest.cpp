// The record of the draw written by --verbale: the numbers it lists are
// those of the calendar the same options give, a seed the driver picks is
// the one it records, and a saved season gives the same record again.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <regex>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "InProcessDriver.h"

namespace sferandi::testing {

namespace {

using cli::DriverRun;

// The \xC3\xA0 is the UTF-8 form of "à", so a name outside ASCII goes through both the record and
// the JSON. The space after it ends the escape; a hexadecimal digit there would be read as part of
// it.
const std::vector<std::string> kClubs = {"Atalanta", "Bologna", "Cagliari", "Citt\xC3\xA0 di Lodi",
                                         "Genoa",    "Inter",   "Lazio"};

// Takes the options by value, so the caller's list stays without the clubs and can be extended for
// another run.
std::vector<std::string> With(std::vector<std::string> options) {
    options.insert(options.end(), kClubs.begin(), kClubs.end());
    return options;
}

// The record's list, "3. Genoa", as the name of each number from 1.
std::vector<std::string> RecordedNames(const std::string& record) {
    std::vector<std::string> names;
    // The match starts at the newline before the number and stops short of the one after the name,
    // which leaves that newline to open the next match. Consuming it would skip every second line.
    const std::regex line("\n(\\d+)\\. ([^\n]+)");
    for (auto it = std::sregex_iterator(record.begin(), record.end(), line);
         it != std::sregex_iterator(); ++it) {
        // The numbers must run 1, 2, 3 without gaps or repeats, since the names are returned by
        // place alone.
        EXPECT_EQ(std::stoul((*it)[1]), names.size() + 1);
        names.push_back((*it)[2]);
    }
    return names;
}

TEST(DrawRecordRun, ListsTheNumbersOfTheCalendarTheSameOptionsGive) {
    // Shared by both runs. The fixed seed is what makes their draws comparable.
    const std::vector<std::string> options = {"--metodo=berger", "--andata-ritorno=fide",
                                              "--sorteggio=20261215", "--stamp=X"};
    std::vector<std::string> recordOptions = options;
    recordOptions.push_back("--verbale");
    const DriverRun record = RunInProcess(With(recordOptions));
    ASSERT_EQ(record.exitStatus, 0) << record.standardError;
    EXPECT_EQ(record.standardError, "");
    EXPECT_TRUE(record.standardOutput.starts_with("Verbale del sorteggio\n\n"));
    // The newlines on both sides make this a whole line, so a longer number that begins with the
    // same digits does not pass.
    EXPECT_NE(record.standardOutput.find("\nSeme: 20261215\n"), std::string::npos);

    std::vector<std::string> jsonOptions = options;
    jsonOptions.push_back("--formato=json");
    const DriverRun json = RunInProcess(With(jsonOptions));
    ASSERT_EQ(json.exitStatus, 0) << json.standardError;
    // Text that is not JSON gives an empty object and so empty arrays, which the size check below
    // catches.
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.standardOutput)).object();
    const QJsonArray names = root.value(QStringLiteral("squadre")).toArray();
    const QJsonArray numbers = root.value(QStringLiteral("numeri")).toArray();
    std::vector<std::string> byNumber(kClubs.size());
    ASSERT_EQ(numbers.size(), static_cast<qsizetype>(kClubs.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The two arrays run in parallel, and this inverts them: if Genoa, at index 4, has number
        // 3, its name goes to byNumber[2], to match the record's line "3. Genoa". A number outside
        // 1 to 7 makes at() throw; a repeated one leaves an empty name, which fails the
        // comparison.
        byNumber.at(static_cast<std::size_t>(numbers.at(i).toInt() - 1)) =
            names.at(i).toString().toStdString();
    }
    EXPECT_EQ(RecordedNames(record.standardOutput), byNumber);
}

TEST(DrawRecordRun, RecordsTheSeedItPicksAndASavedSeasonGivesTheSameRecord) {
    // Deleted with its contents when it goes out of scope, so it must outlive the second run,
    // which reads the saved season.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string saved = folder.filePath(QStringLiteral("s.sferandi")).toStdString();
    const DriverRun first = RunInProcess(
        With({"--metodo=berger", "--sorteggio", "--verbale", "--stamp=X", "--salva-stagione",
              saved}));
    ASSERT_EQ(first.exitStatus, 0) << first.standardError;
    std::smatch picked;
    // The matches point into first.standardError, which has to stay alive and unchanged while
    // picked is used.
    ASSERT_TRUE(std::regex_search(first.standardError, picked,
                                  std::regex("seme del sorteggio (\\d+) ")))
        << first.standardError;
    EXPECT_NE(first.standardOutput.find("\nSeme: " + picked[1].str() + "\n"), std::string::npos);
    // Names neither clubs nor seed, so both have to come from the saved season.
    const DriverRun again = RunInProcess({"--stagione", saved, "--verbale", "--stamp=X"});
    ASSERT_EQ(again.exitStatus, 0) << again.standardError;
    EXPECT_EQ(again.standardOutput, first.standardOutput);
}

}  // namespace

}  // namespace sferandi::testing
