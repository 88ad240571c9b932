#pragma once

// The season on disk: Nuovo, Apri, Salva, Salva con nome, the recent
// files, the last folder used and the question about unsaved changes.
// load() and save() return what went wrong instead of showing it, so that
// tests can call them; the actions show it in a message box.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace sferandi::stagione {

class SeasonDocument;

class SeasonFiles : public QObject {
    Q_OBJECT

public:
    SeasonFiles(SeasonDocument* document, QWidget* window);

    // Opens the season at `path`; the season open now is kept on failure.
    // Returns the sentence that says why the file was refused, or nothing.
    QString load(const QString& path);
    // Writes the season to `path` (through a temporary file: what was on
    // disk stays whole if anything fails, a full disk included, and the
    // season stays unsaved). Returns why it failed, or nothing.
    QString save(const QString& path);

    QStringList recentFiles() const;
    QString lastFolder() const;
    void rememberFolder(const QString& folder);

    // Asks about unsaved changes; false if the user cancels.
    bool maybeSave();

public slots:
    void newSeason();
    void open();
    void openPath(const QString& path);
    bool saveCurrent();
    bool saveAs();

signals:
    void recentFilesChanged();

private:
    void addRecent(const QString& path);
    void showError(const QString& message);

    SeasonDocument* document_;
    QWidget* window_;
};

}  // namespace sferandi::stagione
