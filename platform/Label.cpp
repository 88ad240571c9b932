#include "Label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTextDocument>

#include "FontMerging.h"

namespace sferandi::platform {

Replaceable<int(const QLabel&)> LabelTextWidth{[](const QLabel& label) {
    return label.sizeHint().width();
}};

namespace {

// Rich text can name other fonts, which the label's face does not speak for.
bool IsPlainText(const QLabel& label) {
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    CaptionOrFontChanged();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // The layout gives the caption before it turns auto-size on.
    CaptionOrFontChanged();
}

void TLabel::CaptionOrFontChanged() {
    // The face is needed now only to measure the caption or to draw it; a
    // hidden label that is not auto-sized chooses when it is shown.
    if (!autoSize_ && !isVisible()) {
        return;
    }
    if (ChooseFallbackFonts()) {
        return;  // the new font came back here through changeEvent
    }
    if (autoSize_) {
        FitToCaption();
    }
}

bool TLabel::ChooseFallbackFonts() {
    // A label that inherits its font keeps following its parent's.
    if (!testAttribute(Qt::WA_SetFont)) {
        return false;
    }
    const bool fallback = !IsPlainText(*this) || !FaceHasEvery(font(), text());
    if (fallback == AsksForFallbackFonts(font())) {
        return false;
    }
    setFont(WithFallbackFonts(font(), fallback));
    return true;
}

void TLabel::FitToCaption() { resize(LabelTextWidth(*this), sizeHint().height()); }

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        CaptionOrFontChanged();
    }
}

void TLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    ChooseFallbackFonts();
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    // Taking the press is what brings the release here.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        // Released elsewhere: the user changed their mind.
        if (rect().contains(event->position().toPoint())) {
            emit Click();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace sferandi::platform
