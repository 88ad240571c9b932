// --campo and --orario-casa through whole runs of the driver: what is
// refused and how, the clubs' matches moved in the report and the other
// formats, a constraint's date on a club's own day, and the season file's
// lists replaced by the options given beside it.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "CaseName.h"
#include "InProcessDriver.h"

namespace {

using sferandi::testing::RunInProcess;

// The tests run the driver inside the test process and look at its exit status and at pieces of
// its two output streams. Season builds the arguments for a four-team calendar around a test's own
// options; runs that need other teams, no dates or a saved season write their arguments out. The
// order of the names here matters: "#1" to "#4" in the options mean these places, and the Berger
// pairings follow from them. Matchday 1 is Atalanta - Genoa and Bologna - Cagliari, matchday 2
// Genoa - Cagliari and Atalanta - Bologna, matchday 3 Bologna - Genoa and Cagliari - Atalanta.
// With no --cadenza they fall on 24 October, 31 October and 7 November 2027, all Sundays.
const std::vector<std::string> kTeams = {"Atalanta", "Bologna", "Cagliari", "Genoa"};

// Four Berger teams from Sunday 24 October 2027, then what the row adds.
std::vector<std::string> Season(std::vector<std::string> options) {
    // No --ora is set here, so matches are all day unless a test adds a time. That is what lets
    // the format tests tell a club's own kick-off from the matchday's date.
    std::vector<std::string> arguments = {"--stamp", "X", "--metodo", "berger", "--inizio",
                                          "2027-10-24"};
    // The test's options go between the fixed ones and the team names, so an option that takes a
    // value always finds it right behind and never swallows a team.
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), kTeams.begin(), kTeams.end());
    return arguments;
}

// `message` leaves out the program's name and the closing line about --help, which are the same
// for every refusal and are added by the test.
struct VenueRefusalCase {
    std::string name;
    std::vector<std::string> options;
    std::string message;
};

class VenueOptionRefused : public ::testing::TestWithParam<VenueRefusalCase> {};

// The whole of standard error is compared, so a second message or a warning beside the expected
// one fails the row as well.
TEST_P(VenueOptionRefused, WithItsMessageAndNothingOnStandardOutput) {
    const auto run = RunInProcess(Season(GetParam().options));
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              "sferandi-calendario: " + GetParam().message +
                  "\nUsare \"sferandi-calendario --help\" per le istruzioni.\n");
}

