#pragma once

// The "Campi" page: each club's ground and usual home day and kick-off,
// and under the table the sentence that explains a value refused or what
// the clubs' days keep from being planned. The table is built when the
// page is first shown, so that it costs the window's start nothing.

#include <QWidget>

#include "ui_ClubsPage.h"

namespace sferandi::stagione {

class ClubsModel;
class SeasonDocument;

class ClubsPage : public QWidget {
    Q_OBJECT

public:
    explicit ClubsPage(SeasonDocument* document, QWidget* parent = nullptr);

    Ui::ClubsPage& ui() { return ui_; }
    // The table's model, built on first use.
    ClubsModel* model();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showMessage(const QString& message);

    Ui::ClubsPage ui_;
    SeasonDocument* document_;
    ClubsModel* model_ = nullptr;
};

}  // namespace sferandi::stagione
