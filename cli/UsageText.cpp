#include "UsageText.h"

#include "FixtureTable.h"
#include "InputText.h"

namespace sferandi::cli {

std::string UsageText() {
    const std::string program(kProgramName);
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
           "Un nome ha al massimo " + std::to_string(kMaxNameLength) +
           " caratteri, contati come nella finestra\n"
           "del programma (compresi gli spazi all'inizio e alla fine; un carattere\n"
           "fuori dal piano multilingue di base, come molte emoji, conta per due),\n"
           "e al suo interno non ha a capo né altri caratteri di controllo, salvo\n"
           "la tabulazione. La lettura dell'input standard si ferma alla prima riga\n"
           "non valida o alla squadra " + std::to_string(kMaxTeams + 1) + ".\n"
           "\n"
           "Opzioni:\n"
           "  --stamp TESTO, --stamp=TESTO\n"
           "              scrive TESTO al posto della data e dell'ora\n"
           "              nell'intestazione, così il calendario è riproducibile\n"
           "  --formato FORMATO, --formato=FORMATO\n"
           "              testo (predefinito): il resoconto, riga per riga;\n"
           "              csv: una partita per riga, per i fogli di calcolo;\n"
           "              json: l'intero calendario, per altri programmi\n"
           "  -h, --help  mostra questo aiuto ed esce\n"
           "  --          termina le opzioni: gli argomenti che seguono sono nomi\n"
           "              di squadre anche se iniziano con \"-\"\n"
           "\n"
           "Stato di uscita:\n"
           "  0  il calendario è scritto per intero\n"
           "  1  errore di lettura o di scrittura, o altro errore\n"
           "  2  opzioni o squadre non valide: nessun calendario è scritto\n"
           "  3  il calendario è scritto per intero, ma termina con ERRORE\n";
}

}  // namespace sferandi::cli
