// sferandi-stagione: the whole season in a window, for a league secretary
// who never opens a terminal. Opens the season file given as its argument.

#include <QApplication>
#include <QCommandLineParser>
#include <QHashFunctions>
#include <QIcon>

#include "MainWindow.h"
#include "QtItalian.h"
#include "SeasonExport.h"
#include "SeasonFiles.h"

int main(int argc, char* argv[]) {
    // A stamped run (the tests') exports the same bytes every time: the
    // PDF's font order follows a hash table's seed.
    if (qEnvironmentVariableIsSet(sferandi::stagione::kStampVariable)) {
        QHashSeed::setDeterministicGlobalSeed();
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sferandi"));
    QApplication::setApplicationName(QStringLiteral("sferandi-stagione"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sferandi - Stagione"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Sferandi.Stagione"));
    sferandi::stagione::InstallQtItalian(application);
    QIcon icon;
    // Title bars and task switchers draw at most 64 pixels (32 at scale
    // two); the larger pictures are the menu entry's, from the icon theme.
    // Each picture here is decoded before the window can show.
    for (const int size : {32, 64}) {
        icon.addFile(QStringLiteral(":/stagione/sferandi-stagione-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Calendario di una stagione"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Il file di stagione da aprire."));
    parser.process(application);

    sferandi::stagione::MainWindow window;
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        window.files()->openPath(parser.positionalArguments().constFirst());
    }
    return QApplication::exec();
}
