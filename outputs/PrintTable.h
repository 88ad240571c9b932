#pragma once

// A table laid out at a PageFlow's cursor: a heading row repeated at the top
// of every column or page it reaches, rows that wrap their cells' text
// (never cut by a break), and bands across every column, such as a leg's
// title, kept with the row under them.

#include <QColor>
#include <QString>
#include <cstddef>
#include <vector>

#include "FlowCache.h"
#include "PageFlow.h"
#include "TextFlow.h"

namespace sferandi::outputs {

struct TableStyle {
    QFont heading;
    qreal padding = 0;     // left and right of a cell's text
    qreal rowPadding = 0;  // above and below it
    qreal hangingIndent = 0;
    QColor headingFill = QColor(0xDD, 0xDD, 0xDD);
};

class PrintTable {
public:
    // One heading per column; the `flexible` column takes the width the
    // others leave, the others as much as their widest cell needs.
    PrintTable(std::vector<QString> headings, std::size_t flexible, TableStyle style);

    void AddRow(std::vector<std::vector<TextRun>> cells, QColor fill = {});
    // A row across every column.
    void AddBand(std::vector<TextRun> runs, QColor fill = QColor(0xEE, 0xEE, 0xEE));

    // Places the table at the cursor, across the column's width. A table
    // that fits in the columns left on the page is shared evenly among them.
    void Place(PageFlow& flow);
    // The same, its cells measured through `cache`, which may hold them
    // already from another table on the same device.
    void Place(PageFlow& flow, FlowCache& cache);

private:
    struct Row {
        std::vector<std::vector<TextRun>> cells;  // one for a band
        QColor fill;
        bool band = false;
    };
    struct LaidOutRow {
        std::vector<FlowedText> cells;
        qreal height = 0;
    };

    std::vector<qreal> Widths(const PageFlow& flow, FlowCache& cache) const;
    LaidOutRow LayOut(FlowCache& cache, const Row& row, const std::vector<qreal>& widths) const;
    void PlaceRow(PageFlow& flow, LaidOutRow& laid, const Row& row,
                  const std::vector<qreal>& widths);

    Row heading_;
    std::size_t flexible_;
    TableStyle style_;
    std::vector<Row> rows_;
};

}  // namespace sferandi::outputs
