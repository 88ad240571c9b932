// Invocations of the driver refused in-process: for each bad option, name or
// combination, the one message on standard error, nothing on standard
// output and exit status 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "DriverRun.h"
#include "InProcessDriver.h"
#include "RepeatedText.h"
#include "RowInput.h"
#include "RunArguments.h"

namespace sferandi::testing {

namespace {

using namespace std::string_literals;
using cli::DriverRun;

// Status 2 is what RunInProcess must report for every row of the table below, so a row carries no
// status of its own. A row supplies the arguments, the standard input and the middle of the
// expected message; the test runs the driver once with them and compares status, standard output
// and standard error. A refusal that ends with another status cannot be a row here and needs a
// test of its own.
constexpr int kExitUsage = 2;

// ---------------------------------------------------------------------------
// Invocations refused: a message on standard error, nothing on standard
// output, exit status 2.

struct RefusalCase {
    // Short label of the row, and the one thing PrintTo shows of it. GoogleTest takes
    // parameterized test names only if they are unique in the suite and made of letters, digits
    // and underscores, so a new row should keep to the plain form used in the table: no blanks,
    // dashes or accents.
    std::string name;
    // Arguments without the program's name, and messages count them from 1: in {"A", "B", "-\xFF"}
    // the bad one is argument 3. A value may be its own element, as in "--stamp", "X", or joined
    // with "=", and the rows use both forms because some options take only the joined one. Order
    // matters: an unknown format before --help is refused instead of printing the help. Blank
    // arguments still count as names given here: {"", "  "} with "A\nB\n" on standard input is
    // refused for 0 teams, where reading the input would have found 2.
    std::vector<std::string> arguments;
    // Text the run finds on standard input, given as a string or, for the 100,000 lines and the 8
    // MiB of zero bytes, by a function passed to MadeBy. Rows with a zero byte inside need the s
    // suffix: "A\0B\nC\n"s holds six characters, while a plain literal read as a C string would
    // stop after "A". Blank lines give no team but keep their number, so in
    // "A\n\n\xED\xA0\x80\nC\n" the bad line is 3. Past 40 names the message for lines says "more
    // than 40", whereas 41 arguments are reported with their exact count.
    RowInput standardInput;
    std::string message;

