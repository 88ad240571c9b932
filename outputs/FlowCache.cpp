/*
 * Remembers how runs of text were flowed and measured, so that text repeated at the same width and
 * indent is not laid out again. Both lookups use a KeyView of the caller's runs and make a Key
 * only on a miss.
 */
#include "FlowCache.h"

#include <QHashFunctions>
#include <algorithm>

#include "PrintStyle.h"

namespace sferandi::outputs {

// Must cover no field that KeyEqual ignores, since equal keys have to hash alike. The seed passes
// from run to run, so their order counts.
std::size_t FlowCache::KeyHash::operator()(const KeyView& key) const {
    std::size_t seed = qHashMulti(0, key.width, key.indent);
    for (const TextRun& run : key.runs) {
        seed = qHashMulti(PrintFontHash(run.font, seed), run.text, run.keepWithNext,
                          run.keepWithPrevious);
    }
    return seed;
}

// Widths must match exactly. Lists of different lengths are unequal too, as std::equal is given
// both ends.
bool FlowCache::KeyEqual::operator()(const KeyView& a, const Key& b) const {
    return a.width == b.width && a.indent == b.indent &&
           std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(),
                      [](const TextRun& x, const TextRun& y) {
                          return x.keepWithNext == y.keepWithNext &&
                                 x.keepWithPrevious == y.keepWithPrevious && x.text == y.text &&
                                 x.font == y.font;
                      });
}

FlowedText FlowCache::Flow(const std::vector<TextRun>& runs, qreal width, qreal indent) {
    const auto found = flows_.find(KeyView{runs, width, indent});
    if (found != flows_.end()) {
        return found->second;
    }
    return flows_
        .emplace(Key{runs, width, indent}, FlowRuns(runs, width, indent, device_, &shapes_))
        .first->second;
}

const FlowCache::Widths& FlowCache::WidthsOf(const std::vector<TextRun>& runs) {
    const auto found = widths_.find(KeyView{runs});
    if (found != widths_.end()) {
        return found->second;
    }
    return widths_
        .emplace(Key{runs},
                 Widths{outputs::NaturalWidth(runs, shapes_), outputs::WidestWord(runs, shapes_)})
        .first->second;
}

}  // namespace sferandi::outputs
