// Changes to a published calendar made with the driver: what each option
// does to the report, the refusals (one sentence, exit 2, no file written),
// and the notice of changes.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "InProcessDriver.h"
#include "RunArguments.h"

namespace sferandi::testing {

namespace {

// Every refusal checked here ends with this status; a run that goes through ends with 0.
constexpr int kExitUsage = 2;
// The order counts: the Berger pairings follow from it, and the tests spell out matches and dates
// that rest on it. Four clubs over two legs make 6 matchdays of 2 matches, hence the 12 in the
// redraw messages.
const std::vector<std::string> kClubs = {"Atalanta", "Bologna", "Cagliari", "Empoli"};

// A four-club Berger season on Sundays at 15:00 in Rome, both legs,
// published and saved in `file` with `changes`.
std::vector<std::string> Published(const std::string& file, std::vector<std::string> changes) {
    // The fixed stamp keeps the output repeatable and dates the publication and the changes: the
    // notice test relies on 1 September 2026. Sundays run on from 10 January, so matchday 2 falls
    // on the 17th, 3 on the 24th and 4 on the 31st.
    std::vector<std::string> arguments = {"--metodo", "berger", "--andata-ritorno", "--inizio",
                                          "2027-01-10", "--ora", "15:00", "--fuso", "Europe/Rome",
                                          "--stamp", "2026-09-01T10:00:00", "--pubblica",
                                          "--salva-stagione", file};
    // Changes go after the options and before the clubs, so each test passes just its own part of
    // the command line.
    arguments.insert(arguments.end(), changes.begin(), changes.end());
    arguments.insert(arguments.end(), kClubs.begin(), kClubs.end());
    return arguments;
}

// GoogleTest builds a new fixture for each test, so each has its own temporary folder and starts
// without a season file. The folder is removed with the fixture.
class ChangeRuns : public ::testing::Test {
protected:
    // Gives the path only; the file appears when a run saves to it. The refusal tests count on
    // that to show that nothing was written.
    std::string File() const { return folder_.filePath("stagione.sferandi").toStdString(); }
    QTemporaryDir folder_;
};

// The first two changes hit the same match, Atalanta - Bologna of matchday 2: it is postponed,
// then given a new date, and the report must show the new date with the original one beside it.
TEST_F(ChangeRuns, EachChangeIsShownInTheReportWithWhatItWas) {
    // Matchday 2 is Empoli - Cagliari and Atalanta - Bologna; matchday 3
    // Bologna - Empoli and Cagliari - Atalanta.
    const cli::DriverRun run = RunInProcess(Published(
        File(), {"--rinvia", "2:Atalanta", "--motivo", "neve", "--sposta",
                 "2:Bologna=2027-01-27,20:30", "--inverti", "3:Empoli", "--rinvia-giornata", "4"}));
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(run.standardError, "");
    const std::string& text = run.standardOutput;
    EXPECT_NE(text.find("Atalanta - Bologna (mercoledì 27 gennaio, ore 20:30, spostata da "
                        "domenica 17 gennaio, ore 15:00)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Empoli - Bologna\n"), std::string::npos) << text;
    // This check is the one that proves the swap: matchday 6, the return leg, already reads Empoli
    // - Bologna. It also shows that swapping matchday 3 leaves the return match alone, or Bologna
    // - Empoli would turn up there.
    EXPECT_EQ(text.find("Bologna - Empoli\n"), std::string::npos) << text;
    // A postponed matchday keeps its heading and planned date; the postponement is told on its
    // matches.
    EXPECT_NE(text.find("Giornata: 4 (ritorno)\ndomenica 31 gennaio 2027, ore 15:00\n"),
              std::string::npos);
    EXPECT_NE(text.find(" (rinviata, da recuperare)\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(ChangeRuns, PublishingAloneLeavesTheReportAsItWas) {
    std::vector<std::string> plain = Published(File(), {});
    const cli::DriverRun published = RunInProcess(plain);
    // Eleven strings come before --pubblica in Published, so it sits at index 11, and the end
    // index 14 is left out. An option added ahead of it there shifts this range.
    plain.erase(plain.begin() + 11, plain.begin() + 14);  // --pubblica --salva-stagione FILE
    const cli::DriverRun unpublished = RunInProcess(plain);
    ASSERT_EQ(published.exitStatus, 0);
    EXPECT_EQ(published.standardOutput, unpublished.standardOutput);
    EXPECT_EQ(published.standardError, unpublished.standardError);
}

// One refused command line: the change options to add and the sentence expected, without the
// program's prefix or the line end.
struct ChangeRefusal {
    std::string name;
    std::vector<std::string> changes;
    std::string message;
    // Set for the refusals that also print the line pointing to --help; rows that leave it out
    // expect the sentence alone.
    bool suggestHelp = false;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const ChangeRefusal& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ChangeRefused : public ChangeRuns, public ::testing::WithParamInterface<ChangeRefusal> {};

TEST_P(ChangeRefused, SaysWhyInOneSentenceAndWritesNoFile) {
    const ChangeRefusal& c = GetParam();
    const cli::DriverRun run = RunInProcess(Published(File(), c.changes));
    EXPECT_EQ(run.exitStatus, kExitUsage);
    EXPECT_EQ(run.standardOutput, "");
    // Standard error is compared whole, so an extra line or a missing help hint fails the test as
    // well.
    EXPECT_EQ(run.standardError,
              kMessagePrefix + c.message + "\n" +
                  (c.suggestHelp ? "Usare \"sferandi-calendario --help\" per le istruzioni.\n"
                                 : ""));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// Each row breaks one rule on an otherwise valid season. In ClubTwiceOnADate, for example,
// matchday 2 moves to 24 January, the day of matchday 3, where Bologna already meets Empoli. In
// the control character row the escape \x07 ends before the p, which is no hexadecimal digit, and
// the message shows the character escaped.
INSTANTIATE_TEST_SUITE_P(
    Driver, ChangeRefused,
    ::testing::Values(
        ChangeRefusal{"UnknownMatchday", {"--rinvia", "7:Atalanta"},
                      "La giornata 7 non esiste: il calendario va dalla 1 alla 6 "
                      "(--rinvia \"7:Atalanta\")."},
        ChangeRefusal{"UnknownClub", {"--inverti", "2:Parma"},
                      "Squadra sconosciuta in --inverti \"2:Parma\": \"Parma\".", true},
        ChangeRefusal{"DateBeforeTheStart", {"--sposta", "2:Atalanta=2027-01-03"},
                      "La partita Atalanta - Bologna della giornata 2 non può giocarsi il "
                      "2027-01-03, prima della prima giornata (2027-01-10) "
                      "(--sposta \"2:Atalanta=2027-01-03\")."},
        ChangeRefusal{"HourSkippedInSpring", {"--sposta", "2:Atalanta=2027-03-28,02:30"},
                      "L'ora 02:30 non esiste il 2027-03-28: quella notte gli orologi vanno "
                      "avanti (--sposta \"2:Atalanta=2027-03-28,02:30\")."},
        ChangeRefusal{"ClubTwiceOnADate", {"--sposta", "2:Atalanta=2027-01-24"},
                      "Bologna giocherebbe due partite il 2027-01-24: la partita Atalanta - "
                      "Bologna della giornata 2 e la partita Bologna - Empoli della giornata 3 "
                      "(--sposta \"2:Atalanta=2027-01-24\")."},
        ChangeRefusal{"GroundWithAControlCharacter", {"--campo-gara", "2:Atalanta=Cam\x07po"},
                      "Il campo della partita contiene un carattere di controllo "
                      "(--campo-gara \"2:Atalanta=Cam\\x07po\")."},
        ChangeRefusal{"MovedPastTheCalendarFilesLastYear",
                      {"--formato", "ics", "--sposta", "2:Atalanta=3001-01-01"},
                      "Il formato ics non ammette partite che finiscono dopo il 31 dicembre "
                      "3000: una partita della giornata 2 cade il 3001-01-01.",
                      true},
        ChangeRefusal{"ReasonWithoutAChange", {"--motivo", "neve"},
                      "L'opzione --motivo va dopo la variazione che spiega.", true},
        ChangeRefusal{"MoveWithoutADate", {"--sposta", "2:Atalanta"},
                      "L'opzione --sposta vuole GIORNATA:SQUADRA=AAAA-MM-GG[,HH:MM], per esempio "
                      "\"5:Atalanta=2027-02-03,20:30\". Per i nomi che contengono \":\" o \"=\" "
                      "usare #K, la K-esima squadra dell'elenco.",
                      true}),
    [](const ::testing::TestParamInfo<ChangeRefusal>& row) { return row.param.name; });

// Published always passes --pubblica, so this command line is written out in full.
TEST(ChangeRunsUnpublished, AChangeOnAnUnpublishedSeasonIsRefused) {
    const cli::DriverRun run = RunInProcess(
        {"--metodo", "berger", "--inizio", "2027-01-10", "--rinvia", "1:Atalanta", "Atalanta",
         "Bologna", "Cagliari", "Empoli"});
    EXPECT_EQ(run.exitStatus, kExitUsage);
    EXPECT_EQ(run.standardError,
              kMessagePrefix +
                  "Il calendario non è ancora pubblicato: le variazioni si registrano solo su un "
                  "calendario pubblicato (--rinvia \"1:Atalanta\"). Pubblicarlo con --pubblica.\n");
}

// Only the postponed match is listed again at the end, with its planned date; the swap and the new
// ground leave nothing to recover. The reason belongs to the change just before it.
TEST_F(ChangeRuns, TheNoticeGroupsTheChangesByMatchdayAndListsThoseToRecover) {
    std::vector<std::string> arguments =
        Published(File(), {"--rinvia", "2:Atalanta", "--motivo", "campo innevato", "--inverti",
                           "3:Empoli", "--campo-gara", "5:Cagliari=Stadio Rossi", "--variazioni"});
    const cli::DriverRun run = RunInProcess(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(run.standardOutput,
              "Variazioni al calendario\n\n"
              "Data e ora: 1 settembre 2026, 10:00\n"
              "Calendario pubblicato il: martedì 1 settembre 2026\n"
              "Variazioni: tutte\n\n"
              "Giornata 2 (andata)\n"
              "Atalanta - Bologna: Gara rinviata a data da destinarsi (motivo: campo innevato)\n\n"
              "Giornata 3 (andata)\n"
              "Empoli - Bologna: Inversione di campo\n\n"
              "Giornata 5 (ritorno)\n"
              "Cagliari - Empoli: Gara da disputarsi sul campo Stadio Rossi\n\n"
              "Gare da recuperare\n"
              "Giornata 2 (andata): Atalanta - Bologna, prevista domenica 17 gennaio 2027, ore "
              "15:00\n");
    // Changes recorded before the day asked for are left out.
    *std::find(arguments.begin(), arguments.end(), "--variazioni") = "--variazioni=2026-09-02";
    // The same season is built again with its changes stamped 1 September, so asking from 2
    // September leaves none. The day is joined with an equals sign; the bare option, followed by a
    // club, means all changes.
    const cli::DriverRun later = RunInProcess(arguments);
    EXPECT_NE(later.standardOutput.find("Variazioni: dal mercoledì 2 settembre 2026\n\n"
                                        "Nessuna variazione.\n"),
              std::string::npos)
        << later.standardOutput;
}

// A file that cannot be opened gives the same empty result as an empty one, so callers must check
// that the first reading holds something before comparing.
QByteArray Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ChangeRuns, APublishedSeasonFileRefusesARedrawUntilItIsAskedFor) {
    ASSERT_EQ(RunInProcess(Published(File(), {"--rinvia", "2:Atalanta"})).exitStatus, 0);
    const QByteArray saved = Contents(File());
    ASSERT_FALSE(saved.isEmpty());
    // Moving the start from 10 to 17 January shifts every match by a week, hence 12 out of 12. The
    // run saves onto the file it loads, so a refusal that came too late would show in the bytes.
    const std::vector<std::string> later = {"--stagione", File(), "--inizio", "2027-01-17",
                                            "--stamp", "x", "--salva-stagione", File()};
    const cli::DriverRun refused = RunInProcess(later);
    EXPECT_EQ(refused.exitStatus, kExitUsage);
    EXPECT_EQ(refused.standardError,
              kMessagePrefix +
                  "Il calendario è pubblicato: cambiare la data d'inizio lo disegnerebbe di nuovo "
                  "e cambierebbe 12 partite su 12. Le partite si cambiano una per una con le "
                  "variazioni, o si ridisegna il calendario. Per disegnarlo di nuovo aggiungere "
                  "--ridisegna.\n");
    EXPECT_EQ(Contents(File()), saved);

    // A change refused leaves the file as it was too.
    const cli::DriverRun clash = RunInProcess(
        {"--stagione", File(), "--sposta", "3:Atalanta=2027-01-10", "--salva-stagione", File()});
    // Matchday 3 has Cagliari - Atalanta, and on 10 January both clubs already play matchday 1.
    EXPECT_EQ(clash.exitStatus, kExitUsage);
    EXPECT_EQ(Contents(File()), saved);

    // A rename is no redraw.
    EXPECT_EQ(RunInProcess({"--stagione", File(), "--rinomina", "Empoli=Empoli FC"}).exitStatus, 0);

    // The same arguments plus one flag, so the flag alone turns the refusal into a redraw.
    std::vector<std::string> redraw = later;
    redraw.push_back("--ridisegna");
    const cli::DriverRun redrawn = RunInProcess(redraw);
    ASSERT_EQ(redrawn.exitStatus, 0) << redrawn.standardError;
    // This run succeeds, yet it reports on standard error how many matches changed, which keeps
    // the calendar on standard output clean.
    EXPECT_EQ(redrawn.standardError,
              kMessagePrefix + "Il calendario è stato disegnato di nuovo: cambiano 12 partite su 12.\n");
    // The postponement was made on the calendar before: it no longer holds.
    EXPECT_EQ(redrawn.standardOutput.find("rinviata"), std::string::npos);
    // Reads the saved file back in a new run, which shows that the redraw was recorded in it and
    // not just announced.
    const cli::DriverRun notice = RunInProcess({"--stagione", File(), "--variazioni"});
    EXPECT_NE(notice.standardOutput.find("Calendario\nCalendario disegnato di nuovo: cambiano 12 "
                                         "partite\n"),
              std::string::npos)
        << notice.standardOutput;
}

}  // namespace

}  // namespace sferandi::testing
