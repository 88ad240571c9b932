// Every folder here is a season: its file, what the run shows of it (one
// team, the summary), and the calendar it gives in each format under a
// fixed stamp. The season is read, checked, planned and written with the
// libraries alone, the way any front end does, and each format must match
// its file byte for byte; the season file must also come back unchanged
// from a round trip.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "CalendarOutput.h"
#include "Plan.h"
#include "SeasonFile.h"
#include "Validate.h"

namespace {

using namespace sferandi;

// The stamp the expected files were written with, and the moment it names.
constexpr std::string_view kStamp = "15/12/2026 17:05:09";

QString Folder(const std::string& name) {
    return QString(SFERANDI_SEASON_FIXTURES) + "/" + QString::fromStdString(name);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each folder's season files: as an earlier release saved it (version 1 or
// 2), and as this one does (version 3, with its calendar).
struct FixtureFile {
    std::string folder;
    std::string file;
};

std::vector<FixtureFile> Cases() {
    std::vector<FixtureFile> cases;
    for (const QString& entry :
         QDir(SFERANDI_SEASON_FIXTURES).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& file : QDir(Folder(entry.toStdString()))
                                       .entryList({QStringLiteral("stagione*.sferandi")}, QDir::Files)) {
            cases.push_back({entry.toStdString(), file.toStdString()});
        }
    }
    return cases;
}

struct View {
    std::optional<std::string> onlyTeam;
    bool teamSummary = false;
};

View ReadView(const QString& folder) {
    View view;
    const QJsonObject object = QJsonDocument::fromJson(Contents(folder + "/vista.json")).object();
    if (object.contains("squadra")) view.onlyTeam = object["squadra"].toString().toStdString();
    view.teamSummary = object["riepilogo"].toBool();
    return view;
}

class SeasonFixture : public ::testing::TestWithParam<FixtureFile> {
protected:
    season::SeasonSpec ReadAsked() {
        const season::SeasonFileRead read = season::ReadSeasonFile(file_);
        if (const auto* error = std::get_if<season::SeasonFileError>(&read)) {
            ADD_FAILURE() << error->reason;
            return {};
        }
        return std::get<season::SeasonSpec>(read);
    }

    QString folder_ = Folder(GetParam().folder);
    QString file_ = folder_ + "/" + QString::fromStdString(GetParam().file);
};

TEST_P(SeasonFixture, TheSeasonFileComesBackUnchanged) {
    EXPECT_EQ(season::SeasonFileBytes(ReadAsked()), Contents(file_));
}

// A file of version 3 shows its calendar as saved: none is drawn.
TEST_P(SeasonFixture, TheNewestVersionIsShownWithoutDrawingAgain) {
    const season::SeasonSpec asked = ReadAsked();
    const std::size_t drawn = season::CalendarsDrawn();
    ASSERT_TRUE(std::holds_alternative<season::Season>(season::Plan(asked)));
    EXPECT_EQ(season::CalendarsDrawn() - drawn, asked.saved ? 0u : 1u);
    EXPECT_EQ(asked.saved != nullptr,
              GetParam().file == "stagione-3.sferandi" && GetParam().folder != "classico-10-errore");
}

TEST_P(SeasonFixture, EveryFormatIsWrittenAsExpected) {
    const season::SeasonSpec asked = ReadAsked();
    ASSERT_TRUE(season::Validate(asked).empty());
    season::PlanResult plan = season::Plan(asked);
    ASSERT_TRUE(std::holds_alternative<season::Season>(plan));
    season::Season planned = std::get<season::Season>(std::move(plan));

    const View view = ReadView(folder_);
    if (view.onlyTeam) {
        const auto found = std::find(asked.teams.begin(), asked.teams.end(), *view.onlyTeam);
        ASSERT_NE(found, asked.teams.end());
        planned = season::NarrowedTo(std::move(planned),
                                     static_cast<std::int32_t>(found - asked.teams.begin()));
    }
    const struct {
        outputs::OutputFormat format;
        const char* file;
    } kFiles[] = {{outputs::OutputFormat::kText, "calendario.txt"},
                  {outputs::OutputFormat::kCsv, "calendario.csv"},
                  {outputs::OutputFormat::kJson, "calendario.json"},
                  {outputs::OutputFormat::kHtml, "calendario.html"},
                  {outputs::OutputFormat::kIcs, "calendario.ics"}};
    int compared = 0;
    for (const auto& [format, file] : kFiles) {
        const QString path = folder_ + "/" + file;
        if (!QFile::exists(path)) {
            // Only a season with dates has a calendar file.
            EXPECT_TRUE(format == outputs::OutputFormat::kIcs && !asked.start) << file;
            continue;
        }
        SCOPED_TRACE(file);
        outputs::RunContext context = outputs::StampedContext(kStamp);
        context.teamSummary = view.teamSummary;
        const outputs::CalendarText written = outputs::CalendarOutput(format, planned, context);
        EXPECT_EQ(written.complete, planned.Complete());
        EXPECT_EQ(QByteArray::fromStdString(written.text), Contents(path));
        ++compared;
    }
    EXPECT_GE(compared, 4);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonFixture, ::testing::ValuesIn(Cases()),
                         [](const auto& row) {
                             std::string name = row.param.folder + "_" + row.param.file;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

}  // namespace
