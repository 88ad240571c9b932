#pragma once

// The "Campi" page: each club's ground and usual home day and kick-off,
// and under the table the sentence that explains a value refused or what
// the clubs' days keep from being planned. Built when first shown or
// asked for.

#include "DeferredPage.h"
#include "ui_ClubsPage.h"

namespace sferandi::stagione {

class ClubsModel;
class SeasonDocument;

class ClubsPage : public DeferredPage {
    Q_OBJECT

public:
    explicit ClubsPage(SeasonDocument* document, QWidget* parent = nullptr);

    Ui::ClubsPage& ui() {
        ensureBuilt();
        return ui_;
    }
    ClubsModel* model() {
        ensureBuilt();
        return model_;
    }

protected:
    void build() override;

private:
    void refresh();
    void showMessage(const QString& message);

    Ui::ClubsPage ui_;
    SeasonDocument* document_;
    ClubsModel* model_ = nullptr;
};

}  // namespace sferandi::stagione
