#pragma once

// Printed paragraphs made of runs, each laid out on its own in its own
// direction and set side by side from left to right: a match "Casa -
// Trasferta" reads in that order on paper whatever script the two names are
// written in. Lines break between runs, or between the words of a run; a
// word is cut only when it is wider than a whole line. Every line after the
// first is indented, so a wrapped name never reads as a new entry.

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

namespace sferandi::outputs {

struct TextRun {
    QString text;
    QFont font;
    // Kept on the same line as the run that follows it: a separator stays
    // with the name before it, "Riposa: " with the name after it.
    bool keepWithNext = false;
    // Kept on the same line as the run before it.
    bool keepWithPrevious = false;
};

// Widths of texts on one line on one device, each text in each font
// measured once: a layout meets the same names in many matches.
class RunWidths {
public:
    explicit RunWidths(const QPaintDevice& device) : device_(device) {}

    // As NaturalWidth.
    qreal Of(const QString& text, const QFont& font);

private:
    const QPaintDevice& device_;
    QHash<std::pair<QString, QFont>, qreal> widths_;
};

// A paragraph laid out for one paint device, in its units, with its top
// left corner at (0, 0). Copies share the laid-out lines, which never
// change once laid out: the same cell may be placed on many pages.
class FlowedText {
public:
    qreal Height() const { return height_; }
    // The right end of the widest line.
    qreal Width() const { return width_; }
    int LineCount() const { return lineCount_; }

    void Draw(QPainter& painter, QPointF topLeft) const;

private:
    friend FlowedText FlowRuns(const std::vector<TextRun>&, qreal, qreal, const QPaintDevice&,
                               RunWidths*);
    std::shared_ptr<const std::vector<std::unique_ptr<QTextLayout>>> layouts_;
    qreal height_ = 0;
    qreal width_ = 0;
    int lineCount_ = 0;
};

// Lays out `runs` in lines at most `width` wide, the lines after the first
// starting `indent` further right; the runs' widths are taken from
// `widths` when given.
FlowedText FlowRuns(const std::vector<TextRun>& runs, qreal width, qreal indent,
                    const QPaintDevice& device, RunWidths* widths = nullptr);

// One run.
FlowedText FlowText(const QString& text, const QFont& font, qreal width, qreal indent,
                    const QPaintDevice& device);

// The width `text` takes on one line in `font` on `device`.
qreal NaturalWidth(const QString& text, const QFont& font, const QPaintDevice& device);
// The width the runs take side by side on one line.
qreal NaturalWidth(const std::vector<TextRun>& runs, const QPaintDevice& device);
// The width of the widest word among the runs: the narrowest line that
// holds them without cutting a word.
qreal WidestWord(const std::vector<TextRun>& runs, const QPaintDevice& device);

}  // namespace sferandi::outputs