// Several rows sit right at a limit: 256 characters where 255 are allowed, "#5" with four teams,
// "+4" where +3 is the last offset. "Given twice" names one team in two ways, as "Atalanta" and
// "#1" or as "Genoa" and "#4", so duplicates are found by team and not by spelling. In the last
// row --cadenza 3 puts the matchdays on Sunday 24 and Wednesday 27 October; Monday the 25th is one
// day after the first and two before the second, so both could be played on it.
INSTANTIATE_TEST_SUITE_P(
    Driver, VenueOptionRefused,
    ::testing::Values(
        VenueRefusalCase{"GroundWithoutEquals", {"--campo", "Atalanta"},
                         "L'opzione --campo vuole SQUADRA=TESTO. Per i nomi che contengono "
                         "\"=\" usare #K, la K-esima squadra dell'elenco."},
        VenueRefusalCase{"GroundOfAnUnknownTeam", {"--campo", "Inter=San Siro"},
                         "Squadra sconosciuta in --campo \"Inter=San Siro\": \"Inter\"."},
        VenueRefusalCase{"GroundOfAPlaceOutOfRange", {"--campo", "#5=Stadio"},
                         "In --campo \"#5=Stadio\" la squadra #5 non esiste: le squadre sono 4."},
        VenueRefusalCase{"GroundGivenTwice",
                         {"--campo", "Atalanta=Stadio", "--campo", "#1=Altro"},
                         "Il campo della squadra \"Atalanta\" è indicato due volte (--campo)."},
        VenueRefusalCase{"GroundBlank", {"--campo", "Atalanta=   "},
                         "Il campo della squadra \"Atalanta\" è vuoto (--campo)."},
        VenueRefusalCase{"GroundWithATab", {"--campo", "Atalanta=Via\tRoma"},
                         "Il campo della squadra \"Atalanta\" contiene un carattere di "
                         "controllo (--campo)."},
        VenueRefusalCase{"GroundOnTwoLines", {"--campo", "Atalanta=Via Roma\n1"},
                         "Il campo della squadra \"Atalanta\" contiene un a capo (--campo)."},
        VenueRefusalCase{"GroundTooLong", {"--campo", "Atalanta=" + std::string(256, 'x')},
                         "Il campo della squadra \"Atalanta\" supera i 255 caratteri ammessi "
                         "(--campo)."},
        VenueRefusalCase{"KickOffWithoutTime", {"--orario-casa", "Atalanta=sabato"},
                         "L'opzione --orario-casa vuole SQUADRA=GIORNO,HH:MM, per esempio "
                         "\"Atalanta=sabato,15:30\"."},
        VenueRefusalCase{"KickOffOnAnUnknownDay", {"--orario-casa", "Atalanta=sab,15:30"},
                         "In --orario-casa \"Atalanta=sab,15:30\" il giorno deve essere un "
                         "giorno della settimana, da lunedì a domenica, o uno scarto dalla data "
                         "della giornata da -3 a +3."},
        VenueRefusalCase{"KickOffFourDaysAway", {"--orario-casa", "Atalanta=+4,15:30"},
                         "In --orario-casa \"Atalanta=+4,15:30\" il giorno deve essere un "
                         "giorno della settimana, da lunedì a domenica, o uno scarto dalla data "
                         "della giornata da -3 a +3."},
        VenueRefusalCase{"KickOffAtAnImpossibleTime", {"--orario-casa", "Atalanta=sabato,15.30"},
                         "In --orario-casa \"Atalanta=sabato,15.30\" l'ora non è valida. "
                         "Scrivere l'ora nella forma HH:MM, da 00:00 a 23:59."},
        VenueRefusalCase{"KickOffOfAnUnknownTeam", {"--orario-casa", "Inter=sabato,15:30"},
                         "Squadra sconosciuta in --orario-casa \"Inter=sabato,15:30\": "
                         "\"Inter\"."},
        VenueRefusalCase{"KickOffGivenTwice",
                         {"--orario-casa", "Genoa=sabato,15:30", "--orario-casa",
                          "#4=domenica,10:30"},
                         "L'orario di casa della squadra \"Genoa\" è indicato due volte "
                         "(--orario-casa)."},
        VenueRefusalCase{"KickOffsReachingTheNextMatchday",
                         {"--cadenza", "3", "--orario-casa", "Atalanta=sabato,15:30",
                          "--orario-casa", "Bologna=lunedì,20:45"},
                         "Con i giorni di --orario-casa le partite della giornata 1 potrebbero "
                         "giocarsi lo stesso giorno di quelle della giornata 2 o dopo (il "
                         "2027-10-24 e il 2027-10-27): allungare la --cadenza o scegliere giorni "
                         "più vicini a quello della giornata."}),
    sferandi::testing::CaseName());

TEST(VenueOptions, AKickOffNeedsTheDatesAndOneInTheSkippedHourIsRefused) {
    // Season would add --inizio, so the arguments are written out here.
    const auto undated = RunInProcess({"--orario-casa", "A=sabato,15:30", "A", "B"});
    EXPECT_EQ(undated.exitStatus, 2);
    EXPECT_NE(undated.standardError.find("L'opzione --orario-casa richiede --inizio."),
              std::string::npos);
    // Summer time begins on Sunday 28 March 2027 at 02:00 in Rome.
    const auto skipped = RunInProcess({"--inizio", "2027-03-21", "--fuso", "Europe/Rome",
                                       "--andata-ritorno", "--orario-casa", "B=domenica,02:30",
                                       "A", "B"});
    // B has to be at home on the 28th for its kick-off to count. The first leg is on 21 March with
    // A at home, and --andata-ritorno adds the return match at B a week later, on the very night
    // the clock jumps from 02:00 to 03:00.
    EXPECT_EQ(skipped.exitStatus, 2);
    EXPECT_NE(skipped.standardError.find("L'ora 02:30 della squadra \"B\" del giorno 2027-03-28 "
                                         "non esiste nel fuso Europe/Rome"),
              std::string::npos)
        << skipped.standardError;
}

TEST(VenueOptions, TheReportKeepsTheMatchdaysDateAndTellsEachMovedMatch) {
    // Gives three kinds of kick-off: a weekday before the matchday's Sunday, an offset of one day
    // after it, and the Sunday itself at another hour. "#2" is Bologna. The ground contains a
    // second "=", so only the first one may separate the team from the text.
    const auto run = RunInProcess(Season({"--ora", "15:00", "--fuso", "Europe/Rome",
                                          "--orario-casa", "Atalanta=sabato,15:30",
                                          "--orario-casa", "#2=+1,20:45", "--orario-casa",
                                          "Cagliari=domenica,18:00", "--campo",
                                          "Atalanta=Stadio = Comunale"}));
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // The heading keeps Sunday the 24th at 15:00 although neither match is played then: Saturday
    // is one day earlier, the 23rd, and "+1" one day later, Monday the 25th. The lines are
    // searched as one block, so their order is checked too.
    EXPECT_NE(run.standardOutput.find("Giornata: 1\n"
                                      "domenica 24 ottobre 2027, ore 15:00\n"
                                      "Atalanta - Genoa (sabato 23 ottobre, ore 15:30)\n"
                                      "Bologna - Cagliari (lunedì 25 ottobre, ore 20:45)\n"),
              std::string::npos)
        << run.standardOutput;
    // On the matchday's date at another time; a club of its own at the
    // usual time says nothing.
    EXPECT_NE(run.standardOutput.find("Cagliari - Atalanta (ore 18:00)\n"), std::string::npos)
        << run.standardOutput;
    // Genoa has no kick-off of its own. The line breaks on both sides make sure that nothing in
    // brackets follows the match.
    EXPECT_NE(run.standardOutput.find("\nGenoa - Cagliari\n"), std::string::npos)
        << run.standardOutput;
}

