#pragma once

// The "Squadre" page: the team list with its buttons, the field that adds
// a team, pasting a column and importing a file. A refused name is
// explained under the field.

#include <QWidget>

#include "ui_TeamsPage.h"

namespace sferandi::stagione {

class SeasonDocument;
class TeamsModel;

class TeamsPage : public QWidget {
    Q_OBJECT

public:
    explicit TeamsPage(SeasonDocument* document, QWidget* parent = nullptr);

    // Adds the names of a pasted column or an imported file.
    void addNames(const QStringList& names);
    QString refusal() const { return ui_.refusalLabel->text(); }
    Ui::TeamsPage& ui() { return ui_; }

signals:
    // The folder of an imported file, to be remembered.
    void folderUsed(const QString& folder);
    // What an import added, for the status bar.
    void imported(const QString& note);

public slots:
    void addTypedName();
    void pasteColumn();
    void importFile();
    // Reads the team file at `path`, says what it found and asks what to
    // take, then adds its names (and grounds).
    void importPath(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void colourRefusal();
    void connectSignals();
    void showRefusal(const QString& reason);
    void moveCurrent(int step);
    void removeCurrent();
    void refresh();
    int currentRow() const;

    Ui::TeamsPage ui_;
    SeasonDocument* document_;
    TeamsModel* model_;
};

}  // namespace sferandi::stagione
