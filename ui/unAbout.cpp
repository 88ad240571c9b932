#include "unAbout.h"

#include <QString>

#include <cstdint>

#include "Application.h"
#include "Connect.h"
#include "ProgramIcon.h"
#include "ProgramResources.h"
#include "ProgramSettings.h"
#include "ResourceText.h"
#include "ShellExecute.h"
#include "UnitMain.h"

namespace sferandi::ui {

TfrmAbout* frmAbout = nullptr;

namespace {

using platform::Application;

QString VersionLine(std::uint16_t major, std::uint16_t minor, std::uint16_t release) {
    return QStringLiteral("Versione %1.%2.%3 FREEWARE").arg(major).arg(minor).arg(release);
}

// Gives a link its text and centres it over the span the label has in the
// layout. Integer division truncates toward zero: an odd spare pixel falls
// on the right, and a text wider than the span starts left of it.
void LayOutLink(platform::TLabel& link, const QString& text) {
    // The layout's span, as it stands: the link is not auto-sized yet, so
    // nothing about its caption needs measuring.
    const int layoutWidth = link.width();
    const int layoutLeft = link.x();
    link.SetCaption(text);
    link.SetAutoSize(true);
    link.move(layoutLeft + (layoutWidth - link.Width()) / 2, link.y());
}

// The links work only while "&Chiudi" is visible, which it always is while
// the window is shown. Whether the desktop could open the target is not
// looked at: the window stays as it is either way.
void OpenLink(const TfrmAbout& form, const QString& target) {
    if (form.cmdChiudi->isHidden()) {
        return;
    }
    platform::ShellExecute(nullptr, QStringLiteral("open"), target, QString(), QString(),
                           platform::SW_SHOWNORMAL);
}

}  // namespace

TfrmAbout::TfrmAbout() = default;

void TfrmAbout::LoadLayout() {
    // The layout's pictures are resources.
    InitProgramResources();
    setupUi(this);
    setWindowIcon(ProgramIcon());
    // The licence is part of the layout, not composed at run time.
    MemoLicense->setPlainText(ResourceText(QStringLiteral(":/Licenza.txt")));
    SetBorderIcons(BorderIcons::SystemMenu);
    // Shown only over the main window, and minimised only with it.
    SetOwner(FormMain);
    SetSingleBorder();
    BindHandlers();
}

void TfrmAbout::BindHandlers() {
    using platform::ConnectHandler;
    OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
    ConnectHandler(cmdChiudi, &QPushButton::clicked, this, &TfrmAbout::cmdChiudiClick);
    ConnectHandler(lblEMail, &platform::TLabel::Click, this, &TfrmAbout::lblEMailClick);
    ConnectHandler(lblWebSite, &platform::TLabel::Click, this, &TfrmAbout::lblWebSiteClick);
}

void TfrmAbout::FormCreate(QObject* /*Sender*/) {
    // The logo one pixel in from the bevel's corner, the bevel one pixel
    // around it on every side.
    imgLogo->move(imgLogo->x() + 1, imgLogo->y() + 1);
    bvlLogo->resize(imgLogo->width() + 2, imgLogo->height() + 2);

    setWindowTitle(QStringLiteral("Informazioni su ") + Application->Title);
    lblProgramName->SetCaption(Application->Title);
    lblVersion->SetCaption(VersionLine(FormMain->GetVersionMajor(), FormMain->GetVersionMinor(),
                                       FormMain->GetVersionRelease()));
    lblCopyright->SetCaption(QStringLiteral("Copyright \u00A9 ") +
                             QString::fromUtf8(settings::kRightsHolder));
    lblDirittiRiservati->SetCaption(QStringLiteral("Tutti i diritti riservati."));
    lblDisclaimer->SetCaption(ResourceText(QStringLiteral(":/disclaimer.txt")));

    LayOutLink(*lblEMail, QString::fromUtf8(settings::kEMail));
    LayOutLink(*lblWebSite, QString::fromUtf8(settings::kWebSite));
}

void TfrmAbout::cmdChiudiClick(QObject* /*Sender*/) { close(); }

void TfrmAbout::lblEMailClick(QObject* /*Sender*/) {
    OpenLink(*this, QStringLiteral("mailto:") + QString::fromUtf8(settings::kEMail));
}

void TfrmAbout::lblWebSiteClick(QObject* /*Sender*/) {
    OpenLink(*this, QString::fromUtf8(settings::kWebSite));
}

}  // namespace sferandi::ui
