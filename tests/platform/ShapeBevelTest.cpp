// Shapes and bevels paint themselves: which pixels take the pen, the brush
// or the bevel's colours, and which keep the window behind them.

#include <QImage>
#include <QTest>

#include <vector>

#include "Bevel.h"
#include "Shape.h"

using namespace sferandi::platform;

namespace {

// The three colours differ from each other and from the pens and brushes below, so a pixel's
// colour tells what painted it. The shadow and highlight are also slightly off black and white: a
// bevel drawn in plain black and white would fail.
const QColor kBehind(10, 200, 10);
const QColor kShadow(1, 2, 3);
const QColor kHighlight(250, 251, 252);

struct Pixel {
    QPoint at;
    QColor colour;
};

// A 20 x 16 window of a known colour, entirely covered by `control`.
class Backdrop {
public:
    // Takes ownership of the control: setParent makes it a child of the window, which deletes it.
    // It must therefore come from new, and the tests never delete it. As a child it also inherits
    // the palette set here, which is how a bevel gets its two colours.
    explicit Backdrop(QWidget* control) {
        QPalette palette;
        palette.setColor(QPalette::Window, kBehind);
        palette.setColor(QPalette::Dark, kShadow);
        palette.setColor(QPalette::Light, kHighlight);
        window_.setPalette(palette);
        window_.setAutoFillBackground(true);
        window_.resize(20, 16);
        control->setParent(&window_);
        control->setGeometry(0, 0, 20, 16);
    }

    // grab() renders the window and its child without showing them on the screen.
    QImage Painted() { return window_.grab().toImage(); }

private:
    QWidget window_;
};

// Gives a failure text such as "(4, 8) is #000000, want #0ac80a", the second colour being kBehind.
QString Describe(const QImage& image, const Pixel& pixel) {
    return QStringLiteral("(%1, %2) is %3, want %4")
        .arg(pixel.at.x())
        .arg(pixel.at.y())
        .arg(image.pixelColor(pixel.at).name(), pixel.colour.name());
}

// Stops at the first wrong pixel. QVERIFY2 returns from this function only, but the failure counts
// against the running test. Because it returns without a value, the function must stay void.
void CheckPixels(const QImage& image, const std::vector<Pixel>& pixels) {
    for (const Pixel& pixel : pixels) {
        QVERIFY2(image.pixelColor(pixel.at) == pixel.colour, qPrintable(Describe(image, pixel)));
    }
}

}  // namespace

class ShapeBevelTest : public QObject {
    Q_OBJECT

private slots:
    void clearShapeIsAFrameOfItsPenWidth();
    void solidShapeFillsInsideItsOutline();
    void bevel_data();
    void bevel();
};

// With a pen of 4 on 20 x 16 pixels, columns 0 to 3 and 16 to 19 and rows 0 to 3 and 12 to 15 take
// the pen. Columns 4 to 15 in rows 4 to 11 keep the window's colour. The pixels come in pairs on
// either side of these borders.
void ShapeBevelTest::clearShapeIsAFrameOfItsPenWidth() {
    auto* shape = new TShape;
    shape->SetPenWidth(4);
    shape->SetPenColor(Qt::black);
    shape->SetBrush(Qt::NoBrush);
    Backdrop backdrop(shape);
    const QColor pen(Qt::black);
    // The stroke runs inside the shape's edges, 4 pixels deep.
    CheckPixels(backdrop.Painted(), {{{0, 0}, pen},
                                     {{3, 8}, pen},
                                     {{4, 8}, kBehind},
                                     {{10, 3}, pen},
                                     {{10, 4}, kBehind},
                                     {{15, 8}, kBehind},
                                     {{16, 8}, pen},
                                     {{19, 15}, pen},
                                     {{10, 11}, kBehind},
                                     {{10, 12}, pen}});
}

// A pen of 2 leaves columns 2 to 17 and rows 2 to 13 to the brush, so (2, 2) and (17, 13) are the
// first and last filled pixels.
void ShapeBevelTest::solidShapeFillsInsideItsOutline() {
    auto* shape = new TShape;
    shape->SetPenWidth(2);
    shape->SetPenColor(QColor(255, 0, 255));
    shape->SetBrush(QColor(0, 0, 255));
    Backdrop backdrop(shape);
    const QColor pen(255, 0, 255);
    CheckPixels(backdrop.Painted(),
                {{{0, 0}, pen}, {{1, 1}, pen}, {{2, 2}, Qt::blue}, {{17, 13}, Qt::blue}, {{18, 14}, pen}});
}

void ShapeBevelTest::bevel_data() {
    // The enums travel as int, a type QTest can already store in a column, and are cast back in
    // the test.
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");

    // A lowered bevel is shadowed where a raised one is lit.
    QTest::newRow("lowered box") << int(TBevel::bsBox) << int(TBevel::bsLowered) << kShadow << kHighlight;
    // The same shape with the two colours exchanged.
    QTest::newRow("raised box") << int(TBevel::bsBox) << int(TBevel::bsRaised) << kHighlight << kShadow;
    QTest::newRow("lowered top line") << int(TBevel::bsTopLine) << int(TBevel::bsLowered) << kShadow
                                      << kHighlight;
}

void ShapeBevelTest::bevel() {
    QFETCH(int, shape);
    QFETCH(int, style);
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    auto* bevel = new TBevel;
    bevel->SetShape(TBevel::Shape(shape));
    bevel->SetStyle(TBevel::Style(style));
    Backdrop backdrop(bevel);
    const QImage image = backdrop.Painted();
    // Rows 0 and 1 carry the two colours across the full width, and row 2 is already the window
    // again.
    if (shape == TBevel::bsTopLine) {
        // A groove along the top; nothing else.
        CheckPixels(image, {{{0, 0}, first},
                            {{19, 0}, first},
                            {{0, 1}, second},
                            {{19, 1}, second},
                            {{0, 2}, kBehind},
                            {{19, 15}, kBehind}});
        // The box checks below would fail for a line: they want the first colour at (0, 15), where
        // a top line paints nothing.
        return;
    }
    // Top and left edges in the first colour, right and bottom in the second.
    CheckPixels(image, {{{0, 0}, first},
                        {{18, 0}, first},
                        {{0, 15}, first},
                        {{19, 0}, second},
                        {{19, 15}, second},
                        {{1, 15}, second},
                        {{1, 1}, kBehind},
                        {{10, 8}, kBehind}});
}

// Widgets can only be created once a QApplication exists, and this macro makes one before the
// tests run.
QTEST_MAIN(ShapeBevelTest)
#include "ShapeBevelTest.moc"
