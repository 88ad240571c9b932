#include "PrintLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <vector>

#include "FixtureGrid.h"
#include "MatchNotes.h"
#include "PrintedTexts.h"

namespace sferandi::outputs {

namespace {

constexpr int kMatchdayColumns = 2;
constexpr int kTeamColumns = 3;
// Cells wider than this many times their content only stretch the grid.
constexpr qreal kMaxCellStretch = 1.6;

// Left-to-right marks around the separator keep "Casa - Trasferta" in that
// order when both names are written right to left.
const QString kMatchSeparatorLtr =
    QChar(0x200E) + QString::fromUtf8(kMatchSeparator.data(), kMatchSeparator.size()) +
    QChar(0x200E);

// A team's name between a first-strong isolate and its pop: whatever
// direction marks the name holds, even an override left open, stay inside
// it and cannot turn the rest of the line round.
QString Isolated(std::string_view name) { return QChar(0x2068) + QUtf8(name) + QChar(0x2069); }

// "3. Atalanta", the name isolated.
QString NumberedName(std::int32_t team, std::string_view name) {
    return QUtf8(NumberedTeam(team, "")) + Isolated(name);
}

struct Paragraph {
    QString text;
    const QFont* font;
    qreal indent = 0;
    qreal height = 0;
};

class CalendarLayout {
public:
    CalendarLayout(PageFlow& flow, const QPaintDevice& device, qreal dotsPerInch,
                   const season::Season& season, const PrintFonts& fonts)
        : flow_(flow),
          device_(device),
          dotsPerInch_(dotsPerInch),
          season_(season),
          grid_(season),
          fonts_(fonts) {}

    void Title(std::string_view stamp) {
        Text(QUtf8(PrintTitle(season_)), fonts_.title, flow_.Left(), flow_.Width());
        flow_.Skip(Mm(2));
        const std::vector<DetailRow> rows = ChampionshipDetails(season_, stamp);
        QFontMetricsF labels(fonts_.detailLabel, &device_);
        qreal labelWidth = 0;
        for (const DetailRow& row : rows) {
            labelWidth = std::max(labelWidth, labels.horizontalAdvance(QUtf8(row.label)));
        }
        labelWidth += Mm(3);
        for (const DetailRow& row : rows) {
            const QString value = QUtf8(row.value);
            const qreal valueWidth = flow_.Width() - labelWidth;
            const qreal height =
                flow_.Measure(value, fonts_.detail, valueWidth, WrappingOption());
            const qreal top = flow_.Take(height);
            Place({flow_.Left(), top, labelWidth, height}, QUtf8(row.label), fonts_.detailLabel);
            Place({flow_.Left() + labelWidth, top, valueWidth, height}, value, fonts_.detail);
        }
    }

    // Every team with the number the grid gives it, in three columns filled
    // one after the other.
    void Teams() {
        flow_.Skip(Mm(4));
        Section(QUtf8(kTeamsTitle));
        flow_.SetColumns(kTeamColumns, Mm(6));
        const std::int32_t perColumn = (season_.TeamCount() + kTeamColumns - 1) / kTeamColumns;
        for (std::int32_t team = 0; team < season_.TeamCount(); ++team) {
            if (team > 0 && team % perColumn == 0) {
                flow_.NextColumn();
            }
            Text(NumberedName(team, season_.Name(team)), fonts_.detail, flow_.Left(),
                 flow_.Width());
        }
        flow_.SetColumns(1, 0);
    }

    void Matchdays() {
        flow_.Skip(Mm(4));
        Section(QUtf8(kMatchdaysTitle));
        flow_.SetColumns(kMatchdayColumns, Mm(8));
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            std::vector<Paragraph> block = Opening(matchday.number, matchday.leg);
            for (const season::SeasonMatch& match : matchday.matches) {
                block.push_back({Isolated(season_.Name(match.sides.home)) + kMatchSeparatorLtr +
                                     Isolated(season_.Name(match.sides.away)) +
                                     MatchNote(matchday.number, match),
                                 &fonts_.match, Mm(2)});
                const std::string_view ground = season_.GroundOf(match.sides.home);
                if (!ground.empty()) {
                    block.push_back({Isolated(ground), &fonts_.date, Mm(5)});
                }
            }
            if (matchday.resting != kNoTeam) {
                block.push_back(
                    {QUtf8(kRestingLabel) + Isolated(season_.Name(matchday.resting)), &fonts_.date, Mm(2)});
            }
            Block(block);
        }
        if (!season_.Complete()) {
            std::vector<Paragraph> block = Opening(season_.failedDay, season_.failedLeg);
            block.push_back({QUtf8(kFailedMatchday), &fonts_.matchday, Mm(2)});
            Block(block);
        }
    }

