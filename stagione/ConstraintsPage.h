#pragma once

// The "Vincoli" page: the constraints table with add and remove, and under
// it the sentence that explains the highlighted rows. Disabled with the
// classic method, which has no numbers to constrain.

#include <QWidget>

#include "Preview.h"
#include "ui_ConstraintsPage.h"

namespace sferandi::stagione {

class SeasonDocument;
class ConstraintsModel;

class ConstraintsPage : public QWidget {
    Q_OBJECT

public:
    explicit ConstraintsPage(SeasonDocument* document, QWidget* parent = nullptr);

    Ui::ConstraintsPage& ui() { return ui_; }
    ConstraintsModel* model() { return model_; }

public slots:
    // Highlights the rows the preview finds at fault, if it is the preview
    // of the season as it stands.
    void showPreview(const sferandi::stagione::PreviewPtr& preview);
    void addConstraint();
    void removeCurrent();

private:
    void connectSignals();
    void refresh();
    void showMessage(const QString& message);

    Ui::ConstraintsPage ui_;
    SeasonDocument* document_;
    ConstraintsModel* model_;
};

}  // namespace sferandi::stagione
