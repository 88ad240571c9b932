/*
 * Lays out the calendar's pages on a PageFlow: title and details, teams, matchdays, then the grid
 * of teams by matchday. LayOutCalendar runs these steps in that order, and each starts where the
 * flow's cursor was left, so the number of columns one step leaves set matters to the next.
 * CalendarLayout measures the grid once in Grid(), keeps the sizes in its fields, and draws each
 * part from them. Lengths are given in millimetres and turned into device units before use.
 */
#include "PrintLayout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "CalendarNames.h"
#include "FixtureGrid.h"
#include "MatchNotes.h"
#include "PrintBlocks.h"
#include "PrintTable.h"
#include "PrintedTexts.h"

namespace sferandi::outputs {

namespace {

constexpr int kMatchdayColumns = 2;
constexpr int kTeamColumns = 3;
// Cells wider than this many times their content only stretch the grid.
constexpr qreal kMaxCellStretch = 1.6;
// A part of the grid opens with its heading and at least this many rows.
constexpr std::size_t kRowsUnderHeading = 2;

// Keeps references to the flow, the season and the fonts, so all three must outlive it. The size
// fields stay zero until Grid() fills them; GridPart() and the cell helpers depend on that.
class CalendarLayout {
public:
    CalendarLayout(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                   const PrintFonts& fonts)
        : flow_(flow), dotsPerInch_(dotsPerInch), season_(season), grid_(season), fonts_(fonts) {}

    // Every team with the number the grid gives it, in three columns filled
    // one after the other.
    void Teams() {
        flow_.Skip(Mm(4));
        Section(QUtf8(kTeamsTitle));
        flow_.SetColumns(kTeamColumns, Mm(6));
        // Rounded up, so that three columns are enough: 16 teams give (16 + 2) / 3 = 6 to a
        // column, filled 6, 6 and 4. With no teams it is 0, but the loop that divides by it does
        // not run.
        const std::int32_t perColumn = (season_.TeamCount() + kTeamColumns - 1) / kTeamColumns;
        for (std::int32_t team = 0; team < season_.TeamCount(); ++team) {
            // Team 0 is excepted, or the first column would be left empty.
            if (team > 0 && team % perColumn == 0) {
                flow_.NextColumn();
            }
            PlaceParagraph(flow_, NumberedNameRuns(season_, team, fonts_.detail),
                           flow_.Left(), flow_.Width(), Mm(4));
        }
        // Back to one column, so the next section's title spans the page.
        flow_.SetColumns(1, 0);
    }

    void Matchdays() {
        flow_.Skip(Mm(4));
        Section(QUtf8(kMatchdaysTitle));
        // A calendar for one club is a table of single lines instead of blocks.
        if (season_.onlyTeam) {
            OneTeamMatchdays();
            return;
        }
        flow_.SetColumns(kMatchdayColumns, Mm(8));
        const BlockStyle style{Mm(4), Mm(0.8), Mm(4)};
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            std::vector<Paragraph> block =
                MatchdayBlock(season_, matchday, fonts_, Mm(2), Mm(5), DatePlace::kOwnLine);
            PlaceBlock(flow_, block, style);
        }
        // The matchday that could not be formed is not among the season's matchdays, so it is
        // placed after them.
        if (!season_.Complete()) {
            std::vector<Paragraph> block =
                FailedMatchdayBlock(season_, fonts_, Mm(2), DatePlace::kOwnLine);
            PlaceBlock(flow_, block, style);
        }
    }

