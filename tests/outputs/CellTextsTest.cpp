// A grid cell's text drawn through CellTexts gives the very PDF that
// QPainter::drawText gives for the same text in the same box: one line or
// two, each alignment the grid uses, boxes taller and shorter than the
// text, a text wider than its box, and the same text drawn again in
// another box of the same size, where CellTexts draws what it shaped once.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QTimeZone>
#include <vector>

#include "CellTexts.h"
#include "PageFlow.h"
#include "PdfCreationDate.h"
#include "PrintStyle.h"

namespace {

using sferandi::outputs::CellTexts;
using sferandi::outputs::PlacedText;
using sferandi::outputs::PrintFont;
using sferandi::outputs::SingleLineOption;

struct CellCase {
    const char* name;
    QString text;
    Qt::Alignment alignment;
    QSizeF box;  // in device units at 1200 dots per inch
    bool bold = false;
};

std::ostream& operator<<(std::ostream& out, const CellCase& cell) { return out << cell.name; }

// Each text drawn in three boxes of its size down the page, through
// CellTexts or through QPainter.
QByteArray Painted(const CellCase& cell, bool throughCellTexts) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("test"));
    {
        QPainter painter(&writer);
        const QFont font(PrintFont(7.5, cell.bold), &writer);
        painter.setFont(font);
        CellTexts texts(writer);
        for (int i = 0; i < 3; ++i) {
            const QPointF corner(300.37 + 13.1 * i, 400.91 + 517.3 * i);
            const PlacedText placed{QRectF(corner, cell.box), cell.text, font,
                                    SingleLineOption(cell.alignment)};
            painter.drawRect(placed.rect);
            if (throughCellTexts) {
                texts.Draw(painter, placed);
            } else {
                painter.drawText(placed.rect, placed.text, placed.option);
            }
        }
    }
    sferandi::outputs::SetCreationDate(pdf,
                                       QDateTime(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc()));
    return pdf;
}

class CellTextsTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTextsTest, DrawsWhatThePainterDraws) {
    const QByteArray painter = Painted(GetParam(), false);
    const QByteArray cells = Painted(GetParam(), true);
    ASSERT_GT(painter.size(), 0);
    EXPECT_TRUE(cells == painter);
}

const QString kTwoLines = QStringLiteral("12") + QChar::LineSeparator + QStringLiteral("05/09");

INSTANTIATE_TEST_SUITE_P(
    Cells, CellTextsTest,
    ::testing::Values(
        CellCase{"CentredInATallBox", QStringLiteral("C 12"), Qt::AlignCenter, {301.7, 233.9}},
        CellCase{"CentredInAnExactBox", QStringLiteral("T 7"), Qt::AlignCenter, {301.7, 163.0}},
        CellCase{"LeftInATallBox", QStringLiteral("Squadra"), Qt::AlignLeft | Qt::AlignVCenter,
                 {900.2, 341.3}, true},
        CellCase{"TwoLinesCentred", kTwoLines, Qt::AlignCenter, {351.9, 341.3}, true},
        CellCase{"TwoLinesInABoxForOne", kTwoLines, Qt::AlignCenter, {351.9, 170.4}, true},
        CellCase{"TopCentred", QStringLiteral("R"), Qt::AlignTop | Qt::AlignHCenter,
                 {301.7, 233.9}},
        CellCase{"AtTheBottom", QStringLiteral("C 3"), Qt::AlignBottom | Qt::AlignLeft,
                 {301.7, 233.9}},
        CellCase{"WiderThanItsBox", QStringLiteral("Cancellata 40"), Qt::AlignCenter,
                 {120.5, 233.9}},
        CellCase{"RightToLeft", QStringLiteral("نادي 12"), Qt::AlignCenter, {601.7, 233.9}},
        CellCase{"Empty", QString(), Qt::AlignCenter, {301.7, 233.9}}),
    [](const ::testing::TestParamInfo<CellCase>& param) { return std::string(param.param.name); });

}  // namespace
