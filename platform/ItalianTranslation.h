#pragma once

// Qt's own texts in Italian: the buttons of message boxes ("Sì", "No",
// "Annulla") and the editing menus read as an Italian desktop shows them.

class QTranslator;

namespace sferandi::platform {

// Loads Qt's Italian catalogue (qtbase_it, from the Qt installation's
// translations) into `translator` and installs it; returns false, leaving Qt
// in English, when the catalogue is not there.
bool InstallItalianTranslation(QTranslator& translator);

}  // namespace sferandi::platform
