/*
 * Turns season data into the short texts, colours and column positions the preview's tables share.
 * The three column functions rest on one list, built anew from the preview at each call: columns
 * below `whenColumn` keep their own number, and the optional ones after it close up when one is
 * left out. ColumnAt goes from a place on screen to the model's column and PlaceOf goes back, with
 * -1 for what is not shown.
 */
#include "PreviewTexts.h"

#include <algorithm>
#include <vector>

#include "CalendarNames.h"
#include "DateText.h"
#include "MatchNotes.h"
#include "PrintedTexts.h"

namespace sferandi::stagione {

QString LegText(Leg leg) {
    QString name = QString::fromUtf8(LegName(leg).data(), static_cast<qsizetype>(LegName(leg).size()));
    // Writing to the first character needs a name that is not empty.
    name[0] = name[0].toUpper();
    return name;
}

QString MatchdayDateText(const season::Season& season, std::int32_t number) {
    const QDate* date = season.DateOf(number);
    if (date == nullptr) {
        return {};
    }
    return QString::fromStdString(outputs::ItalianMediumDate(*date));
}

QString TeamText(const season::Season& season, std::int32_t team) {
    // A number outside 0 to TeamCount() - 1 gives an empty text instead of reaching Name.
    if (team < 0 || team >= season.TeamCount()) {
        return {};
    }
    return QString::fromStdString(season.Name(team));
}

QString MatchWhenText(const season::Season& season, const season::Fixture& match) {
    const std::optional<std::string> note = outputs::MatchNote(season, match);
    return note ? QString::fromStdString(*note) : QString();
}

QString GroundText(const season::Fixture& match) {
    const std::string_view ground = match.Ground();
    return QString::fromUtf8(ground.data(), static_cast<qsizetype>(ground.size()));
}

QSize GroundCellSize() { return {0, 0}; }

// A changed match says so in the same column as a club's own day and time.
bool HasOwnTimes(const season::Season& season) {
    return season.HasOwnTimes() || !season.changeLog.empty();
}

// A match given a ground of its own shows it, though no club has one.
bool ShowsGrounds(const season::Season& season) {
    return season.HasGrounds() ||
           std::any_of(season.changeLog.begin(), season.changeLog.end(), [](const auto& entry) {
               return entry.change.kind == season::ChangeKind::kGround;
           });
}

namespace {

// The optional columns a preview shows, in order.
std::vector<int> OptionalColumns(const PreviewPtr& preview, int whenColumn) {
    std::vector<int> columns;
    if (preview && preview->season) {
        if (HasOwnTimes(*preview->season)) {
            columns.push_back(whenColumn);
        }
        if (ShowsGrounds(*preview->season)) {
            // The ground keeps its own number even when the time is left out. With `whenColumn` 5
            // and grounds only, the list is {6}: ColumnsShown gives 6, ColumnAt turns place 5 into
            // column 6, and PlaceOf gives 5 for column 6 and -1 for column 5.
            columns.push_back(whenColumn + 1);
        }
    }
    return columns;
}

}  // namespace

int ColumnsShown(const PreviewPtr& preview, int whenColumn) {
    return whenColumn + static_cast<int>(OptionalColumns(preview, whenColumn).size());
}

int ColumnAt(const PreviewPtr& preview, int whenColumn, int place) {
    if (place < whenColumn) {
        return place;
    }
    const std::vector<int> columns = OptionalColumns(preview, whenColumn);
    // `place` is at least `whenColumn` here, so the difference is not negative when it becomes
    // unsigned; a place past the list fails the bound below.
    const auto optional = static_cast<std::size_t>(place - whenColumn);
    return optional < columns.size() ? columns[optional] : -1;
}

int PlaceOf(const PreviewPtr& preview, int whenColumn, int column) {
    if (column < whenColumn) {
        return column;
    }
    const std::vector<int> columns = OptionalColumns(preview, whenColumn);
    const auto found = std::find(columns.begin(), columns.end(), column);
    return found == columns.end() ? -1
                                  : whenColumn + static_cast<int>(found - columns.begin());
}

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The letters and words of print.
QString VenueLetter(Venue venue) {
    switch (venue) {
        case Venue::kHome:
            return Q(outputs::kHomeLetter);
        case Venue::kAway:
            return Q(outputs::kAwayLetter);
        case Venue::kRest:
            // Rest leaves the switch for the return below, which also serves a value outside the
            // enum, so each path returns a letter. VenueWord and VenueColour are built the same
            // way.
            break;
    }
    return Q(outputs::kRestLetter);
}

QString VenueWord(Venue venue) {
    switch (venue) {
        case Venue::kHome:
            return Q(outputs::kHome);
        case Venue::kAway:
            return Q(outputs::kAway);
        case Venue::kRest:
            break;
    }
    return Q(outputs::kRest);
}

QColor VenueColour(Venue venue) {
    switch (venue) {
        case Venue::kHome:
            return QColor(0xb7, 0xe1, 0xa1);  // green
        case Venue::kAway:
            return QColor(0xa9, 0xc8, 0xf0);  // blue
        case Venue::kRest:
            break;
    }
    return QColor(0xd9, 0xd9, 0xd9);  // grey
}

}  // namespace sferandi::stagione
