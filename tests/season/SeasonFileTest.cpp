// The season file: what is written reads back as the same season, and a
// file that is not a whole season of a known version is refused, whole,
// with the reason.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "CaseName.h"
#include "SeasonFile.h"
#include "SmallSeasons.h"

namespace {

using namespace sferandi::season;
using sferandi::Method;
using sferandi::ReturnLeg;
using Kind = SeasonConstraint::Kind;

// The season for the round trip and the disk test, with fields set away from the bare case, so
// that one the file dropped or altered would break the comparison.
SeasonSpec FullSeason() {
    SeasonSpec asked = sferandi::testing::BergerSeason(6);
    // An accented letter as its two UTF-8 bytes, and quotation marks, which JSON has to escape.
    asked.teams[1] = "Citt\xC3\xA0 \"Nuova\", 1908";
    asked.returnLeg = ReturnLeg::kFide;
    asked.start = QDate(2027, 9, 5);
    asked.cadenceDays = 14;
    // Both dates lie on the 14-day step from 5 September: 3 October is 28 days on, 26 December
    // 112. So do the return's 9 January, at 126, and the 17 October of the last constraint, at 42.
    // They are given with the later one first.
    asked.skipped = {QDate(2027, 12, 26), QDate(2027, 10, 3)};
    asked.returnFrom = QDate(2028, 1, 9);
    asked.kickOff = QTime(15, 30);
    asked.zone = "Europe/Rome";
    asked.durationMinutes = 105;
    asked.draw = true;
    // The largest 64-bit value. A JSON number read as a double is exact only up to 2 to the 53rd,
    // and a signed 64-bit integer ends at half of this, so the file keeps the seed as text and
    // refuses it as a number.
    asked.seed = 18446744073709551615u;
    // Teams count from 0 here, so 5 is the last of the six; the file counts them from 1 and
    // refuses 0, and the round trip fails if either direction forgets the shift. The third
    // constraint gives a matchday, the last a date with 0 in the matchday's place, as the file
    // accepts one or the other but not both.
    asked.constraints = {{Kind::kNumber, 0, 1, {}},
                        {Kind::kSharedGround, 2, 3, {}},
                        {Kind::kAway, 4, 3, {}},
                        {Kind::kHome, 5, 0, QDate(2027, 10, 17)}};
    return asked;
}

struct RoundTripCase {
    std::string name;
    // A function and not a season, so the season is built when its test runs.
    std::function<SeasonSpec()> make;
};

class SeasonFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Checked in both directions: the season read equals the one written, and writing it again gives
// the same bytes, so opening and saving a file without a change leaves it as it was.
TEST_P(SeasonFileRoundTrip, ReadsBackTheSameSeason) {
    const SeasonSpec asked = GetParam().make();
    const QByteArray bytes = SeasonFileBytes(asked);
    const SeasonFileRead read = ParseSeasonFile(bytes);
    ASSERT_TRUE(std::holds_alternative<SeasonSpec>(read))
        << std::get<SeasonFileError>(read).reason;
    EXPECT_EQ(std::get<SeasonSpec>(read), asked);
    EXPECT_EQ(SeasonFileBytes(std::get<SeasonSpec>(read)), bytes);
}

// From the barest season to the fullest, with the cases between where one optional part stands
// alone. A value left unset must come back unset, not as some default that the reader fills in.
INSTANTIATE_TEST_SUITE_P(
    Season, SeasonFileRoundTrip,
    ::testing::Values(RoundTripCase{"Bare",
                                    [] {
                                        // Two names and nothing else: no start, no kick-off, no
                                        // zone.
                                        SeasonSpec asked;
                                        asked.teams = {"A", "B"};
                                        return asked;
                                    }},
                      RoundTripCase{"Everything", FullSeason},
                      RoundTripCase{"Named",
                                    [] {
                                        SeasonSpec asked = sferandi::testing::BergerSeason(3);
                                        // A name moves the file to version 2, so this row takes
                                        // the newer form through the round trip.
                                        asked.name = "Allievi provinciali 2027/28 \"B\"";
                                        return asked;
                                    }},
                      RoundTripCase{"DrawWithoutSeed",
                                    [] {
                                        SeasonSpec asked = sferandi::testing::BergerSeason(3);
                                        // The draw is asked for but no seed is set, so the wish
                                        // for a draw has to be saved by itself and cannot be told
                                        // from the seed.
                                        asked.draw = true;
                                        return asked;
                                    }},
                      RoundTripCase{"StartOnly",
                                    [] {
                                        SeasonSpec asked;
                                        asked.teams = {"A", "B", "C"};
                                        // 7 January of the year 1: the year must be written with
                                        // its zeros, as 0001-01-07, to fit the form AAAA-MM-GG
                                        // that the reader asks for. Kick-off and zone stay unset,
                                        // so a start must be valid without them.
                                        asked.start = QDate(1, 1, 7);
                                        return asked;
                                    }}),
    sferandi::testing::CaseName());

struct RefusalCase {
    std::string name;
    // The raw bytes of the file, since many rows are not valid JSON or not valid UTF-8 and could
    // not be built through Qt's JSON classes.
    std::string bytes;
    std::string reason;
};

class SeasonFileRefused : public ::testing::TestWithParam<RefusalCase> {};

// One reason is given even where a file has several faults, so the rows also fix what is looked at
// first. "FutureVersion" lists no teams and yet is told about its version; "Garbage" is no JSON
// either but is told about its encoding.
TEST_P(SeasonFileRefused, SaysWhatIsWrong) {
    const SeasonFileRead read = ParseSeasonFile(QByteArray::fromStdString(GetParam().bytes));
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(read));
    EXPECT_EQ(std::get<SeasonFileError>(read).reason, GetParam().reason);
}

