// The season file: what is written reads back as the same season, and a
// file that is not a whole season of a known version is refused, whole,
// with the reason.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <variant>

#include "CaseName.h"
#include "SeasonFile.h"
#include "SmallSeasons.h"

namespace {

using namespace sferandi::season;
using sferandi::Method;
using sferandi::ReturnLeg;
using Kind = SeasonConstraint::Kind;

SeasonSpec FullSeason() {
    SeasonSpec asked = sferandi::testing::BergerSeason(6);
    asked.teams[1] = "Citt\xC3\xA0 \"Nuova\", 1908";
    asked.returnLeg = ReturnLeg::kFide;
    asked.start = QDate(2027, 9, 5);
    asked.cadenceDays = 14;
    asked.skipped = {QDate(2027, 12, 26), QDate(2027, 10, 3)};
    asked.kickOff = QTime(15, 30);
    asked.zone = "Europe/Rome";
    asked.durationMinutes = 105;
    asked.draw = true;
    asked.seed = 18446744073709551615u;
    asked.constraints = {{Kind::kNumber, 0, 1, {}},
                        {Kind::kSharedGround, 2, 3, {}},
                        {Kind::kAway, 4, 3, {}},
                        {Kind::kHome, 5, 0, QDate(2027, 10, 17)}};
    return asked;
}

struct RoundTripCase {
    std::string name;
    std::function<SeasonSpec()> make;
};

class SeasonFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SeasonFileRoundTrip, ReadsBackTheSameSeason) {
    const SeasonSpec asked = GetParam().make();
    const QByteArray bytes = SeasonFileBytes(asked);
    const SeasonFileRead read = ParseSeasonFile(bytes);
    ASSERT_TRUE(std::holds_alternative<SeasonSpec>(read))
        << std::get<SeasonFileError>(read).reason;
    EXPECT_EQ(std::get<SeasonSpec>(read), asked);
    EXPECT_EQ(SeasonFileBytes(std::get<SeasonSpec>(read)), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Season, SeasonFileRoundTrip,
    ::testing::Values(RoundTripCase{"Bare",
                                    [] {
                                        SeasonSpec asked;
                                        asked.teams = {"A", "B"};
                                        return asked;
                                    }},
                      RoundTripCase{"Everything", FullSeason},
                      RoundTripCase{"Named",
                                    [] {
                                        SeasonSpec asked = sferandi::testing::BergerSeason(3);
                                        asked.name = "Allievi provinciali 2027/28 \"B\"";
                                        return asked;
                                    }},
                      RoundTripCase{"DrawWithoutSeed",
                                    [] {
                                        SeasonSpec asked = sferandi::testing::BergerSeason(3);
                                        asked.draw = true;
                                        return asked;
                                    }},
                      RoundTripCase{"StartOnly",
                                    [] {
                                        SeasonSpec asked;
                                        asked.teams = {"A", "B", "C"};
                                        asked.start = QDate(1, 1, 7);
                                        return asked;
                                    }}),
    sferandi::testing::CaseName());

struct RefusalCase {
    std::string name;
    std::string bytes;
    std::string reason;
};

class SeasonFileRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SeasonFileRefused, SaysWhatIsWrong) {
    const SeasonFileRead read = ParseSeasonFile(QByteArray::fromStdString(GetParam().bytes));
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(read));
    EXPECT_EQ(std::get<SeasonFileError>(read).reason, GetParam().reason);
}

// A valid head, then what the row adds.
std::string With(const std::string& rest) {
    return R"({"formato": "sferandi-stagione", "versione": 1, "squadre": ["A", "B"], )"
           R"("metodo": "berger", "ritorno": "nessuno")" +
           rest + "}";
}

