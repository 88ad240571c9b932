#include "ClubSheets.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "DateText.h"
#include "MatchNotes.h"
#include "PrintBlocks.h"
#include "PrintStyle.h"
#include "PrintTable.h"
#include "PrintedTexts.h"

namespace sferandi::outputs {

namespace {

// The date on one line, as every row reads it best: the ground beside it
// wraps first.
QString UnbrokenDate(QDate date) {
    return QUtf8(ItalianDate(date)).replace(QLatin1Char(' '), QChar::Nbsp);
}

// What a club does on one matchday.
struct ClubDay {
    const season::SeasonMatchday* matchday;
    const season::Fixture* match;  // nullptr: the club rests
};

// A run of a cell's text in one of the sheet's fonts, whatever their size.
struct SheetRun {
    QString text;
    QFont PrintFonts::*font;
};
using SheetCell = std::vector<SheetRun>;

// A column of the sheet: its heading and what each matchday's cell holds;
// the flexible one takes the width the others leave.
struct ClubColumn {
    std::string_view heading;
    std::function<SheetCell(const ClubDay&)> cell;
    bool flexible = false;
};

// A row of the sheet's table: a band across it when `band` is set.
struct SheetRow {
    std::vector<SheetCell> cells;
    QColor fill;
    bool band = false;
};

class ClubSheet {
public:
    // The sheet's texts are worked out here, once for every size of type
    // tried.
    ClubSheet(const season::Season& season, std::int32_t club, qreal dotsPerInch,
              std::string_view compiled)
        : season_(season),
          club_(club),
          dotsPerInch_(dotsPerInch),
          name_(QUtf8(season.Name(club))),
          details_(QUtf8(DetailsLine(season, compiled, club))),
          tally_(QUtf8(Tally())) {
        if (const auto notice = IncompleteNotice(season)) {
            notice_ = QUtf8(*notice);
        }
        const std::vector<ClubColumn> columns = Columns();
        for (const ClubColumn& column : columns) {
            headings_.push_back(QUtf8(column.heading));
        }
        flexible_ = static_cast<std::size_t>(
            std::find_if(columns.begin(), columns.end(),
                         [](const ClubColumn& column) { return column.flexible; }) -
            columns.begin());
        rows_ = Rows(columns);
    }

    // The sheet's pages in type of `points`, the table in `columns`.
    std::vector<LaidOutPage> LayOut(FlowCache& cache, QRectF body, qreal points,
                                    int columns) const {
        const PrintFonts fonts(cache.Device(), points / kMatchPoints);
        PageFlow flow(cache.Device(), body);
        PlaceParagraph(flow,
                       {TextRun{QStringLiteral("Calendario di "), fonts.title, true},
                        TextRun{name_, fonts.title}},
                       flow.Left(), flow.Width(), Mm(6 * fonts.scale));
        flow.Skip(Mm(1.5 * fonts.scale));
        if (notice_) {
            PlaceParagraph(flow, Runs(*notice_, fonts.matchday), flow.Left(), flow.Width());
        }
        PlaceParagraph(flow, Runs(details_, fonts.detail), flow.Left(), flow.Width(), Mm(3));
        PlaceParagraph(flow, Runs(tally_, fonts.detail), flow.Left(), flow.Width());
        flow.Skip(Mm(3 * fonts.scale));
        flow.SetColumns(columns, Mm(6));
        Table(fonts).Place(flow, cache);
        return std::move(flow.Pages());
    }

private:
    // When the club plays on the day: the match's own date and kick-off
    // (a club's usual home day and time move it), or the matchday's.
    std::optional<season::MatchTime> When(const ClubDay& day) const {
        return day.match ? day.match->When() : season_.MatchdayTime(day.matchday->number);
    }

    // The sheet's columns, left to right: each is one entry here, its
    // heading and its cell.
    std::vector<ClubColumn> Columns() const {
        std::vector<ClubColumn> columns;
        columns.push_back({kMatchdayColumn, [](const ClubDay& day) {
                               return SheetCell{{QString::number(day.matchday->number),
                                                 &PrintFonts::matchday}};
                           }});
        if (season_.dates) {
            columns.push_back({kDateColumn, [this](const ClubDay& day) {
                                   const auto when = When(day);
                                   return SheetCell{{when ? UnbrokenDate(when->date) : QString(),
                                                     &PrintFonts::detail}};
                               }});
            if (season_.dates->kickOff || season_.HasOwnTimes()) {
                columns.push_back({kTimeColumn, [this](const ClubDay& day) {
                                       const auto when = When(day);
                                       return SheetCell{{when && when->kickOff
                                                             ? QUtf8(ClockTime(*when->kickOff))
                                                             : QString(),
                                                         &PrintFonts::detail}};
                                   }});
            }
        }
        columns.push_back({kVenueColumn, [this](const ClubDay& day) {
                               const std::string_view venue = !day.match ? kRest
                                                              : day.match->sides.home == club_
                                                                  ? kHome
                                                                  : kAway;
                               return SheetCell{{QUtf8(venue), day.match ? &PrintFonts::match
                                                                          : &PrintFonts::date}};
                           }});
        columns.push_back({kOpponentColumn, [this](const ClubDay& day) {
                               if (!day.match) {
                                   return SheetCell{};
                               }
                               const std::int32_t opponent = day.match->sides.home == club_
                                                                 ? day.match->sides.away
                                                                 : day.match->sides.home;
                               SheetCell runs = {{QUtf8(season_.Name(opponent)), &PrintFonts::match}};
                               // A changed match says what became of it.
                               if (const std::string_view state = StateWord(day.match->state);
                                   !state.empty()) {
                                   runs.push_back({QUtf8(" (" + std::string(state) + ")"),
                                                   &PrintFonts::detail});
                               }
                               return runs;
                           },
                           true});
        if (season_.HasGrounds()) {
            columns.push_back({kGroundColumn, [](const ClubDay& day) {
                                   return day.match ? SheetCell{{QUtf8(day.match->Ground()),
                                                                 &PrintFonts::detail}}
                                                    : SheetCell{};
                               }});
        }
        return columns;
    }

