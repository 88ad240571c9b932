#include "UsageText.h"

#include "FixtureTable.h"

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
           "\n"
           "Opzioni:\n"
           "  --stamp TESTO, --stamp=TESTO\n"
           "              scrive TESTO al posto della data e dell'ora\n"
           "              nell'intestazione, così il calendario è riproducibile\n"
           "  --formato FORMATO, --formato=FORMATO\n"
           "              testo (predefinito): il resoconto, riga per riga;\n"
           "              csv: una partita per riga, per i fogli di calcolo;\n"
           "              json: l'intero calendario, per altri programmi\n"
           "  --sorteggio, --sorteggio=SEME\n"
           "              con --metodo berger, sorteggia i numeri delle squadre;\n"
           "              senza SEME ne sceglie uno e lo scrive, così il sorteggio\n"
           "              si può ripetere: --sorteggio=20261215\n"
           "  --numero SQUADRA=K\n"
           "              dà alla squadra il numero K: --numero \"Atalanta=1\"\n"
           "  --stesso-campo SQUADRA1,SQUADRA2\n"
           "              le due squadre non giocano mai in casa nella stessa\n"
           "              giornata, anche al ritorno; si può ripetere:\n"
           "              --stesso-campo \"Inter,Milan\"\n"
           "  --in-trasferta SQUADRA:GIORNATA, --in-casa SQUADRA:GIORNATA\n"
           "              la squadra non gioca in casa (o gioca in casa) quella\n"
           "              giornata, contata dalla prima, ritorno compreso, oppure\n"
           "              data AAAA-MM-GG con --inizio; si possono ripetere:\n"
           "              --in-trasferta \"Lazio:3\"\n"
           "              Una squadra si indica col nome o con #K, la K-esima\n"
           "              dell'elenco (per i nomi con \",\" \":\" o \"=\"). Il\n"
           "              calendario resta quello di Berger: cambia solo chi ha\n"
           "              quale numero, ed eventualmente si scambiano tutti i campi.\n"
           "              Fra le soluzioni decide il sorteggio (senza, l'ordine\n"
           "              dato); se nessuna c'è, sono elencati i vincoli in\n"
           "              conflitto. Con il metodo classico non valgono.\n"
           "  -h, --help  mostra questo aiuto ed esce\n"
           "  --          termina le opzioni: gli argomenti che seguono sono nomi\n"
           "              di squadre anche se iniziano con \"-\"\n"
           "\n"
           "Stato di uscita: 0 quando il calendario è scritto, anche se termina con\n"
           "ERRORE; 2 per opzioni o squadre non valide o vincoli impossibili; 1 per\n"
           "ogni altro errore.\n";
}

}  // namespace sferandi::cli