    // GoogleTest finds this by argument-dependent lookup when it describes the parameter of a
    // test. Without it the struct, which has no stream operator, would be shown as a dump of its
    // raw bytes. Printing the name alone also keeps arguments of 100,000 characters and terminal
    // escape sequences out of the test log.
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

// Empty because the base class already supplies GetParam, and the rows share no set-up. GoogleTest
// builds a new fixture object for each row, so nothing kept in one would reach the next. The class
// name is also the suite name, and TEST_P and INSTANTIATE_TEST_SUITE_P must both use it for the
// rows to meet the test body.
class InvocationRefused : public ::testing::TestWithParam<RefusalCase> {};

// Runs once per row. The three checks are EXPECT and not ASSERT, so that one failing does not hide
// the others: if a bad option were accepted by mistake, the report would show the wrong status,
// the calendar that was written and the missing message together. Together they fix the whole
// visible result of a refusal, so a warning added to either output, or a second message, fails the
// row too.
TEST_P(InvocationRefused, ExplainsOnStandardErrorAndWritesNoCalendar) {
    // A reference is enough, since GoogleTest keeps the parameter alive for the whole test, and it
    // spares a copy of the longer rows.
    const RefusalCase& c = GetParam();
    // The call on standardInput yields the row's text, which is handed over even when the teams
    // come from the arguments; most such rows pass an empty one. The driver runs inside the test
    // process, so no shell or command line stands between the row and the driver. The result is
    // kept in one object because all three checks must describe the same run.
    const DriverRun run = RunInProcess(c.arguments, c.standardInput());
    // Checked first, as it tells most directly whether the invocation was refused at all; the two
    // texts below then say how.
    EXPECT_EQ(run.exitStatus, kExitUsage);
    // Nothing may be written before the refusal, not even a header. This matters most where the
    // fault shows only once the teams or the dates are known, as with a --squadra that names no
    // team, or a kick-off at 02:30 that falls on the day the clocks go forward. It also proves
    // that a bad option ahead of --help keeps the help text from being printed.
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              kMessagePrefix + c.message +
                  "\nUsare \"sferandi-calendario --help\" per le istruzioni.\n");
}

// Many rows sit just past a limit. Name length counts UTF-16 units, not bytes or visible
// characters: 128 emoji of two units each make 256, one over 255, and so do 256 accented letters.
// Blanks at the end count as well: 250 + 6 = 256. Dates follow from a matchday every 7 days: four
// teams play 3 matchdays, so a start on 9999-12-19 reaches 10000-01-02, and one on 3000-12-24
// reaches 3001-01-07. Changing a limit, the default cadence or a list of accepted values means
// changing the texts here.
INSTANTIATE_TEST_SUITE_P(
    Driver, InvocationRefused,
    ::testing::Values(
        RefusalCase{"OneName", {"A"}, "",
                    "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"FortyOneNames", Numbered("S", 41), "",
                    "Numero di squadre non valido: 41. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"FortyOneLinesOnStandardInput", {}, Lines(Numbered("S", 41)),
                    "Numero di squadre non valido: pi\xC3\xB9 di 40. Un campionato richiede da 2 "
                    "a 40 squadre."},
        RefusalCase{"HundredThousandLinesOnStandardInput", {},
                    RowInput::MadeBy([] { return Lines(Numbered("S", 100'000)); }),
                    "Numero di squadre non valido: pi\xC3\xB9 di 40. Un campionato richiede da 2 "
                    "a 40 squadre."},
        RefusalCase{"ArgumentOf256Characters", {"A", std::string(256, 'x')}, "",
                    "L'argomento 2 supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"ArgumentOf128Emoji", {"A", Repeated("\xF0\x9F\x98\x80", 128)}, "",
                    "L'argomento 2 supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"ArgumentOf100000Bytes", {"A", std::string(100'000, 'x')}, "",
                    "L'argomento 2 supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"LineOf256Characters", {}, "A\n" + Repeated("\xC3\xA8", 256) + "\nC\n",
                    "La riga 2 dell'input standard supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"BlanksAroundANameCount", {}, "A\n" + std::string(250, 'x') + "      \n",
                    "La riga 2 dell'input standard supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"ZeroBytes", {}, RowInput::MadeBy([] { return std::string(8 << 20, '\0'); }),
                    "La riga 1 dell'input standard supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"NulInsideName", {}, "A\0B\nC\n"s,
                    "La riga 1 dell'input standard contiene un carattere di controllo "
                    "all'interno del nome."},
        RefusalCase{"Utf16WithoutByteOrderMark", {}, "R\0o\0m\0a\0\n\0L\0a\0z\0i\0o\0\n\0"s,
                    "La riga 1 dell'input standard contiene un carattere di controllo "
                    "all'interno del nome."},
        RefusalCase{"EscapeSequenceInArgument", {"A\x1B[31mB", "C"}, "",
                    "L'argomento 1 contiene un carattere di controllo all'interno del nome."},
        RefusalCase{"ByteOrderMarkAfterTheStart", {}, "A\n\xEF\xBB\xBF" "B\n",
                    "La riga 2 dell'input standard inizia con un segno di ordine dei byte (BOM), "
                    "che non fa parte di un nome."},
        RefusalCase{"LineSeparatorInsideArgument", {"A", "Due\xE2\x80\xA8Righe"}, "",
                    "L'argomento 2 contiene un a capo all'interno del nome."},
        RefusalCase{"FirstBadLineWins", {}, "A\nB\x7F\n\xFF\n" + Lines(Numbered("S", 50)),
                    "La riga 2 dell'input standard contiene un carattere di controllo "
                    "all'interno del nome."},
        RefusalCase{"EmptyStandardInput", {}, "",
                    "Numero di squadre non valido: 0. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"OnlyBlankLines", {"--stamp", "X"}, "\n \r\n\t\n",
                    "Numero di squadre non valido: 0. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"OnlyEmptyArguments", {"", "  "}, "A\nB\n",
                    "Numero di squadre non valido: 0. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"ArgumentNotUtf8", {"A", "\xC3\x28", "C"}, "",
                    "L'argomento 2 non \xC3\xA8 testo UTF-8 valido."},
        RefusalCase{"LineNotUtf8CountsBlankLines", {}, "A\n\n\xED\xA0\x80\nC\n",
                    "La riga 3 dell'input standard non \xC3\xA8 testo UTF-8 valido."},
        RefusalCase{"ArgumentHoldingLineBreak", {"A", "Due\nRighe", "C"}, "",
                    "L'argomento 2 contiene un a capo all'interno del nome."},
        RefusalCase{"LineHoldingCarriageReturn", {}, "A\rB\nC\nD\n",
                    "La riga 1 dell'input standard contiene un a capo all'interno del nome."},
        RefusalCase{"UnknownOption", {"--stampante", "X", "A", "B"}, "",
                    "Opzione sconosciuta: \"--stampante\"."},
        RefusalCase{"UnknownOptionNotUtf8", {"A", "B", "-\xFF"}, "",
                    "Opzione sconosciuta nell'argomento 3."},
        RefusalCase{"StampWithoutValue", {"A", "B", "--stamp"}, "",
                    "L'opzione --stamp richiede un valore."},
        RefusalCase{"StampNotUtf8", {"--stamp", "\xFF", "A", "B"}, "",
                    "Il valore di --stamp non \xC3\xA8 testo UTF-8 valido."},
        RefusalCase{"StampHoldingLineBreak", {"--stamp=15/12\n2026", "A", "B"}, "",
                    "Il valore di --stamp contiene un a capo."},
        RefusalCase{"NameOf256Characters", {"--nome", std::string(256, 'x'), "A", "B"}, "",
                    "Il valore di --nome supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"NameOnTwoLines", {"--nome=Allievi\nprovinciali", "A", "B"}, "",
                    "Il valore di --nome contiene un a capo all'interno del nome."},
        RefusalCase{"NameHoldingAnEscapeSequence", {"--nome", "Allievi\x1B[2J", "A", "B"}, "",
                    "Il valore di --nome contiene un carattere di controllo all'interno del "
                    "nome."},
        RefusalCase{"NameNotUtf8", {"--nome", "Citt\xC3", "A", "B"}, "",
                    "Il valore di --nome non è testo UTF-8 valido."},
        RefusalCase{"NameWithoutValue", {"A", "B", "--nome"}, "",
                    "L'opzione --nome richiede un valore."},
        RefusalCase{"UnknownFormat", {"--formato", "xml", "A", "B"}, "",
                    "Formato sconosciuto: \"xml\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"FormatNamesAreLowerCase", {"A", "B", "--formato=CSV"}, "",
                    "Formato sconosciuto: \"CSV\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"EmptyFormat", {"--formato=", "A", "B"}, "",
                    "Formato sconosciuto: \"\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"UnknownFormatBeforeHelp", {"--formato", "odt", "--help"}, "",
                    "Formato sconosciuto: \"odt\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"FormatNotUtf8", {"--formato=\xFF", "A", "B"}, "",
                    "Formato sconosciuto. I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"FormatWithoutValue", {"A", "B", "--formato"}, "",
                    "L'opzione --formato richiede un valore."},
        RefusalCase{"SeparatorNeitherCommaNorSemicolon",
                    {"--formato", "csv", "--separatore", "|", "A", "B"}, "",
                    "Separatore sconosciuto: \"|\". I separatori sono \",\" e \";\"."},
        RefusalCase{"SeparatorOfTwoCharacters", {"--formato=csv", "--separatore=;;", "A", "B"}, "",
                    "Separatore sconosciuto: \";;\". I separatori sono \",\" e \";\"."},
        RefusalCase{"SeparatorTab", {"--formato=csv", "--separatore=\t", "A", "B"}, "",
                    "Separatore sconosciuto: \"\t\". I separatori sono \",\" e \";\"."},
        RefusalCase{"SeparatorWithoutCsv", {"--separatore", ";", "A", "B"}, "",
                    "L'opzione --separatore vale solo con --formato csv."},
        RefusalCase{"SeparatorWithTheSpreadsheet", {"--formato", "xlsx", "--separatore=,", "A", "B"},
                    "", "L'opzione --separatore vale solo con --formato csv."},
        RefusalCase{"PrintWithoutThePdf", {"--stampa", "squadre", "A", "B"}, "",
                    "L'opzione --stampa vale solo con --formato pdf."},
        RefusalCase{"PrintWithTheHtml", {"--formato=html", "--stampa=calendario", "A", "B"}, "",
                    "L'opzione --stampa vale solo con --formato pdf."},
        RefusalCase{"DrawRecordWithoutADraw", {"--metodo=berger", "--verbale", "A", "B"}, "",
                    "L'opzione --verbale richiede il sorteggio: aggiungere --sorteggio."},
        RefusalCase{"DrawRecordAsCsv",
                    {"--metodo=berger", "--sorteggio=1", "--verbale", "--formato=csv", "A", "B"},
                    "", "L'opzione --verbale vale solo con --formato testo o --formato pdf."},
        RefusalCase{"DrawRecordWithAnotherPrint",
                    {"--metodo=berger", "--sorteggio=1", "--verbale", "--formato=pdf",
                     "--stampa=squadre", "A", "B"},
                    "",
                    "L'opzione --verbale non va con --stampa, --squadra o --riepilogo: il verbale "
                    "elenca tutte le squadre con il loro numero."},
        RefusalCase{"DrawRecordOfOneTeam",
                    {"--metodo=berger", "--sorteggio=1", "--verbale", "--squadra=A", "A", "B"},
                    "",
                    "L'opzione --verbale non va con --stampa, --squadra o --riepilogo: il verbale "
                    "elenca tutte le squadre con il loro numero."},
        RefusalCase{"UnknownPrint", {"--formato=pdf", "--stampa", "poster", "A", "B"}, "",
                    "Stampa sconosciuta: \"poster\". Le stampe sono calendario, squadre e "
                    "manifesto."},
        RefusalCase{"PaperWithoutThePoster", {"--formato=pdf", "--carta", "A3", "A", "B"}, "",
                    "L'opzione --carta vale solo con --stampa manifesto."},
        RefusalCase{"PaperForTheClubs",
                    {"--formato=pdf", "--stampa=squadre", "--carta=A4", "A", "B"}, "",
                    "L'opzione --carta vale solo con --stampa manifesto."},
        RefusalCase{"UnknownPaper", {"--formato=pdf", "--stampa=manifesto", "--carta=A5", "A", "B"},
                    "", "Carta sconosciuta: \"A5\". Le carte sono A4 e A3."},
        RefusalCase{"UnknownMethod", {"--metodo", "round-robin", "A", "B"}, "",
                    "Metodo sconosciuto: \"round-robin\". I metodi sono classico e berger."},
        RefusalCase{"MethodWithoutValue", {"A", "B", "--metodo"}, "",
                    "L'opzione --metodo richiede un valore."},
        RefusalCase{"UnknownReturnLeg", {"--andata-ritorno=doppio", "A", "B"}, "",
                    "Girone di ritorno sconosciuto: \"doppio\". I gironi di ritorno sono "
                    "speculare e fide."},
        RefusalCase{"SummaryTakesNoValue", {"--riepilogo=si", "A", "B"}, "",
                    "L'opzione --riepilogo non accetta valori."},
        RefusalCase{"FormatWithTooFewTeams", {"--formato", "json", "A"}, "",
                    "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"StartInAnotherShape", {"--inizio", "10/01/2027", "A", "B"}, "",
                    "Data di --inizio non valida: \"10/01/2027\". Scrivere una data esistente "
                    "nella forma AAAA-MM-GG."},
        RefusalCase{"StartThatDoesNotExist", {"--inizio=2027-02-29", "A", "B"}, "",
                    "Data di --inizio non valida: \"2027-02-29\". Scrivere una data esistente "
                    "nella forma AAAA-MM-GG."},
        RefusalCase{"StartNotUtf8", {"--inizio", "\xFF", "A", "B"}, "",
                    "Data di --inizio non valida. Scrivere una data esistente nella forma "
                    "AAAA-MM-GG."},
        RefusalCase{"CadenceZero", {"--inizio", "2027-01-10", "--cadenza", "0", "A", "B"}, "",
                    "Cadenza non valida: \"0\". Indicare un numero intero di giorni da 1 a 365."},
        RefusalCase{"CadenceWithSign", {"--inizio", "2027-01-10", "--cadenza=+7", "A", "B"}, "",
                    "Cadenza non valida: \"+7\". Indicare un numero intero di giorni da 1 a 365."},
        RefusalCase{"CadenceHuge", {"--inizio", "2027-01-10", "--cadenza", "99999999999", "A", "B"},
                    "",
                    "Cadenza non valida: \"99999999999\". Indicare un numero intero di giorni da 1 "
                    "a 365."},
        RefusalCase{"SkipListWithABadDate",
                    {"--inizio", "2027-01-10", "--salta", "2027-01-17,2027-13-01", "A", "B"}, "",
                    "Data di --salta non valida: \"2027-13-01\". Scrivere date esistenti nella "
                    "forma AAAA-MM-GG, separate da virgole."},
        RefusalCase{"SkipListEndingInAComma",
                    {"--inizio", "2027-01-10", "--salta", "2027-01-17,", "A", "B"}, "",
                    "Data di --salta non valida: \"\". Scrivere date esistenti nella forma "
                    "AAAA-MM-GG, separate da virgole."},
        RefusalCase{"ReturnFromNotADate",
                    {"--andata-ritorno", "--inizio", "2027-01-10", "--ritorno-dal", "2027-02-30",
                     "A", "B"},
                    "",
                    "Data di --ritorno-dal non valida: \"2027-02-30\". Scrivere una data esistente "
                    "nella forma AAAA-MM-GG."},
        RefusalCase{"ReturnFromWithoutReturnLeg",
                    {"--inizio", "2027-01-10", "--ritorno-dal", "2027-03-07", "A", "B"}, "",
                    "L'opzione --ritorno-dal richiede --andata-ritorno."},
        RefusalCase{"ReturnFromWithoutStart",
                    {"--andata-ritorno", "--ritorno-dal", "2027-03-07", "A", "B"}, "",
                    "L'opzione --ritorno-dal richiede --inizio."},
        RefusalCase{"KickOffOutOfRange", {"--inizio", "2027-01-10", "--ora", "24:00", "A", "B"}, "",
                    "Ora non valida: \"24:00\". Scrivere l'ora nella forma HH:MM, da 00:00 a "
                    "23:59."},
        RefusalCase{"UnknownZone",
                    {"--inizio", "2027-01-10", "--ora", "15:00", "--fuso", "Europe/Roma", "A", "B"},
                    "",
                    "Fuso orario sconosciuto: \"Europe/Roma\". Indicare un fuso IANA, per esempio "
                    "Europe/Rome."},
        RefusalCase{"EmptyZone", {"--fuso=", "A", "B"}, "",
                    "Fuso orario sconosciuto: \"\". Indicare un fuso IANA, per esempio "
                    "Europe/Rome."},
        RefusalCase{"DurationZero",
                    {"--inizio", "2027-01-10", "--ora", "15:00", "--durata", "0", "A", "B"}, "",
                    "Durata non valida: \"0\". Indicare un numero intero di minuti da 1 a 1440."},
        RefusalCase{"CadenceWithoutStart", {"--cadenza", "14", "A", "B"}, "",
                    "L'opzione --cadenza richiede --inizio."},
        RefusalCase{"KickOffWithoutStart", {"--ora", "15:00", "A", "B"}, "",
                    "L'opzione --ora richiede --inizio."},
        RefusalCase{"ZoneWithoutKickOff",
                    {"--inizio", "2027-01-10", "--fuso", "Europe/Rome", "A", "B"}, "",
                    "L'opzione --fuso richiede --ora o --orario-casa."},
        RefusalCase{"IcsWithoutStart", {"--formato", "ics", "A", "B"}, "",
                    "Il formato ics richiede le date: indicare --inizio."},
        RefusalCase{"KickOffInTheHourSkippedBySummerTime",
                    {"--inizio", "2027-03-21", "--andata-ritorno", "--ora", "02:30", "--fuso",
                     "Europe/Rome", "A", "B"},
                    "",
                    "L'ora 02:30 del giorno 2027-03-28 non esiste nel fuso Europe/Rome (cambio "
                    "dell'ora): scegliere un'altra ora."},
        RefusalCase{"MatchdaysBeyondYear9999", {"--inizio", "9999-12-19", "A", "B", "C", "D"}, "",
                    "Le date delle giornate devono cadere tra il 2 gennaio 0001 e il 29 dicembre "
                    "9999: con --inizio 9999-12-19 le giornate andrebbero dal 9999-12-19 al "
                    "10000-01-02."},
        RefusalCase{"CalendarFilePastTheYear3000",
                    {"--formato", "ics", "--inizio", "3000-12-24", "A", "B", "C", "D"}, "",
                    "Il formato ics non ammette partite che finiscono dopo il 31 dicembre 3000: "
                    "l'ultima giornata cade il 3001-01-07."},
        RefusalCase{"CalendarFileEndingAfterTheYear3000",
                    {"--formato", "ics", "--inizio", "3000-12-31", "--ora", "23:30", "--fuso",
                     "UTC", "A", "B"},
                    "",
                    "Il formato ics non ammette partite che finiscono dopo il 31 dicembre 3000: "
                    "l'ultima giornata cade il 3000-12-31."},
        RefusalCase{"ReturnLegValueWrittenWithASpace",
                    {"--metodo=berger", "--andata-ritorno", "fide", "A", "B", "C", "D"}, "",
                    "Il valore di --andata-ritorno va unito con \"=\": scrivere "
                    "--andata-ritorno=fide. Se \"fide\" \xC3\xA8 una squadra, metterla dopo -- "
                    "o prima dell'opzione."},
        RefusalCase{"SeedWrittenWithASpaceNamesOnStandardInput",
                    {"--metodo=berger", "--sorteggio", "20261215"}, "A\nB\nC\n",
                    "Il valore di --sorteggio va unito con \"=\": scrivere --sorteggio=20261215. "
                    "Se \"20261215\" \xC3\xA8 una squadra, metterla dopo -- o prima "
                    "dell'opzione."},
        RefusalCase{"MadeUpZoneThatQtReadsAsUtc",
                    {"--inizio", "2027-07-04", "--ora", "15:00", "--fuso", "Roma", "A", "B"}, "",
                    "Fuso orario sconosciuto: \"Roma\". Indicare un fuso IANA, per esempio "
                    "Europe/Rome."},
        RefusalCase{"StampWithTerminalEscape", {"--stamp", "\x1B[31mX\x07", "A", "B"}, "",
                    "Il valore di --stamp contiene un carattere di controllo."},
        RefusalCase{"EscapeInABadValueIsShownEscaped", {"--metodo", "\x1B[31mX", "A", "B"}, "",
                    "Metodo sconosciuto: \"\\x1B[31mX\". I metodi sono classico e berger."},
        RefusalCase{"OverrideInABadValueIsShownEscaped",
                    {"--metodo", "\xE2\x80\xAE" "regreb", "A", "B"}, "",
                    "Metodo sconosciuto: \"\\u202Eregreb\". I metodi sono classico e berger."},
        RefusalCase{"LineSeparatorInATeamAskedForIsShownEscaped",
                    {"--squadra", "Z\xE2\x80\xA8Y", "A", "B"}, "",
                    "Nessuna squadra si chiama \"Z\\u2028Y\"."},
        RefusalCase{"TeamNotInTheList", {"--squadra", "Z", "A", "B"}, "",
                    "Nessuna squadra si chiama \"Z\"."},
        RefusalCase{"TeamNameNotUtf8", {"--squadra", "\xFF", "A", "B"}, "",
                    "Nessuna squadra ha il nome dato a --squadra."},
        RefusalCase{"TeamNameShared", {"--squadra", "A", "A", "B", " A"}, "",
                    "Pi\xC3\xB9 squadre si chiamano \"A\": --squadra deve indicarne una sola."}),
    CaseName());

}  // namespace

}  // namespace sferandi::testing
