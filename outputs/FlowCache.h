#pragma once

// Paragraphs and widths measured once for each text, font and width: the
// club sheets lay out the same opponents, dates and numbers for every club
// and in every size of type tried, and shaping text is what costs.

#include <QPaintDevice>
#include <unordered_map>
#include <vector>

#include "TextFlow.h"

namespace sferandi::outputs {

class FlowCache {
public:
    explicit FlowCache(const QPaintDevice& device) : device_(device), shapes_(device) {}

    const QPaintDevice& Device() const { return device_; }

    // As FlowRuns on the cache's device.
    FlowedText Flow(const std::vector<TextRun>& runs, qreal width, qreal indent);

    // As NaturalWidth and WidestWord through the cache's shapes.
    struct Widths {
        qreal natural;
        qreal widestWord;
    };
    const Widths& WidthsOf(const std::vector<TextRun>& runs);

private:
    // The runs with the width and indent they are laid out in (both 0 for
    // widths measured on one line); looked up without copying the runs.
    struct Key {
        std::vector<TextRun> runs;
        qreal width = 0;
        qreal indent = 0;
    };
    struct KeyView {
        const std::vector<TextRun>& runs;
        qreal width = 0;
        qreal indent = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const {
            return (*this)(KeyView{key.runs, key.width, key.indent});
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const Key& b) const;
        bool operator()(const Key& a, const Key& b) const {
            return (*this)(KeyView{a.runs, a.width, a.indent}, b);
        }
    };

    const QPaintDevice& device_;
    RunShapes shapes_;
    std::unordered_map<Key, FlowedText, KeyHash, KeyEqual> flows_;
    std::unordered_map<Key, Widths, KeyHash, KeyEqual> widths_;
};

}  // namespace sferandi::outputs