    // Left out for one club, whose one row would repeat its list.
    void Grid() {
        // Past this check there is at least one matchday, which HeaderHeight() and the first span
        // rely on.
        if (season_.matchdays.empty() || season_.onlyTeam) {
            return;
        }
        // Matchdays() leaves the flow in its two columns; the widths below must be read from the
        // full page.
        flow_.SetColumns(1, 0);
        const QFontMetricsF metrics(fonts_.gridHeading, &flow_.Device());
        // The sizes are set in the order they depend on each other: paddings and line height, then
        // the name column, then the cells, then the row heights, which need the final name width.
        padding_ = Mm(1.2);
        rowPadding_ = Mm(0.7);
        lineHeight_ = metrics.height();
        // A cell must hold both a sample fixture and a sample date in the heading's type, with
        // padding on both sides.
        const qreal cellWidth = std::max({metrics.horizontalAdvance(QStringLiteral("C 40")),
                                          metrics.horizontalAdvance(QStringLiteral("00/00"))}) +
                                2 * padding_;
        nameWidth_ = NaturalWidth(QUtf8(kGridTeamHeading), fonts_.gridHeading, flow_.Device());
        for (const std::int32_t team : season_.GridTeams()) {
            nameWidth_ = std::max(
                nameWidth_, NaturalWidth(NumberedNameRuns(season_, team, fonts_.grid),
                                         flow_.Shapes()));
        }
        // At most about a third of the page goes to the names; a longer name wraps in NameCell()
        // and makes its row taller.
        nameWidth_ = std::min(nameWidth_ + 2 * padding_, flow_.Width() * 0.34);
        // At least one matchday per part, however narrow the page. With 180 of width, 45 for names
        // and cells of 12, floor(135 / 12) gives 11.
        const auto columns = static_cast<std::size_t>(
            std::max(1.0, std::floor((flow_.Width() - nameWidth_) / cellWidth)));
        const std::vector<MatchdaySpan> spans = BalancedSpans(season_.matchdays.size(), columns);
        // The first part's count sets the cell width for all parts, so their columns line up. In
        // that example a first part of 10 matchdays gets min(13.5, 19.2) = 13.5, while one of 5 is
        // held to 19.2 instead of 27.
        cellWidth_ = std::min((flow_.Width() - nameWidth_) / static_cast<qreal>(spans[0].count),
                              cellWidth * kMaxCellStretch);
        rowHeights_.clear();
        for (const std::int32_t team : season_.GridTeams()) {
            rowHeights_.push_back(NameCell(team).Height() + 2 * rowPadding_);
        }

        // On the page of the matchdays only when its first part fits whole.
        const QString legend = QUtf8(kGridLegend);
        // The gaps counted here are those placed below, including the 2 mm that Section() adds;
        // change them together.
        qreal opening = Mm(6) + Height(Runs(QUtf8(kGridTitle), fonts_.section)) + Mm(2) +
                        Height(Runs(legend, fonts_.detail)) + Mm(3) + HeaderHeight();
        for (const qreal height : rowHeights_) {
            opening += height;
        }
        if (opening > flow_.Remaining()) {
            flow_.NewPage();
        } else {
            // The gap separates the grid from the matchdays, so a fresh page does without it.
            flow_.Skip(Mm(6));
        }
        Section(QUtf8(kGridTitle));
        PlaceParagraph(flow_, Runs(legend, fonts_.detail), flow_.Left(), flow_.Width());
        flow_.Skip(Mm(3));
        for (const MatchdaySpan& span : spans) {
            // A grid in a single part needs no title of its own, as the section's title already
            // names it.
            GridPart(span, spans.size() > 1);
            flow_.Skip(Mm(5));
        }
    }

