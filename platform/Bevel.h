#pragma once

// A bevel: lines in the window's shadow and highlight colours that make a
// box look sunk into the window (or raised from it), or a groove along the
// top edge that separates two parts of a window. It takes no input.

#include <QWidget>

class QPaintEvent;

namespace sferandi::platform {

class TBevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ GetShape WRITE SetShape)
    Q_PROPERTY(Style style READ GetStyle WRITE SetStyle)

public:
    enum Shape { bsBox, bsTopLine };
    Q_ENUM(Shape)
    enum Style { bsLowered, bsRaised };
    Q_ENUM(Style)

    // A lowered box.
    explicit TBevel(QWidget* parent = nullptr);

    Shape GetShape() const { return shape_; }
    void SetShape(Shape shape);
    Style GetStyle() const { return style_; }
    void SetStyle(Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_ = bsBox;
    Style style_ = bsLowered;
};

}  // namespace sferandi::platform
