#include "TextFlow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QHashFunctions>
#include <algorithm>
#include <optional>

#include "PrintStyle.h"

namespace sferandi::outputs {

namespace {

// Widths compared in device units: 1200 dots per inch leave rounding far
// below a hair's breadth.
constexpr qreal kSlack = 0.01;

// Each run takes the direction of its first strong character; left-aligned
// in absolute terms, so a right-to-left line hugs the run's left edge.
QTextOption RunOption() {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    return option;
}

// Room a run must leave on its line to be taken as fitting in any width
// as wide: far more than the widths' rounding, far less than a letter.
constexpr qreal kRoom = 1;

// Lays the text out from a line `first` wide, the lines after `later`
// wide, between words only unless `cutWords`.
RunShapes::Broken BreakText(const QString& text, const QFont& font, bool cutWords, qreal first,
                            qreal later, const QPaintDevice& device) {
    RunShapes::Broken broken;
    auto layout = std::make_shared<QTextLayout>(text, font, &device);
    layout->setCacheEnabled(true);
    QTextOption option = RunOption();
    if (cutWords) {
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        const qreal available = broken.lines.empty() ? first : later;
        line.setLineWidth(available);
        if (!cutWords && line.naturalTextWidth() > available + kSlack) {
            broken.overflowing = static_cast<int>(broken.lines.size());
            broken.lines.clear();
            layout->endLayout();
            return broken;
        }
        broken.lines.push_back(
            {line.naturalTextWidth(), line.horizontalAdvance(), line.ascent(), line.descent()});
    }
    layout->endLayout();
    broken.layout = std::move(layout);
    return broken;
}

struct LinePiece {
    std::size_t run;  // in the paragraph's runs
    int line;         // in the run's lines
    int row;
    qreal x;
    RunShapes::Line metrics;
};

// Places the runs line by line; positions are set once every row's height
// is known, so that runs in different fonts share a baseline.
class RunPlacer {
public:
    RunPlacer(qreal width, qreal indent, RunShapes& shapes)
        : width_(width), indent_(std::clamp(indent, qreal(0), width / 2)), shapes_(shapes) {}

    void Place(const TextRun& run, qreal natural, qreal gluedWidth, bool gluedToPrevious) {
        if (run.text.isEmpty()) {
            return;
        }
        // The run with what is glued to it starts a new line when it does
        // not fit on this one but would fit on a fresh one.
        if (!AtLineStart() && !gluedToPrevious && x_ + gluedWidth > width_ + kSlack) {
            NewLine();
        }
        const int row = row_;
        const qreal x = x_;
        switch (Break(run, natural, false)) {
            case Outcome::kPlaced:
                break;
            case Outcome::kFirstWordTooWide:
                // Its first word does not fit after what precedes it: on a
                // line of its own it may, rather than be cut.
                NewLine();
                if (Break(run, natural, false) == Outcome::kPlaced) {
                    break;
                }
                row_ = row;  // cut anyway: where it was to start
                x_ = x;
                [[fallthrough]];
            case Outcome::kWordWiderThanLine:
                // A word wider than a whole line is cut where it must be;
                // the others still break between words.
                Break(run, natural, true);
                break;
        }
    }

    // Sets where each line goes; returns the paragraph's height.
    qreal Finish(std::vector<FlowedText::PlacedRun>& placed, qreal& widest) {
        std::vector<qreal> ascent(static_cast<std::size_t>(row_ + 1), 0);
        std::vector<qreal> descent(ascent.size(), 0);
        for (const LinePiece& piece : pieces_) {
            const auto row = static_cast<std::size_t>(piece.row);
            ascent[row] = std::max(ascent[row], piece.metrics.ascent);
            descent[row] = std::max(descent[row], piece.metrics.descent);
        }
        std::vector<qreal> top(ascent.size() + 1, 0);
        for (std::size_t row = 0; row < ascent.size(); ++row) {
            top[row + 1] = top[row] + ascent[row] + descent[row];
        }
        widest = 0;
        placed.reserve(layouts_.size());
        for (const auto& layout : layouts_) {
            placed.push_back({layout, {}});
        }
        for (const LinePiece& piece : pieces_) {
            const auto row = static_cast<std::size_t>(piece.row);
            placed[piece.run].lines.emplace_back(
                piece.x, top[row] + ascent[row] - piece.metrics.ascent);
            widest = std::max(widest, piece.x + piece.metrics.natural);
        }
        return pieces_.empty() ? 0 : top.back();
    }

    int Rows() const { return pieces_.empty() ? 0 : row_ + 1; }

private:
    bool AtLineStart() const { return x_ <= LineStart() + kSlack; }
    qreal LineStart() const { return row_ == 0 ? 0 : indent_; }
    void NewLine() {
        ++row_;
        x_ = indent_;
    }

    enum class Outcome { kPlaced, kFirstWordTooWide, kWordWiderThanLine };

