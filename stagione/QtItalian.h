#pragma once

// Qt's own words in Italian: the buttons of the save question ("Salva",
// "Annulla"), the file and print dialogs, the text fields' menus.

class QCoreApplication;

namespace sferandi::stagione {

// Loads Qt's Italian catalogue (qtbase_it, from Qt's translations folder)
// and installs it in `application`, which owns it; returns false, leaving
// Qt's words in English, when the catalogue is not there.
bool InstallQtItalian(QCoreApplication& application);

}  // namespace sferandi::stagione
