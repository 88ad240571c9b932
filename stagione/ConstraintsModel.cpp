/*
 * Shows the season's constraints as table rows, with at most one draft row after them, and turns
 * cell edits into edits of the season. Reads go straight to the document, so no copy of the
 * constraints is kept; the model's own state is the draft, the team list it was started with, and
 * the highlighted rows with their reason. An edit is made on a copy, checked by RowRefusal,
 * announced through valueRefused and only then handed to the document. When the document reports a
 * change, the row count is taken again and a draft whose teams no longer match is dropped.
 */
#include "ConstraintsModel.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "SeasonDocument.h"
#include "ValueText.h"

namespace sferandi::stagione {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
const QString kMatchdayHint =
    QStringLiteral("La giornata si indica con il suo numero o con la data (gg/mm/aaaa).");

QColor HighlightColour() { return QColor(0xf4, 0xb4, 0xb0); }

// The position in kinds(), which is what the kind cell's editor shows and returns. A kind missing
// from that list would give the list's size, a position the editor and setData both turn down.
int KindRow(season::SeasonConstraint::Kind kind) {
    const auto& kinds = ConstraintsModel::kinds();
    return static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
}

}  // namespace

// A whole number is tried first, then the day/month/year form, then the ISO one. Number and date
// replace each other, so "5" gives value 5 and no date, and "10/01/2027" gives value 0 and 10
// January. When nothing fits, `constraint` is left untouched.
bool ReadMatchdayText(const QString& text, season::SeasonConstraint& constraint) {
    const QString trimmed = text.trimmed();
    if (const auto number = season::ParseInteger(trimmed.toStdString())) {
        constraint.value = *number;
        constraint.date.reset();
        return true;
    }
    QDate date = QDate::fromString(trimmed, kDateFormat);
    if (!date.isValid()) {
        date = season::ParseIsoDate(trimmed.toStdString()).value_or(QDate());
    }
    if (!date.isValid()) {
        return false;
    }
    constraint.value = 0;
    constraint.date = date;
    return true;
}

ConstraintsModel::ConstraintsModel(SeasonDocument* document, QObject* parent)
    : SeasonTableModel(parent), document_(document) {
    showConstraintRows();
    connect(document_, &SeasonDocument::askedChanged, this, &ConstraintsModel::askedChanged);
}

void ConstraintsModel::showConstraintRows() {
    // With 4 constraints and a draft, 5 rows are shown. This has to run after each change to the
    // draft or to the constraints, as the other methods test rows against the shown count.
    showRows(draftRow() + (draft_ ? 1 : 0));
}

// Rows count from 0, so the number of constraints is also the place just after the last one. The
// draft moves along by itself when constraints are added or removed.
int ConstraintsModel::draftRow() const {
    return static_cast<int>(document_->asked().constraints.size());
}

bool ConstraintsModel::isDraft(int row) const { return draft_ && row == draftRow(); }

int ConstraintsModel::startDraft(Kind kind) {
    draft_ = ConstraintDraft{kind, std::nullopt, std::nullopt, std::nullopt};
    // Kept to notice a change of the list later: the draft holds positions, which mean nothing
    // without the list they were chosen from.
    draftTeams_ = document_->asked().teams;
    showConstraintRows();
    // A new row in place of an old draft: its cells change, not the count.
    emit dataChanged(index(draftRow(), 0), index(draftRow(), kColumnCount - 1));
    return draftRow();
}

void ConstraintsModel::dropDraft() {
    draft_.reset();
    showConstraintRows();
}

const std::vector<ConstraintsModel::Kind>& ConstraintsModel::kinds() {
    static const std::vector<Kind> kAll = {Kind::kSharedGround, Kind::kAway, Kind::kHome,
                                           Kind::kNumber};
    return kAll;
}

QString ConstraintsModel::kindText(Kind kind) {
    switch (kind) {
        case Kind::kSharedGround:
            return QStringLiteral("Campo in comune");
        case Kind::kAway:
            return QStringLiteral("In trasferta");
        case Kind::kHome:
            return QStringLiteral("In casa");
        case Kind::kNumber:
            break;
    }
    return QStringLiteral("Numero fisso");
}

