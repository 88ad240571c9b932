#pragma once

// The dialog every change of a published calendar goes through: what it
// will do, in one sentence, and what it needs: a new date and time (Sposta,
// and a matchday moved rather than postponed), a ground (Cambia campo), and
// always an optional reason. What it gives is checked by the library only.

#include <QDialog>
#include <optional>
#include <string>

#include "SeasonDates.h"
#include "ui_ChangeDialog.h"

namespace sferandi::stagione {

class ChangeDialog : public QDialog {
    Q_OBJECT

public:
    enum class Asks {
        kNothing,       // a yes or no, with its reason
        kWhen,          // a date, a time or both
        kMatchdayDate,  // a date or none (to be fixed)
        kGround,
    };

    ChangeDialog(const QString& title, const QString& question, Asks asks,
                 QWidget* parent = nullptr);

    // Where the fields start: the match's date and time.
    void startAt(const std::optional<season::MatchTime>& when);

    std::optional<QDate> date() const;
    std::optional<QTime> time() const;
    std::string ground() const;
    std::string reason() const;
    Ui::ChangeDialog& ui() { return ui_; }

private:
    void updateFields();

    Ui::ChangeDialog ui_;
    Asks asks_;
};

}  // namespace sferandi::stagione
