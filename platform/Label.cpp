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

int TLabel::Width() {
    CatchUp();
    return width();
}

void TLabel::CaptionOrFontChanged() {
    behind_ = true;
    // The font the choice sets comes back here through changeEvent.
    if (isVisible() && !catchingUp_) {
        CatchUp();
    }
}

void TLabel::CatchUp() {
    if (!behind_) {
        return;
    }
    catchingUp_ = true;
    ChooseFallbackFonts();
    catchingUp_ = false;
    behind_ = false;
    if (autoSize_) {
        FitToCaption();
    }
}

void TLabel::ChooseFallbackFonts() {
    // A label that inherits its font keeps following its parent's.
    if (!testAttribute(Qt::WA_SetFont)) {
        return;
    }
    const bool fallback = !IsPlainText(*this) || !FaceHasEvery(font(), text());
    if (fallback != AsksForFallbackFonts(font())) {
        setFont(WithFallbackFonts(font(), fallback));
    }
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
    CatchUp();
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