QString ConstraintsModel::kindTip(Kind kind) {
    switch (kind) {
        case Kind::kSharedGround:
            return QStringLiteral("Due squadre sullo stesso campo: mai in casa nella stessa giornata");
        case Kind::kAway:
            return QStringLiteral("La squadra gioca fuori casa in quella giornata (numero o data)");
        case Kind::kHome:
            return QStringLiteral("La squadra gioca in casa in quella giornata (numero o data)");
        case Kind::kNumber:
            break;
    }
    return QStringLiteral(
        "La squadra riceve quel numero delle tabelle di Berger, qualunque sia il sorteggio");
}

// The value of a shared ground is a team position, 1 being the second team; with fewer than two
// teams there is no such position and 0 is used. For the other kinds 1 is a matchday or a number,
// both counted from 1.
season::SeasonConstraint ConstraintsModel::newConstraint(Kind kind, const season::SeasonSpec& asked) {
    season::SeasonConstraint constraint;
    constraint.kind = kind;
    constraint.team = 0;
    // The other team for a shared ground, else the first matchday or number.
    constraint.value = kind == Kind::kSharedGround && asked.teams.size() > 1 ? 1
                       : kind == Kind::kSharedGround                        ? 0
                                                                            : 1;
    return constraint;
}

void ConstraintsModel::askedChanged() {
    // A draft names teams by place: another list (a new season, a team
    // moved or removed) would give it other clubs.
    if (draft_ && draftTeams_ != document_->asked().teams) {
        // The lists are compared name by name, so renaming a team drops the draft as well.
        draft_.reset();
    }
    // Needed even when the draft stays or there is none, since the change may have added or
    // removed constraints.
    showConstraintRows();
}

