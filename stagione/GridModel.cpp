/*
 * Presents a planned season as a table with a row for each team and a column for each matchday,
 * each cell telling whether the team plays at home, plays away or rests. setPreview() replaces the
 * contents whole, caching the fixtures and the number of matchdays that the other methods read.
 * Without a season the table is empty, and that is what keeps the cell accessors from reading a
 * missing one.
 */
#include "GridModel.h"

#include "MatchStates.h"
#include "PreviewTexts.h"

namespace sferandi::stagione {

void GridModel::setPreview(PreviewPtr preview) {
    beginResetModel();
    preview_ = std::move(preview);
    // Cleared first, so that a preview without a season leaves no rows or columns from the one
    // before.
    fixtures_.clear();
    matchdays_ = 0;
    if (preview_ && preview_->season) {
        fixtures_ = preview_->season->Fixtures();
        matchdays_ = static_cast<int>(preview_->season->matchdays.size());
    }
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !preview_ || !preview_->season) {
        return 0;
    }
    return preview_->season->TeamCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : matchdays_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // rowCount() is 0 without a season, so this test also guards the dereferences below.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= matchdays_) {
        return {};
    }
    const season::Season& season = *preview_->season;
    // Fixtures lie team after team, matchdays_ entries each: with 18 matchdays, row 2 and column 5
    // read entry 2 * 18 + 5 = 41.
    const season::TeamFixture& fixture =
        fixtures_[static_cast<std::size_t>(index.row() * matchdays_ + index.column())];
    const Venue venue = fixture.opponent == kNoTeam ? Venue::kRest
                        : fixture.home              ? Venue::kHome
                                                    : Venue::kAway;
    switch (role) {
        case Qt::DisplayRole:
            return VenueLetter(venue);
        case Qt::BackgroundRole:
            return VenueColour(venue);
        case Qt::ForegroundRole:
            return TextOnVenueColour();
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole: {
            // A rest has no opponent to name, so it returns before the opponent and the match are
            // looked up.
            if (venue == Venue::kRest) {
                return VenueWord(venue);
            }
            const QString text = QStringLiteral("%1 contro %2")
                                     .arg(VenueWord(venue), TeamText(season, fixture.opponent));
            // A changed match says how, and how it was.
            const QString state = StateToolTip(season, *fixture.fixture);
            return state.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, state);
        }
        default:
            break;
    }
    return {};
}

MatchPlace GridModel::matchAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= matchdays_) {
        return {};
    }
    const season::TeamFixture& fixture =
        fixtures_[static_cast<std::size_t>(index.row() * matchdays_ + index.column())];
    // The matchday goes by its own number, not the column index; the last value is false when the
    // team rests.
    return {preview_->season->matchdays[static_cast<std::size_t>(index.column())].number,
            index.row(), fixture.opponent != kNoTeam};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!preview_ || !preview_->season) {
        return {};
    }
    const season::Season& season = *preview_->season;
    if (orientation == Qt::Vertical) {
        return role == Qt::DisplayRole ? TeamText(season, section) : QVariant();
    }
    if (section < 0 || section >= matchdays_) {
        return {};
    }
    const std::int32_t number = season.matchdays[static_cast<std::size_t>(section)].number;
    if (role == Qt::DisplayRole) {
        return number;
    }
    if (role == Qt::ToolTipRole) {
        return QStringLiteral("Giornata %1 %2").arg(number).arg(MatchdayDateText(season, number));
    }
    return {};
}

}  // namespace sferandi::stagione
