#pragma once

// The About window: the program's name and version, the rights notice, the
// author's web and e-mail addresses as links, and the licence text. Its
// controls come from the layout resources/unAbout.ui. Created hidden at
// start-up; the main window's "&Informazioni" shows it, and closing it only
// hides it for the next showing.

#include "Form.h"
#include "ui_unAbout.h"

namespace sferandi::ui {

class TfrmAbout : public platform::TForm, public Ui::TfrmAbout {
    Q_OBJECT

public:
    TfrmAbout();

    // Event handlers, bound to their controls in BindHandlers.
    void cmdChiudiClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void lblEMailClick(QObject* Sender);
    void lblWebSiteClick(QObject* Sender);

protected:
    void LoadLayout() override;

private:
    void BindHandlers();
};

// The one About window, set by the application's creation step.
extern TfrmAbout* frmAbout;

}  // namespace sferandi::ui
