// One whole session of the windowed program, for the leak check: the entry
// routine runs exactly as the program's own main runs it, from the start of
// Qt to its end, while a script plays the user on the real dialogs: eight
// teams added (one of them cut at the name limit), one deleted and added
// again, the calendar made, the About window shown and closed, and the
// program closed with "Sì". Exits with 0 only when every step went through.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "AboutFixture.h"
#include "Application.h"
#include "ModalDriver.h"
#include "RunApplication.h"
#include "UnitMain.h"
#include "unAbout.h"

namespace {

using namespace sferandi;
using sferandi::testing::FindButton;
using sferandi::testing::ModalDriver;
using sferandi::testing::PressKey;

QStringList failedSteps;
bool scriptRan = false;

void Check(bool done, const char* step) {
    if (!done) {
        failedSteps.append(QString::fromUtf8(step));
    }
}

// Runs `command`, answering the real dialog that it opens with `answer`.
bool Answering(const std::function<void(QWidget* dialog)>& answer, const std::function<void()>& command) {
    ModalDriver driver(answer);
    command();
    return driver.Acted() && !driver.Unanswered();
}

bool AddTeam(const QString& name) {
    return Answering(
        [&](QWidget* dialog) {
            // As a paste would: the field's limit applies.
            if (auto* field = dialog->findChild<QLineEdit*>()) {
                field->insert(name);
                PressKey(dialog, Qt::Key_Return);
            }
        },
        [] { ui::FormMain->ButtonAggiungi->click(); });
}

void PressEnter(QWidget* box) { PressKey(box, Qt::Key_Return); }

void PlayTheUser() {
    scriptRan = true;
    ui::TFormMain& form = *ui::FormMain;
    const QString trophy = QStringLiteral("\U0001F3C6");
    const QStringList names{QStringLiteral("Atalanta"), QStringLiteral("Bologna"), QStringLiteral("<b>Como</b>"),
                            QStringLiteral("  Empoli\t"), trophy + QStringLiteral(" Genoa"),
                            QStringLiteral("الأهلي"), QStringLiteral("Roma"),
                            QStringLiteral("x").repeated(254) + trophy};
    bool added = true;
    for (const QString& name : names) {
        added = AddTeam(name) && added;
    }
    Check(added && form.ListBoxSquadre->Items().Count() == 8, "add eight teams");

    form.ListBoxSquadre->SetItemIndex(0);
    Check(Answering(PressEnter, [&] { form.ButtonElimina->click(); }) && form.ListBoxSquadre->Items().Count() == 7,
          "delete a team with Yes");
    Check(AddTeam(QStringLiteral("Atalanta")) && form.ListBoxSquadre->Items().Count() == 8, "add it again");

    Check(Answering(PressEnter, [&] { form.ButtonCreaCampionato->click(); }) &&
              form.MemoCampionato->toPlainText().contains(QStringLiteral("Giornata: 7")),
          "create the calendar with Yes");

    Check(testing::ShowAboutAnd([](ui::TfrmAbout& about) { about.cmdChiudi->click(); }),
          "show the About window and close it");

    Check(Answering(
              [](QWidget* box) {
                  if (auto* yes = FindButton(box, QStringLiteral("Sì"))) {
                      yes->click();
                  }
              },
              [&] { form.close(); }),
          "close the program with Yes");
    // Should it still be open, end the event loop anyway: a failure, not a hang.
    if (form.isVisible()) {
        platform::Application->Terminate();
    }
}

// Starts the script from the event loop, once the main window is shown.
void PlayTheUserOnceShown() {
    QTimer::singleShot(0, [] {
        if (ui::FormMain != nullptr && ui::FormMain->isVisible()) {
            PlayTheUser();
        } else {
            PlayTheUserOnceShown();
        }
    });
}

}  // namespace

// Run by Qt as the entry routine starts it, before any window exists.
Q_COREAPP_STARTUP_FUNCTION(PlayTheUserOnceShown)

int main() {
    const int exitCode = RunApplication();
    Check(scriptRan, "start the program and show the main window");
    Check(exitCode == 0, "end with exit code 0");
    for (const QString& step : failedSteps) {
        std::fprintf(stderr, "window session: could not %s\n", qPrintable(step));
    }
    return failedSteps.isEmpty() ? 0 : 1;
}