    void Section(const QString& title) {
        PlaceParagraph(flow_, Runs(title, fonts_.section), flow_.Left(), flow_.Width());
        flow_.Skip(Mm(2));
    }

private:
    // One club's matchdays, one line each: its number, its date, the match
    // or the rest and, when clubs have grounds, the ground it is played on;
    // the legs under bands of their own. In two columns, unless grounds or
    // moved kick-offs need the page's width.
    void OneTeamMatchdays() {
        // Kick-offs of the home clubs' own can add notes to the matches, and grounds add a column.
        const bool wide = season_.HasGrounds() ||
                          (season_.dates && !season_.dates->homeKickOffs.empty());
        flow_.SetColumns(wide ? 1 : kMatchdayColumns, Mm(6));
        const bool dated = season_.dates.has_value();
        std::vector<QString> headings = {QUtf8(kMatchdayColumn)};
        if (dated) {
            headings.push_back(QUtf8(kDateColumn));
        }
        headings.push_back(QUtf8(kMatchColumn));
        // Taken before the ground's heading is added: 2 with dates, 1 without.
        const std::size_t matchColumn = headings.size() - 1;
        if (season_.HasGrounds()) {
            headings.push_back(QUtf8(kGroundColumn));
        }
        PrintTable table(headings, matchColumn, {fonts_.gridHeading, Mm(1.5), Mm(0.45), Mm(4)});
        // Unset at first, so it differs from any leg and the first row of a two-leg season opens a
        // band.
        std::optional<Leg> leg;
        auto addRow = [&](std::int32_t number, Leg rowLeg, std::vector<TextRun> what,
                          std::string_view ground, QColor fill) {
            if (season_.TwoLegs() && leg != rowLeg) {
                table.AddBand(Runs(QUtf8(LegTitle(rowLeg)), fonts_.matchday));
                leg = rowLeg;
            }
            // Cells go in the same order, and under the same conditions, as the headings above.
            std::vector<std::vector<TextRun>> cells = {
                Runs(QString::number(number), fonts_.matchday)};
            if (dated) {
                // A matchday without a date still gets an empty cell, so the later cells stay
                // under their headings.
                cells.push_back(
                    Runs(QUtf8(MatchdayShortWhen(season_, number).value_or("")), fonts_.date));
            }
            cells.push_back(std::move(what));
            if (season_.HasGrounds()) {
                cells.push_back(Runs(QUtf8(ground), fonts_.date));
            }
            table.AddRow(std::move(cells), fill);
        };
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            for (const season::Fixture& match : matchday.matches) {
                // Home matches are shaded; an away match passes an invalid QColor, the mark used
                // here for no fill.
                addRow(matchday.number, matchday.leg,
                       NotedMatchRuns(season_, match, fonts_.match), match.Ground(),
                       match.sides.home == *season_.onlyTeam ? kHomeFill : QColor());
            }
            if (matchday.resting != kNoTeam) {
                addRow(matchday.number, matchday.leg,
                       RestingRuns(season_, matchday.resting, fonts_.date), {}, kRestFill);
            }
        }
        if (!season_.Complete()) {
            addRow(season_.failedDay, season_.failedLeg,
                   Runs(QUtf8(kFailedMatchday), fonts_.matchday), {}, QColor());
        }
        table.Place(flow_);
        // Undoes the columns set above, which the ordinary list of matchdays leaves to Grid().
        flow_.SetColumns(1, 0);
    }

    // A part of the grid: its title, its heading row and its rows, the
    // heading repeated on every page it reaches. Neither the heading with
    // a single row at a page's foot, nor a part's last row alone at the
    // top of the next.
    void GridPart(const MatchdaySpan& span, bool titled) {
        // The span counts positions in the season's list, while the title shows the matchdays' own
        // numbers: a span of 10 from position 10 runs from the number at 10 to the number at 19.
        const QString title = QStringLiteral("%1 %2–%3")
                                  .arg(QUtf8(kMatchdaysTitle))
                                  .arg(season_.matchdays[span.first].number)
                                  .arg(season_.matchdays[span.first + span.count - 1].number);
        const qreal titleHeight = titled ? Height(Runs(title, fonts_.matchday)) + Mm(1) : 0;
        const std::size_t rows = rowHeights_.size();
        qreal opening = titleHeight + HeaderHeight();
        // The minimum covers a grid with a single row.
        for (std::size_t i = 0; i < std::min(rows, kRowsUnderHeading); ++i) {
            opening += rowHeights_[i];
        }
        // At the top of a page nothing is gained by moving on, and a part too tall for any page
        // would leave a blank one.
        if (opening > flow_.Remaining() && !flow_.AtColumnTop()) {
            flow_.NewPage();
        }
        if (titled) {
            PlaceParagraph(flow_, Runs(title, fonts_.matchday), flow_.Left(), flow_.Width());
            flow_.Skip(Mm(1));
        }
        HeaderRow(span);
        const std::vector<std::int32_t> teams = season_.GridTeams();
        std::size_t onPage = 0;  // rows under this page's heading
        for (std::size_t i = 0; i < rows; ++i) {
            // Breaks one row early when the last two do not fit together. With rows of 5 and 8
            // left, the next to last would fit alone, but 10 is more than 8, so both move. This
            // waits until two rows stand under the heading, so the page left behind keeps its
            // minimum. The test on i comes first and keeps i + 1 within the rows.
            const bool lastTwoSplit = i + 2 == rows && onPage >= kRowsUnderHeading &&
                                      rowHeights_[i] + rowHeights_[i + 1] > flow_.Remaining();
            if ((rowHeights_[i] > flow_.Remaining() || lastTwoSplit) && !flow_.AtColumnTop()) {
                flow_.NewPage();
                // The count restarts with the repeated heading, since it is about the rows under
                // this one.
                HeaderRow(span);
                onPage = 0;
            }
            // Teams and heights are matched by position, as both follow GridTeams().
            TeamRow(span, teams[i], flow_.Take(rowHeights_[i]), rowHeights_[i]);
            ++onPage;
        }
    }

