/*
 * Puts the draw into words in one place for two outputs. DrawRecordOf gathers labelled rows and
 * the numbered clubs; DrawRecordText joins them into plain lines, and the printed layout takes its
 * details from the same function. Rows appear in the text in the order they are pushed.
 */
#include "DrawRecord.h"

#include "CalendarNames.h"
#include "DateText.h"

namespace sferandi::outputs {

namespace {

// How the seed gives the numbers, in words a meeting can be read.
constexpr std::string_view kDrawMethod =
    "le squadre, nell'ordine dell'elenco, sono mescolate con i numeri del generatore "
    "pseudocasuale mt19937_64 della libreria standard del C++, avviato con il seme; la "
    "prima squadra estratta prende il numero più basso che i vincoli le lasciano, poi la "
    "seconda, e così via.";

// The seed goes into the sentence twice, in decimal as in the "Seme" row: 42 gives "il seme 42"
// and "--sorteggio=42". The field, the button and the option are quoted by name, so renaming one
// of them means changing this text too.
std::string RepeatText(std::uint64_t seed) {
    const std::string text = std::to_string(seed);
    return "con le stesse squadre nello stesso ordine, gli stessi gironi e gli stessi vincoli, "
           "il seme " + text + " dà gli stessi numeri su ogni computer: nella finestra della "
           "stagione scriverlo nel campo \"Seme\" e premere \"Sorteggio\"; con "
           "sferandi-calendario, aggiungere --sorteggio=" + text + " alle stesse opzioni.";
}

// Named only when the table is not read as published, as the report's
// header names it.
std::string TableText(const BergerNumbering& numbering) {
    // The two flags are independent, which makes four cases. With neither set the text is empty,
    // and DrawRecordOf then leaves out the "Tabella" row.
    if (numbering.roundsReversed) {
        return numbering.venuesSwapped ? "dall'ultimo turno al primo, casa e trasferta scambiate"
                                       : "dall'ultimo turno al primo";
    }
    return numbering.venuesSwapped ? "casa e trasferta scambiate" : "";
}

}  // namespace

DrawRecord DrawRecordOf(const season::Season& season, std::string_view compiled) {
    DrawRecord record;
    std::vector<DetailRow>& rows = record.details;
    if (!season.name.empty()) {
        rows.push_back({"Campionato", season.name});
    }
    rows.push_back({"Data e ora", std::string(compiled)});
    rows.push_back({"Squadre", std::to_string(season.TeamCount())});
    rows.push_back({"Metodo", std::string(MethodTitle(season.plan.method))});
    rows.push_back({"Girone", std::string(ReturnLegTitle(season.plan.returnLeg))});
    if (const std::string table = TableText(season.calendar.numbering); !table.empty()) {
        rows.push_back({"Tabella", table});
    }
    // Read once, so that the "Seme" row and the instructions for repeating the draw agree. The
    // seed must be set: a 0 in its place would read as a real one.
    const std::uint64_t seed = season.drawSeed.value_or(0);
    rows.push_back({"Seme", std::to_string(seed)});
    rows.push_back({"Procedimento", std::string(kDrawMethod)});
    rows.push_back({"Per ripeterlo", RepeatText(seed)});
    // Goes by number drawn, not by the list's order, so the club with the lowest number comes
    // first.
    for (const std::int32_t team : season.TeamsByNumber()) {
        record.numbers.push_back(NumberedTeam(season, team));
    }
    return record;
}

std::string DrawRecordText(const season::Season& season, const RunContext& context) {
    const DrawRecord record = DrawRecordOf(season, ItalianDateTime(context.generated));
    std::string text = std::string(kDrawRecordTitle) + "\n\n";
    for (const DetailRow& row : record.details) {
        text += row.label + ": " + row.value + "\n";
    }
    text += "\n" + std::string(kDrawnNumbersTitle) + ":\n";
    for (const std::string& line : record.numbers) {
        text += line + "\n";
    }
    return text;
}

}  // namespace sferandi::outputs