    // Lays the run out from the cursor, between words only unless
    // `cutWords`; keeps nothing unless it is placed.
    Outcome Break(const TextRun& run, qreal natural, bool cutWords) {
        const RunShapes::Broken& broken =
            shapes_.Break(run.text, run.font, cutWords, std::max(width_ - x_, kSlack),
                          std::max(width_ - indent_, kSlack), natural);
        if (broken.overflowing >= 0) {
            return broken.overflowing == 0 && !AtLineStart() ? Outcome::kFirstWordTooWide
                                                             : Outcome::kWordWiderThanLine;
        }
        const std::size_t index = layouts_.size();
        layouts_.push_back(broken.layout);
        for (std::size_t i = 0; i < broken.lines.size(); ++i) {
            if (i > 0) {
                NewLine();
            }
            pieces_.push_back({index, static_cast<int>(i), row_, x_, broken.lines[i]});
            x_ += broken.lines[i].advance;
        }
        return Outcome::kPlaced;
    }

    qreal width_;
    qreal indent_;
    RunShapes& shapes_;
    std::vector<std::shared_ptr<QTextLayout>> layouts_;
    std::vector<LinePiece> pieces_;
    int row_ = 0;
    qreal x_ = 0;
};

}  // namespace

void FlowedText::Draw(QPainter& painter, QPointF topLeft) const {
    if (!runs_) {
        return;
    }
    for (const PlacedRun& run : *runs_) {
        for (std::size_t i = 0; i < run.lines.size(); ++i) {
            run.layout->lineAt(static_cast<int>(i)).setPosition(run.lines[i]);
        }
        run.layout->draw(&painter, topLeft);
    }
}

qreal RunShapes::Width(const QString& text, const QFont& font) {
    std::pair key{text, font};
    const auto found = widths_.find(key);
    if (found != widths_.end()) {
        return found->second;
    }
    const qreal width = NaturalWidth(text, font, device_);
    widths_.emplace(std::move(key), width);
    return width;
}

std::size_t RunShapes::TextHash::operator()(const std::pair<QString, QFont>& key) const {
    return qHashMulti(PrintFontHash(key.second), key.first);
}

std::size_t RunShapes::KeyHash::operator()(const Key& key) const {
    return qHashMulti(PrintFontHash(key.font), key.text, key.cutWords, key.first, key.later);
}

const RunShapes::Broken& RunShapes::Break(const QString& text, const QFont& font, bool cutWords,
                                          qreal first, qreal later, qreal natural) {
    const bool roomy = natural + kRoom <= first;
    Key key{text, font, cutWords, roomy ? -1 : first, roomy ? -1 : later};
    const auto found = broken_.find(key);
    if (found != broken_.end()) {
        return found->second;
    }
    Broken broken = BreakText(text, font, cutWords, first, later, device_);
    if (roomy && (broken.overflowing >= 0 || broken.lines.size() != 1)) {
        // Not one line after all: kept for these widths only.
        key.first = first;
        key.later = later;
    }
    return broken_.emplace(std::move(key), std::move(broken)).first->second;
}

FlowedText FlowRuns(const std::vector<TextRun>& runs, qreal width, qreal indent,
                    const QPaintDevice& device, RunShapes* shapes) {
    std::optional<RunShapes> own;
    if (!shapes) {
        shapes = &own.emplace(device);
    }
    std::vector<qreal> natural;
    natural.reserve(runs.size());
    for (const TextRun& run : runs) {
        natural.push_back(shapes->Width(run.text, run.font));
    }
    auto glued = [&runs](std::size_t i) {
        return i + 1 < runs.size() && (runs[i].keepWithNext || runs[i + 1].keepWithPrevious);
    };
    RunPlacer placer(width, indent, *shapes);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        qreal gluedWidth = natural[i];
        for (std::size_t j = i; glued(j); ++j) {
            gluedWidth += natural[j + 1];
        }
        placer.Place(runs[i], natural[i], gluedWidth, i > 0 && glued(i - 1));
    }
    FlowedText flowed;
    auto placed = std::make_shared<std::vector<FlowedText::PlacedRun>>();
    flowed.height_ = placer.Finish(*placed, flowed.width_);
    flowed.runs_ = std::move(placed);
    flowed.lineCount_ = placer.Rows();
    return flowed;
}

FlowedText FlowText(const QString& text, const QFont& font, qreal width, qreal indent,
                    const QPaintDevice& device) {
    return FlowRuns({TextRun{text, font}}, width, indent, device);
}

qreal NaturalWidth(const QString& text, const QFont& font, const QPaintDevice& device) {
    return text.isEmpty() ? 0 : QFontMetricsF(font, &device).horizontalAdvance(text);
}

qreal WidestWord(const std::vector<TextRun>& runs, RunShapes& shapes) {
    qreal widest = 0;
    for (const TextRun& run : runs) {
        for (const QString& word : run.text.split(QChar(' '), Qt::SkipEmptyParts)) {
            widest = std::max(widest, shapes.Width(word, run.font));
        }
    }
    return widest;
}

qreal NaturalWidth(const std::vector<TextRun>& runs, RunShapes& shapes) {
    qreal width = 0;
    for (const TextRun& run : runs) {
        width += shapes.Width(run.text, run.font);
    }
    return width;
}

}  // namespace sferandi::outputs
