/*
 * Builds the menu of printable sheets and decides whether a given season can supply the one
 * chosen. An empty string means it can; otherwise the text tells the user what to do first or what
 * to choose instead. The draw record and the change notice depend on a fact stored in the season,
 * while the poster has to be tried against the paper.
 */
#include "PrintKinds.h"

#include "PdfCalendar.h"
#include "SeasonExport.h"

namespace sferandi::stagione {

// The club entries share kClubs and differ only in `oneTeam`, so the sheet alone does not tell
// them apart.
QList<PrintKindEntry> PrintKinds(const QString& teamName) {
    using outputs::PrintSheet;
    return {
        {QStringLiteral("Calendario"), {PrintSheet::kCalendar, false}},
        {QStringLiteral("Schede delle squadre"), {PrintSheet::kClubs, false}},
        {QStringLiteral("Scheda di %1").arg(teamName), {PrintSheet::kClubs, true}},
        {QStringLiteral("Manifesto"), {PrintSheet::kPoster, false}},
        {QStringLiteral("Verbale del sorteggio"), {PrintSheet::kDrawRecord, false}},
        {QStringLiteral("Variazioni al calendario"), {PrintSheet::kChangeNotice, false}},
    };
}

bool HasTextForm(outputs::PrintSheet sheet) {
    return sheet == outputs::PrintSheet::kDrawRecord ||
           sheet == outputs::PrintSheet::kChangeNotice;
}

QString PrintRefusalText(const PrintKind& kind, const season::Season& season,
                         std::optional<outputs::Paper> paper) {
    if (kind.sheet == outputs::PrintSheet::kDrawRecord && !season.drawSeed) {
        return QStringLiteral(
            "Il verbale del sorteggio si stampa dopo il sorteggio: premete \"Sorteggio\" nella "
            "pagina Stagione.");
    }
    if (kind.sheet == outputs::PrintSheet::kChangeNotice && !season.published) {
        return QStringLiteral(
            "Le variazioni al calendario si stampano dopo averlo pubblicato: File > Pubblica "
            "calendario.");
    }
    if (kind.sheet != outputs::PrintSheet::kPoster) {
        return {};
    }
    // An empty `paper` is passed on as it is, so the try is not held to one size.
    outputs::RunContext context = CurrentContext();
    context.print = {kind.sheet, paper};
    if (outputs::PosterPaper(season, context)) {
        return {};
    }
    // Only a refusal on A4 suggests A3. With A3 or no paper given, the comparison is false and the
    // advice names just the other sheets.
    return QString::fromStdString(outputs::PosterIllegibleReason(season, paper)) +
           (paper == outputs::Paper::kA4
                ? QStringLiteral(" Scegliete il manifesto su A3, \"Calendario\" o \"Schede delle "
                                 "squadre\".")
                : QStringLiteral(" Scegliete \"Calendario\" o \"Schede delle squadre\"."));
}

}  // namespace sferandi::stagione
