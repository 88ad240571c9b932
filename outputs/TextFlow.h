#pragma once

// Printed paragraphs made of runs, each laid out on its own in its own
// direction and set side by side from left to right: a match "Casa -
// Trasferta" reads in that order on paper whatever script the two names are
// written in. Lines break between runs, or between the words of a run; a
// word is cut only when it is wider than a whole line. Every line after the
// first is indented, so a wrapped name never reads as a new entry.

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>
#include <unordered_map>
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

// Texts measured and shaped on one device once each: a layout meets the
// same names, dates and grounds in many matches, and shaping text is what
// costs. A run broken into lines is kept for the widths it was broken in,
// or for any width when it fits on one line with room to spare, where the
// width changes nothing.
class RunShapes {
public:
    explicit RunShapes(const QPaintDevice& device) : device_(device) {}

    // As NaturalWidth.
    qreal Width(const QString& text, const QFont& font);

    // A run's lines, each but the first starting a new line.
    struct Line {
        qreal natural;  // as QTextLine::naturalTextWidth
        qreal advance;  // as QTextLine::horizontalAdvance, trailing spaces included
        qreal ascent;
        qreal descent;
    };
    struct Broken {
        std::shared_ptr<QTextLayout> layout;
        std::vector<Line> lines;
        // Without cutting words, the first line wider than its width
        // (nothing is kept then); -1 when every line fits.
        int overflowing = -1;
    };
    // `text` broken into a first line `first` wide and the others `later`
    // wide, between words only unless `cutWords`; `natural` is its Width.
    const Broken& Break(const QString& text, const QFont& font, bool cutWords, qreal first,
                        qreal later, qreal natural);

private:
    struct Key {
        QString text;
        QFont font;
        bool cutWords = false;
        qreal first = 0;  // both -1: any width it fits in with room
        qreal later = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct TextHash {
        std::size_t operator()(const std::pair<QString, QFont>& key) const;
    };

    const QPaintDevice& device_;
    std::unordered_map<std::pair<QString, QFont>, qreal, TextHash> widths_;
    std::unordered_map<Key, Broken, KeyHash> broken_;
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

    // A run's shaped lines, which other paragraphs may share, and where
    // this paragraph puts each of them.
    struct PlacedRun {
        std::shared_ptr<QTextLayout> layout;
        std::vector<QPointF> lines;
    };

private:
    friend FlowedText FlowRuns(const std::vector<TextRun>&, qreal, qreal, const QPaintDevice&,
                               RunShapes*);
    std::shared_ptr<const std::vector<PlacedRun>> runs_;
    qreal height_ = 0;
    qreal width_ = 0;
    int lineCount_ = 0;
};

// Lays out `runs` in lines at most `width` wide, the lines after the first
// starting `indent` further right; the runs are measured and shaped
// through `shapes` when given.
FlowedText FlowRuns(const std::vector<TextRun>& runs, qreal width, qreal indent,
                    const QPaintDevice& device, RunShapes* shapes = nullptr);

// One run.
FlowedText FlowText(const QString& text, const QFont& font, qreal width, qreal indent,
                    const QPaintDevice& device);

// The width `text` takes on one line in `font` on `device`.
qreal NaturalWidth(const QString& text, const QFont& font, const QPaintDevice& device);
// The width the runs take side by side on one line.
qreal NaturalWidth(const std::vector<TextRun>& runs, RunShapes& shapes);
// The width of the widest word among the runs: the narrowest line that
// holds them without cutting a word.
qreal WidestWord(const std::vector<TextRun>& runs, RunShapes& shapes);

}  // namespace sferandi::outputs
