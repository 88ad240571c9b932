/*
 * Shows what was read from a team file and lets the user confirm how to take it. The constructor
 * builds the whole dialog from the decoded text and the table, presetting the two boxes from what
 * the table's reader recognised. The caller reads the choices back through skipsFirstRow and
 * takesGrounds; the dialog itself changes neither the table nor the season.
 */
#include "TeamImportDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sferandi::stagione {

namespace {

// A row as the file has it, short enough for a line of the dialog.
QString RowText(const QStringList& fields) {
    const QString text = fields.join(QStringLiteral("; "));
    // 60 characters fit as they are; 61 become 59 and an ellipsis, 60 again.
    return text.size() > 60 ? text.left(59) + QChar(0x2026) : text;
}

}  // namespace

TeamImportDialog::TeamImportDialog(const QString& fileName, const DecodedText& decoded,
                                   const TeamTable& table, QWidget* parent)
    : QDialog(parent),
      summary_(new QLabel(this)),
      header_(new QCheckBox(this)),
      grounds_(new QCheckBox(this)) {
    setWindowTitle(QStringLiteral("Importa squadre"));
    const auto rows = static_cast<int>(table.rows.size());
    // The three values go in with one arg call, so a "%2" in the file name is not taken for a
    // place to fill.
    QString text = QStringLiteral("\"%1\": %2, codifica %3")
                       .arg(fileName,
                            rows == 1 ? QStringLiteral("1 riga") : QStringLiteral("%1 righe").arg(rows),
                            decoded.encoding);
    const QString separator = SeparatorName(table);
    // An empty separator name means that the lines were not split.
    text += separator.isEmpty() ? QStringLiteral(", un nome per riga.")
                                : QStringLiteral(", separatore %1.").arg(separator);
    summary_->setText(text);
    summary_->setWordWrap(true);
    // Quotes the first row, so the table must have at least one.
    header_->setText(QStringLiteral("La prima riga è un'intestazione, non una squadra: \"%1\"")
                         .arg(RowText(table.rows.front())));
    // Only a starting guess: the user's tick decides, not the table's flag.
    header_->setChecked(table.headerLikely);
    grounds_->setText(
        QStringLiteral("La seconda colonna è il campo di ogni squadra: riempire la pagina Campi"));
    grounds_->setChecked(table.groundsColumn);
    // Without a second field in some row there are no grounds to take, so the choice is not
    // offered.
    grounds_->setVisible(table.secondColumn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Importa"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(header_);
    layout->addWidget(grounds_);
    layout->addWidget(buttons);
}

QString TeamImportDialog::summary() const { return summary_->text(); }

bool TeamImportDialog::skipsFirstRow() const { return header_->isChecked(); }

// isHidden tells whether the box itself was hidden; isVisible would also be false once the dialog
// has closed, when the answer is still wanted.
bool TeamImportDialog::takesGrounds() const { return !grounds_->isHidden() && grounds_->isChecked(); }

}  // namespace sferandi::stagione
