#pragma once

// The base of the main window's tests: for every test function the window
// as start-up makes it, an initialised application object titled
// "Sferandi" and FormMain created through the creation step; and the words
// the tests use to speak of it.

#include <QStringList>

#include <memory>

#include "DialogScript.h"
#include "UnitMain.h"
#include "WindowTestBase.h"

namespace sferandi::testing {

class MainWindowFixture : public WindowTestBase {
    Q_OBJECT

public:
    // How the window is when a test function begins.
    enum class Start { Hidden, Shown, Active };

    explicit MainWindowFixture(Start start = Start::Hidden) : start_(start) {}

protected:
    void init() override;

private:
    std::shared_ptr<void> MakeWindows() override;

    Start start_;
};

// The main window of the running test function.
ui::TFormMain& Form();
// The texts of ListBoxSquadre, top to bottom.
QStringList Teams();
// The lines of MemoCampionato as shown.
QStringList CalendarLines();
// Adds each name through "&Aggiungi", answering its input dialog.
void AddTeams(DialogScript& dialogs, const QStringList& names);

}  // namespace sferandi::testing