    void Grid() {
        if (season_.matchdays.empty()) {
            return;
        }
        flow_.SetColumns(1, 0);
        const QFontMetricsF metrics(fonts_.gridHeading, &device_);
        padding_ = Mm(1.2);
        rowPadding_ = Mm(0.7);
        lineHeight_ = metrics.height();
        qreal cellWidth = std::max({metrics.horizontalAdvance(QStringLiteral("C 40")),
                                    metrics.horizontalAdvance(QStringLiteral("00/00"))}) +
                          2 * padding_;
        nameWidth_ = metrics.horizontalAdvance(QUtf8(kGridTeamHeading));
        for (const std::int32_t team : season_.GridTeams()) {
            nameWidth_ = std::max(nameWidth_, metrics.horizontalAdvance(
                                                  NumberedName(team, season_.Name(team))));
        }
        nameWidth_ = std::min(nameWidth_ + 2 * padding_, flow_.Width() * 0.34);
        const auto columns = static_cast<std::size_t>(
            std::max(1.0, std::floor((flow_.Width() - nameWidth_) / cellWidth)));
        const std::vector<MatchdaySpan> spans = BalancedSpans(season_.matchdays.size(), columns);
        cellWidth_ = std::min((flow_.Width() - nameWidth_) / static_cast<qreal>(spans[0].count),
                              cellWidth * kMaxCellStretch);

        // On the page of the matchdays only when its first part fits whole.
        const QString legend = QUtf8(kGridLegend);
        qreal opening = Mm(6) + flow_.Measure(QUtf8(kGridTitle), fonts_.section, flow_.Width(),
                                              WrappingOption()) +
                        Mm(2) +
                        flow_.Measure(legend, fonts_.detail, flow_.Width(), WrappingOption()) +
                        Mm(3) + HeaderHeight();
        for (const std::int32_t team : season_.GridTeams()) {
            opening += RowHeight(team);
        }
        if (opening > flow_.Remaining()) {
            flow_.NewPage();
        } else {
            flow_.Skip(Mm(6));
        }
        Section(QUtf8(kGridTitle));
        Text(legend, fonts_.detail, flow_.Left(), flow_.Width());
        flow_.Skip(Mm(3));
        for (const MatchdaySpan& span : spans) {
            GridPart(span, spans.size() > 1);
            flow_.Skip(Mm(5));
        }
    }

private:
    // " (sabato 16 ottobre, ore 15:30)" after a match its home club moves.
    QString MatchNote(std::int32_t number, const season::SeasonMatch& match) const {
        const auto note = MatchWhenNote(season_, number, match);
        return note ? QChar(0x200E) + QStringLiteral(" (") + QUtf8(*note) + QStringLiteral(")")
                    : QString();
    }

    // A matchday block's heading and date.
    std::vector<Paragraph> Opening(std::int32_t number, Leg leg) const {
        std::vector<Paragraph> block;
        block.push_back({QUtf8(MatchdayHeading(number, leg, season_.TwoLegs())), &fonts_.matchday});
        if (const auto when = MatchdayWhen(season_, number)) {
            block.push_back({QUtf8(*when), &fonts_.date});
        }
        return block;
    }

    // The whole block in one column when it fits in one; otherwise broken
    // between lines, the heading kept with what follows it.
    void Block(std::vector<Paragraph>& block) {
        qreal total = 0;
        for (Paragraph& paragraph : block) {
            paragraph.height = flow_.Measure(paragraph.text, *paragraph.font,
                                             flow_.Width() - paragraph.indent, WrappingOption());
            total += paragraph.height;
        }
        const qreal ruleGap = Mm(0.8);
        total += ruleGap;
        if (total > flow_.Remaining() && !flow_.AtColumnTop()) {
            flow_.NextColumn();
        }
        for (std::size_t i = 0; i < block.size(); ++i) {
            const Paragraph& paragraph = block[i];
            qreal needed = paragraph.height;
            if (i + 1 < block.size() && block[i + 1].font != paragraph.font && i == 0) {
                needed += block[i + 1].height;  // a heading never ends a column
            }
            if (needed > flow_.Remaining() && !flow_.AtColumnTop()) {
                flow_.NextColumn();
            }
            const qreal top = flow_.Take(paragraph.height);
            Place({flow_.Left() + paragraph.indent, top, flow_.Width() - paragraph.indent,
                   paragraph.height},
                  paragraph.text, *paragraph.font);
            if (i == 0) {
                const qreal y = top + paragraph.height + ruleGap / 2;
                flow_.Page().rules.emplace_back(flow_.Left(), y, flow_.Left() + flow_.Width(), y);
                flow_.Skip(ruleGap);
            }
        }
        flow_.Skip(Mm(4));
    }

    void GridPart(const MatchdaySpan& span, bool titled) {
        const QString title =
            QStringLiteral("%1 %2–%3")
                .arg(QUtf8(kMatchdaysTitle))
                .arg(season_.matchdays[span.first].number)
                .arg(season_.matchdays[span.first + span.count - 1].number);
        const qreal titleHeight =
            titled ? flow_.Measure(title, fonts_.matchday, flow_.Width(), WrappingOption()) + Mm(1)
                   : 0;
        const qreal headerHeight = HeaderHeight();
        if (titleHeight + headerHeight + RowHeight(season_.GridTeams().front()) > flow_.Remaining() &&
            !flow_.AtColumnTop()) {
            flow_.NewPage();
        }
        if (titled) {
            Place({flow_.Left(), flow_.Take(titleHeight), flow_.Width(), titleHeight}, title,
                  fonts_.matchday);
        }
        HeaderRow(span, headerHeight);
        for (const std::int32_t team : season_.GridTeams()) {
            const qreal height = RowHeight(team);
            if (height > flow_.Remaining() && !flow_.AtColumnTop()) {
                flow_.NewPage();
                HeaderRow(span, headerHeight);
            }
            TeamRow(span, team, flow_.Take(height), height);
        }
    }

