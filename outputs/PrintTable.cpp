#include "PrintTable.h"

#include <algorithm>
#include <numeric>

#include "PrintBlocks.h"

namespace sferandi::outputs {

namespace {

// No fixed column takes more than this share of the width, so the flexible
// one keeps room for a name.
constexpr qreal kMaxFixedShare = 0.45;
constexpr qreal kMinFlexibleShare = 0.3;

}  // namespace

PrintTable::PrintTable(std::vector<QString> headings, std::size_t flexible, TableStyle style)
    : flexible_(flexible), style_(std::move(style)) {
    for (const QString& heading : headings) {
        heading_.cells.push_back(Runs(heading, style_.heading));
    }
    heading_.fill = style_.headingFill;
}

void PrintTable::AddRow(std::vector<std::vector<TextRun>> cells, QColor fill) {
    rows_.push_back({std::move(cells), fill, false});
}

void PrintTable::AddBand(std::vector<TextRun> runs, QColor fill) {
    rows_.push_back({{std::move(runs)}, fill, true});
}

std::vector<qreal> PrintTable::Widths(const PageFlow& flow, FlowCache& cache) const {
    const std::size_t columns = heading_.cells.size();
    std::vector<qreal> widths(columns, 0);
    std::vector<qreal> least(columns, 0);  // the widest word: no narrower, or words are cut
    auto widen = [&](const Row& row) {
        for (std::size_t c = 0; c < columns && !row.band; ++c) {
            const FlowCache::Widths& cell = cache.WidthsOf(row.cells[c]);
            widths[c] = std::max(widths[c], cell.natural);
            least[c] = std::max(least[c], cell.widestWord);
        }
    };
    widen(heading_);
    std::for_each(rows_.begin(), rows_.end(), widen);
    // Every column as wide as its widest cell when they all fit, the
    // flexible one taking what is left; otherwise the flexible one gives
    // way first, down to its share, then the others, each in proportion to
    // what it can give before its widest word no longer fits.
    const qreal total = flow.Width();
    qreal fixed = 0;
    qreal slack = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        widths[c] = std::min(widths[c] + 2 * style_.padding, total * kMaxFixedShare);
        least[c] = std::min(least[c] + 2 * style_.padding, widths[c]);
        if (c != flexible_) {
            fixed += widths[c];
            slack += widths[c] - least[c];
        }
    }
    const qreal room = std::max(total - widths[flexible_], total * (1 - kMinFlexibleShare));
    if (fixed > room && slack > 0) {
        const qreal share = std::min(qreal(1), (fixed - room) / slack);
        fixed = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            if (c != flexible_) {
                widths[c] -= (widths[c] - least[c]) * share;
                fixed += widths[c];
            }
        }
    }
    widths[flexible_] = std::max(total - fixed, least[flexible_]);
    return widths;
}

PrintTable::LaidOutRow PrintTable::LayOut(FlowCache& cache, const Row& row,
                                          const std::vector<qreal>& widths) const {
    LaidOutRow laid;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const qreal width =
            row.band ? std::accumulate(widths.begin(), widths.end(), qreal(0)) : widths[c];
        laid.cells.push_back(
            cache.Flow(row.cells[c], width - 2 * style_.padding, style_.hangingIndent));
        laid.height = std::max(laid.height, laid.cells.back().Height());
    }
    laid.height += 2 * style_.rowPadding;
    return laid;
}

void PrintTable::PlaceRow(PageFlow& flow, LaidOutRow& laid, const Row& row,
                          const std::vector<qreal>& widths) {
    const qreal top = flow.Take(laid.height);
    qreal left = flow.Left();
    for (std::size_t c = 0; c < laid.cells.size(); ++c) {
        const qreal width =
            row.band ? std::accumulate(widths.begin(), widths.end(), qreal(0)) : widths[c];
        flow.Page().cells.push_back({QRectF(left, top, width, laid.height), row.fill});
        flow.Page().flows.push_back(
            {{left + style_.padding, top + style_.rowPadding}, std::move(laid.cells[c])});
        left += width;
    }
}

void PrintTable::Place(PageFlow& flow) {
    FlowCache cache(flow.Device());
    Place(flow, cache);
}

void PrintTable::Place(PageFlow& flow, FlowCache& cache) {
    const std::vector<qreal> widths = Widths(flow, cache);
    std::vector<LaidOutRow> laid;
    laid.reserve(rows_.size());
    for (const Row& row : rows_) {
        laid.push_back(LayOut(cache, row, widths));
    }
    LaidOutRow heading = LayOut(cache, heading_, widths);
    // The heading row never stands at a column's foot with fewer than two
    // rows under it.
    qreal opening = heading.height;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, laid.size()); ++i) {
        opening += laid[i].height;
    }
    if (opening > flow.Remaining() && !flow.AtColumnTop()) {
        flow.NextColumn();
    }
    // Shared evenly when the columns left on the page hold it all: each
    // column then takes rows up to about its share.
    const int columnsLeft = flow.ColumnCount() - flow.Column();
    qreal total = 0;
    qreal tallest = 0;
    for (const LaidOutRow& row : laid) {
        total += row.height;
        tallest = std::max(tallest, row.height);
    }
    const bool balance = columnsLeft > 1 && total + tallest * columnsLeft <=
                                                (flow.Remaining() - heading.height) * columnsLeft;
    const qreal share = total / columnsLeft;
    qreal inColumn = 0;
    PlaceRow(flow, heading, heading_, widths);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        qreal needed = laid[i].height;
        if (rows_[i].band && i + 1 < laid.size()) {
            needed += laid[i + 1].height;  // a band goes with the row under it
        }
        const bool shareTaken = balance && flow.Column() + 1 < flow.ColumnCount() && inColumn > 0 &&
                                inColumn + needed / 2 > share;
        if ((needed > flow.Remaining() || shareTaken) && !flow.AtColumnTop()) {
            inColumn = 0;
            flow.NextColumn();
            heading = LayOut(cache, heading_, widths);
            PlaceRow(flow, heading, heading_, widths);
        }
        inColumn += laid[i].height;
        PlaceRow(flow, laid[i], rows_[i], widths);
    }
}

}  // namespace sferandi::outputs
