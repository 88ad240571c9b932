#pragma once

// A rectangle drawn on a window: an outline of a given pen over a fill of a
// given brush (none, for a bare frame). It takes no input.

#include <QBrush>
#include <QColor>
#include <QWidget>

class QPaintEvent;

namespace sferandi::platform {

class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int penWidth READ PenWidth WRITE SetPenWidth)
    Q_PROPERTY(QColor penColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(QBrush brush READ Brush WRITE SetBrush)

public:
    // A black outline 1 pixel wide over a white fill.
    explicit TShape(QWidget* parent = nullptr);

    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width);
    QColor PenColor() const { return penColor_; }
    void SetPenColor(const QColor& color);
    QBrush Brush() const { return brush_; }
    void SetBrush(const QBrush& brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int penWidth_ = 1;
    QColor penColor_ = Qt::black;
    QBrush brush_ = QBrush(Qt::white);
};

}  // namespace sferandi::platform
