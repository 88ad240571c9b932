#pragma once

// The one-line texts of the grid's cells drawn as QPainter::drawText draws
// them in their boxes, each text shaped once per box size: the grid repeats
// the same few opponents' numbers in hundreds of cells.

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <unordered_map>
#include <vector>

#include "PageFlow.h"

class QPainter;
class QPaintDevice;

namespace sferandi::outputs {

class CellTexts {
public:
    explicit CellTexts(const QPaintDevice& device) : device_(device) {}

    // As painter.drawText(placed.rect, placed.text, placed.option), in the
    // painter's font.
    void Draw(QPainter& painter, const PlacedText& placed);

private:
    // The text laid out at its box's top left corner: its lines, where
    // each goes, and the box around them, all from the box's corner.
    struct Shaped {
        std::unique_ptr<QTextLayout> layout;
        std::vector<QPointF> lines;
        QPointF offset;  // of the lines' box
        QSizeF size;
    };
    struct Key {
        QString text;
        QFont font;
        int alignment = 0;
        QSizeF box;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Shaped Shape(const PlacedText& placed, const QFont& font) const;

    const QPaintDevice& device_;
    std::unordered_map<Key, Shaped, KeyHash> shaped_;
};

}  // namespace sferandi::outputs
