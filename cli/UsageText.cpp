/*
 * Assembles the Italian help text as a single string, taking the program's name and the limits on
 * the number of teams from constants, so that the help follows them when they change.
 */
#include "UsageText.h"

#include "FixtureTable.h"

namespace sferandi::cli {

// Returns a new string on each call and writes nothing itself; printing it is up to the caller.
std::string UsageText() {
    // Copied into a std::string because a string_view cannot be joined to a literal with +.
    const std::string program(kProgramName);
    // Adding program to the first literal makes a std::string, which the later + operators need,
    // since two bare literals cannot be added. Adjacent literals without a + are joined by the
    // compiler. Line breaks are written by hand, so a longer name or number lengthens its line
    // without rewrapping the paragraph.
    return "Uso: " + program + " [--stamp TESTO] [--formato FORMATO] [--] [SQUADRA...]\n"
           "\n"
           "Compila il calendario di un girone all'italiana di sola andata e lo\n"
           "scrive sull'output standard, in UTF-8.\n"
           "\n"
           "Le squadre sono gli argomenti; se non ce n'è nessuno, sono lette\n"
           "dall'input standard, una per riga, ignorando le righe vuote. Di ogni\n"
           "nome si tolgono gli spazi e i caratteri di controllo all'inizio e alla\n"
           "fine. Le squadre restano nell'ordine dato e ne servono da " +
           std::to_string(kMinTeams) + " a " + std::to_string(kMaxTeams) +
           ".\n"
           "\n"
           "Opzioni:\n"
           "  --stamp TESTO, --stamp=TESTO\n"
           "              scrive TESTO al posto della data e dell'ora\n"
           "              nell'intestazione, così il calendario è riproducibile\n"
           "  --formato FORMATO, --formato=FORMATO\n"
           "              testo (predefinito): il resoconto, riga per riga;\n"
           "              csv: una partita per riga, per i fogli di calcolo;\n"
           "              json: l'intero calendario, per altri programmi;\n"
           "              pdf: il calendario da stampare, su fogli A4 (l'output\n"
           "              va rediretto su un file);\n"
           "              html: lo stesso calendario in una pagina web\n"
           "  -h, --help  mostra questo aiuto ed esce\n"
           "  --          termina le opzioni: gli argomenti che seguono sono nomi\n"
           "              di squadre anche se iniziano con \"-\"\n"
           "\n"
           "Stato di uscita: 0 quando il calendario è scritto, anche se termina con\n"
           "ERRORE; 2 per opzioni o squadre non valide; 1 per ogni altro errore.\n";
}

}  // namespace sferandi::cli
