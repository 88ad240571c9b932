/*
 * Shows the document's teams as an editable, reorderable list. Nothing is stored here but
 * shownCount_, the number of rows the views have been told of. setData and moveRows only hand an
 * edit to the document; its askedChanged signal then comes back to the slot of the same name,
 * which refreshes the views. Changes made elsewhere, undo among them, take the same path when they
 * raise that signal.
 */
#include "TeamsModel.h"

#include "SeasonDocument.h"
#include "TeamEdits.h"
#include "TeamOperations.h"

namespace sferandi::stagione {

namespace {
constexpr int kRenameMerge = -1;  // each rename is its own step
}

TeamsModel::TeamsModel(SeasonDocument* document, QObject* parent)
    : QAbstractListModel(parent), document_(document) {
    shownCount_ = static_cast<int>(document_->asked().teams.size());
    connect(document_, &SeasonDocument::askedChanged, this, &TeamsModel::askedChanged);
}

void TeamsModel::askedChanged() {
    const int count = static_cast<int>(document_->asked().teams.size());
    // With the same count, as after a rename or a move, the rows are only repainted, which keeps
    // the selection and the current row. A different count needs a reset, which loses them.
    if (count == shownCount_) {
        // An empty list has no first or last index to announce.
        if (count > 0) {
            emit dataChanged(index(0), index(count - 1), {Qt::DisplayRole, Qt::EditRole});
        }
        return;
    }
    beginResetModel();
    // Changed only inside the reset, since rowCount answers from it: views must not see a new
    // count unannounced.
    shownCount_ = count;
    endResetModel();
}

int TeamsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownCount_;
}

QVariant TeamsModel::data(const QModelIndex& index, int role) const {
    const auto& teams = document_->asked().teams;
    // Tested against the document's own list, which may already be shorter than shownCount_ until
    // askedChanged arrives.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= teams.size()) {
        return {};
    }
    const QString name = QString::fromStdString(teams[static_cast<std::size_t>(index.row())]);
    switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("%1. %2").arg(index.row() + 1).arg(name);
        // The bare name, without the number: otherwise an editor would write "3. Bari" back as the
        // name.
        case Qt::EditRole:
        case Qt::AccessibleTextRole:
            return name;
        default:
            break;
    }
    return {};
}

bool TeamsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= shownCount_) {
        return false;
    }
    // The true marks a rename, so a full list does not refuse it.
    const NameCheck check = CheckTeamName(value.toString(), document_->asked(), true);
    if (!check.refusal.isEmpty()) {
        emit nameRefused(check.refusal);
        return false;
    }
    // An empty reason goes out on success, so that the message of an earlier refusal can be
    // cleared.
    emit nameRefused(QString());
    const auto row = static_cast<std::size_t>(index.row());
    document_->edit(
        QStringLiteral("Rinomina squadra"),
        [&](season::SeasonSpec& asked) { season::RenameTeam(asked, row, check.name); }, kRenameMerge);
    return true;
}

Qt::ItemFlags TeamsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;  // drops go between rows
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

bool TeamsModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                          const QModelIndex& destinationParent, int destinationChild) {
    // Rows move one at a time, and destinationChild may equal the count, meaning after the last
    // row.
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= shownCount_ || destinationChild < 0 || destinationChild > shownCount_) {
        return false;
    }
    // destinationChild counts the rows before the move: the row lands one
    // place higher when it comes from above.
    const int target = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    // Row 2 dropped before row 5 lands at 4; dropped at 2 or 3 it stays where it is, and no undo
    // step is made.
    if (target == sourceRow) {
        return true;
    }
    document_->edit(QStringLiteral("Sposta squadra"), [&](season::SeasonSpec& asked) {
        season::MoveTeam(asked, static_cast<std::size_t>(sourceRow), static_cast<std::size_t>(target));
    });
    return true;
}

}  // namespace sferandi::stagione
