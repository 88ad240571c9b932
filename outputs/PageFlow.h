#pragma once

// Pages laid out before any is painted, so that each can say how many there
// are: paragraphs and one-line texts, cell boxes and rules at their place on
// the page, and a cursor that flows down one page column after another.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <vector>

#include "TextFlow.h"

namespace sferandi::outputs {

// A short text drawn in its box on one line, such as a grid cell's.
struct PlacedText {
    QRectF rect;
    QString text;
    QFont font;
    QTextOption option;
};

// A paragraph laid out by FlowRuns, with its top left corner at `topLeft`.
struct PlacedFlow {
    QPointF topLeft;
    FlowedText text;
};

// A cell of the grid: filled when `fill` is valid, always outlined.
struct PlacedCell {
    QRectF rect;
    QColor fill;
};

struct LaidOutPage {
    std::vector<PlacedFlow> flows;
    std::vector<PlacedText> texts;
    std::vector<PlacedCell> cells;
    std::vector<QLineF> rules;
};

// One line, never wrapped.
QTextOption SingleLineOption(Qt::Alignment alignment);

class PageFlow {
public:
    // `body` is the part of every page that holds content, in `device`'s
    // units; the device measures text.
    PageFlow(const QPaintDevice& device, QRectF body);

    const QPaintDevice& Device() const { return device_; }
    // The texts measured and shaped so far, for the paragraphs after.
    RunShapes& Shapes() { return shapes_; }
    qreal BodyHeight() const { return body_.height(); }

    // Below everything on the page so far, the rest of the page is split
    // into `count` columns `gap` apart (1 for the whole width).
    void SetColumns(int count, qreal gap);
    // The next column, or the first of a new page after the last one.
    void NextColumn();
    void NewPage();

    qreal Left() const;
    int Column() const { return column_; }
    int ColumnCount() const { return columnCount_; }
    qreal Width() const { return columnWidth_; }
    qreal Remaining() const { return body_.bottom() - y_; }
    bool AtColumnTop() const { return y_ <= columnsTop_; }

    // Reserves `height` at the cursor, moving to the next column first when
    // it does not fit and the column already holds something; returns the
    // top of the reserved band.
    qreal Take(qreal height);
    // Moves the cursor down by up to `height`, not past the column's end.
    void Skip(qreal height);

    // Whether anything reached past a page's foot: a paragraph taller than
    // a whole column.
    bool Overflowed() const { return overflowed_; }

    LaidOutPage& Page() { return pages_.back(); }
    std::vector<LaidOutPage>& Pages() { return pages_; }

private:
    const QPaintDevice& device_;
    RunShapes shapes_;
    QRectF body_;
    std::vector<LaidOutPage> pages_;
    int columnCount_ = 1;
    int column_ = 0;
    qreal gap_ = 0;
    qreal columnWidth_;
    qreal columnsTop_;
    qreal y_;
    qreal lowest_;  // the bottom of what the page holds so far
    bool overflowed_ = false;
};

}  // namespace sferandi::outputs