const std::string kLoneSurrogate =
    "contiene una metà di coppia surrogata (da \\uD800 a \\uDFFF) senza l'altra, che non è "
    "un carattere";

// A valid head, then what the row adds.
std::string With(const std::string& rest) {
    // The object is left open after "ritorno", so a `rest` that is not empty must begin with a
    // comma. With("") is a whole, valid season of two teams.
    return R"({"formato": "sferandi-stagione", "versione": 1, "squadre": ["A", "B"], )"
           R"("metodo": "berger", "ritorno": "nessuno")" +
           rest + "}";
}

// Byte positions count from 1. "Truncated" keeps 40 bytes, so its open text is reported at 41; in
// "ListNotClosed" byte 17 is the brace found where "]" was due. "NestedTooDeep" opens one list per
// byte, and Qt reads 1024 levels, so the 1025th bracket is the first too many. "LargestVersion"
// must be quoted to its last digit, which a double would have rounded to ...808.
INSTANTIATE_TEST_SUITE_P(
    Season, SeasonFileRefused,
    ::testing::Values(
        // Each of the parser's faults, in words of ours.
        RefusalCase{"Empty", "", "è vuoto"},
        RefusalCase{"OnlyBlanks", " \n\t", "è vuoto"},
        RefusalCase{"Truncated", With("").substr(0, 40),
                    "non è JSON valido al byte 41: un testo non è chiuso dalle virgolette"},
        RefusalCase{"ObjectNotClosed", R"({"formato": "sferandi-stagione"])",
                    "non è JSON valido al byte 32: un oggetto non è chiuso da \"}\""},
        RefusalCase{"ListNotClosed", R"({"squadre": ["A"})",
                    "non è JSON valido al byte 17: un elenco non è chiuso da \"]\""},
        RefusalCase{"NameWithoutColon", R"({"formato" "sferandi-stagione"})",
                    "non è JSON valido al byte 12: manca \":\" dopo il nome di un campo"},
        RefusalCase{"ValuesWithoutComma", R"({"squadre": ["A" "B"]})",
                    "non è JSON valido al byte 18: manca \",\" tra due valori"},
        RefusalCase{"WordNotQuoted", R"({"ritorno": nessuno})",
                    "non è JSON valido al byte 14: c'è un valore non valido"},
        RefusalCase{"EndsInsideANumber", R"({"versione": 1)",
                    "non è JSON valido al byte 14: il testo finisce dentro un numero"},
        RefusalCase{"ExponentWithoutDigits", R"({"versione": 1e})",
                    "non è JSON valido al byte 15: un numero non è scritto correttamente"},
        RefusalCase{"EscapeCutShort", R"({"nome": "\u12"})",
                    "non è JSON valido al byte 14: un testo contiene una sequenza con \"\\\" non "
                    "valida"},
        RefusalCase{"CommaBeforeTheEnd", R"({"squadre": ["A",]})",
                    "non è JSON valido al byte 18: manca un valore dopo una virgola"},
        RefusalCase{"TextAfterTheEnd", "{} {}",
                    "non è JSON valido al byte 3: dopo la fine del documento c'è altro testo"},
        // Valid JSON, but deeper than Qt reads.
        RefusalCase{"NestedTooDeep", std::string(1100, '[') + std::string(1100, ']'),
                    "ha oggetti o elenchi annidati troppo in profondità per essere letto (al "
                    "byte 1025)"},
        RefusalCase{"Garbage", "\x89PNG\r\n", "non è testo UTF-8 valido"},
        RefusalCase{"InvalidUtf8", With(R"(, "date": {"inizio": "2027-01-10", "fuso": ")" "\xFF" R"("})"),
                    "non è testo UTF-8 valido"},
        RefusalCase{"AList", "[1, 2]", "non è un file di stagione di Sferandi"},
        RefusalCase{"AnotherFormat", R"({"formato": "altro", "versione": 1})",
                    "non è un file di stagione di Sferandi"},
        RefusalCase{"FutureVersion", R"({"formato": "sferandi-stagione", "versione": 4})",
                    "è di una versione più recente del formato (4): aggiornare Sferandi per "
                    "leggerlo"},
        RefusalCase{"VersionAsText", R"({"formato": "sferandi-stagione", "versione": "1"})",
                    "il campo \"versione\" deve essere un numero intero da 1 in su"},
        RefusalCase{"LargestVersion",
                    R"({"formato": "sferandi-stagione", "versione": 9223372036854775807})",
                    "è di una versione più recente del formato (9223372036854775807): aggiornare "
                    "Sferandi per leggerlo"},
        RefusalCase{"SmallestVersion",
                    R"({"formato": "sferandi-stagione", "versione": -9223372036854775808})",
                    "il campo \"versione\" deve essere un numero intero da 1 in su"},
        RefusalCase{"UnknownKey", With(R"(, "squadre_extra": [])"),
                    "il campo \"squadre_extra\" non è previsto"},
        // A key is quoted with what could break, reorder or hide in the
        // message's line escaped, whether written as itself or as an escape.
        RefusalCase{"KeyWithALineBreak", With(R"(, "metodo\n": "berger")"),
                    "il campo \"metodo\\x0A\" non è previsto"},
        RefusalCase{"KeyWithALineSeparator", With(", \"metodo\xE2\x80\xA8\": 1"),
                    "il campo \"metodo\\u2028\" non è previsto"},
        RefusalCase{"KeyWithAParagraphSeparator", With(R"(, "metodo\u2029": 1)"),
                    "il campo \"metodo\\u2029\" non è previsto"},
        RefusalCase{"KeyWithARightToLeftOverride", With(", \"\xE2\x80\xAE" "odotem\": 1"),
                    "il campo \"\\u202Eodotem\" non è previsto"},
        RefusalCase{"KeyWithAnIsolateInsideDates",
                    With(R"(, "date": {"inizio": "2027-01-10", "\u2067ora": 1})"),
                    "il campo \"date.\\u2067ora\" non è previsto"},
        RefusalCase{"KeyWithARightToLeftMark", With(R"(, "a\u200fb": 1)"),
                    "il campo \"a\\u200Fb\" non è previsto"},
        RefusalCase{"KeyWithATagBeyondTheBasicPlane", With(R"(, "a\udb40\udc01": 1)"),
                    "il campo \"a\\U000E0001\" non è previsto"},
        RefusalCase{"KeyWithALoneSurrogate", With(R"(, "a\ud800": 1)"),
                    "il campo \"a\\uD800\" non è previsto"},
        RefusalCase{"KeyWithAJoinerKeepsIt", With(R"(, "a\u200db": 1)"),
                    "il campo \"a\xE2\x80\x8D" "b\" non è previsto"},
        RefusalCase{"TeamNotText", R"({"formato": "sferandi-stagione", "versione": 1, )"
                                   R"("squadre": ["A", 2]})",
                    "il campo \"squadre[2]\" deve essere un testo"},
        RefusalCase{"NameNotText", With(R"(, "nome": 2027)"),
                    "il campo \"nome\" deve essere un testo"},
        // Half a surrogate pair is no character; Qt would write it as "?".
        RefusalCase{"TeamWithALoneHighSurrogate",
                    R"({"formato": "sferandi-stagione", "versione": 1, "squadre": ["A", "B\ud800"]})",
                    "il campo \"squadre[2]\" " + kLoneSurrogate},
        RefusalCase{"NameWithALoneLowSurrogate", With(R"(, "nome": "\udc00Allievi")"),
                    "il campo \"nome\" " + kLoneSurrogate},
        RefusalCase{"GroundWithAPairReversed",
                    With(R"(, "campi": [{"squadra": 1, "campo": "\ude00\ud83d"}])"),
                    "il campo \"campi[1].campo\" " + kLoneSurrogate},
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

// Every number of the file is an integer as JSON writes one: no fraction,
// exponent or sign of zero, even where the value is whole, and nothing past
// 64 bits. Each form is tried in each field that holds a number.
struct NumberField {
    std::string name;
    std::string file;  // "@" stands for the number
    // One reason for each field, whatever the form of the number: the reader names the range it
    // wants and not what is odd about the spelling.
    std::string reason;
};

struct NumberForm {
    std::string name;
    // Put into the file as it stands. Built as a JSON value in Qt, 1.0 would be written back as 1
    // and the spelling under test would be gone.
    std::string text;
};

// Every field is paired with every form, 9 by 11, which makes 99 tests. A new field or form needs
// one row, and is tried against all of the other list.
class SeasonFileNumbers
    : public ::testing::TestWithParam<std::tuple<NumberField, NumberForm>> {};

TEST_P(SeasonFileNumbers, OnlyIntegersAsJsonWritesThemAreRead) {
    const auto& [field, form] = GetParam();
    std::string file = field.file;
    // Only the first "@" is replaced, so a row holds exactly one; with none, replace() throws. For
    // "Cadence" with "ZeroFraction" the file then reads "cadenza": 1.0.
    file.replace(file.find('@'), 1, form.text);
    const SeasonFileRead read = ParseSeasonFile(QByteArray::fromStdString(file));
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(read)) << file;
    EXPECT_EQ(std::get<SeasonFileError>(read).reason, field.reason) << file;
}

// For the fields with an upper bound; the version has none and spells out its own reason. The
// bound is that of the field and not of the season at hand: a team may go up to 1000000 here
// although With() lists two.
std::string Reference(const std::string& path, const std::string& high) {
    return "il campo \"" + path + "\" deve essere un numero intero da 1 a " + high;
}

// Many forms have a value that would be allowed if it were written plainly: 1.0 and 10e-1 are 1,
// 2E+0 is 2, 1e2 is 100. Only the spelling can refuse them. 18446744073709551617 is 2 to the 64th
// plus 1, so a reader that let it wrap round in 64 bits would see a valid 1.
INSTANTIATE_TEST_SUITE_P(
    Season, SeasonFileNumbers,
    ::testing::Combine(
        ::testing::Values(
            NumberField{"Version", R"({"formato": "sferandi-stagione", "versione": @})",
                        "il campo \"versione\" deve essere un numero intero da 1 in su"},
            NumberField{"Cadence", With(R"(, "date": {"inizio": "2027-01-10", "cadenza": @})"),
                        Reference("date.cadenza", "365")},
            NumberField{"Duration", With(R"(, "date": {"inizio": "2027-01-10", "durata": @})"),
                        Reference("date.durata", "1440")},
            NumberField{"ConstraintTeam",
                        With(R"(, "vincoli": [{"tipo": "numero", "squadra": @, "numero": 1}])"),
                        Reference("vincoli[1].squadra", "1000000")},
            NumberField{"ConstraintNumber",
                        With(R"(, "vincoli": [{"tipo": "numero", "squadra": 1, "numero": @}])"),
                        Reference("vincoli[1].numero", "1000000")},
            NumberField{"OtherTeam",
                        With(R"(, "vincoli": [{"tipo": "stesso-campo", "squadra": 1, )"
                             R"("altra": @}])"),
                        Reference("vincoli[1].altra", "1000000")},
            NumberField{"Matchday",
                        With(R"(, "vincoli": [{"tipo": "in-casa", "squadra": 1, "giornata": @}])"),
                        Reference("vincoli[1].giornata", "1000000")},
            NumberField{"GroundTeam", With(R"(, "campi": [{"squadra": @, "campo": "Via Roma"}])"),
                        Reference("campi[1].squadra", "1000000")},
            NumberField{"KickOffTeam",
                        With(R"(, "orari_casa": [{"squadra": @, "giorno": "sabato", )"
                             R"("ora": "15:30"}])"),
                        Reference("orari_casa[1].squadra", "1000000")}),
        ::testing::Values(NumberForm{"Huge", "1e300"}, NumberForm{"HugeBelowZero", "-1e300"},
                          NumberForm{"PointWithoutDigits", "1."},
                          NumberForm{"ZeroFraction", "1.0"}, NumberForm{"MinusZero", "-0"},
                          NumberForm{"MinusZeroFraction", "-0.0"}, NumberForm{"Fraction", "1.5"},
                          NumberForm{"Exponent", "1e2"}, NumberForm{"CapitalExponent", "2E+0"},
                          NumberForm{"NegativeExponent", "10e-1"},
                          NumberForm{"PastSixtyFourBits", "18446744073709551617"})),
    [](const ::testing::TestParamInfo<std::tuple<NumberField, NumberForm>>& row) {
        // Both names are joined, as in "CadenceZeroFraction": GoogleTest needs a different name
        // for each pair, made of letters, digits and underscores.
        return std::get<0>(row.param).name + std::get<1>(row.param).name;
    });

// Numbers inside texts are the texts': only the file's own numbers are
// judged.
TEST(SeasonFile, NumbersAndEscapesInsideTextsAreKept) {
    // The names hold forms that are refused as numbers: 1.5, -0, 1e300 and "1.". The second ends
    // in an escaped backslash just before its closing quotation mark; taking that mark for an
    // escaped one would run on past the end of the name.
    const SeasonFileRead read = ParseSeasonFile(QByteArray::fromStdString(
        R"({"formato": "sferandi-stagione", "versione": 1, )"
        R"("squadre": ["1.5", "-0 \"1e300\" \\", "\ud83d\ude00 1."], )"
        R"("metodo": "berger", "ritorno": "nessuno", "date": {"inizio": "2027-01-10", )"
        R"("cadenza": 7}})"));
    ASSERT_TRUE(std::holds_alternative<SeasonSpec>(read)) << std::get<SeasonFileError>(read).reason;
    const SeasonSpec& asked = std::get<SeasonSpec>(read);
    EXPECT_EQ(asked.teams,
              (std::vector<std::string>{"1.5", "-0 \"1e300\" \\", "\xF0\x9F\x98\x80 1."}));
    // This number stands after all the texts, so it is read correctly only if the end of each of
    // them was found.
    EXPECT_EQ(asked.cadenceDays, 7);
}

