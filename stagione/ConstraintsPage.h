#pragma once

// The "Vincoli" page: the constraints table with add and remove, and under
// it the sentence that explains the highlighted rows. Disabled with the
// classic method, which has no numbers to constrain. Built when first
// shown or asked for.

#include "DeferredPage.h"
#include "Preview.h"
#include "ui_ConstraintsPage.h"

namespace sferandi::stagione {

class SeasonDocument;
class ConstraintsModel;

class ConstraintsPage : public DeferredPage {
    Q_OBJECT

public:
    explicit ConstraintsPage(SeasonDocument* document, QWidget* parent = nullptr);

    Ui::ConstraintsPage& ui() {
        ensureBuilt();
        return ui_;
    }
    ConstraintsModel* model() {
        ensureBuilt();
        return model_;
    }

public slots:
    // Highlights the rows the preview finds at fault, if it is the preview
    // of the season as it stands.
    void showPreview(const sferandi::stagione::PreviewPtr& preview);
    void addConstraint();
    void removeCurrent();

protected:
    void build() override;

private:
    void connectSignals();
    void highlight(const PreviewPtr& preview);
    void refresh();
    void showMessage(const QString& message);

    Ui::ConstraintsPage ui_;
    SeasonDocument* document_;
    ConstraintsModel* model_ = nullptr;
    // Why the last edit of a row was refused, until the next edit.
    QString refusal_;
    // The latest preview, kept while the page is not built.
    PreviewPtr preview_;
};

}  // namespace sferandi::stagione
