/*
 * Adds two actions to a menu it is given; their handlers open a guide dialog and an about box over
 * the given window. The guide is Markdown read from the program's resources each time it is
 * opened, so those resources have to be registered before the file is. The guide's dialog leaves
 * the season window usable and deletes itself, while the about box blocks until it is dismissed.
 */
#include "HelpMenu.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

// The library's resources are not linked in unless asked for; the call
// names a function outside any namespace.
static void LoadHelpResources() { Q_INIT_RESOURCE(help); }

namespace sferandi::stagione {

namespace {

void ShowGuide(QWidget* window) {
    // Must come before the guide is opened, or its path may not be found; repeating the call on
    // later openings does no harm.
    LoadHelpResources();
    auto* dialog = new QDialog(window);
    // show() returns at once and nobody keeps the pointer, so the dialog frees itself; without
    // this, closed guides would pile up as children of the window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("guideDialog"));
    dialog->setWindowTitle(QStringLiteral("Guida di Sferandi - Stagione"));
    auto* text = new QTextBrowser(dialog);
    QFile guide(QStringLiteral(":/stagione/help/guida.md"));
    // If the resource cannot be opened the dialog still appears, with an empty text.
    text->setMarkdown(guide.open(QIODevice::ReadOnly) ? QString::fromUtf8(guide.readAll())
                                                       : QString());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so rejected is the signal it sends.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(640, 560);
    dialog->show();
}

void ShowAbout(QWidget* window) {
    QMessageBox::about(
        window, QStringLiteral("Informazioni su Sferandi - Stagione"),
        QStringLiteral("<b>Sferandi - Stagione</b> %1<br><br>Il calendario di un girone "
                       "all'italiana, da 2 a 40 squadre: il sorteggio dei numeri di Berger, i "
                       "vincoli della lega, le date, i campi e gli orari, le esportazioni e la "
                       "stampa.<br><br>Lo stesso calendario si ottiene da riga di comando con "
                       "<tt>sferandi-calendario</tt>.")
            .arg(QStringLiteral(SFERANDI_STAGIONE_VERSION)));
}

}  // namespace

void FillHelpMenu(QMenu& menu, QWidget* window) {
    QAction* guide = menu.addAction(QStringLiteral("&Guida"));
    guide->setObjectName(QStringLiteral("actionGuide"));
    guide->setShortcut(QKeySequence::HelpContents);
    // The window is also the connection's context, so the handler goes when the window does and
    // its captured pointer cannot outlive it.
    QObject::connect(guide, &QAction::triggered, window, [window] { ShowGuide(window); });
    QAction* about = menu.addAction(QStringLiteral("&Informazioni"));
    about->setObjectName(QStringLiteral("actionAbout"));
    QObject::connect(about, &QAction::triggered, window, [window] { ShowAbout(window); });
}

}  // namespace sferandi::stagione
