/*
 * Presents one form for several kinds of change, hiding the rows that the asked kind has no use
 * for. The constructor sets up the rows, the starting ticks and the signals. After that
 * updateFields() keeps the editors and the OK button in step with the ticks, and the getters read
 * the form back. A date or time is given only when asks_ calls for it and its box is ticked.
 */
#include "ChangeDialog.h"

#include <QPushButton>

namespace sferandi::stagione {

ChangeDialog::ChangeDialog(const QString& title, const QString& question, Asks asks,
                           QWidget* parent)
    : QDialog(parent), asks_(asks) {
    ui_.setupUi(this);
    setWindowTitle(title);
    ui_.questionLabel->setText(question);
    const bool when = asks == Asks::kWhen || asks == Asks::kMatchdayDate;
    ui_.fieldsLayout->setRowVisible(ui_.dateEdit, when);
    ui_.fieldsLayout->setRowVisible(ui_.timeEdit, asks == Asks::kWhen);
    ui_.fieldsLayout->setRowVisible(ui_.groundEdit, asks == Asks::kGround);
    // A matchday starts unticked, which stands for no date. The ticks are set before the signals
    // are connected, so the updateFields() call at the end is what first brings the editors in
    // line.
    ui_.dateCheck->setChecked(asks == Asks::kWhen);
    if (asks == Asks::kMatchdayDate) {
        ui_.dateCheck->setText(QStringLiteral("Nuova &data:"));
        ui_.dateCheck->setToolTip(QStringLiteral("Senza data, la giornata è rinviata a data da destinarsi"));
    }
    ui_.buttonBox->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    ui_.buttonBox->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(ui_.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_.dateCheck, &QCheckBox::toggled, this, &ChangeDialog::updateFields);
    connect(ui_.timeCheck, &QCheckBox::toggled, this, &ChangeDialog::updateFields);
    updateFields();
}

// Fills the editors but leaves the ticks alone. A match with a date and no kick-off keeps the
// form's own time.
void ChangeDialog::startAt(const std::optional<season::MatchTime>& when) {
    if (!when) {
        return;
    }
    ui_.dateEdit->setDate(when->date);
    if (when->kickOff) {
        ui_.timeEdit->setTime(*when->kickOff);
    }
}

void ChangeDialog::updateFields() {
    ui_.dateEdit->setEnabled(ui_.dateCheck->isChecked());
    ui_.timeEdit->setEnabled(ui_.timeCheck->isChecked());
    // A match moved to nothing new is no change.
    const bool given = asks_ != Asks::kWhen || ui_.dateCheck->isChecked() ||
                       ui_.timeCheck->isChecked();
    ui_.buttonBox->button(QDialogButtonBox::Ok)->setEnabled(given);
}

// For a match, an accepted form without a date has a time, since OK needs one of the two ticks.
std::optional<QDate> ChangeDialog::date() const {
    const bool asked = asks_ == Asks::kWhen || asks_ == Asks::kMatchdayDate;
    return asked && ui_.dateCheck->isChecked() ? std::optional(ui_.dateEdit->date()) : std::nullopt;
}

std::optional<QTime> ChangeDialog::time() const {
    return asks_ == Asks::kWhen && ui_.timeCheck->isChecked() ? std::optional(ui_.timeEdit->time())
                                                              : std::nullopt;
}

// Unlike date() and time(), this reads its field whatever was asked, and gives the text as typed.
std::string ChangeDialog::ground() const { return ui_.groundEdit->text().toStdString(); }

std::string ChangeDialog::reason() const { return ui_.reasonEdit->text().toStdString(); }

}  // namespace sferandi::stagione