    qreal Height(const std::vector<TextRun>& runs) {
        return FlowRuns(runs, flow_.Width(), 0, flow_.Device(), &flow_.Shapes()).Height();
    }

    // Used both to measure a row and to draw it, so the height reserved is the height of the name
    // as it wraps.
    FlowedText NameCell(std::int32_t team) {
        return FlowRuns(NumberedNameRuns(season_, team, fonts_.grid),
                        nameWidth_ - 2 * padding_, Mm(2), flow_.Device(), &flow_.Shapes());
    }

    qreal HeaderHeight() const {
        // The first matchday decides for the whole grid, so the heading is equally tall in every
        // part.
        const bool dated = MatchdayShortDate(season_, season_.matchdays.front().number).has_value();
        return lineHeight_ * (dated ? 2 : 1) + 2 * rowPadding_;
    }

    void HeaderRow(const MatchdaySpan& span) {
        const qreal height = HeaderHeight();
        const qreal top = flow_.Take(height);
        const QColor heading(0xDD, 0xDD, 0xDD);
        Cell({flow_.Left(), top, nameWidth_, height}, QUtf8(kGridTeamHeading), fonts_.gridHeading,
             heading, Qt::AlignLeft | Qt::AlignVCenter);
        for (std::size_t k = 0; k < span.count; ++k) {
            const std::int32_t number = season_.matchdays[span.first + k].number;
            QString text = QString::number(number);
            if (const auto date = MatchdayShortDate(season_, number)) {
                // The line separator puts the date on a second line of the same text, for which
                // HeaderHeight() doubles the line height.
                text += QChar::LineSeparator + QUtf8(*date);
            }
            Cell({CellLeft(k), top, cellWidth_, height}, text, fonts_.gridHeading, heading,
                 Qt::AlignCenter);
        }
    }

    void TeamRow(const MatchdaySpan& span, std::int32_t team, qreal top, qreal height) {
        // The name's cell is added without text, because the name may wrap and goes in as flowed
        // text instead.
        flow_.Page().cells.push_back({{flow_.Left(), top, nameWidth_, height}, QColor()});
        FlowedText name = NameCell(team);
        // The row's height is the name's plus two paddings, so centring it leaves one padding
        // above. The height must be read before the text is moved.
        const qreal nameTop = top + (height - name.Height()) / 2;
        flow_.Page().flows.push_back({{flow_.Left() + padding_, nameTop}, std::move(name)});
        for (std::size_t k = 0; k < span.count; ++k) {
            // Looked up by the matchday's position in the season, not by its printed number.
            const season::TeamFixture fixture = grid_.Fixture(team, span.first + k);
            // The rest is tested first, so the home flag does not count when there is no opponent.
            const QColor fill = fixture.opponent == kNoTeam ? kRestFill
                                : fixture.home              ? kHomeFill
                                                            : QColor();
            Cell({CellLeft(k), top, cellWidth_, height}, QUtf8(FixtureCell(season_, fixture)),
                 fonts_.grid, fill, Qt::AlignCenter);
        }
    }

