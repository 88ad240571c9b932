/*
 * Builds the window under test and gives the tests short ways to reach it. MakeWindows() creates
 * the application object before the form, and init() shows or activates the window only after the
 * base's set-up. Form() dereferences ui::FormMain, so it and the helpers built on it need a live
 * window.
 */
#include "MainWindowFixture.h"

#include <QTest>

#include "Application.h"

namespace sferandi::testing {

std::shared_ptr<void> MainWindowFixture::MakeWindows() {
    auto application = std::make_shared<platform::TApplication>();
    application->Initialize();
    application->Title = QStringLiteral("Sferandi");
    application->CreateForm(ui::FormMain);
    return application;
}

void MainWindowFixture::init() {
    WindowTestBase::init();
    if (start_ == Start::Hidden) {
        return;
    }
    Form().show();
    if (start_ == Start::Active) {
        Form().activateWindow();
        // Activation is up to the window system and comes later, so it is waited for.
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }
}

ui::TFormMain& Form() { return *ui::FormMain; }

QStringList Teams() {
    QStringList teams;
    const platform::TListBoxItems& items = Form().ListBoxSquadre->Items();
    for (int i = 0; i < items.Count(); ++i) {
        teams.append(items[i]);
    }
    return teams;
}

QStringList CalendarLines() { return Form().MemoCampionato->toPlainText().split(u'\n'); }

void AddTeams(DialogScript& dialogs, const QStringList& names) {
    for (const QString& name : names) {
        dialogs.AnswerInputBox(name);
        Form().ButtonAggiungi->click();
    }
}

}  // namespace sferandi::testing