INSTANTIATE_TEST_SUITE_P(
    Season, SeasonFileRefused,
    ::testing::Values(
        RefusalCase{"Empty", "", "non è JSON valido (errore al byte 0)"},
        RefusalCase{"Truncated", With("").substr(0, 40), "non è JSON valido (errore al byte 41)"},
        RefusalCase{"Garbage", "\x89PNG\r\n", "non è testo UTF-8 valido"},
        RefusalCase{"InvalidUtf8", With(R"(, "date": {"inizio": "2027-01-10", "fuso": ")" "\xFF" R"("})"),
                    "non è testo UTF-8 valido"},
        RefusalCase{"AList", "[1, 2]", "non è un file di stagione di Sferandi"},
        RefusalCase{"AnotherFormat", R"({"formato": "altro", "versione": 1})",
                    "non è un file di stagione di Sferandi"},
        RefusalCase{"FutureVersion", R"({"formato": "sferandi-stagione", "versione": 3})",
                    "è di una versione più recente del formato (3): aggiornare Sferandi per "
                    "leggerlo"},
        RefusalCase{"VersionAsText", R"({"formato": "sferandi-stagione", "versione": "1"})",
                    "il campo \"versione\" deve essere un numero intero da 1 in su"},
        RefusalCase{"UnknownKey", With(R"(, "squadre_extra": [])"),
                    "il campo \"squadre_extra\" non è previsto"},
        RefusalCase{"KeyWithALineBreak", With(R"(, "metodo\n": "berger")"),
                    "il campo \"metodo\\x0A\" non è previsto"},
        RefusalCase{"TeamNotText", R"({"formato": "sferandi-stagione", "versione": 1, )"
                                   R"("squadre": ["A", 2]})",
                    "il campo \"squadre[2]\" deve essere un testo"},
        RefusalCase{"NameNotText", With(R"(, "nome": 2027)"),
                    "il campo \"nome\" deve essere un testo"},
        RefusalCase{"UnknownMethod", With("").replace(With("").find("berger"), 6, "svizzero"),
                    "il campo \"metodo\" deve essere uno di: classico, berger"},
        RefusalCase{"StartNotADate", With(R"(, "date": {"inizio": "2027-02-30"})"),
                    "il campo \"date.inizio\" deve essere una data esistente nella forma "
                    "AAAA-MM-GG"},
        RefusalCase{"CadenceFractional", With(R"(, "date": {"inizio": "2027-01-10", "cadenza": 7.5})"),
                    "il campo \"date.cadenza\" deve essere un numero intero da 1 a 365"},
        RefusalCase{"SeedAsNumber", With(R"(, "sorteggio": {"seme": 42})"),
                    "il campo \"sorteggio.seme\" deve essere un testo"},
        RefusalCase{"UnknownConstraintKind",
                    With(R"(, "vincoli": [{"tipo": "derby", "squadra": 1}])"),
                    "il campo \"vincoli[1].tipo\" deve essere uno di: numero, stesso-campo, "
                    "in-trasferta, in-casa"},
        RefusalCase{"MatchdayAndDateBoth",
                    With(R"(, "vincoli": [{"tipo": "in-casa", "squadra": 1, "giornata": 1, )"
                         R"("data": "2027-01-10"}])"),
                    "il campo \"vincoli[1]\" deve indicare la giornata o la data, una sola"},
        RefusalCase{"TeamZero", With(R"(, "vincoli": [{"tipo": "numero", "squadra": 0, "numero": 1}])"),
                    "il campo \"vincoli[1].squadra\" deve essere un numero intero da 1 a 1000000"}),
    sferandi::testing::CaseName());

// A season without a name is written as version 1, which the releases
// before names read; a name makes it version 2.
TEST(SeasonFile, IsWrittenInTheOldestVersionThatHoldsTheSeason) {
    SeasonSpec asked = sferandi::testing::BergerSeason(3);
    EXPECT_NE(SeasonFileBytes(asked).indexOf("\"versione\": 1\n"), -1);
    EXPECT_EQ(SeasonFileBytes(asked).indexOf("\"nome\""), -1);
    asked.name = "Allievi";
    const QByteArray named = SeasonFileBytes(asked);
    EXPECT_NE(named.indexOf("\"versione\": 2\n"), -1) << named.toStdString();
    EXPECT_NE(named.indexOf("\"nome\": \"Allievi\""), -1) << named.toStdString();
}

TEST(SeasonFile, AFileLargerThanAnySeasonIsRefusedBeforeItIsParsed) {
    const QByteArray huge(kMaxSeasonFileBytes + 1, ' ');
    const SeasonFileRead read = ParseSeasonFile(huge);
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(read));
    EXPECT_EQ(std::get<SeasonFileError>(read).reason,
              "è troppo grande per un file di stagione (più di 1 MiB)");
}

TEST(SeasonFile, WrittenAndReadOnDiskAndAFailedWriteKeepsWhatWasThere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("stagione.sferandi");
    ASSERT_FALSE(WriteSeasonFile(path, FullSeason()));
    const SeasonFileRead read = ReadSeasonFile(path);
    ASSERT_TRUE(std::holds_alternative<SeasonSpec>(read));
    EXPECT_EQ(std::get<SeasonSpec>(read), FullSeason());

    // A folder stands where the file should go: nothing replaces it.
    const QString taken = folder.filePath("cartella");
    ASSERT_TRUE(QDir().mkpath(taken + "/dentro"));
    EXPECT_TRUE(WriteSeasonFile(taken, FullSeason()));
    EXPECT_TRUE(QDir(taken + "/dentro").exists());
    EXPECT_TRUE(WriteSeasonFile(folder.filePath("manca/stagione.sferandi"), FullSeason()));

    const SeasonFileRead missing = ReadSeasonFile(folder.filePath("nessuno.sferandi"));
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(missing));
    EXPECT_EQ(std::get<SeasonFileError>(missing).reason, "non esiste");
}

}  // namespace
