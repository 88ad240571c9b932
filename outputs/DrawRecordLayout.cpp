/*
 * Lays out the draw's record from the top of the flow down: title, details, then the clubs, in two
 * columns when they are many. The details come from DrawRecordOf, while the club lines are built
 * from TeamsByNumber as styled runs. Text and gaps follow the order of the calls.
 */
#include "DrawRecordLayout.h"

#include "DrawRecord.h"
#include "PrintBlocks.h"
#include "PrintLayout.h"

namespace sferandi::outputs {

namespace {

// A quarter larger than the calendar: 11 points for the details.
constexpr qreal kRecordScale = 1.25;
// Past this many clubs the numbers take two columns.
constexpr std::int32_t kClubsInOneColumn = 20;

}  // namespace

void LayOutDrawRecord(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                      std::string_view compiled) {
    const auto mm = [dotsPerInch](qreal millimetres) {
        return DeviceLength(millimetres, dotsPerInch);
    };
    const PrintFonts fonts(flow.Device(), kRecordScale);
    const DrawRecord record = DrawRecordOf(season, compiled);
    PlaceParagraph(flow, Runs(QUtf8(kDrawRecordTitle), fonts.title), flow.Left(), flow.Width());
    flow.Skip(mm(4));
    LayOutDetails(flow, dotsPerInch, record.details, fonts);
    flow.Skip(mm(6));
    PlaceParagraph(flow, Runs(QUtf8(kDrawnNumbersTitle), fonts.section), flow.Left(),
                   flow.Width());
    flow.Skip(mm(2));
    const std::vector<std::int32_t> teams = season.TeamsByNumber();
    const auto count = static_cast<std::int32_t>(teams.size());
    const int columns = count > kClubsInOneColumn ? 2 : 1;
    flow.SetColumns(columns, mm(8));
    // Rounded up, so the first column takes the odd club: 21 clubs give (21 + 1) / 2 = 11, then
    // 10. With no clubs it is 0, but the loop that divides by it does not run.
    const std::int32_t perColumn = (count + columns - 1) / columns;
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0 && i % perColumn == 0) {
            flow.NextColumn();
        }
        PlaceParagraph(flow, NumberedNameRuns(season, teams[static_cast<std::size_t>(i)],
                                              fonts.match),
                       flow.Left(), flow.Width(), mm(6));
        flow.Skip(mm(1));
    }
    // Back to one column for whatever the flow takes next.
    flow.SetColumns(1, 0);
}

}  // namespace sferandi::outputs
