#pragma once

// Typing a whole date or time into Qt's date and time fields as people type
// it. A field moves on to its next section by itself once a section is
// full, so the separator typed after a full section ("10/01/2027",
// "15:30") would skip a section more; and with the whole text selected
// (after Ctrl+A, or a click that selected it) a typed digit would be
// refused. Installed on a field, this filter takes such a separator as
// already done, and starts typing over a selected text at its first
// section.

#include <QObject>

class QDateTimeEdit;

namespace sferandi::stagione {

class SectionTyping : public QObject {
    Q_OBJECT

public:
    // Filters `field`'s keys for as long as the field lives.
    static void InstallOn(QDateTimeEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SectionTyping(QDateTimeEdit* field);

    QDateTimeEdit* field_;
    // The section a digit was typed in, until the next key: whether that
    // digit moved the field on is known only then.
    int digitSection_ = -1;
};

}  // namespace sferandi::stagione
