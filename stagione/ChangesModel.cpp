/*
 * Turns the season's change log into a read-only table, one row per entry in log order. Nothing is
 * cached: data() builds the texts from the held preview at each call, with the helpers below
 * wording the kind, the subject and the two sides of a change. rowCount() is the common guard, as
 * it gives 0 without a preview or a season, and the other methods compare a row with it before
 * they read the log. A change that no longer holds keeps its row and is marked in its font,
 * tooltip and kind.
 */
#include "ChangesModel.h"

#include <QFont>
#include <QLocale>

#include "ApplyChanges.h"
#include "MatchStates.h"
#include "PreviewTexts.h"

namespace sferandi::stagione {

namespace {

using season::ChangeKind;

// The switch has no default, so a compiler can warn when a new kind has no text here. The empty
// return covers a value outside the enum.
QString KindText(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::kPostponed: return QStringLiteral("Rinvio");
        case ChangeKind::kMoved: return QStringLiteral("Spostamento");
        case ChangeKind::kVenueSwap: return QStringLiteral("Inversione di campo");
        case ChangeKind::kGround: return QStringLiteral("Cambio di campo");
        case ChangeKind::kMatchdayPostponed: return QStringLiteral("Rinvio della giornata");
        case ChangeKind::kMatchdayMoved: return QStringLiteral("Spostamento della giornata");
        case ChangeKind::kWithdrawn: return QStringLiteral("Ritiro");
        case ChangeKind::kTakenBack: return QStringLiteral("Revoca");
        case ChangeKind::kRedrawn: return QStringLiteral("Nuovo calendario");
    }
    return {};
}

QString Sides(const season::Season& season, const season::Fixture& match) {
    // Both names go into a single arg() call, so a percent sign and digit inside the first name is
    // not taken for the second's place.
    return QStringLiteral("%1 - %2").arg(TeamText(season, match.sides.home),
                                         TeamText(season, match.sides.away));
}

// The match as it stood: its sides, when, where and how.
QString MatchText(const season::Season& season, const season::Fixture& match) {
    // Parts the match lacks are left out rather than added empty, so the commas stay right: a
    // match with no time, ground or state word gives just "A - B".
    QStringList parts{Sides(season, match)};
    if (const auto when = match.When()) {
        parts << MatchTimeText(*when);
    }
    if (!match.Ground().empty()) {
        parts << GroundText(match);
    }
    if (!StateWord(season, match).isEmpty()) {
        parts << StateWord(season, match);
    }
    return parts.join(QStringLiteral(", "));
}

// What the change names: a match, a matchday, a club, another change.
QString SubjectText(const season::Season& season, const season::ChangeEntry& entry) {
    const season::CalendarChange& change = entry.change;
    // These kinds are described from the change's own fields, so they have a subject even when the
    // entry lists no match. The others go on to the first match touched.
    switch (change.kind) {
        case ChangeKind::kMatchdayPostponed:
        case ChangeKind::kMatchdayMoved:
            return QStringLiteral("Giornata %1").arg(change.matchday);
        case ChangeKind::kWithdrawn:
            return QStringLiteral("%1, dalla giornata %2")
                .arg(TeamText(season, change.club))
                .arg(change.matchday);
        case ChangeKind::kTakenBack:
            return QStringLiteral("Variazione %1").arg(change.target);
        case ChangeKind::kRedrawn:
            return QStringLiteral("Calendario");
        default:
            break;
    }
    if (entry.matches.empty()) {
        return {};
    }
    // Taken from the match before the change, so the row names the sides in the order they stood
    // in then, for example "A - B (giornata 5)".
    const season::Fixture& match = entry.matches.front().before;
    return QStringLiteral("%1 (giornata %2)").arg(Sides(season, match)).arg(match.matchday);
}

// One side of the change: the single match it touched, or the first of
// several and how many.
QString SideText(const season::Season& season, const season::ChangeEntry& entry, bool after) {
    // A redraw is summed up by its count alone, in the after column; its before column stays
    // empty.
    if (entry.change.kind == ChangeKind::kRedrawn) {
        return after ? QStringLiteral("%1 partite cambiate").arg(entry.change.matches) : QString();
    }
    if (entry.matches.empty()) {
        return {};
    }
    const season::ChangedMatch& first = entry.matches.front();
    const QString text = MatchText(season, after ? first.after : first.before);
    // The empty case has already returned, so this is at least 0. One match gives its text alone,
    // two add "un'altra partita", and five add "altre 4 partite".
    const auto others = static_cast<int>(entry.matches.size()) - 1;
    if (others == 0) {
        return text;
    }
    return QStringLiteral("%1 e %2").arg(
        text, others == 1 ? QStringLiteral("un'altra partita") : QStringLiteral("altre %1 partite").arg(others));
}

}  // namespace