TEST(VenueOptions, EveryFormatCarriesTheGroundAndTheMatchsOwnTime) {
    // The same season is written in each format, so the checks below differ only in how a format
    // shows the same two matches of matchday 1: Atalanta's, with a ground and a time, and
    // Bologna's, with neither.
    const auto written = [](const std::string& format) {
        return RunInProcess(Season({"--formato", format, "--fuso", "Europe/Rome", "--campo",
                                    "Atalanta=Stadio Comunale, via Roma 1", "--orario-casa",
                                    "Atalanta=sabato,15:30"}));
    };
    // The ground contains a comma, so its field has to be quoted or it would split in two.
    // Bologna's row ends in two empty fields, time and ground, so the number of columns stays the
    // same.
    const auto csv = written("csv");
    EXPECT_NE(csv.standardOutput.find("Riposa,Data,Ora,Campo\r\n"
                                      "1,andata,1,Atalanta,Genoa,,2027-10-23,15:30,\"Stadio "
                                      "Comunale, via Roma 1\"\r\n"
                                      "1,andata,2,Bologna,Cagliari,,2027-10-24,,\r\n"),
              std::string::npos)
        << csv.standardOutput;
    const auto json = written("json");
    // The zone is named once for the calendar, while a match with a time also carries its offset.
    // On 23 October Rome is still at +02:00, because summer time ends on the 31st.
    EXPECT_NE(json.standardOutput.find("\"fuso\": \"Europe/Rome\""), std::string::npos);
    // Atalanta's match starts on the Saturday, in summer time; the others
    // keep the matchday's date, all day.
    EXPECT_NE(json.standardOutput.find(
                  "\"trasferta\": {\"indice\": 3, \"nome\": \"Genoa\"}, \"inizio\": "
                  "\"2027-10-23T15:30:00+02:00\", \"campo\": \"Stadio Comunale, via Roma 1\"}"),
              std::string::npos)
        << json.standardOutput;
    // The brace right after the date shows that a match without a ground has no "campo" key at
    // all, not an empty one. "indice" counts from 0, so Cagliari is 2 here but "#3" in the
    // options.
    EXPECT_NE(json.standardOutput.find("\"trasferta\": {\"indice\": 2, \"nome\": \"Cagliari\"}, "
                                       "\"inizio\": \"2027-10-24\"}"),
              std::string::npos)
        << json.standardOutput;
    // Times are written in UTC: 15:30 at +02:00 becomes 13:30Z, and the end comes two hours later,
    // at 15:30Z. The comma in the ground needs a backslash, since iCalendar text gives a bare
    // comma a meaning of its own.
    const auto ics = written("ics");
    // Atalanta's Saturday at 15:30 in summer time; the others all day.
    EXPECT_NE(ics.standardOutput.find("DTSTART:20271023T133000Z\r\nDTEND:20271023T153000Z\r\n"
                                      "SUMMARY:Atalanta - Genoa\r\n"
                                      "DESCRIPTION:Giornata 1 (andata)\r\n"
                                      "LOCATION:Stadio Comunale\\, via Roma 1\r\n"),
              std::string::npos)
        << ics.standardOutput;
    // The end date of an all-day event is the first day after it, hence the 25th for a match on
    // the 24th. END:VEVENT directly after the description shows that no LOCATION line was written.
    EXPECT_NE(ics.standardOutput.find("DTSTART;VALUE=DATE:20271024\r\n"
                                      "DTEND;VALUE=DATE:20271025\r\n"
                                      "SUMMARY:Bologna - Cagliari\r\n"
                                      "DESCRIPTION:Giornata 1 (andata)\r\nEND:VEVENT"),
              std::string::npos)
        << ics.standardOutput;
    // The ground stands in a bdi element of its own, like the team names, so the direction of its
    // text cannot disturb what is around it.
    const auto html = written("html");
    EXPECT_NE(html.standardOutput.find("<li><bdi>Atalanta</bdi> - <bdi>Genoa</bdi> (sabato 23 "
                                       "ottobre, ore 15:30)<br/><small><bdi>Stadio Comunale, via "
                                       "Roma 1</bdi></small></li>"),
              std::string::npos)
        << html.standardOutput;
}

