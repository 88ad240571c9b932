#include "ClubsPage.h"

#include <QHeaderView>

#include "ClubsDelegate.h"
#include "ClubsModel.h"
#include "SeasonDocument.h"
#include "Validate.h"
#include "WindowMessages.h"

namespace sferandi::stagione {

ClubsPage::ClubsPage(SeasonDocument* document, QWidget* parent)
    : DeferredPage(parent), document_(document) {}

void ClubsPage::build() {
    ui_.setupUi(this);
    model_ = new ClubsModel(document_, this);
    ui_.clubTable->setModel(model_);
    ui_.clubTable->setItemDelegate(new ClubsDelegate(this));
    // Each row's header names its club, and stays put when a narrow page
    // scrolls to the time: the club's column would only repeat it.
    ui_.clubTable->setColumnHidden(ClubsModel::kTeam, true);
    ui_.clubTable->verticalHeader()->setTextElideMode(Qt::ElideRight);
    ui_.clubTable->verticalHeader()->setMaximumWidth(ui_.clubTable->fontMetrics().averageCharWidth() * 28);
    ui_.clubTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_.clubTable->horizontalHeader()->setSectionResizeMode(ClubsModel::kGround,
                                                            QHeaderView::Stretch);
    // Typing on the page starts with the first club's ground.
    ui_.clubTable->setCurrentIndex(model_->index(0, ClubsModel::kGround));
    connect(document_, &SeasonDocument::askedChanged, this, &ClubsPage::refresh);
    connect(model_, &ClubsModel::valueRefused, this, [this](const QString& reason) {
        if (reason.isEmpty()) {
            refresh();
        } else {
            showMessage(reason);
        }
    });
    refresh();
}

void ClubsPage::refresh() {
    const season::SeasonSpec& asked = document_->asked();
    if (!asked.start) {
        showMessage(QStringLiteral(
            "Giorni e ore di casa richiedono le date delle giornate: impostatele nella pagina "
            "Stagione. Il campo si può indicare anche senza date."));
        return;
    }
    // What the clubs' days keep from being planned now, as after a change
    // of cadence: the same sentence as the preview's.
    for (const season::Problem& problem : season::Validate(asked)) {
        if (problem.field == season::Field::kGrounds ||
            problem.field == season::Field::kHomeKickOffs) {
            showMessage(ProblemText(problem, asked));
            return;
        }
    }
    showMessage(QString());
}

void ClubsPage::showMessage(const QString& message) {
    ui_.messageLabel->setText(message);
}

}  // namespace sferandi::stagione
