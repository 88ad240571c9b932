/*
 * Paints the notice of changes onto the pages of a flow. The content and its order come from
 * ChangeNoticeOf, and this code adds only fonts, indents and gaps. Everything is placed from top
 * to bottom on the one flow, so the order of the calls is the order on paper.
 */
#include "ChangeNoticeLayout.h"

#include "ChangeNotice.h"
#include "PrintBlocks.h"
#include "PrintLayout.h"

namespace sferandi::outputs {

namespace {

// A match and its change on one paragraph, the match in bold.
std::vector<TextRun> LineRuns(const NoticeLine& line, const PrintFonts& fonts) {
    // A line without a match has no bold part and no colon, as in the text notice.
    if (line.match.empty()) {
        return {TextRun{QUtf8(line.words), fonts.match}};
    }
    return {TextRun{QUtf8(line.match), fonts.match, true},
            TextRun{QUtf8(": " + line.words), fonts.match}};
}

}  // namespace

void LayOutChangeNotice(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                        std::optional<QDate> since, std::string_view compiled) {
    const auto mm = [dotsPerInch](qreal millimetres) {
        return DeviceLength(millimetres, dotsPerInch);
    };
    const PrintFonts fonts(flow.Device());
    const ChangeNotice notice = ChangeNoticeOf(season, since, compiled);
    PlaceParagraph(flow, Runs(QUtf8(kNoticeTitle), fonts.title), flow.Left(), flow.Width());
    flow.Skip(mm(4));
    LayOutDetails(flow, dotsPerInch, notice.details, fonts);
    // Places a heading and its lines, indented by 4 mm. `none` is the sentence shown when there
    // are no lines; an empty `none` leaves the heading alone.
    const auto section = [&](std::string_view heading, const std::vector<NoticeLine>& lines,
                             std::string_view none) {
        flow.Skip(mm(5));
        PlaceParagraph(flow, Runs(QUtf8(heading), fonts.matchday), flow.Left(), flow.Width());
        flow.Skip(mm(1.5));
        if (lines.empty() && !none.empty()) {
            PlaceParagraph(flow, Runs(QUtf8(none), fonts.match), flow.Left(), flow.Width(), mm(4));
        }
        for (const NoticeLine& line : lines) {
            PlaceParagraph(flow, LineRuns(line, fonts), flow.Left(), flow.Width(), mm(4));
            flow.Skip(mm(0.8));
        }
    };
    // The sentence is passed as the heading, so it's printed in the matchday font with nothing
    // under it.
    if (notice.groups.empty()) {
        section("Nessuna variazione.", {}, {});
    }
    for (const NoticeGroup& group : notice.groups) {
        section(group.heading, group.lines, {});
    }
    section(kToRecoverTitle, notice.toRecover, "Nessuna gara da recuperare.");
}

}  // namespace sferandi::outputs
