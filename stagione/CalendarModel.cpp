/*
 * Turns the season of a preview into a flat table with one row per match, and leaves out optional
 * columns that would stay empty. setPreview rebuilds two lists within one model reset: rows_,
 * which pairs a matchday's index with a match's, and shown_, which gives the Column behind each
 * place on screen. The other methods go through these lists to reach the season held by preview_,
 * so the lists and the preview must change together.
 */
#include "CalendarModel.h"

#include <QFont>
#include <algorithm>

#include "MatchStates.h"
#include "PreviewTexts.h"

namespace sferandi::stagione {

namespace {

// "3", or "3 (andata)" in a season of two legs.
QString MatchdayText(const season::Season& season, const season::SeasonMatchday& matchday) {
    // The last matchday tells whether there is a return leg, so the first leg's rows get their
    // "(andata)" as well.
    const bool twoLegs = !season.matchdays.empty() && season.matchdays.back().leg != Leg::kFirst;
    return twoLegs ? QStringLiteral("%1 (%2)").arg(matchday.number).arg(LegText(matchday.leg).toLower())
                   : QString::number(matchday.number);
}

// The matchday's date, with the season's kick-off when it has one.
QString DateText(const season::Season& season, const season::SeasonMatchday& matchday) {
    const QString date = MatchdayDateText(season, matchday.number);
    if (date.isEmpty() || !season.dates || !season.dates->kickOff) {
        return date;
    }
    return QStringLiteral("%1 %2").arg(date, season.dates->kickOff->toString(QStringLiteral("HH:mm")));
}

}  // namespace

void CalendarModel::setPreview(PreviewPtr preview) {
    // Everything that rowCount, columnCount and data read changes between here and endResetModel,
    // so that views drop their old indexes instead of using them on the new lists.
    beginResetModel();
    preview_ = std::move(preview);
    rows_.clear();
    // The order of this list, and of the additions below, is the order on screen: state, when
    // shown, comes straight after the away team. With no season these four columns stay, above no
    // rows.
    shown_ = {kMatchday, kDate, kHome, kAway};
    if (preview_ && preview_->season) {
        const season::Season& season = *preview_->season;
        if (!season.dates) {
            shown_.erase(std::find(shown_.begin(), shown_.end(), kDate));
        }
        const auto& matchdays = season.matchdays;
        bool rests = false;
        bool changed = false;
        for (std::size_t day = 0; day < matchdays.size(); ++day) {
            rests = rests || matchdays[day].resting != kNoTeam;
            for (std::size_t match = 0; match < matchdays[day].matches.size(); ++match) {
                rows_.push_back({day, match});
                changed = changed || !StateWord(season, matchdays[day].matches[match]).isEmpty();
            }
        }
        if (changed) {
            shown_.push_back(kState);
        }
        if (rests) {
            shown_.push_back(kResting);
        }
        if (HasOwnTimes(season)) {
            shown_.push_back(kWhen);
        }
        if (ShowsGrounds(season)) {
            shown_.push_back(kGround);
        }
    }
    endResetModel();
}

int CalendarModel::rowCount(const QModelIndex& parent) const {
    // A table has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CalendarModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant CalendarModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // Safe to follow without a test: rows_ is filled only when there is a season, so a row within
    // range means that there is one.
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
    const int column = index.column() < columnCount() ? shown_[static_cast<std::size_t>(index.column())]
                                                       : -1;
    // A changed match: its colour on its own cells, how it was on hovering.
    const bool own = column != kMatchday && column != kDate && column != kResting;
    if (own && role == Qt::BackgroundRole) {
        if (const auto colour = StateColour(season, match)) {
            return *colour;
        }
    }
    if (own && role == Qt::ForegroundRole && StateColour(season, match)) {
        return TextOnVenueColour();
    }
    // The ground's column is left out because its tooltip is the full ground text, given below
    // even for a changed match.
    if (own && role == Qt::ToolTipRole && column != kGround && !StateToolTip(season, match).isEmpty()) {
        return StateToolTip(season, match);
    }
    // A long ground is cut to the column: the whole of it on hovering.
    if (role == Qt::ToolTipRole && column == kGround) {
        return GroundText(match);
    }
    // The same size whatever the match, so that a long ground does not widen the column.
    if (role == Qt::SizeHintRole && column == kGround) {
        return GroundCellSize();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const MatchSides& sides = match.sides;
    switch (column) {
        case kMatchday:
            return first ? MatchdayText(season, matchday) : QString();
        case kDate:
            return first ? DateText(season, matchday) : QString();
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
        case kState:
            return StateWord(season, match);
        default:
            break;
    }
    return {};
}

QVariant CalendarModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // In the order of the Column values, not of the screen: shown_ translates between them. In a
    // season without dates, section 1 holds kHome and so reads "Casa". A new Column needs its
    // title at the matching place here.
    static const char* const kTitles[kColumnCount] = {"Giornata", "Data",         "Casa", "Trasferta",
                                                      "Riposa",   "Giorno e ora", "Campo",
                                                      "Stato"};
    return section >= 0 && section < columnCount()
               ? QString::fromUtf8(kTitles[shown_[static_cast<std::size_t>(section)]])
               : QVariant();
}

MatchPlace CalendarModel::matchAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const season::Season& season = *preview_->season;
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const season::SeasonMatchday& matchday = season.matchdays[row.matchday];
    const MatchSides& sides = matchday.matches[row.match].sides;
    // The away column is looked up because its place varies: 3 with dates, 2 without. A click on
    // any other column, such as the date, stands for the home team.
    const bool away = index.column() == placeOf(kAway);
    return {matchday.number, away ? sides.away : sides.home, true};
}

int CalendarModel::placeOf(Column column) const {
    const auto found = std::find(shown_.begin(), shown_.end(), column);
    return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
}

}  // namespace sferandi::stagione
