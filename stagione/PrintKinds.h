#pragma once

// What File > Stampa and the PDF export print: the calendar, every club's
// sheet, the sheet of the club the "Squadra" tab shows, or the poster, as
// the driver's --stampa (with --squadra) chooses them, and the record of
// the draw, as its --verbale does.

#include <QList>
#include <QString>

#include "PrintChoice.h"
#include "Season.h"

namespace sferandi::stagione {

struct PrintKind {
    outputs::PrintSheet sheet = outputs::PrintSheet::kCalendar;
    // Only the club the "Squadra" tab shows (its sheet).
    bool oneTeam = false;
};

struct PrintKindEntry {
    QString label;  // "Calendario", "Schede delle squadre", ...
    PrintKind kind;
};

// The kinds in the order they are offered; `teamName` names the one club.
QList<PrintKindEntry> PrintKinds(const QString& teamName);

// Whether `sheet` is also written as plain text (the record of the draw,
// the notice of changes), as the driver writes it.
bool HasTextForm(outputs::PrintSheet sheet);

// The window's sentence for what `kind` cannot print of `season`: a poster
// that no sheet holds legibly, the record of a draw never made. Nothing
// when it can.
QString PrintRefusalText(const PrintKind& kind, const season::Season& season,
                         std::optional<outputs::Paper> paper = std::nullopt);

}  // namespace sferandi::stagione
