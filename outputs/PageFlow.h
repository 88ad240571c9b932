#pragma once

// Pages laid out before any is painted, so that each can say how many there
// are: text in boxes, cell boxes and rules at their place on the page, and
// a cursor that flows down one page column after another.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <vector>

class QPainter;

namespace sferandi::outputs {

struct PlacedText {
    QRectF rect;
    QString text;
    const QFont* font;
    QTextOption option;
};

// A cell of the grid: filled when `fill` is valid, always outlined.
struct PlacedCell {
    QRectF rect;
    QColor fill;
};

struct LaidOutPage {
    std::vector<PlacedText> texts;
    std::vector<PlacedCell> cells;
    std::vector<QLineF> rules;
};

// Left-to-right text that wraps at spaces, or anywhere in a word longer
// than the line, so that no name is cut at the edge.
QTextOption WrappingOption(Qt::Alignment alignment = Qt::AlignLeft);
// One line, never wrapped.
QTextOption SingleLineOption(Qt::Alignment alignment);

class PageFlow {
public:
    // `body` is the part of every page that holds content, in the painter's
    // device units; the painter measures text.
    PageFlow(QPainter& painter, QRectF body);

    // The height `text` takes in `font` when wrapped at `width`.
    qreal Measure(const QString& text, const QFont& font, qreal width,
                  const QTextOption& option) const;

    // Below everything on the page so far, the rest of the page is split
    // into `count` columns `gap` apart (1 for the whole width).
    void SetColumns(int count, qreal gap);
    // The next column, or the first of a new page after the last one.
    void NextColumn();
    void NewPage();

    qreal Left() const;
    qreal Width() const { return columnWidth_; }
    qreal Remaining() const { return body_.bottom() - y_; }
    bool AtColumnTop() const { return y_ <= columnsTop_; }

    // Reserves `height` at the cursor, moving to the next column first when
    // it does not fit and the column already holds something; returns the
    // top of the reserved band.
    qreal Take(qreal height);
    // Moves the cursor down by up to `height`, not past the column's end.
    void Skip(qreal height);

    LaidOutPage& Page() { return pages_.back(); }
    std::vector<LaidOutPage>& Pages() { return pages_; }

private:
    QPainter& painter_;
    QRectF body_;
    std::vector<LaidOutPage> pages_;
    int columnCount_ = 1;
    int column_ = 0;
    qreal gap_ = 0;
    qreal columnWidth_;
    qreal columnsTop_;
    qreal y_;
    qreal lowest_;  // the bottom of what the page holds so far
};

}  // namespace sferandi::outputs
