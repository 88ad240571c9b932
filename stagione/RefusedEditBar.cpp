/*
 * Shows the reason for a refused edit beside a button that triggers the redraw action, and stays
 * hidden until showRefusal is called.
 */
#include "RefusedEditBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace sferandi::stagione {

RefusedEditBar::RefusedEditBar(QAction* redraw, QWidget* parent)
    : QFrame(parent), label_(new QLabel(this)), button_(new QPushButton(this)) {
    setFrameShape(QFrame::StyledPanel);
    label_->setWordWrap(true);
    label_->setAccessibleName(QStringLiteral("Modifica rifiutata"));
    button_->setText(redraw->text());
    connect(button_, &QPushButton::clicked, redraw, &QAction::trigger);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(label_, 1);
    layout->addWidget(button_);
    setVisible(false);
}

void RefusedEditBar::showRefusal(const QString& sentence) {
    label_->setText(sentence);
    setVisible(true);
}

// True is ignored on purpose: the bar opens only through showRefusal, which brings the sentence to
// show.
void RefusedEditBar::showPending(bool pending) {
    if (!pending) {
        setVisible(false);
    }
}

}  // namespace sferandi::stagione
