#pragma once

// The label of the program's windows: a text that can size itself to its
// caption and that reports a click.

#include <QLabel>
#include <QString>

#include "Replaceable.h"

class QEvent;
class QMouseEvent;
class QShowEvent;

namespace sferandi::platform {

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    // An auto-sized label takes the size of its new caption.
    void SetCaption(const QString& caption);

    // While on, the label is as wide as its caption and one text line high,
    // whatever its alignment, and keeps its left edge. Meant for labels that
    // do not wrap.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // The label's width, brought up to date first. A label that is not
    // visible puts off what needs its face, which is slow to load the first
    // time: fitting its caption and choosing its fonts (see below). It
    // catches up when it is shown or when its width is asked for here, so a
    // window made hidden at start-up loads no font for its labels until it
    // is shown.
    int Width();

signals:
    // A left-button click: pressed and released over the label.
    void Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A caption its face covers whole is drawn without fallback fonts (see
    // FontMerging.h); the label asks for them again when a caption or font
    // needs them. Only a label with a font of its own: that font is set
    // again whole.
    void ChooseFallbackFonts();
    void CaptionOrFontChanged();
    // Does what a new caption or font asked for, if it was put off.
    void CatchUp();
    void FitToCaption();

    bool autoSize_ = false;
    bool behind_ = false;
    bool catchingUp_ = false;
};

// The width of a label's caption in its font, which auto-size gives the
// label: measured by Qt unless a test puts a function here.
extern Replaceable<int(const QLabel& label)> LabelTextWidth;

}  // namespace sferandi::platform
