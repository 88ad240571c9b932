/*
 * Shows the document's clubs as a table and sends each edit back to the document. Cells are read
 * from the document at every call, and its askedChanged signal brings the row count up to date.
 * The row number is the club's position in the team list, and so its key in the ground and
 * kick-off lists. An edit is tried on a copy of the season, first by the club's setter and then by
 * NewVenueProblem(), and reaches the document only when both accept it.
 */
#include "ClubsModel.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "ClubEdits.h"
#include "HomeVenues.h"
#include "SeasonDocument.h"
#include "ValueText.h"

namespace sferandi::stagione {

namespace {

// Shared by the first entry of dayChoices() and the cells of clubs without their own kick-off, so
// the two read alike.
QString MatchdayDay() { return QString::fromStdString(season::HomeDayWords({})); }

// A day as the table shows it, in the words of print; a shift in days
// comes from a season file.
QString DayText(season::HomeDay day) { return QString::fromStdString(season::HomeDayWords(day)); }

// The day's place among dayChoices(), or -1 for a shift other than none.
int DayChoice(season::HomeDay day) {
    // Weekday 6 gives place 6 and a shift of 0 gives place 0, but a shift of 2 has no place and
    // gives -1.
    if (day.kind == season::HomeDay::Kind::kWeekday) {
        return day.value;
    }
    return day.value == 0 ? 0 : -1;
}

}  // namespace

// The document is kept as a plain pointer and read at each call, so it must outlive the model.
ClubsModel::ClubsModel(SeasonDocument* document, QObject* parent)
    : SeasonTableModel(parent), document_(document) {
    showRows(static_cast<int>(document_->asked().teams.size()));
    connect(document_, &SeasonDocument::askedChanged, this, &ClubsModel::askedChanged);
}

QStringList ClubsModel::dayChoices() {
    QStringList choices{MatchdayDay()};
    // Starting at 1 after the matchday's own day makes a weekday's place equal to its number,
    // which DayChoice() and SetClubDay() rely on.
    for (std::int32_t day = 1; day <= 7; ++day) {
        const std::string_view name = season::WeekdayName(day);
        // A string_view need not end in a null character, so its length is passed along.
        choices << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return choices;
}

void ClubsModel::askedChanged() {
    // Rows follow the team list; a rename or a new ground only redraws.
    showRows(static_cast<int>(document_->asked().teams.size()));
}

int ClubsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ClubsModel::data(const QModelIndex& index, int role) const {
    const season::SeasonSpec& asked = document_->asked();
    // Checked against the team list itself, because the rows shown catch up with it only when
    // askedChanged() runs.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= asked.teams.size()) {
        return {};
    }
    const auto team = static_cast<std::int32_t>(index.row());
    const season::HomeKickOff* own = ClubKickOff(asked, team);
    const bool edit = role == Qt::EditRole;
    // Without its own kick-off the club plays at the season's, shown
    // greyed so that it does not read as the club's own.
    if (role == Qt::ForegroundRole && index.column() == kTime && own == nullptr) {
        return QGuiApplication::palette().color(QPalette::PlaceholderText);
    }
    // The ground is the one column with a tooltip, which gives its whole text when the cell is too
    // narrow.
    if (role != Qt::DisplayRole && !edit &&
        !(role == Qt::ToolTipRole && index.column() == kGround)) {
        return {};
    }
    switch (index.column()) {
        case kTeam:
            return QString::fromStdString(asked.teams[static_cast<std::size_t>(team)]);
        case kGround: {
            const season::TeamGround* ground = ClubGround(asked, team);
            return ground ? QString::fromStdString(ground->text) : QString();
        }
        case kDay:
            if (edit) {
                // The editor needs a place in the list, not words: 0 stands for a club without its
                // own kick-off.
                return own ? DayChoice(own->day) : 0;
            }
            return own ? DayText(own->day) : MatchdayDay();
        case kTime:
            if (own) {
                return QString::fromStdString(season::ClockTime(own->time));
            }
            // The season's time is for display only. The editor starts empty instead, so closing
            // it untouched does not turn that time into the club's own.
            if (edit || !asked.kickOff) {
                return QString();
            }
            return QString::fromStdString(season::ClockTime(*asked.kickOff));
        default:
            break;
    }
    return {};
}

bool ClubsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= shownRows()) {
        return false;
    }
    const season::SeasonSpec& before = document_->asked();
    // All the checks work on this copy, so a refused edit leaves the document and its signals
    // alone.
    season::SeasonSpec after = before;
    const auto team = static_cast<std::int32_t>(index.row());
    QString refusal;
    QString step;
    switch (index.column()) {
        case kGround:
            refusal = SetClubGround(after, team, value.toString());
            step = QStringLiteral("Campo");
            break;
        case kDay:
            refusal = SetClubDay(after, team, value.toInt());
            step = QStringLiteral("Giorno di casa");
            break;
        case kTime:
            refusal = SetClubTime(after, team, value.toString());
            step = QStringLiteral("Ora di casa");
            break;
        default:
            return false;
    }
    if (refusal.isEmpty()) {
        // Run only once the setter has accepted the value, so its more direct sentence comes
        // first.
        refusal = NewVenueProblem(before, after);
    }
    // Sent on success too, with an empty text, so whoever shows the sentence must take an empty
    // one as no refusal.
    emit valueRefused(refusal);
    if (!refusal.isEmpty()) {
        return false;
    }
    // Only the two lists an edit here can touch are copied back. The copy is captured by
    // reference, so the change must be applied before setData() returns.
    document_->edit(step, [&after](season::SeasonSpec& asked) {
        asked.grounds = after.grounds;
        asked.homeKickOffs = after.homeKickOffs;
    });
    return true;
}

Qt::ItemFlags ClubsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    switch (index.column()) {
        case kGround:
            return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
        case kDay:
        case kTime:
            // Home days are days around each matchday's date: none without dates.
            return document_->asked().start
                       ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                       : Qt::ItemIsSelectable;
        default:
            break;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ClubsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A long name is cut in the row's header, and shown whole on hovering.
    if (role != Qt::DisplayRole && !(role == Qt::ToolTipRole && orientation == Qt::Vertical)) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // The club names its row beside the cells, where no scrolling
        // takes it away.
        const auto& teams = document_->asked().teams;
        return section >= 0 && static_cast<std::size_t>(section) < teams.size()
                   ? QVariant(QString::fromStdString(teams[static_cast<std::size_t>(section)]))
                   : QVariant();
    }
    // Indexed by section, so the titles must follow the order of the columns.
    static const char* const kTitles[kColumnCount] = {"Squadra", "Campo", "Giorno", "Ora"};
    return section >= 0 && section < kColumnCount ? QString::fromUtf8(kTitles[section])
                                                  : QVariant();
}

}  // namespace sferandi::stagione
