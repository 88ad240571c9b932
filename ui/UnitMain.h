#pragma once

// The main window: the list of teams on the left, the calendar text on the
// right, and the File and Help menus. Its controls come from the layout
// resources/UnitMain.ui; this class owns their behaviour.

#include <cstdint>

#include "Form.h"
#include "ui_UnitMain.h"

namespace sferandi::ui {

class TFormMain : public platform::TForm, public Ui::TFormMain {
    Q_OBJECT

public:
    TFormMain();

    // The executable's version numbers, read when the window is created.
    std::uint16_t GetVersionMajor() const { return VersionMajor; }
    std::uint16_t GetVersionMinor() const { return VersionMinor; }
    std::uint16_t GetVersionRelease() const { return VersionRelease; }
    std::uint16_t GetVersionBuild() const { return VersionBuild; }

    // Event handlers, bound to their controls in BindHandlers.
    void FormCreate(QObject* Sender);
    void ButtonEliminaClick(QObject* Sender);
    void ButtonAggiungiClick(QObject* Sender);
    void ButtonCreaCampionatoClick(QObject* Sender);
    void Esci1Click(QObject* Sender);
    void Readmetxt1Click(QObject* Sender);
    void Informazioni1Click(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);

protected:
    void LoadLayout() override;

private:
    void BindHandlers();

    std::uint16_t VersionMajor = 0;
    std::uint16_t VersionMinor = 0;
    std::uint16_t VersionRelease = 0;
    std::uint16_t VersionBuild = 0;
};

// The one main window, set by the application's creation step.
extern TFormMain* FormMain;

}  // namespace sferandi::ui
