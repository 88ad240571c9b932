/*
 * Turns what the user types, pastes, imports or removes into edits of the season document, while
 * moves go through the list's model. Whatever is refused on the way ends up in a single label.
 * Each change the document reports runs refresh, which clears that label and brings the count and
 * the add controls up to date. A message about names left out must therefore be set after the edit
 * that caused it, or it would be wiped at once.
 */
#include "TeamsPage.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ClubEdits.h"
#include "FixtureTable.h"
#include "RegularFile.h"
#include "SeasonDocument.h"
#include "TeamEdits.h"
#include "TeamOperations.h"
#include "TeamFile.h"
#include "TeamImportDialog.h"
#include "TeamsModel.h"

namespace sferandi::stagione {

namespace {
// A team file is a short list of names, with their grounds: 40 rows of
// the longest names and grounds in UTF-16 take well under 100 KiB, and
// anything past a megabyte is not one.
constexpr qint64 kMaxImportBytes = 1024 * 1024;

// A red that reads on the window's background: dark on a light theme,
// light on a dark one.
QString RefusalColour(const QPalette& palette) {
    // Lightness runs from 0 to 255, so 128 splits dark backgrounds from light ones.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    return dark ? QStringLiteral("#ff8a80") : QStringLiteral("#b02020");
}
// "Rimuovere Bari? Con la squadra vanno anche 2 vincoli e il suo campo.",
// or nothing when the team takes nothing with it.
QString RemovalQuestion(const season::SeasonSpec& asked, std::size_t team) {
    // `team` must be a valid index: the name is read below without a range check.
    const season::TeamBelongings belongings = season::BelongingsOf(asked, team);
    if (belongings.empty()) {
        return {};
    }
    QStringList goes;
    if (belongings.constraints > 0) {
        goes << (belongings.constraints == 1
                     ? QStringLiteral("1 vincolo")
                     : QStringLiteral("%1 vincoli").arg(belongings.constraints));
    }
    if (belongings.ground) {
        goes << QStringLiteral("il suo campo");
    }
    if (belongings.kickOff) {
        goes << QStringLiteral("il suo orario di casa");
    }
    // The verb is singular only for a single thing: the ground alone gives "va", while "2 vincoli"
    // alone is one item in the list but still needs "vanno".
    const bool one = goes.size() == 1 && belongings.constraints <= 1;
    // takeLast needs at least one item, so empty() above has to cover the same three belongings
    // that are tested here.
    const QString last = goes.takeLast();
    // With 2 constraints, a ground and a kick-off this gives "2 vincoli, il suo campo e il suo
    // orario di casa".
    const QString list = goes.isEmpty() ? last : goes.join(QStringLiteral(", ")) + " e " + last;
    // The three texts go into one arg call, so a "%2" inside a team's name is not taken for a
    // placeholder.
    return QStringLiteral("Rimuovere %1? Con la squadra %2 anche %3.")
        .arg(QString::fromStdString(asked.teams[team]),
             one ? QStringLiteral("va") : QStringLiteral("vanno"), list);
}
}  // namespace

// `document` must not be null, as refresh already reads it here, and the page does not delete it.
// setupUi comes first because the later steps use the widgets it creates. The closing refresh
// fills in the count and button states before any change has been reported.
TeamsPage::TeamsPage(SeasonDocument* document, QWidget* parent)
    : QWidget(parent), document_(document), model_(new TeamsModel(document, this)) {
    ui_.setupUi(this);
    ui_.teamList->setModel(model_);
    colourRefusal();
    ui_.refusalLabel->hide();
    connectSignals();
    refresh();
}

void TeamsPage::connectSignals() {
    connect(ui_.nameEdit, &QLineEdit::returnPressed, this, &TeamsPage::addTypedName);
    connect(ui_.addButton, &QPushButton::clicked, this, &TeamsPage::addTypedName);
    connect(ui_.upButton, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(ui_.downButton, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    // Renaming happens in the list's own editor; a name the model turns down comes back through
    // nameRefused, connected below.
    connect(ui_.renameButton, &QPushButton::clicked, this,
            [this] { ui_.teamList->edit(ui_.teamList->currentIndex()); });
    connect(ui_.removeButton, &QPushButton::clicked, this, &TeamsPage::removeCurrent);
    connect(ui_.pasteButton, &QPushButton::clicked, this, &TeamsPage::pasteColumn);
    connect(ui_.importButton, &QPushButton::clicked, this, &TeamsPage::importFile);
    connect(model_, &TeamsModel::nameRefused, this, &TeamsPage::showRefusal);
    connect(document_, &SeasonDocument::askedChanged, this, &TeamsPage::refresh);
}

// The shade comes from the page's palette, so it has to be worked out again whenever that palette
// changes.
void TeamsPage::colourRefusal() {
    ui_.refusalLabel->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(RefusalColour(palette())));
}

void TeamsPage::changeEvent(QEvent* event) {
    // The desktop's theme may change while the window is open.
    if (event->type() == QEvent::PaletteChange) {
        colourRefusal();
    }
    QWidget::changeEvent(event);
}

// An empty reason hides the label, which is how callers clear an earlier refusal.
void TeamsPage::showRefusal(const QString& reason) {
    ui_.refusalLabel->setText(reason);
    ui_.refusalLabel->setVisible(!reason.isEmpty());
}

void TeamsPage::refresh() {
    // What was refused last stands until the season changes again.
    showRefusal(QString());
    const auto count = static_cast<int>(document_->asked().teams.size());
    ui_.countLabel->setText(count == 1 ? QStringLiteral("1 squadra")
                                       : QStringLiteral("%1 squadre").arg(count));
    // Only typing is blocked at the limit. Pasting and importing stay available, and AddTeams
    // reports the names it leaves out.
    const bool full = count >= kMaxTeams;
    ui_.addButton->setEnabled(!full);
    ui_.nameEdit->setEnabled(!full);
}

// Returns -1 when no row is current; moveCurrent and removeCurrent both test for it.
int TeamsPage::currentRow() const {
    const QModelIndex current = ui_.teamList->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TeamsPage::addTypedName() {
    const NameCheck check = CheckTeamName(ui_.nameEdit->text(), document_->asked(), false);
    if (!check.refusal.isEmpty()) {
        // The typed text stays in the field, so that it can be corrected.
        showRefusal(check.refusal);
        return;
    }
    showRefusal(QString());
    // The name stored is the one the check returned, not the raw text of the field.
    document_->edit(QStringLiteral("Aggiungi squadra"),
                    [&](season::SeasonSpec& asked) { season::AddTeam(asked, check.name); });
    ui_.nameEdit->clear();
    // Selects the new team, counting on AddTeam to append it and on the model to have grown by
    // now.
    ui_.teamList->setCurrentIndex(model_->index(model_->rowCount() - 1));
}

void TeamsPage::addNames(const QStringList& names) {
    // Filled by reference inside the edit and read after it for the names left out.
    AddedTeams batch;
    document_->edit(QStringLiteral("Aggiungi squadre"),
                    [&](season::SeasonSpec& asked) { batch = AddTeams(asked, names); });
    showRefusal(LeftOutText(batch));
}

void TeamsPage::pasteColumn() {
    const QStringList names = NamesFromText(QApplication::clipboard()->text(), false);
    if (names.isEmpty()) {
        showRefusal(QStringLiteral("Negli appunti non ci sono nomi da incollare."));
        return;
    }
    addNames(names);
}

void TeamsPage::importFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Importa squadre"), QString(),
        QStringLiteral("Testo o CSV (*.txt *.csv);;Tutti i file (*)"));
    if (path.isEmpty()) {
        return;
    }
    // Sent before the file is read, so the folder is reported even if the import is then refused
    // or cancelled.
    emit folderUsed(QFileInfo(path).absolutePath());
    importPath(path);
}

void TeamsPage::importPath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // Only a regular file, and never past the limit: a pipe or a device
    // would block the window or fill its memory.
    auto read = season::ReadRegularFile(season::OsPath(path), kMaxImportBytes);
    // Past this check the result must hold the bytes, which the std::get below relies on.
    if (const auto* fault = std::get_if<season::FileAccessFault>(&read)) {
        showRefusal(fault->tooLarge
                        ? QStringLiteral("Il file \"%1\" non si può importare: è più grande di "
                                         "1 MB, troppo per un elenco di squadre.")
                              .arg(name)
                        : QStringLiteral("Il file \"%1\" non si può importare: %2.")
                              .arg(name, QString::fromStdString(fault->reason)));
        return;
    }
    const DecodedText decoded = DecodeTeamFile(std::get<QByteArray>(read));
    // Only the ending decides, in either case: "A.CSV" is read as CSV, a .txt file is not.
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const TeamTable table = ReadTeamTable(decoded.text, csv);
    if (table.rows.empty()) {
        showRefusal(QStringLiteral("Nel file \"%1\" non ci sono nomi da importare.").arg(name));
        return;
    }
    TeamImportDialog dialog(name, decoded, table, this);
    // Nothing has been changed yet, so cancelling leaves the season as it was.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QStringList names;
    QStringList grounds;
    // Names and grounds get one entry per row, even when the ground is empty, so that the same
    // index finds both later. A row without a second column yields an empty ground.
    for (std::size_t row = dialog.skipsFirstRow() ? 1 : 0; row < table.rows.size(); ++row) {
        names << table.rows[row].front();
        grounds << (dialog.takesGrounds() ? table.rows[row].value(1).trimmed() : QString());
    }
    AddedTeams batch;
    QStringList groundRefusals;
    int groundsAdded = 0;
    document_->edit(QStringLiteral("Importa squadre"), [&](season::SeasonSpec& asked) {
        // The number of teams before the import is the index the first added team will get.
        const auto first = static_cast<std::int32_t>(asked.teams.size());
        batch = AddTeams(asked, names);
        for (std::size_t i = 0; i < batch.addedRows.size(); ++i) {
            // addedRows leads back to the imported rows. With 4 teams already there and the second
            // of three names left out, it holds 0 and 2: for i = 1 the ground is grounds[2] and
            // the team is 4 + 1 = 5.
            const QString& ground = grounds[batch.addedRows[i]];
            if (ground.isEmpty()) {
                continue;
            }
            const QString refusal = SetClubGround(asked, first + static_cast<std::int32_t>(i), ground);
            if (refusal.isEmpty()) {
                ++groundsAdded;
            } else {
                // A refused ground does not undo its team, which stays in the list without it. The
                // quoted text is cut to 40 characters to keep the message short.
                groundRefusals << QStringLiteral("\"%1\": %2").arg(ground.left(40), refusal);
            }
        }
    });
    QString left = LeftOutText(batch);
    if (!groundRefusals.isEmpty()) {
        left += (left.isEmpty() ? QString() : QStringLiteral(" ")) +
                QStringLiteral("Campi non presi: %1").arg(groundRefusals.join(QStringLiteral(" ")));
    }
    showRefusal(left);
    // The note is sent even when no name was added, and then starts with "0 squadre importate".
    QString note = batch.added == 1
                       ? QStringLiteral("1 squadra importata")
                       : QStringLiteral("%1 squadre importate").arg(batch.added);
    note += QStringLiteral(" da \"%1\", codifica %2").arg(name, decoded.encoding);
    if (groundsAdded > 0) {
        note += groundsAdded == 1 ? QStringLiteral(", 1 campo")
                                  : QStringLiteral(", %1 campi").arg(groundsAdded);
    }
    emit imported(note + QLatin1Char('.'));
}

