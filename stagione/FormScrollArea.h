#pragma once

// A page's form in a frameless scroll area: on a window too short for the
// form it scrolls up and down instead of holding the window up, and it is
// always wide enough for the form, and for the vertical scroll bar beside
// it when that shows, so that a form of fields is never scrolled sideways.
// The form may be built after the area is shown; the area's least width
// follows it.

#include <QScrollArea>

namespace sferandi::stagione {

class FormScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FormScrollArea(QWidget* form, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace sferandi::stagione
