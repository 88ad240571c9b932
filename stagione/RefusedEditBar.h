#pragma once

// The line above the preview that says why the last edit was refused (a
// published calendar it would draw again, and how many matches it would
// change), with the command that makes it all the same. It goes once
// another step is made.

#include <QFrame>

class QAction;
class QLabel;
class QPushButton;

namespace sferandi::stagione {

class RefusedEditBar : public QFrame {
    Q_OBJECT

public:
    // `redraw` is the command its button gives.
    RefusedEditBar(QAction* redraw, QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    QPushButton* button() const { return button_; }

public slots:
    void showRefusal(const QString& sentence);
    void showPending(bool pending);

private:
    QLabel* label_;
    QPushButton* button_;
};

}  // namespace sferandi::stagione