    // The rows of the table, a leg's band before its first.
    std::vector<SheetRow> Rows(const std::vector<ClubColumn>& columns) const {
        std::vector<SheetRow> rows;
        std::optional<Leg> leg;
        for (const ClubDay& day : Days()) {
            if (season_.TwoLegs() && leg != day.matchday->leg) {
                leg = day.matchday->leg;
                rows.push_back({{{{QUtf8(LegTitle(*leg)), &PrintFonts::matchday}}},
                                QColor(0xEE, 0xEE, 0xEE),
                                true});
            }
            SheetRow row;
            for (const ClubColumn& column : columns) {
                row.cells.push_back(column.cell(day));
            }
            row.fill = !day.match                       ? kRestFill
                       : day.match->sides.home == club_ ? kHomeFill
                                                        : QColor();
            rows.push_back(std::move(row));
        }
        if (!season_.Complete()) {
            rows.push_back({{{{QUtf8(MatchdayHeading(season_.failedDay, season_.failedLeg,
                                                     season_.TwoLegs()) +
                                     ": " + std::string(kFailedMatchday)),
                               &PrintFonts::matchday}}},
                            QColor(),
                            true});
        }
        return rows;
    }

    PrintTable Table(const PrintFonts& fonts) const {
        const TableStyle style{fonts.gridHeading, Mm(1.5 * fonts.scale), Mm(0.8 * fonts.scale),
                               Mm(4 * fonts.scale)};
        PrintTable table(headings_, flexible_, style);
        const auto inFonts = [&fonts](const SheetCell& cell) {
            std::vector<TextRun> runs;
            for (const SheetRun& run : cell) {
                runs.push_back({run.text, fonts.*run.font});
            }
            return runs;
        };
        for (const SheetRow& row : rows_) {
            if (row.band) {
                table.AddBand(inFonts(row.cells.front()), row.fill);
                continue;
            }
            std::vector<std::vector<TextRun>> cells;
            for (const SheetCell& cell : row.cells) {
                cells.push_back(inFonts(cell));
            }
            table.AddRow(std::move(cells), row.fill);
        }
        return table;
    }

    std::vector<ClubDay> Days() const {
        std::vector<ClubDay> days;
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            for (const season::Fixture& match : matchday.matches) {
                if (match.sides.home == club_ || match.sides.away == club_) {
                    days.push_back({&matchday, &match});
                }
            }
            if (matchday.resting == club_) {
                days.push_back({&matchday, nullptr});
            }
        }
        return days;
    }

    // "In casa: 19 · In trasferta: 19 · Riposi: 0".
    std::string Tally() const {
        const TeamVenues& venues = season_.venues[static_cast<std::size_t>(club_)];
        return "In casa: " + std::to_string(venues.home) +
               " \xC2\xB7 In trasferta: " + std::to_string(venues.away) +
               " \xC2\xB7 Riposi: " + std::to_string(venues.rests);
    }

    qreal Mm(qreal millimetres) const { return DeviceLength(millimetres, dotsPerInch_); }

    const season::Season& season_;
    std::int32_t club_;
    qreal dotsPerInch_;
    QString name_;
    QString details_;
    QString tally_;
    std::optional<QString> notice_;
    std::vector<QString> headings_;
    std::size_t flexible_ = 0;
    std::vector<SheetRow> rows_;
};

// The sheet in the largest type that puts it on one page in one column,
// else in two (a long season: the legs side by side); when neither does,
// in the largest type that gives it as few pages as any. A sheet takes no
// more pages in smaller type, so the smallest type says which of these it
// is, and halving the sizes between finds the largest: a few layouts for
// each club, however many matches it has.
std::vector<LaidOutPage> FittedSheet(const ClubSheet& sheet, FlowCache& cache, QRectF body) {
    const int smallest =
        static_cast<int>(std::round((kMatchPoints - kMinLegiblePoints) / kTypeStep));
    auto layOut = [&](int columns, int step) {
        return sheet.LayOut(cache, body, kMatchPoints - step * kTypeStep, columns);
    };
    int columns = 1;
    std::vector<LaidOutPage> best = layOut(columns, smallest);
    if (best.size() > 1) {
        std::vector<LaidOutPage> two = layOut(2, smallest);
        if (two.size() < best.size()) {
            columns = 2;
            best = std::move(two);
        }
    }
    // The first size, from the largest, that takes no more pages than the
    // smallest does.
    const std::size_t fewest = best.size();
    int low = 0;
    int high = smallest;
    while (low < high) {
        const int middle = (low + high) / 2;
        std::vector<LaidOutPage> laid = layOut(columns, middle);
        if (laid.size() <= fewest) {
            high = middle;
            best = std::move(laid);
        } else {
            low = middle + 1;
        }
    }
    return best;
}

}  // namespace

void LayOutClubSheets(std::vector<LaidOutPage>& pages, const QPaintDevice& device, QRectF body,
                      qreal dotsPerInch, const season::Season& season, std::string_view compiled) {
    // Shared by every club's sheet: they hold the same opponents and dates.
    FlowCache cache(device);
    for (const std::int32_t club : season.GridTeams()) {
        std::vector<LaidOutPage> sheet =
            FittedSheet(ClubSheet(season, club, dotsPerInch, compiled), cache, body);
        std::move(sheet.begin(), sheet.end(), std::back_inserter(pages));
    }
}

}  // namespace sferandi::outputs
