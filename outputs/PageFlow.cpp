/*
 * Moves a cursor down the columns of a page, then on to the next page. Take reserves bands and
 * changes column when one does not fit, while `lowest_` remembers the deepest point reached on the
 * page, so that SetColumns can start a new set of columns beneath all of it.
 */
#include "PageFlow.h"

#include <algorithm>

namespace sferandi::outputs {

QTextOption SingleLineOption(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

PageFlow::PageFlow(const QPaintDevice& device, QRectF body)
    : device_(device),
      shapes_(device),
      body_(body),
      pages_(1),
      columnWidth_(body.width()),
      columnsTop_(body.top()),
      y_(body.top()),
      lowest_(body.top()) {}

void PageFlow::SetColumns(int count, qreal gap) {
    columnCount_ = std::max(count, 1);
    column_ = 0;
    gap_ = gap;
    // A body 100 wide with three columns and a gap of 5 gives (100 - 10) / 3 = 30, so Left() steps
    // by 35.
    columnWidth_ = (body_.width() - gap * (columnCount_ - 1)) / columnCount_;
    y_ = lowest_;
    columnsTop_ = y_;
}

void PageFlow::NextColumn() {
    if (column_ + 1 < columnCount_) {
        ++column_;
        y_ = columnsTop_;
    } else {
        NewPage();
    }
}

void PageFlow::NewPage() {
    pages_.emplace_back();
    column_ = 0;
    columnsTop_ = body_.top();
    y_ = body_.top();
    lowest_ = body_.top();
}

qreal PageFlow::Left() const { return body_.left() + column_ * (columnWidth_ + gap_); }

qreal PageFlow::Take(qreal height) {
    // A band taller than a whole column stays at the top of an empty one, since moving on would
    // not help; it is then recorded as overflow.
    if (height > Remaining() && !AtColumnTop()) {
        NextColumn();
    }
    const qreal top = y_;
    overflowed_ = overflowed_ || height > Remaining();
    y_ += height;
    lowest_ = std::max(lowest_, y_);
    return top;
}

void PageFlow::Skip(qreal height) {
    y_ = std::min(y_ + height, body_.bottom());
    lowest_ = std::max(lowest_, y_);
}

}  // namespace sferandi::outputs
