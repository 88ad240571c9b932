#pragma once

// The order in which the sorted list box keeps its texts.

#include <QString>

namespace sferandi::platform {

// Compares two names the way an Italian reader alphabetises them, the same on
// every machine whatever its locale: letter case and accents are ignored
// first ("atalanta" sorts with "Atalanta", "Città" with "Citta"), and only
// names equal on that count are told apart by their exact characters.
// Returns a negative number, zero or a positive number.
int CompareNames(const QString& left, const QString& right);

}  // namespace sferandi::platform
