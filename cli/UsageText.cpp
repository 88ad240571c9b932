#include "UsageText.h"

#include "FixtureTable.h"

namespace sferandi::cli {

std::string UsageText() {
    const std::string program(kProgramName);
    return "Uso: " + program + " [OPZIONE...] [--] [SQUADRA...]\n"
           "\n"
           "Compila il calendario di un girone all'italiana e lo scrive\n"
           "sull'output standard, in UTF-8. In ogni partita \"A - B\" la prima\n"
           "squadra gioca in casa.\n"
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
           "              json: l'intero calendario, per altri programmi\n"
           "  --metodo METODO, --metodo=METODO\n"
           "              classico (predefinito): il calendario della finestra, che\n"
           "              oltre le 8 squadre può terminare con ERRORE;\n"
           "              berger: le tabelle di Berger, per ogni numero di squadre,\n"
           "              con le partite in casa e in trasferta alternate\n"
           "  --andata-ritorno, --andata-ritorno=speculare\n"
           "              dopo l'andata, il ritorno: le stesse giornate nello stesso\n"
           "              ordine, a campi invertiti\n"
           "  --andata-ritorno=fide\n"
           "              come sopra, ma le ultime due giornate d'andata si\n"
           "              scambiano, così nessuna squadra gioca tre volte di fila\n"
           "              in casa o in trasferta\n"
           "  --riepilogo  aggiunge al testo, per ogni squadra, le partite in casa\n"
           "              e in trasferta, i riposi, i break (due partite di fila\n"
           "              nello stesso campo) e la serie più lunga nello stesso\n"
           "              campo (il JSON lo contiene sempre)\n"
           "  -h, --help  mostra questo aiuto ed esce\n"
           "  --          termina le opzioni: gli argomenti che seguono sono nomi\n"
           "              di squadre anche se iniziano con \"-\"\n"
           "\n"
           "Esempi:\n"
           "  " + program + " --metodo berger Atalanta Bologna Cagliari Genoa\n"
           "  " + program + " --metodo berger --andata-ritorno=fide --riepilogo < squadre.txt\n"
           "  " + program + " --andata-ritorno --formato csv < squadre.txt > calendario.csv\n"
           "\n"
           "Stato di uscita: 0 quando il calendario è scritto, anche se termina con\n"
           "ERRORE; 2 per opzioni o squadre non valide; 1 per ogni altro errore.\n";
}

}  // namespace sferandi::cli
