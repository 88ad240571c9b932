#pragma once

// How the preview shows a match a published calendar's changes have
// touched: a word ("spostata", "rinviata", "annullata", or "campo
// invertito" and "altro campo" for a match played when planned but not
// where), a light background (dark text on it, so that it reads in a dark
// theme too) and, on hovering, where and when it was before.

#include <QColor>
#include <QString>
#include <optional>

#include "Season.h"

namespace sferandi::stagione {

// "dom 12/09/2027 15:00".
QString MatchTimeText(const season::MatchTime& when);

// Nothing for a match played as planned. `match` is a fixture of `season`.
QString StateWord(const season::Season& season, const season::Fixture& match);
std::optional<QColor> StateColour(const season::Season& season, const season::Fixture& match);
// "Rinviata a data da destinarsi; era in calendario dom 12/09/2027 15:00",
// or nothing for a match played as planned.
QString StateToolTip(const season::Season& season, const season::Fixture& match);

}  // namespace sferandi::stagione