// A season without a name is written as version 1, which the releases
// before names read; a name makes it version 2.
TEST(SeasonFile, IsWrittenInTheOldestVersionThatHoldsTheSeason) {
    SeasonSpec asked = sferandi::testing::BergerSeason(3);
    // The line break straight after the digit is part of what is looked for: it fixes the indented
    // layout, with "versione" last in its object, as another field after it would put a comma
    // there. It also keeps 1 from matching the start of a longer number.
    EXPECT_NE(SeasonFileBytes(asked).indexOf("\"versione\": 1\n"), -1);
    // An empty name is left out altogether, not written as an empty text, since the field would
    // not belong in version 1.
    EXPECT_EQ(SeasonFileBytes(asked).indexOf("\"nome\""), -1);
    // The same season with only the name added, so the name alone accounts for the step from 1 to
    // 2.
    asked.name = "Allievi";
    const QByteArray named = SeasonFileBytes(asked);
    EXPECT_NE(named.indexOf("\"versione\": 2\n"), -1) << named.toStdString();
    EXPECT_NE(named.indexOf("\"nome\": \"Allievi\""), -1) << named.toStdString();
}

TEST(SeasonFile, AFileLargerThanAnySeasonIsRefusedBeforeItIsParsed) {
    // One byte over the limit, and all blanks. A reader that went on to the contents would call
    // this file empty, so the reason expected here shows that the size is judged first.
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
    // A write returns its error, or nothing when it succeeds, so false is the good outcome here
    // and true the failure further down.
    ASSERT_FALSE(WriteSeasonFile(path, FullSeason()));
    const SeasonFileRead read = ReadSeasonFile(path);
    ASSERT_TRUE(std::holds_alternative<SeasonSpec>(read));
    EXPECT_EQ(std::get<SeasonSpec>(read), FullSeason());

    // A folder stands where the file should go: nothing replaces it.
    const QString taken = folder.filePath("cartella");
    // mkpath makes both folders at once. With "dentro" inside, "cartella" is not empty, so its
    // survival can be checked after the write.
    ASSERT_TRUE(QDir().mkpath(taken + "/dentro"));
    EXPECT_TRUE(WriteSeasonFile(taken, FullSeason()));
    // The failed write must not have cleared the folder to make room for the file.
    EXPECT_TRUE(QDir(taken + "/dentro").exists());
    // The folder "manca" does not exist, and saving does not create it: the write fails.
    EXPECT_TRUE(WriteSeasonFile(folder.filePath("manca/stagione.sferandi"), FullSeason()));

    const SeasonFileRead missing = ReadSeasonFile(folder.filePath("nessuno.sferandi"));
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(missing));
    // The same words that reading any missing file gives, with no path in them.
    EXPECT_EQ(std::get<SeasonFileError>(missing).reason, "non esiste");
}

}  // namespace