// Row count and cells both come from preview_, so it must change between the two reset calls;
// views then drop their old indexes and read everything again.
void ChangesModel::setPreview(PreviewPtr preview) {
    beginResetModel();
    preview_ = std::move(preview);
    endResetModel();
}

int ChangesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !preview_ || !preview_->season) {
        return 0;
    }
    return static_cast<int>(preview_->season->changeLog.size());
}

int ChangesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// The row must already be checked against rowCount(): neither the preview, the season nor the
// position is tested here.
const season::ChangeEntry& ChangesModel::entry(int row) const {
    return preview_->season->changeLog[static_cast<std::size_t>(row)];
}

// The range tests come first because entry() relies on them. A redraw is refused even while its
// entry holds, so it cannot be offered for taking back.
bool ChangesModel::holds(int row) const {
    return row >= 0 && row < rowCount() && entry(row).Holds() &&
           entry(row).change.kind != ChangeKind::kRedrawn;
}

// The log's entry describes the match around the change, not as it is today. Its key is therefore
// built from the earlier state and looked up in the season, where later changes show too.
const season::Fixture* ChangesModel::matchOf(int row) const {
    if (row < 0 || row >= rowCount() || entry(row).matches.empty()) {
        return nullptr;
    }
    const season::Season& season = *preview_->season;
    return season::FindByKey(season, season::KeyOf(season, entry(row).matches.front().before));
}

QVariant ChangesModel::data(const QModelIndex& index, int role) const {
    // This also covers a missing preview or season, for which rowCount() is 0, so the dereference
    // below is reached only when both exist.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const season::Season& season = *preview_->season;
    const season::ChangeEntry& shown = entry(index.row());
    if (role == Qt::FontRole && !shown.Holds()) {
        QFont ended;
        ended.setItalic(true);
        return ended;
    }
    // Tested before the tooltip of the two side columns, so on an ended change each column says
    // what ended it instead of repeating the cell's text. An ended change that was not taken back
    // is put down to the new calendar.
    if (role == Qt::ToolTipRole && !shown.Holds()) {
        return shown.takenBack ? QStringLiteral("Revocata da una variazione successiva")
                               : QStringLiteral("Superata dal nuovo calendario");
    }
    // The matches as they were and became may be cut to their columns.
    if (role == Qt::ToolTipRole && (index.column() == kBefore || index.column() == kAfter)) {
        return SideText(season, shown, index.column() == kAfter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
        case kNumber:
            return index.row() + 1;
        case kMoment: {
            // Built once and kept, since data() runs for each cell drawn. The moment is converted
            // to the computer's local time before it is written.
            static const QLocale italian(QLocale::Italian, QLocale::Italy);
            return italian.toString(shown.change.moment.toLocalTime(),
                                    QStringLiteral("dd/MM/yyyy HH:mm"));
        }
        case kKind:
            // The ending is written in the cell as well, as in "Spostamento (revocata)", so it can
            // be read without the italics or the tooltip.
            return shown.Holds() ? KindText(shown.change.kind)
                                 : QStringLiteral("%1 (%2)").arg(
                                       KindText(shown.change.kind),
                                       shown.takenBack ? QStringLiteral("revocata")
                                                       : QStringLiteral("superata"));
        case kMatch:
            return SubjectText(season, shown);
        case kBefore:
            return SideText(season, shown, false);
        case kAfter:
            return SideText(season, shown, true);
        case kReason:
            return QString::fromStdString(shown.change.reason);
        default:
            break;
    }
    return {};
}

QVariant ChangesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The section is used directly as an array position below, hence the range test. The titles
    // must stay in the order of the Column enum.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount) {
        return {};
    }
    static const char* const kTitles[kColumnCount] = {"N.",    "Registrata", "Variazione", "Partita",
                                                      "Prima", "Dopo",       "Motivo"};
    return QString::fromUtf8(kTitles[section]);
}

}  // namespace sferandi::stagione
