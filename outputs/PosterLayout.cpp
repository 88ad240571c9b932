#include "PosterLayout.h"

#include <algorithm>
#include <cmath>

#include "PrintBlocks.h"
#include "PrintStyle.h"
#include "PrintedTexts.h"

namespace sferandi::outputs {

namespace {

// Larger type than this only makes a poster of a few teams look shouted.
constexpr qreal kMaxPoints = 24;
// The columns are as wide as nine match lines in ten need; the rest wrap.
constexpr double kColumnLineShare = 0.9;
// When the lines that wrap make the poster too tall, up to this many
// columns fewer (and wider) are tried in the same type.
constexpr int kFewerColumnsTried = 3;

class Poster {
public:
    Poster(const QPaintDevice& device, QRectF body, qreal dotsPerInch, const season::Season& season,
           std::string_view compiled)
        : device_(device),
          body_(body),
          dotsPerInch_(dotsPerInch),
          season_(season),
          compiled_(compiled) {
        // Line widths at the normal size: they grow with the type.
        const PrintFonts fonts(device);
        RunShapes shapes(device);
        for (const season::SeasonMatchday& matchday : season.matchdays) {
            for (const season::Fixture& match : matchday.matches) {
                lineWidths_.push_back(NaturalWidth(MatchRuns(season, match, fonts.match), shapes));
            }
        }
        std::sort(lineWidths_.begin(), lineWidths_.end());
    }

    // The pages of the poster in type of `points`; none when a paragraph
    // would run off the sheet.
    std::vector<LaidOutPage> LayOut(qreal points) const {
        // Columns as wide as most match lines; a few long names may wrap
        // so much that fewer, wider columns hold the poster instead.
        const qreal scale = points / kMatchPoints;
        const int most = Columns(scale);
        for (int columns = most; columns >= std::max(1, most - kFewerColumnsTried); --columns) {
            std::vector<LaidOutPage> pages = LayOut(points, columns);
            if (pages.size() == 1) {
                return pages;
            }
        }
        return {};
    }

private:
    // The poster in type of `points` and `columns` columns.
    std::vector<LaidOutPage> LayOut(qreal points, int columns) const {
        const PrintFonts fonts(device_, points / kMatchPoints);
        PageFlow flow(device_, body_);
        PlaceParagraph(flow, Runs(QUtf8(PrintTitle(season_)), fonts.title), flow.Left(),
                       flow.Width());
        if (const auto notice = IncompleteNotice(season_)) {
            PlaceParagraph(flow, Runs(QUtf8(*notice), fonts.matchday), flow.Left(), flow.Width());
        }
        PlaceParagraph(flow, Runs(QUtf8(DetailsLine(season_, compiled_)), fonts.detail),
                       flow.Left(), flow.Width(), Mm(3));
        flow.Skip(Mm(2 * fonts.scale));
        const qreal indent = Indent(fonts.scale);
        flow.SetColumns(columns, Gap(fonts.scale));
        const BlockStyle style{Mm(3 * fonts.scale), Mm(0.6 * fonts.scale), Mm(2.5 * fonts.scale)};
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            std::vector<Paragraph> block =
                MatchdayBlock(season_, matchday, fonts, indent, 2 * indent,
                              DatePlace::kBesideHeading);
            PlaceBlock(flow, block, style);
        }
        if (!season_.Complete()) {
            std::vector<Paragraph> block =
                FailedMatchdayBlock(season_, fonts, indent, DatePlace::kBesideHeading);
            PlaceBlock(flow, block, style);
        }
        if (flow.Overflowed()) {
            return {};
        }
        return std::move(flow.Pages());
    }

    qreal Gap(qreal scale) const { return Mm(5 * scale); }
    qreal Indent(qreal scale) const { return Mm(1.5 * scale); }

    // As many columns as the sheet's width holds at `scale`, each as wide
    // as nine match lines in ten.
    int Columns(qreal scale) const {
        if (lineWidths_.empty()) {
            return 1;
        }
        const auto at = static_cast<std::size_t>(
            std::floor(kColumnLineShare * static_cast<double>(lineWidths_.size() - 1)));
        const qreal line = lineWidths_[at] * scale + Indent(scale);
        const int columns =
            static_cast<int>(std::floor((body_.width() + Gap(scale)) / (line + Gap(scale))));
        return std::clamp(columns, 1, static_cast<int>(season_.matchdays.size()) + 1);
    }

    qreal Mm(qreal millimetres) const { return DeviceLength(millimetres, dotsPerInch_); }

    const QPaintDevice& device_;
    QRectF body_;
    qreal dotsPerInch_;
    const season::Season& season_;
    std::string_view compiled_;
    std::vector<qreal> lineWidths_;
};

}  // namespace

std::optional<qreal> LayOutPoster(std::vector<LaidOutPage>& pages, const QPaintDevice& device,
                                  QRectF body, qreal dotsPerInch, const season::Season& season,
                                  std::string_view compiled) {
    const Poster poster(device, body, dotsPerInch, season, compiled);
    // The largest size that fits, in quarter points: a poster that fits in
    // some type fits in every smaller one.
    int low = static_cast<int>(std::round(kMinLegiblePoints / kTypeStep));
    int high = static_cast<int>(std::round(kMaxPoints / kTypeStep));
    std::vector<LaidOutPage> best = poster.LayOut(low * kTypeStep);
    if (best.size() != 1) {
        return std::nullopt;
    }
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        std::vector<LaidOutPage> laid = poster.LayOut(middle * kTypeStep);
        if (laid.size() == 1) {
            low = middle;
            best = std::move(laid);
        } else {
            high = middle - 1;
        }
    }
    std::move(best.begin(), best.end(), std::back_inserter(pages));
    return low * kTypeStep;
}

}  // namespace sferandi::outputs
