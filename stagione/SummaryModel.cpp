/*
 * Turns a computed season into a table of venue counts, one row per team and a last row of totals.
 * setPreview is where data comes in: it works out the totals once, inside a model reset, and the
 * other methods only read the result. teamCount decides the shape of the table, so a missing
 * preview or season leaves it without rows.
 */
#include "SummaryModel.h"

#include <QFont>
#include <algorithm>

#include "PreviewTexts.h"

namespace sferandi::stagione {

void SummaryModel::setPreview(PreviewPtr preview) {
    beginResetModel();
    preview_ = std::move(preview);
    // Cleared first, so the sums of an earlier preview are not carried into the new one.
    totals_ = {};
    if (preview_ && preview_->season) {
        for (const TeamVenues& team : preview_->season->venues) {
            totals_.home += team.home;
            totals_.away += team.away;
            totals_.rests += team.rests;
            // A maximum, not a sum: runs of 2, 4 and 3 show 4 in the last row.
            totals_.longestRun = std::max(totals_.longestRun, team.longestRun);
        }
        totals_.breaks = preview_->season->totalBreaks;
    }
    endResetModel();
}

int SummaryModel::teamCount() const {
    return preview_ && preview_->season ? static_cast<int>(preview_->season->venues.size()) : 0;
}

int SummaryModel::rowCount(const QModelIndex& parent) const {
    const int teams = teamCount();
    // Ten teams give 11 rows; with no teams the totals row goes too.
    return parent.isValid() || teams == 0 ? 0 : teams + 1;
}

int SummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

std::int32_t SummaryModel::value(const TeamVenues& venues, int column) const {
    switch (column) {
        case kHome:
            return venues.home;
        case kAway:
            return venues.away;
        case kRests:
            return venues.rests;
        case kBreaks:
            return venues.breaks;
        default:
            break;
    }
    // kLongestRun gets here through the default branch.
    return venues.longestRun;
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const {
    // Past this check the row is at most teamCount(), so the preview and its season exist below,
    // and the totals row is the one row that has no entry in venues.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const bool total = index.row() == teamCount();
    if (role == Qt::FontRole && total) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::TextAlignmentRole) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const TeamVenues& venues =
        total ? totals_ : preview_->season->venues[static_cast<std::size_t>(index.row())];
    return value(venues, index.column());
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section == teamCount() ? QStringLiteral("Totale")
                                       : TeamText(*preview_->season, section);
    }
    static const char* const kTitles[kColumnCount] = {"Casa", "Trasferta", "Riposi", "Break",
                                                      "Serie più lunga"};
    return section >= 0 && section < kColumnCount ? QString::fromUtf8(kTitles[section])
                                                  : QVariant();
}

}  // namespace sferandi::stagione