// Moves the current team by one place and keeps it selected. The test on row is needed besides
// those on target: with no current row, -1 + 1 would give the valid target 0. Moving row 2 down
// has target 3 and passes 4 to moveRow; moving it up passes 1.
void TeamsPage::moveCurrent(int step) {
    const int row = currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= model_->rowCount()) {
        return;
    }
    // moveRow counts the destination before the move.
    model_->moveRow({}, row, {}, step > 0 ? target + 1 : target);
    ui_.teamList->setCurrentIndex(model_->index(target));
}

void TeamsPage::removeCurrent() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    // The user is asked only when something else would go with the team.
    if (const QString question = RemovalQuestion(document_->asked(), static_cast<std::size_t>(row));
        !question.isEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Sferandi - Stagione"), question,
                        QMessageBox::Cancel, this);
        QPushButton* remove = box.addButton(QStringLiteral("Rimuovi"), QMessageBox::AcceptRole);
        // Pressing Enter cancels, so a removal needs a deliberate choice.
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        // Comparing with the button itself makes Esc or closing the box count as a refusal too.
        if (box.clickedButton() != remove) {
            return;
        }
    }
    document_->edit(QStringLiteral("Rimuovi squadra"), [row](season::SeasonSpec& asked) {
        season::RemoveTeam(asked, static_cast<std::size_t>(row));
    });
    if (model_->rowCount() > 0) {
        // The selection stays at the same place, or steps back at the end: removing row 4 of five
        // leaves four rows, and min(4, 3) selects row 3.
        ui_.teamList->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1)));
    }
}

}  // namespace sferandi::stagione
