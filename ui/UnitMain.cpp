#include "UnitMain.h"

#include <string>
#include <vector>

#include "Application.h"
#include "CalendarReport.h"
#include "Connect.h"
#include "InputBox.h"
#include "MemoLineSink.h"
#include "MessageBox.h"
#include "ProgramIcon.h"
#include "ReadmeFolder.h"
#include "Screen.h"
#include "ShellExecute.h"
#include "SysUtils.h"
#include "Unitutils.h"
#include "unAbout.h"

namespace sferandi::ui {

TFormMain* FormMain = nullptr;

namespace {

using platform::Application;

// The roster holds at most eight teams (the engine itself takes up to 40);
// a championship needs two.
constexpr int kRosterCapacity = 8;
constexpr int kTeamsForAChampionship = 2;

// A refusal: warning icon, OK alone; the answer does not matter.
void Refuse(const QString& text) {
    platform::MessageBox(FormMain, text, Application->Title,
                         platform::MB_OK | platform::MB_ICONWARNING);
}

// A question: Yes, No and Cancel; only Yes goes ahead.
bool Confirm(const QString& text, unsigned defaultButton) {
    return platform::MessageBox(FormMain, text, Application->Title,
                                platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION |
                                    defaultButton) == platform::IDYES;
}

// The window while a calendar is being made: the three buttons disabled, the
// hourglass over the window, painted at once. Leaving the run, normally or
// through an error, makes the window idle again.
class BusyState {
public:
    explicit BusyState(TFormMain& form) : form_(form) {
        SetButtonsEnabled(false);
        form_.setCursor(Qt::WaitCursor);
        form_.repaint();
    }
    ~BusyState() {
        SetButtonsEnabled(true);
        form_.unsetCursor();
    }
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    void SetButtonsEnabled(bool enabled) {
        form_.ButtonAggiungi->setEnabled(enabled);
        form_.ButtonElimina->setEnabled(enabled);
        form_.ButtonCreaCampionato->setEnabled(enabled);
    }
    TFormMain& form_;
};

// The teams in list order, as the engine takes them.
std::vector<std::string> TeamNames(const platform::TListBoxItems& items) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(items.Count()));
    for (int i = 0; i < items.Count(); ++i) {
        names.push_back(items[i].toStdString());
    }
    return names;
}

}  // namespace

TFormMain::TFormMain() = default;

void TFormMain::LoadLayout() {
    setupUi(this);
    setWindowIcon(ProgramIcon());
    SetSingleBorder();
    BindHandlers();
}

void TFormMain::BindHandlers() {
    using platform::ConnectHandler;
    OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](QObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
    ConnectHandler(ButtonAggiungi, &QPushButton::clicked, this, &TFormMain::ButtonAggiungiClick);
    ConnectHandler(ButtonElimina, &QPushButton::clicked, this, &TFormMain::ButtonEliminaClick);
    ConnectHandler(ButtonCreaCampionato, &QPushButton::clicked, this,
                   &TFormMain::ButtonCreaCampionatoClick);
    ConnectHandler(Esci1, &QAction::triggered, this, &TFormMain::Esci1Click);
    ConnectHandler(Readmetxt1, &QAction::triggered, this, &TFormMain::Readmetxt1Click);
    ConnectHandler(Informazioni1, &QAction::triggered, this, &TFormMain::Informazioni1Click);
}

void TFormMain::FormCreate(QObject* /*Sender*/) {
    GetExeVersion(VersionMajor, VersionMinor, VersionRelease, VersionBuild);
    ListBoxSquadre->Items().Clear();
    MemoCampionato->clear();
    setWindowTitle(Application->Title);
}

void TFormMain::ButtonAggiungiClick(QObject* /*Sender*/) {
    if (ListBoxSquadre->Items().Count() >= kRosterCapacity) {
        Refuse(QStringLiteral("Impossibile aggiungere: numero massimo di squadre raggiunto."));
        return;
    }
    const QString name = platform::Trim(platform::InputBox(
        Application->Title, QStringLiteral("Inserire il nome della squadra da aggiungere:"),
        QString()));
    if (name.isEmpty()) {
        return;
    }
    ListBoxSquadre->Items().Add(name);
}

void TFormMain::ButtonEliminaClick(QObject* /*Sender*/) {
    if (ListBoxSquadre->ItemIndex() == -1) {
        Refuse(QStringLiteral("Impossibile eliminare: nessuna squadra selezionata."));
        return;
    }
    if (!Confirm(QStringLiteral("Eliminare la squadra selezionata?"), platform::MB_DEFBUTTON1)) {
        return;
    }
    ListBoxSquadre->Items().Delete(ListBoxSquadre->ItemIndex());
}

void TFormMain::ButtonCreaCampionatoClick(QObject* /*Sender*/) {
    if (ListBoxSquadre->Items().Count() < kTeamsForAChampionship) {
        Refuse(QStringLiteral(
            "Impossibile creare il campionato: sono necessarie almeno due squadre."));
        return;
    }
    if (!Confirm(QStringLiteral("Creare il campionato?"), platform::MB_DEFBUTTON1)) {
        return;
    }
    const BusyState busy(*this);
    MemoLineSink sink(*MemoCampionato);
    BuildChampionship(TeamNames(ListBoxSquadre->Items()), sink,
                      platform::DateTimeToStr(platform::Now()).toStdString());
}

void TFormMain::Esci1Click(QObject* /*Sender*/) { close(); }

void TFormMain::Readmetxt1Click(QObject* /*Sender*/) {
    // A bare name, looked for in the current directory, or else with the
    // installed program's documentation.
    platform::ShellExecute(nullptr, QStringLiteral("open"), QStringLiteral("Readme.txt"), QString(),
                           ReadmeFolder(Application->ExeName()), platform::SW_SHOWNORMAL);
}

void TFormMain::Informazioni1Click(QObject* /*Sender*/) {
    // The window comes back as it was left, with its frames and disclaimer
    // hidden; only its vertical position is set again at every showing.
    frmAbout->SetSingleBorder();
    frmAbout->cmdChiudi->show();
    frmAbout->MemoLicense->show();
    frmAbout->lblDisclaimer->hide();
    frmAbout->shpBorder1->hide();
    frmAbout->shpBorder2->hide();
    // No lower bound: on a screen lower than the window its top is above it.
    frmAbout->SetTop((platform::ScreenHeight() - frmAbout->Height()) / 2);
    frmAbout->ShowModal();
}

void TFormMain::FormCloseQuery(QObject* /*Sender*/, bool& CanClose) {
    // Cancel is the default here, so Enter keeps the program running.
    CanClose = Confirm(QStringLiteral("Sei sicuro di voler uscire?"), platform::MB_DEFBUTTON3);
}

}  // namespace sferandi::ui
