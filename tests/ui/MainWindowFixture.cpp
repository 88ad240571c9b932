#include "MainWindowFixture.h"

namespace sferandi::testing {

MainWindowFixture::MainWindowFixture() : application_(std::make_unique<platform::TApplication>()) {
    application_->Initialize();
    application_->Title = QStringLiteral("Sferandi");
    application_->CreateForm(ui::FormMain);
}

MainWindowFixture::~MainWindowFixture() = default;

QStringList MainWindowFixture::Teams() {
    QStringList teams;
    const platform::TListBoxItems& items = Form().ListBoxSquadre->Items();
    for (int i = 0; i < items.Count(); ++i) {
        teams.append(items[i]);
    }
    return teams;
}

QStringList MainWindowFixture::CalendarLines() {
    return Form().MemoCampionato->toPlainText().split(u'\n');
}

void MainWindowFixture::AddTeams(DialogScript& dialogs, const QStringList& names) {
    for (const QString& name : names) {
        dialogs.AnswerInputBox(name);
        Form().ButtonAggiungi->click();
    }
}

}  // namespace sferandi::testing