    qreal HeaderHeight() const {
        const bool dated = MatchdayShortDate(season_, season_.matchdays.front().number).has_value();
        return lineHeight_ * (dated ? 2 : 1) + 2 * rowPadding_;
    }

    qreal RowHeight(std::int32_t team) const {
        const qreal name = flow_.Measure(NumberedName(team, season_.Name(team)), fonts_.grid,
                                         nameWidth_ - 2 * padding_, WrappingOption());
        return std::max(name, lineHeight_) + 2 * rowPadding_;
    }

    void HeaderRow(const MatchdaySpan& span, qreal height) {
        const qreal top = flow_.Take(height);
        const QColor heading(0xDD, 0xDD, 0xDD);
        Cell({flow_.Left(), top, nameWidth_, height}, QUtf8(kGridTeamHeading), fonts_.gridHeading,
             heading, Qt::AlignLeft | Qt::AlignVCenter);
        for (std::size_t k = 0; k < span.count; ++k) {
            const std::int32_t number = season_.matchdays[span.first + k].number;
            QString text = QString::number(number);
            if (const auto date = MatchdayShortDate(season_, number)) {
                text += QChar::LineSeparator + QUtf8(*date);
            }
            Cell({CellLeft(k), top, cellWidth_, height}, text, fonts_.gridHeading, heading,
                 Qt::AlignCenter);
        }
    }

    void TeamRow(const MatchdaySpan& span, std::int32_t team, qreal top, qreal height) {
        Cell({flow_.Left(), top, nameWidth_, height},
             NumberedName(team, season_.Name(team)), fonts_.grid, QColor(),
             Qt::AlignLeft | Qt::AlignVCenter, WrappingOption(Qt::AlignLeft | Qt::AlignVCenter));
        for (std::size_t k = 0; k < span.count; ++k) {
            const season::TeamFixture fixture = grid_.Fixture(team, span.first + k);
            const QColor fill = fixture.opponent == kNoTeam ? QColor(0xE4, 0xE4, 0xE4)
                                : fixture.home              ? QColor(0xE6, 0xEE, 0xFB)
                                                            : QColor();
            Cell({CellLeft(k), top, cellWidth_, height}, QUtf8(FixtureCell(fixture)), fonts_.grid,
                 fill, Qt::AlignCenter);
        }
    }

    qreal CellLeft(std::size_t k) const {
        return flow_.Left() + nameWidth_ + static_cast<qreal>(k) * cellWidth_;
    }

    void Cell(const QRectF& rect, const QString& text, const QFont& font, const QColor& fill,
              Qt::Alignment alignment, const QTextOption& option = {}) {
        flow_.Page().cells.push_back({rect, fill});
        const QTextOption textOption =
            option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere
                ? option
                : SingleLineOption(alignment);
        Place(rect.adjusted(padding_, rowPadding_, -padding_, -rowPadding_), text, font, textOption);
    }

    void Section(const QString& title) {
        Text(title, fonts_.section, flow_.Left(), flow_.Width());
        flow_.Skip(Mm(2));
    }

    // A paragraph across the column, wrapped.
    void Text(const QString& text, const QFont& font, qreal left, qreal width) {
        const qreal height = flow_.Measure(text, font, width, WrappingOption());
        Place({left, flow_.Take(height), width, height}, text, font);
    }

    void Place(const QRectF& rect, const QString& text, const QFont& font,
               const QTextOption& option = WrappingOption()) {
        flow_.Page().texts.push_back({rect, text, &font, option});
    }

    // Millimetres in the device's units.
    qreal Mm(qreal millimetres) const { return DeviceLength(millimetres, dotsPerInch_); }

    PageFlow& flow_;
    const QPaintDevice& device_;
    qreal dotsPerInch_;
    const season::Season& season_;
    FixtureGrid grid_;
    const PrintFonts& fonts_;
    qreal padding_ = 0;     // left and right of a cell's text
    qreal rowPadding_ = 0;  // above and below it
    qreal lineHeight_ = 0;
    qreal nameWidth_ = 0;
    qreal cellWidth_ = 0;
};

}  // namespace

QString QUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont PrintFont(qreal points, bool bold, bool italic) {
    QFont font;
    // Chinese and Japanese names fall to the small CJK face the package
    // recommends, where it is installed, before any other the system has.
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    return font;
}

void LayOutCalendar(PageFlow& flow, const QPaintDevice& device, qreal dotsPerInch,
                    const season::Season& season, std::string_view stamp,
                    const PrintFonts& fonts) {
    CalendarLayout layout(flow, device, dotsPerInch, season, fonts);
    layout.Title(stamp);
    layout.Teams();
    layout.Matchdays();
    layout.Grid();
}

}  // namespace sferandi::outputs
