#pragma once

// The main window as start-up makes it: an initialised application object
// titled "Sferandi", and FormMain created through the creation step.

#include <QStringList>

#include <memory>

#include "Application.h"
#include "DialogScript.h"
#include "UnitMain.h"

namespace sferandi::testing {

class MainWindowFixture {
public:
    MainWindowFixture();
    ~MainWindowFixture();

    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    static ui::TFormMain& Form() { return *ui::FormMain; }

    // The texts of ListBoxSquadre, top to bottom.
    static QStringList Teams();
    // The lines of MemoCampionato as shown.
    static QStringList CalendarLines();
    // Adds each name through "&Aggiungi", answering its input dialog.
    static void AddTeams(DialogScript& dialogs, const QStringList& names);

private:
    std::unique_ptr<platform::TApplication> application_;
};

}  // namespace sferandi::testing
