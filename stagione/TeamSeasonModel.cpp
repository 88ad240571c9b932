/*
 * Presents one team's matchdays as table rows. setPreview and setTeam each store their value and
 * have collect rebuild fixtures_ within a model reset, so the rows always match the current pair.
 * data then reads the matchday and the fixture at the same row number. Since some columns can be
 * left out, shown positions are translated to Column values through ColumnAt before any choice is
 * made on them.
 */
#include "TeamSeasonModel.h"

#include "MatchStates.h"
#include "PreviewTexts.h"

namespace sferandi::stagione {

void TeamSeasonModel::setPreview(PreviewPtr preview) {
    beginResetModel();
    preview_ = std::move(preview);
    collect();
    endResetModel();
}

// A team out of range is accepted and shows no rows; the number is kept, so the rows come back
// when a later preview has that team.
void TeamSeasonModel::setTeam(int team) {
    beginResetModel();
    team_ = team;
    collect();
    endResetModel();
}

// Fills fixtures_ only when there is a season and the team is in it. The other methods rely on
// this: a row that exists means preview_->season can be read.
void TeamSeasonModel::collect() {
    fixtures_.clear();
    if (!preview_ || !preview_->season || team_ < 0 ||
        team_ >= preview_->season->TeamCount()) {
        return;
    }
    const std::vector<season::TeamFixture> all = preview_->season->Fixtures();
    const std::size_t days = preview_->season->matchdays.size();
    // Fixtures are taken as laid out team by team, one per matchday: with 30 matchdays, team 2 has
    // entries 60 to 89.
    const auto first = all.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(team_) * days);
    fixtures_.assign(first, first + static_cast<std::ptrdiff_t>(days));
}

int TeamSeasonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fixtures_.size());
}

int TeamSeasonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnsShown(preview_, kWhen);
}

QVariant TeamSeasonModel::data(const QModelIndex& index, int role) const {
    // Also guards the season read below, as without one there are no rows.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const season::Season& season = *preview_->season;
    const auto row = static_cast<std::size_t>(index.row());
    const season::SeasonMatchday& matchday = season.matchdays[row];
    const season::TeamFixture& fixture = fixtures_[row];
    // The rest is tested first, so the home flag counts only when there is an opponent.
    const Venue venue = fixture.opponent == kNoTeam ? Venue::kRest
                        : fixture.home              ? Venue::kHome
                                                    : Venue::kAway;
    const int column = ColumnAt(preview_, kWhen, index.column());
    // A changed match: its state's colour and word where it plays, how it
    // was on hovering.
    const season::Fixture* match = venue == Venue::kRest ? nullptr : fixture.fixture;
    // Empty for a rest, and for a match whose state has no colour; the venue's usual look applies
    // then.
    const std::optional<QColor> changed = match ? StateColour(season, *match) : std::nullopt;
    if (column == kVenue && role == Qt::BackgroundRole) {
        return changed ? *changed : VenueColour(venue);
    }
    // The ground column is left out because its tooltip is the ground's own text, given further
    // down.
    if (changed && role == Qt::ToolTipRole && column != kGround) {
        return StateToolTip(season, *match);
    }
    if (changed && column == kVenue && role == Qt::DisplayRole) {
        return QStringLiteral("%1 · %2").arg(VenueWord(venue), StateWord(season, *match));
    }
    if (column == kVenue && role == Qt::ForegroundRole) {
        return TextOnVenueColour();
    }
    if (role == Qt::SizeHintRole && column == kGround) {
        return GroundCellSize();
    }
    // Past this point the role is display, or the tooltip of the ground column, which shares the
    // display text.
    if (role != Qt::DisplayRole && !(role == Qt::ToolTipRole && column == kGround)) {
        return {};
    }
    switch (column) {
        case kMatchday:
            return matchday.number;
        case kDate:
            return MatchdayDateText(season, matchday.number);
        case kOpponent:
            return TeamText(season, fixture.opponent);
        case kVenue:
            return VenueWord(venue);
        case kWhen:
        case kGround: {
            // A rest has no match to read, so this must come before fixture.fixture is
            // dereferenced.
            if (venue == Venue::kRest) {
                return QString();
            }
            return column == kGround ? GroundText(*fixture.fixture)
                                     : MatchWhenText(season, *fixture.fixture);
        }
        case kLeg:
            return LegText(matchday.leg);
        default:
            break;
    }
    return {};
}

QVariant TeamSeasonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // In the order of the Column enum, which indexes it: a column added or moved there must change
    // here too.
    static const char* const kTitles[kColumnCount] = {
        "Giornata", "Data", "Avversaria", "Dove", "Girone", "Giorno e ora", "Campo"};
    const int column = ColumnAt(preview_, kWhen, section);
    return column >= 0 && column < kColumnCount ? QString::fromUtf8(kTitles[column]) : QVariant();
}

MatchPlace TeamSeasonModel::matchAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    // Gives the matchday's own number rather than the row; the last value is false on a rest.
    return {preview_->season->matchdays[row].number, team_, fixtures_[row].opponent != kNoTeam};
}

int TeamSeasonModel::placeOf(Column column) const { return PlaceOf(preview_, kWhen, column); }

}  // namespace sferandi::stagione
