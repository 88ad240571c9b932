#include "TextFlow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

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

struct LinePiece {
    QTextLine line;
    int row;
    qreal x;
};

// Places the runs line by line; positions are set once every row's height
// is known, so that runs in different fonts share a baseline.
class RunPlacer {
public:
    RunPlacer(qreal width, qreal indent, const QPaintDevice& device)
        : width_(width), indent_(std::clamp(indent, qreal(0), width / 2)), device_(device) {}

    void Place(const TextRun& run, qreal gluedWidth, bool gluedToPrevious,
               std::vector<std::unique_ptr<QTextLayout>>& layouts) {
        if (run.text.isEmpty()) {
            return;
        }
        // The run with what is glued to it starts a new line when it does
        // not fit on this one but would fit on a fresh one.
        if (!AtLineStart() && !gluedToPrevious && x_ + gluedWidth > width_ + kSlack) {
            NewLine();
        }
        auto layout = std::make_unique<QTextLayout>(run.text, run.font, &device_);
        layout->setCacheEnabled(true);
        const int row = row_;
        const qreal x = x_;
        switch (Break(*layout, false)) {
            case Outcome::kPlaced:
                break;
            case Outcome::kFirstWordTooWide:
                // Its first word does not fit after what precedes it: on a
                // line of its own it may, rather than be cut.
                layout->clearLayout();
                NewLine();
                if (Break(*layout, false) == Outcome::kPlaced) {
                    break;
                }
                row_ = row;  // cut anyway: where it was to start
                x_ = x;
                [[fallthrough]];
            case Outcome::kWordWiderThanLine:
                // A word wider than a whole line is cut where it must be;
                // the others still break between words.
                layout->clearLayout();
                Break(*layout, true);
                break;
        }
        layouts.push_back(std::move(layout));
    }

    // Sets every line's position; returns the paragraph's height.
    qreal Finish(qreal& widest) {
        std::vector<qreal> ascent(static_cast<std::size_t>(row_ + 1), 0);
        std::vector<qreal> descent(ascent.size(), 0);
        for (const LinePiece& piece : pieces_) {
            const auto row = static_cast<std::size_t>(piece.row);
            ascent[row] = std::max(ascent[row], piece.line.ascent());
            descent[row] = std::max(descent[row], piece.line.descent());
        }
        std::vector<qreal> top(ascent.size() + 1, 0);
        for (std::size_t row = 0; row < ascent.size(); ++row) {
            top[row + 1] = top[row] + ascent[row] + descent[row];
        }
        widest = 0;
        for (LinePiece& piece : pieces_) {
            const auto row = static_cast<std::size_t>(piece.row);
            piece.line.setPosition({piece.x, top[row] + ascent[row] - piece.line.ascent()});
            widest = std::max(widest, piece.x + piece.line.naturalTextWidth());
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
    Outcome Break(QTextLayout& layout, bool cutWords) {
        QTextOption option = RunOption();
        if (cutWords) {
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
        layout.setTextOption(option);
        std::vector<LinePiece> pieces;
        int row = row_;
        qreal x = x_;
        bool first = true;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (!first) {
                ++row;
                x = indent_;
            }
            const qreal available = std::max(width_ - x, kSlack);
            line.setLineWidth(available);
            if (!cutWords && line.naturalTextWidth() > available + kSlack) {
                layout.endLayout();
                return first && x > (row == 0 ? 0 : indent_) + kSlack ? Outcome::kFirstWordTooWide
                                                                      : Outcome::kWordWiderThanLine;
            }
            pieces.push_back({line, row, x});
            x += line.horizontalAdvance();  // trailing spaces included
            first = false;
        }
        layout.endLayout();
        pieces_.insert(pieces_.end(), pieces.begin(), pieces.end());
        row_ = row;
        x_ = x;
        return Outcome::kPlaced;
    }

    qreal width_;
    qreal indent_;
    const QPaintDevice& device_;
    std::vector<LinePiece> pieces_;
    int row_ = 0;
    qreal x_ = 0;
};

}  // namespace

void FlowedText::Draw(QPainter& painter, QPointF topLeft) const {
    if (!layouts_) {
        return;
    }
    for (const auto& layout : *layouts_) {
        layout->draw(&painter, topLeft);
    }
}

qreal RunWidths::Of(const QString& text, const QFont& font) {
    std::pair key{text, font};
    const auto found = widths_.constFind(key);
    if (found != widths_.constEnd()) {
        return *found;
    }
    const qreal width = NaturalWidth(text, font, device_);
    widths_.insert(std::move(key), width);
    return width;
}

FlowedText FlowRuns(const std::vector<TextRun>& runs, qreal width, qreal indent,
                    const QPaintDevice& device, RunWidths* widths) {
    std::vector<qreal> natural;
    natural.reserve(runs.size());
    for (const TextRun& run : runs) {
        natural.push_back(widths ? widths->Of(run.text, run.font)
                                 : NaturalWidth(run.text, run.font, device));
    }
    auto glued = [&runs](std::size_t i) {
        return i + 1 < runs.size() && (runs[i].keepWithNext || runs[i + 1].keepWithPrevious);
    };
    FlowedText flowed;
    auto layouts = std::make_shared<std::vector<std::unique_ptr<QTextLayout>>>();
    RunPlacer placer(width, indent, device);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        qreal gluedWidth = natural[i];
        for (std::size_t j = i; glued(j); ++j) {
            gluedWidth += natural[j + 1];
        }
        placer.Place(runs[i], gluedWidth, i > 0 && glued(i - 1), *layouts);
    }
    flowed.layouts_ = std::move(layouts);
    flowed.height_ = placer.Finish(flowed.width_);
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

qreal WidestWord(const std::vector<TextRun>& runs, const QPaintDevice& device) {
    qreal widest = 0;
    for (const TextRun& run : runs) {
        for (const QString& word : run.text.split(QChar(' '), Qt::SkipEmptyParts)) {
            widest = std::max(widest, NaturalWidth(word, run.font, device));
        }
    }
    return widest;
}

qreal NaturalWidth(const std::vector<TextRun>& runs, const QPaintDevice& device) {
    qreal width = 0;
    for (const TextRun& run : runs) {
        width += NaturalWidth(run.text, run.font, device);
    }
    return width;
}

}  // namespace sferandi::outputs