void ConstraintsModel::setHighlighted(std::vector<std::size_t> rows, const QString& reason) {
    // The same rows for the same reason need no repaint.
    if (rows == highlighted_ && reason == reason_) {
        return;
    }
    // These are plain row numbers, and a change of the season does not move them: whoever set them
    // has to set them again.
    highlighted_ = std::move(rows);
    reason_ = reason;
    // An empty table has no last row to name in the signal.
    if (shownRows() > 0) {
        emit dataChanged(index(0, 0), index(shownRows() - 1, kColumnCount - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
    }
}

bool ConstraintsModel::isHighlighted(int row) const {
    return std::find(highlighted_.begin(), highlighted_.end(), static_cast<std::size_t>(row)) !=
           highlighted_.end();
}

int ConstraintsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString ConstraintsModel::teamName(std::int32_t team) const {
    const auto& teams = document_->asked().teams;
    // A position outside the list still gets a text to show, counted from 1: position 12 in a list
    // of 12 teams reads "(squadra 13)".
    if (team < 0 || static_cast<std::size_t>(team) >= teams.size()) {
        return QStringLiteral("(squadra %1)").arg(team + 1);
    }
    return QString::fromStdString(teams[static_cast<std::size_t>(team)]);
}

QString ConstraintsModel::valueText(const season::SeasonConstraint& constraint) const {
    switch (constraint.kind) {
        case Kind::kSharedGround:
            return teamName(constraint.value);
        case Kind::kNumber:
            return QStringLiteral("numero %1").arg(constraint.value);
        case Kind::kAway:
        case Kind::kHome:
            break;
    }
    // The date is looked at first, because a constraint with a date carries 0 as its value, which
    // is no matchday.
    return constraint.date ? constraint.date->toString(kDateFormat)
                           : QStringLiteral("giornata %1").arg(constraint.value);
}

QVariant ConstraintsModel::draftData(int column, int role) const {
    const bool edit = role == Qt::EditRole;
    if (role == Qt::ToolTipRole) {
        return QStringLiteral("Nuovo vincolo: vale quando squadra e valore sono scelti.");
    }
    if (role == Qt::ForegroundRole && column != kKind) {
        return QGuiApplication::palette().color(QPalette::PlaceholderText);
    }
    if (role != Qt::DisplayRole && !edit) {
        return {};
    }
    const std::int32_t team = draft_->team.value_or(0);
    const auto teamCount = static_cast<std::int32_t>(document_->asked().teams.size());
    switch (column) {
        case kKind:
            return edit ? QVariant(KindRow(draft_->kind)) : QVariant(kindText(draft_->kind));
        case kTeam:
            if (edit) {
                return team;
            }
            return draft_->team ? teamName(*draft_->team) : QStringLiteral("(scegliete)");
        case kValue:
            if (edit) {
                // The editor opens on a value that fits: the next club, the
                // first number, an empty matchday.
                if (draft_->kind == Kind::kSharedGround) {
                    // The club after the draft's own, going round at the end: with 12 teams,
                    // position 11 proposes (11 + 1) % 12 = 0. A team not chosen yet counts as 0
                    // and proposes 1. Without teams the remainder would divide by zero, hence the
                    // test.
                    return draft_->value.value_or(teamCount > 0 ? (team + 1) % teamCount : 0);
                }
                if (NamesADay(draft_->kind)) {
                    return QString();
                }
                return draft_->value.value_or(1);
            }
            if (const auto constraint = draft_->complete()) {
                return valueText(*constraint);
            }
            return QStringLiteral("(scegliete)");
        default:
            break;
    }
    return {};
}

QVariant ConstraintsModel::data(const QModelIndex& index, int role) const {
    const auto& constraints = document_->asked().constraints;
    // Tested before the range check below, which would turn the draft away: its row equals the
    // number of constraints.
    if (index.isValid() && isDraft(index.row())) {
        return draftData(index.column(), role);
    }
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= constraints.size()) {
        return {};
    }
    const season::SeasonConstraint& constraint = constraints[static_cast<std::size_t>(index.row())];
    // Text and background are both fixed colours, so the row stays readable whatever the palette.
    // Other roles go on to the usual values.
    if (isHighlighted(index.row())) {
        if (role == Qt::BackgroundRole) {
            return HighlightColour();
        }
        if (role == Qt::ForegroundRole) {
            return QColor(0x10, 0x10, 0x10);
        }
        if (role == Qt::ToolTipRole) {
            return reason_;
        }
    }
    const bool edit = role == Qt::EditRole;
    if (role != Qt::DisplayRole && !edit) {
        return {};
    }
    switch (index.column()) {
        case kKind:
            return edit ? QVariant(KindRow(constraint.kind)) : QVariant(kindText(constraint.kind));
        case kTeam:
            return edit ? QVariant(constraint.team) : QVariant(teamName(constraint.team));
        case kValue:
            // The edit value must match the editor made for the kind: a position for the list of
            // teams, a number for the spin box.
            if (edit && !NamesADay(constraint.kind)) {
                return constraint.value;
            }
            if (edit) {
                // A matchday is edited as text, in a form ReadMatchdayText takes back, so opening
                // the editor and closing it unchanged gives the same day.
                return constraint.date ? constraint.date->toString(kDateFormat)
                                       : QString::number(constraint.value);
            }
            return valueText(constraint);
        default:
            break;
    }
    return {};
}

bool ConstraintsModel::setDraftData(int column, const QVariant& value) {
    // Changes go to a copy, so a refused value leaves the draft as it was.
    ConstraintDraft draft = *draft_;
    switch (column) {
        case kKind: {
            const int kind = value.toInt();
            if (kind < 0 || static_cast<std::size_t>(kind) >= kinds().size()) {
                return false;
            }
            const Kind before = draft.kind;
            draft.kind = kinds()[static_cast<std::size_t>(kind)];
            // Only between away and home does the value keep its meaning. Otherwise the fixed
            // number 3 would turn into position 3, the fourth team.
            if (!(NamesADay(before) && NamesADay(draft.kind))) {
                draft.value.reset();
                draft.date.reset();
            }
            break;
        }
        case kTeam:
            draft.team = value.toInt();
            break;
        case kValue:
            if (NamesADay(draft.kind)) {
                season::SeasonConstraint day;
                if (!ReadMatchdayText(value.toString(), day)) {
                    emit valueRefused(kMatchdayHint);
                    return false;
                }
                draft.value = day.value;
                draft.date = day.date;
            } else {
                draft.value = value.toInt();
            }
            break;
        default:
            return false;
    }
    const auto constraint = draft.complete();
    // An incomplete draft has nothing to check yet. A complete one is checked at the row just past
    // the last constraint, which RowRefusal takes as a new row.
    const QString refusal =
        constraint ? RowRefusal(document_->asked(), *constraint, static_cast<std::size_t>(draftRow()))
                   : QString();
    // Sent with an empty text too, which clears the reason given for an earlier value.
    emit valueRefused(refusal);
    if (!refusal.isEmpty()) {
        return false;
    }
    draft_ = draft;
    if (!constraint) {
        const int row = draftRow();
        emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
        return true;
    }
    // Complete: the row joins the season, as one step.
    draft_.reset();
    // The draft is cleared before the season grows, or the row would be counted twice: 4
    // constraints and a draft show 5 rows, and so must 5 constraints without one.
    document_->edit(QStringLiteral("Aggiungi vincolo"), [&](season::SeasonSpec& asked) {
        asked.constraints.push_back(*constraint);
    });
    return true;
}

bool ConstraintsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Past this test a row is either the draft or a constraint, so the constraint can be read by
    // its row.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= shownRows()) {
        return false;
    }
    if (isDraft(index.row())) {
        return setDraftData(index.column(), value);
    }
    const auto row = static_cast<std::size_t>(index.row());
    // A copy: the season keeps the old row until the new one has passed RowRefusal.
    season::SeasonConstraint constraint = document_->asked().constraints[row];
    switch (index.column()) {
        case kKind: {
            const int kind = value.toInt();
            if (kind < 0 || static_cast<std::size_t>(kind) >= kinds().size()) {
                return false;
            }
            const season::SeasonConstraint before = constraint;
            // The old value is replaced by one that fits the new kind, while the team stays. A
            // shared ground of team 3 made a fixed number becomes number 1 for team 3.
            constraint = newConstraint(kinds()[static_cast<std::size_t>(kind)],
                                       document_->asked());
            constraint.team = before.team;
            // A day away made a day at home (or back) keeps its day.
            if (NamesADay(before.kind) && NamesADay(constraint.kind)) {
                constraint.value = before.value;
                constraint.date = before.date;
            }
            break;
        }
        case kTeam:
            constraint.team = value.toInt();
            break;
        case kValue:
            if (NamesADay(constraint.kind)) {
                if (!ReadMatchdayText(value.toString(), constraint)) {
                    emit valueRefused(kMatchdayHint);
                    return false;
                }
            } else {
                constraint.value = value.toInt();
            }
            break;
        default:
            return false;
    }
    const QString refusal = RowRefusal(document_->asked(), constraint, row);
    // An empty text goes out when the row is accepted, before the season changes.
    emit valueRefused(refusal);
    if (!refusal.isEmpty()) {
        return false;
    }
    // The whole row is replaced in one edit, so a new kind and the value that came with it are
    // stored together.
    document_->edit(QStringLiteral("Modifica vincolo"),
                    [&](season::SeasonSpec& asked) { asked.constraints[row] = constraint; });
    return true;
}

Qt::ItemFlags ConstraintsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // This holds for the draft's cells too, since its team and value are chosen there.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant ConstraintsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Counted from 1, like the "Riga" numbers in RowRefusal's sentences, so a reader can find
        // the row they name.
        return section + 1;
    }
    static const char* const kTitles[kColumnCount] = {"Vincolo", "Squadra", "Giornata o valore"};
    return section >= 0 && section < kColumnCount ? QString::fromUtf8(kTitles[section])
                                                  : QVariant();
}

}  // namespace sferandi::stagione
