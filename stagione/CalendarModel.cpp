#include "CalendarModel.h"

#include <QFont>

#include "PreviewTexts.h"

namespace sferandi::stagione {

void CalendarModel::setPreview(PreviewPtr preview) {
    beginResetModel();
    preview_ = std::move(preview);
    rows_.clear();
    if (preview_ && preview_->season) {
        const auto& matchdays = preview_->season->matchdays;
        for (std::size_t day = 0; day < matchdays.size(); ++day) {
            for (std::size_t match = 0; match < matchdays[day].matches.size(); ++match) {
                rows_.push_back({day, match});
            }
        }
    }
    endResetModel();
}

int CalendarModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CalendarModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnsShown(preview_, kWhen);
}

QVariant CalendarModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const season::Season& season = *preview_->season;
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const season::SeasonMatchday& matchday = season.matchdays[row.matchday];
    const bool first = row.match == 0;
    if (role == Qt::FontRole && first && index.column() == kMatchday) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    const season::Fixture& match = matchday.matches[row.match];
    const int column = ColumnAt(preview_, kWhen, index.column());
    // A long ground is cut to the column: the whole of it on hovering.
    if (role == Qt::ToolTipRole && column == kGround) {
        return GroundText(match);
    }
    if (role == Qt::SizeHintRole && column == kGround) {
        return GroundCellSize();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const MatchSides& sides = match.sides;
    switch (column) {
        case kMatchday:
            return first ? QVariant(matchday.number) : QVariant();
        case kDate:
            return first ? MatchdayDateText(season, matchday.number) : QString();
        case kHome:
            return TeamText(season, sides.home);
        case kAway:
            return TeamText(season, sides.away);
        case kWhen:
            return MatchWhenText(season, match);
        case kGround:
            return GroundText(match);
        case kResting:
            return first ? TeamText(season, matchday.resting) : QString();
        case kLeg:
            return first ? LegText(matchday.leg) : QString();
        default:
            break;
    }
    return {};
}

QVariant CalendarModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const char* const kTitles[kColumnCount] = {
        "Giornata", "Data", "Casa", "Trasferta", "Riposa", "Girone", "Giorno e ora", "Campo"};
    const int column = ColumnAt(preview_, kWhen, section);
    return column >= 0 && column < kColumnCount ? QString::fromUtf8(kTitles[column]) : QVariant();
}

int CalendarModel::placeOf(Column column) const { return PlaceOf(preview_, kWhen, column); }

}  // namespace sferandi::stagione
