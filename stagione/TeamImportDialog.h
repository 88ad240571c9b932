#pragma once

// What Squadre > Importa found in a file, before anything is added: the
// encoding and the separator it read, and the choices to leave out a first
// row that looks like a heading and to take a second column as the clubs'
// grounds for the Campi page.

#include <QDialog>

#include "TeamFile.h"

class QCheckBox;
class QLabel;

namespace sferandi::stagione {

class TeamImportDialog : public QDialog {
    Q_OBJECT

public:
    TeamImportDialog(const QString& fileName, const DecodedText& decoded, const TeamTable& table,
                     QWidget* parent = nullptr);

    QString summary() const;
    bool skipsFirstRow() const;
    bool takesGrounds() const;
    QCheckBox* headerBox() { return header_; }
    QCheckBox* groundsBox() { return grounds_; }

private:
    QLabel* summary_;
    QCheckBox* header_;
    QCheckBox* grounds_;
};

}  // namespace sferandi::stagione