    // Here k counts from the start of the part, not of the season. With the left edge at 20, names
    // of 45 and cells of 13.5, k = 2 starts at 92.
    qreal CellLeft(std::size_t k) const {
        return flow_.Left() + nameWidth_ + static_cast<qreal>(k) * cellWidth_;
    }

    void Cell(const QRectF& rect, const QString& text, const QFont& font, const QColor& fill,
              Qt::Alignment alignment) {
        // The fill covers the whole cell, and only the text is set in by the padding.
        flow_.Page().cells.push_back({rect, fill});
        flow_.Page().texts.push_back({rect.adjusted(padding_, rowPadding_, -padding_, -rowPadding_),
                                      text, font, SingleLineOption(alignment)});
    }

    // Millimetres in the device's units.
    qreal Mm(qreal millimetres) const { return DeviceLength(millimetres, dotsPerInch_); }

    PageFlow& flow_;
    qreal dotsPerInch_;
    const season::Season& season_;
    FixtureGrid grid_;
    const PrintFonts& fonts_;
    qreal padding_ = 0;     // left and right of a cell's text
    qreal rowPadding_ = 0;  // above and below it
    // One line of the grid heading's type.
    qreal lineHeight_ = 0;
    // Padding included, after the cap on its share of the page.
    qreal nameWidth_ = 0;
    qreal cellWidth_ = 0;
    std::vector<qreal> rowHeights_;  // of the grid's rows, in GridTeams() order
};

}  // namespace

void LayOutTitle(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                 std::string_view compiled, const PrintFonts& fonts) {
    const auto mm = [dotsPerInch](qreal millimetres) {
        return DeviceLength(millimetres, dotsPerInch);
    };
    PlaceParagraph(flow, Runs(QUtf8(PrintTitle(season)), fonts.title), flow.Left(), flow.Width());
    flow.Skip(mm(2));
    // A complete season gets neither the notice nor its gap.
    if (const auto notice = IncompleteNotice(season)) {
        PlaceParagraph(flow, Runs(QUtf8(*notice), fonts.matchday), flow.Left(), flow.Width());
        flow.Skip(mm(1.5));
    }
    LayOutDetails(flow, dotsPerInch, ChampionshipDetails(season, compiled), fonts);
}

// Two columns sized to their content: the first pass finds the widest label, the second places
// each label with its value. If the widest is 40 on a width of 180, values start at 43 and have
// 137 to wrap in.
void LayOutDetails(PageFlow& flow, qreal dotsPerInch, const std::vector<DetailRow>& rows,
                   const PrintFonts& fonts) {
    const auto mm = [dotsPerInch](qreal millimetres) {
        return DeviceLength(millimetres, dotsPerInch);
    };
    qreal labelWidth = 0;
    for (const DetailRow& row : rows) {
        labelWidth =
            std::max(labelWidth, NaturalWidth(QUtf8(row.label), fonts.detailLabel, flow.Device()));
    }
    labelWidth += mm(3);
    for (const DetailRow& row : rows) {
        const qreal valueWidth = flow.Width() - labelWidth;
        FlowedText label =
            FlowText(QUtf8(row.label), fonts.detailLabel, labelWidth, 0, flow.Device());
        FlowedText value =
            FlowText(QUtf8(row.value), fonts.detail, valueWidth, mm(3), flow.Device());
        // Takes the taller of the two, so a value that wraps pushes the next row down and both
        // start at the same height.
        const qreal top = flow.Take(std::max(label.Height(), value.Height()));
        flow.Page().flows.push_back({{flow.Left(), top}, std::move(label)});
        flow.Page().flows.push_back({{flow.Left() + labelWidth, top}, std::move(value)});
    }
}

// The title comes before CalendarLayout starts, and Teams() before Matchdays(), which counts on
// the single column it leaves.
void LayOutCalendar(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                    std::string_view compiled, const PrintFonts& fonts) {
    LayOutTitle(flow, dotsPerInch, season, compiled, fonts);
    CalendarLayout layout(flow, dotsPerInch, season, fonts);
    layout.Teams();
    layout.Matchdays();
    layout.Grid();
}

}  // namespace sferandi::outputs
