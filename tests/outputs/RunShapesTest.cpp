// Paragraphs flowed through one RunShapes, which lays each run out once and
// shares it wherever it fits, give the very PDF and measures that the same
// paragraphs give each flowed on its own: a name at the start of a line and
// after another, in each script's direction, a separator with its trailing
// space, names that wrap, and a word cut because no line holds it.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QTimeZone>
#include <vector>

#include "PdfCreationDate.h"
#include "PrintStyle.h"
#include "TextFlow.h"

namespace {

using sferandi::outputs::FlowedText;
using sferandi::outputs::FlowRuns;
using sferandi::outputs::PrintFont;
using sferandi::outputs::RunShapes;
using sferandi::outputs::TextRun;

struct Paragraph {
    std::vector<QString> texts;  // one run each, each kept with the next but the last
    qreal width;                 // in device units at 1200 dots per inch
};

struct ShapesCase {
    const char* name;
    std::vector<Paragraph> paragraphs;
};

std::ostream& operator<<(std::ostream& out, const ShapesCase& shapes) { return out << shapes.name; }

struct Painted {
    QByteArray pdf;
    std::vector<std::vector<qreal>> measures;  // height, width and lines of each paragraph
};

Painted Paint(const ShapesCase& shapes, bool shared) {
    Painted painted;
    QBuffer buffer(&painted.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("test"));
    const QFont font(PrintFont(9), &writer);
    RunShapes shapesOfAll(writer);
    {
        QPainter painter(&writer);
        qreal top = 300;
        for (const Paragraph& paragraph : shapes.paragraphs) {
            std::vector<TextRun> runs;
            for (std::size_t i = 0; i < paragraph.texts.size(); ++i) {
                runs.push_back({paragraph.texts[i], font, i + 1 < paragraph.texts.size()});
            }
            const FlowedText flowed = FlowRuns(runs, paragraph.width, 190.3, writer,
                                               shared ? &shapesOfAll : nullptr);
            flowed.Draw(painter, QPointF(250.7, top));
            painted.measures.push_back(
                {flowed.Height(), flowed.Width(), static_cast<qreal>(flowed.LineCount())});
            top += flowed.Height() + 40.1;
        }
    }
    sferandi::outputs::SetCreationDate(painted.pdf,
                                       QDateTime(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc()));
    return painted;
}

class RunShapesTest : public ::testing::TestWithParam<ShapesCase> {};

TEST_P(RunShapesTest, SharedShapesDrawWhatFreshOnesDraw) {
    const Painted fresh = Paint(GetParam(), false);
    const Painted shared = Paint(GetParam(), true);
    ASSERT_GT(fresh.pdf.size(), 0);
    EXPECT_EQ(shared.measures, fresh.measures);
    EXPECT_TRUE(shared.pdf == fresh.pdf);
}

const QString kSeparator = QStringLiteral(" - ");
const QString kLong = QStringLiteral(
    "Associazione Sportiva Dilettantistica Polisportiva Giovanile Santa Maria delle Grazie");

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, RunShapesTest,
    ::testing::Values(
        ShapesCase{"NamesAtHomeAndAway",
                   {{{QStringLiteral("Atalanta"), kSeparator, QStringLiteral("Bologna")}, 4000},
                    {{QStringLiteral("Bologna"), kSeparator, QStringLiteral("Atalanta")}, 4000},
                    {{QStringLiteral("Genoa"), kSeparator, QStringLiteral("Atalanta")}, 4000}}},
        ShapesCase{"RightToLeftNames",
                   {{{QStringLiteral("نادي الزمالك"), kSeparator, QStringLiteral("Inter")}, 4000},
                    {{QStringLiteral("Inter"), kSeparator, QStringLiteral("نادي الزمالك")}, 4000}}},
        ShapesCase{"NamesThatWrap",
                   {{{kLong, kSeparator, QStringLiteral("Bologna")}, 2500},
                    {{QStringLiteral("Bologna"), kSeparator, kLong}, 2500},
                    {{QStringLiteral("Lazio"), kSeparator, kLong}, 2500},
                    {{kLong}, 9000}}},
        ShapesCase{"AWordNoLineHolds",
                   {{{QStringLiteral("Supercalifragilistichespiralidoso"), kSeparator,
                      QStringLiteral("Roma")},
                     900},
                    {{QStringLiteral("Roma"), kSeparator,
                      QStringLiteral("Supercalifragilistichespiralidoso")},
                     900}}},
        ShapesCase{"ATightFit",
                   {{{QStringLiteral("Atalanta"), kSeparator, QStringLiteral("Bologna")}, 4000},
                    {{QStringLiteral("Atalanta"), kSeparator, QStringLiteral("Bologna")}, 1200},
                    {{QStringLiteral("Atalanta"), kSeparator, QStringLiteral("Bologna")}, 1000}}}),
    [](const ::testing::TestParamInfo<ShapesCase>& param) { return std::string(param.param.name); });

}  // namespace
