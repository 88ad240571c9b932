#include "CellTexts.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "PrintStyle.h"

namespace sferandi::outputs {

namespace {

// As wide as QPainter gives a line that never wraps.
constexpr qreal kUnwrappedWidth = 0x01000000;

}  // namespace

std::size_t CellTexts::KeyHash::operator()(const Key& key) const {
    return qHashMulti(PrintFontHash(key.font), key.text, key.alignment, key.box.width(),
                      key.box.height());
}

// Laid out line by line as QPainter lays out a text in a box: lines one
// leading apart from the box's top, the block of lines aligned in the box,
// each line aligned on its own across the box.
CellTexts::Shaped CellTexts::Shape(const PlacedText& placed, const QFont& font) const {
    Shaped shaped;
    QString text = placed.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shaped.layout = std::make_unique<QTextLayout>(text, font, &device_);
    shaped.layout->setCacheEnabled(true);
    QTextOption option = placed.option;
    option.setAlignment(Qt::AlignLeft);  // aligned below, once
    shaped.layout->setTextOption(option);
    const QRectF& box = placed.rect;
    const qreal leading = QFontMetricsF(font, &device_).leading();
    qreal height = -leading;
    qreal width = 0;
    shaped.layout->beginLayout();
    for (QTextLine line = shaped.layout->createLine(); line.isValid();
         line = shaped.layout->createLine()) {
        line.setLineWidth(kUnwrappedWidth);
        height = std::ceil(height + leading);  // each line on a whole device unit
        line.setPosition(QPointF(0., height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= box.height()) {
            break;
        }
    }
    shaped.layout->endLayout();
    const Qt::Alignment alignment = placed.option.alignment();
    qreal top = 0;
    qreal left = 0;
    if (alignment & Qt::AlignBottom) {
        top = box.height() - height;
    } else if (alignment & Qt::AlignVCenter) {
        top = (box.height() - height) / 2;
    }
    if (alignment & Qt::AlignRight) {
        left = box.width() - width;
    } else if (alignment & Qt::AlignHCenter) {
        left = (box.width() - width) / 2;
    }
    shaped.offset = {left, top};
    shaped.size = {width, height};
    for (int i = 0; i < shaped.layout->lineCount(); ++i) {
        const qreal advance = shaped.layout->lineAt(i).horizontalAdvance();
        qreal x = 0;
        if (alignment & Qt::AlignRight) {
            x = box.width() - advance;
        } else if (alignment & Qt::AlignHCenter) {
            x = (box.width() - advance) / 2;
        }
        shaped.lines.emplace_back(x, top);
    }
    return shaped;
}

void CellTexts::Draw(QPainter& painter, const PlacedText& placed) {
    const QRectF& box = placed.rect;
    // Right-aligned lines would need their leading spaces measured; no
    // cell has them.
    if (placed.text.isEmpty() || (placed.option.alignment() & Qt::AlignRight)) {
        painter.drawText(box, placed.text, placed.option);
        return;
    }
    // The painter's font, as it draws text in: the text's font filled in
    // from the device's.
    const QFont font = painter.font();
    Key key{placed.text, font, static_cast<int>(placed.option.alignment()), box.size()};
    auto found = shaped_.find(key);
    if (found == shaped_.end()) {
        found = shaped_.emplace(std::move(key), Shape(placed, font)).first;
    }
    const Shaped& shaped = found->second;
    // A text that overflows its box is clipped to it: left to QPainter.
    if (!box.contains(QRectF(box.x() + shaped.offset.x(), box.y() + shaped.offset.y(),
                             shaped.size.width(), shaped.size.height()))) {
        painter.drawText(box, placed.text, placed.option);
        return;
    }
    for (int i = 0; i < shaped.layout->lineCount(); ++i) {
        const QPointF& line = shaped.lines[static_cast<std::size_t>(i)];
        shaped.layout->lineAt(i).draw(&painter, QPointF(box.x() + line.x(), box.y() + line.y()));
    }
}

}  // namespace sferandi::outputs
