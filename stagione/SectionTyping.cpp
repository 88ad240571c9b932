/*
 * An event filter owned by the field it watches. It notes the section in which a digit is typed
 * and looks at it again at the next key press, because the filter sees a key before the field has
 * handled it.
 */
#include "SectionTyping.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace sferandi::stagione {

namespace {

bool IsSeparator(const QString& text) {
    return text == QLatin1String("/") || text == QLatin1String(".") ||
           text == QLatin1String("-") || text == QLatin1String(":");
}

bool IsDigit(const QString& text) { return text.size() == 1 && text.front().isDigit(); }

bool WholeTextSelected(const QLineEdit* line) {
    return line->hasSelectedText() && line->selectedText() == line->text();
}

}  // namespace

void SectionTyping::InstallOn(QDateTimeEdit* field) {
    field->installEventFilter(new SectionTyping(field));
}

SectionTyping::SectionTyping(QDateTimeEdit* field) : QObject(field), field_(field) {}

bool SectionTyping::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) {
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        digitSection_ = -1;
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // With the day first, typing "10.": the "1" and the "0" both note section 0, the field then
    // moves to section 1, and the "." finds 1 instead of 0 and is swallowed. After "1." the
    // section is still 0, so the separator reaches the field and moves it on.
    const bool movedOnByDigit =
        digitSection_ >= 0 && field_->currentSectionIndex() != digitSection_;
    digitSection_ = -1;
    if (IsSeparator(text) && movedOnByDigit) {
        return true;  // the field has moved on already
    }
    if (IsDigit(text)) {
        const auto* line = field_->findChild<QLineEdit*>();
        if (line != nullptr && WholeTextSelected(line)) {
            field_->setSelectedSection(field_->sectionAt(0));
        }
        digitSection_ = field_->currentSectionIndex();
    }
    return false;
}

}  // namespace sferandi::stagione