TEST(VenueOptions, ADateNamesTheMatchdayOfTheClubsOwnDay) {
    // Saturday 30 October: no matchday falls on it, but Atalanta, at home
    // on Saturdays, would play matchday 2 that day.
    const auto run = RunInProcess(Season({"--orario-casa", "Atalanta=sabato,15:30",
                                          "--in-trasferta", "Atalanta:2027-10-30"}));
    // Matchday 2 is on Sunday the 31st, and its Saturday is the 30th. Without the constraint
    // Atalanta would be at home to Bologna in that matchday, so the date has to be matched to
    // Atalanta's own day for the option to have an effect.
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::size_t second = run.standardOutput.find("Giornata: 2\n");
    const std::size_t third = run.standardOutput.find("Giornata: 3\n");
    ASSERT_NE(second, std::string::npos);
    // Cuts out matchday 2 alone, because Atalanta may well be at home in the others. The heading
    // of matchday 3 marks the end.
    const std::string matchday = run.standardOutput.substr(second, third - second);
    // The line break before the name limits the search to lines that begin with Atalanta, which
    // are its home matches; " - Atalanta" is allowed.
    EXPECT_EQ(matchday.find("\nAtalanta - "), std::string::npos) << matchday;
    // Another club has no match that Saturday.
    const auto other = RunInProcess(Season({"--orario-casa", "Atalanta=sabato,15:30",
                                            "--in-trasferta", "Bologna:2027-10-30"}));
    // Bologna has no kick-off of its own, so it plays on the Sundays only. Atalanta's Saturday
    // must not make the 30th a valid date for it.
    EXPECT_EQ(other.exitStatus, 2);
    EXPECT_NE(other.standardError.find("nessuna giornata si gioca il 2027-10-30"),
              std::string::npos)
        << other.standardError;
}

TEST(VenueOptions, GivenBesideTheSeasonFileTheyReplaceItsLists) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("stagione.sferandi").toStdString();
    // Two grounds and one kick-off are saved, so that the later run can replace one list and leave
    // the other.
    const auto saved = RunInProcess(Season({"--salva-stagione", file, "--campo", "Atalanta=Uno",
                                            "--campo", "Bologna=Due", "--orario-casa",
                                            "Genoa=sabato,15:30"}));
    ASSERT_EQ(saved.exitStatus, 0) << saved.standardError;
    // No teams and no dates are given here: the whole calendar comes from the file. This run shows
    // that both lists were saved, without which the checks on the replaced list would prove
    // little.
    const auto fromFile = RunInProcess({"--stamp", "X", "--formato", "csv", "--stagione", file});
    // The ground is the last column, so the line end fixes the match to that field; the commas
    // around 15:30 do the same for the time.
    EXPECT_NE(fromFile.standardOutput.find(",Uno\r\n"), std::string::npos);
    EXPECT_NE(fromFile.standardOutput.find(",15:30,"), std::string::npos);
    const auto replaced = RunInProcess(
        {"--stamp", "X", "--formato", "csv", "--stagione", file, "--campo", "Cagliari=Tre"});
    // One new ground for Cagliari removes Atalanta's as well: the list is replaced as a whole and
    // not merged club by club.
    EXPECT_EQ(replaced.standardOutput.find(",Uno\r\n"), std::string::npos);
    EXPECT_NE(replaced.standardOutput.find(",Tre\r\n"), std::string::npos);
    // The home kick-offs were not given: the file's stay.
    EXPECT_NE(replaced.standardOutput.find(",15:30,"), std::string::npos);
}

TEST(VenueOptions, WithoutThemEveryFormatIsAsBefore) {
    // A common --ora is given, so the matches do have a time; it still must not appear as a
    // match's own day in brackets.
    for (const std::string format : {"testo", "csv", "json", "html", "ics"}) {
        const auto plain = RunInProcess(Season({"--formato", format, "--ora", "15:00"}));
        // "Campo" is the heading of the extra CSV column, so the column itself has to be missing
        // when no ground is given, not just its values.
        EXPECT_EQ(plain.standardOutput.find("Campo"), std::string::npos) << format;
        EXPECT_EQ(plain.standardOutput.find("LOCATION"), std::string::npos) << format;
        EXPECT_EQ(plain.standardOutput.find("(sabato"), std::string::npos) << format;
    }
}

}  // namespace
