#include "ListBox.h"

#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <ranges>

#include "FontMerging.h"
#include "NameCollation.h"

namespace sferandi::platform {

namespace {

bool NameLess(const QString& left, const QString& right) { return CompareNames(left, right) < 0; }

}  // namespace

int TListBoxItems::Add(const QString& text) {
    int position = Count();
    if (sorted_) {
        // After every equal text, so an equal name joins the end of its run.
        const auto positions = std::views::iota(0, Count());
        const auto place = std::ranges::upper_bound(positions, text, NameLess,
                                                    [this](int index) { return (*this)[index]; });
        position = static_cast<int>(place - positions.begin());
    }
    list_.insertItem(position, text);
    return position;
}

int TListBoxItems::Count() const { return list_.count(); }

QString TListBoxItems::operator[](int index) const { return list_.item(index)->text(); }

void TListBoxItems::Delete(int index) {
    const bool wasSelected = list_.item(index)->isSelected();
    delete list_.takeItem(index);
    if (wasSelected) {
        // Qt would move the current row to a neighbour; the selection ends instead.
        list_.setCurrentRow(-1);
    }
}

void TListBoxItems::Clear() { list_.clear(); }

TListBox::TListBox(QWidget* parent) : QListWidget(parent), items_(*this) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A name wider than the list is cut at its edge, as the roster shows
    // it: only the calendar scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto textsArrived = [this](int first, int last) {
        for (int row = first; row <= last; ++row) {
            AllowFallbackFontsFor(*this, item(row)->text());
        }
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [textsArrived](const QModelIndex& /*parent*/, int first, int last) { textsArrived(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [textsArrived](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                textsArrived(topLeft.row(), bottomRight.row());
            });
}

void TListBox::SetSorted(bool sorted) {
    items_.sorted_ = sorted;
    if (sorted && count() > 1) {
        // Texts already present are put in order once, keeping equal ones in turn.
        QStringList texts;
        for (int i = 0; i < count(); ++i) {
            texts.append(item(i)->text());
        }
        std::stable_sort(texts.begin(), texts.end(), NameLess);
        clear();
        addItems(texts);
    }
}

void TListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() > 0 || !hasFocus()) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    const int rowHeight = fontMetrics().height() + 2;
    frame.rect = QRect(0, 0, viewport()->width(), rowHeight);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

int TListBox::ItemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::SetItemIndex(int index) { setCurrentRow(index); }

}  // namespace sferandi::platform
