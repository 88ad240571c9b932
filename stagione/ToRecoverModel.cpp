/*
 * Lists the postponed matches of the current preview as a read-only table. setPreview collects
 * pointers to them once, and the other methods look rows up in that list. The pointers lead into
 * the season held by the preview, so the two must be replaced together.
 */
#include "ToRecoverModel.h"

#include "MatchStates.h"
#include "PreviewTexts.h"

namespace sferandi::stagione {

void ToRecoverModel::setPreview(PreviewPtr preview) {
    // The reset spans both changes, so views do not read old pointers against the new preview.
    beginResetModel();
    preview_ = std::move(preview);
    postponed_.clear();
    // Without a preview or a season the list stays empty.
    if (preview_ && preview_->season) {
        for (const season::SeasonMatchday& matchday : preview_->season->matchdays) {
            for (const season::Fixture& match : matchday.matches) {
                if (match.state == season::FixtureState::kPostponed) {
                    postponed_.push_back(&match);
                }
            }
        }
    }
    endResetModel();
}

int ToRecoverModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(postponed_.size());
}

int ToRecoverModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

MatchPlace ToRecoverModel::matchAt(int row) const {
    if (row < 0 || row >= rowCount()) {
        // A row outside the list gives a default place rather than an error.
        return {};
    }
    const season::Fixture& match = *postponed_[static_cast<std::size_t>(row)];
    return {match.matchday, match.sides.home, true};
}

QVariant ToRecoverModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    // A row can exist only if setPreview found a season, so this needs no null check.
    const season::Season& season = *preview_->season;
    const season::Fixture& match = *postponed_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case kMatchday:
            return match.matchday;
        case kMatch:
            return QStringLiteral("%1 - %2").arg(TeamText(season, match.sides.home),
                                                 TeamText(season, match.sides.away));
        case kWas:
            // A match without a date shows an empty cell.
            return match.When() ? MatchTimeText(*match.When()) : QString();
        default:
            break;
    }
    return {};
}

QVariant ToRecoverModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount) {
        return {};
    }
    static const char* const kTitles[kColumnCount] = {"Giornata", "Partita", "Era in calendario",
                                                      ""};
    return QString::fromUtf8(kTitles[section]);
}

}  // namespace sferandi::stagione
