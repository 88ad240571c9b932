#pragma once

// The Italian sentences for the changes of a published calendar: why one is
// refused, and why an edit would draw the calendar again. They name no
// command-line option; each front end adds how to ask otherwise.

#include <string>

#include "ChangeProblem.h"
#include "PublishedEdits.h"
#include "Season.h"

namespace sferandi::season {

// "la partita Atalanta - Bologna della giornata 5", names escaped.
std::string MatchLabel(const Season& season, const Fixture& match);

// One sentence, for `problem` found on `season` (the season as it stood).
std::string ChangeProblemMessage(const ChangeProblem& problem, const Season& season);

// "Il calendario è pubblicato: cambiare la data d'inizio lo disegnerebbe di
// nuovo e cambierebbe 180 partite su 240."
std::string RedrawNeededMessage(const RedrawNeeded& redraw);

// "Il calendario è stato disegnato di nuovo: cambiano 180 partite su 240."
std::string RedrawnMessage(const RedrawNeeded& redraw);

}  // namespace sferandi::season
