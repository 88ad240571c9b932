#include "PdfCalendar.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <stdexcept>

#include "CellTexts.h"
#include "ClubSheets.h"
#include "DateText.h"
#include "ChangeNoticeLayout.h"
#include "DrawRecordLayout.h"
#include "PageFlow.h"
#include "PdfCreationDate.h"
#include "PosterLayout.h"
#include "PrintLayout.h"
#include "PrintedTexts.h"

namespace sferandi::outputs {

namespace {

constexpr int kPdfResolution = 1200;  // device units per inch
constexpr qreal kMarginMm = 15;
constexpr qreal kFooterMm = 8;

// The part of the page the calendar may use, in the painter's coordinates,
// whose origin is the top left of the device's printable area.
QRectF ContentRect(const QPagedPaintDevice& device, int dotsPerInch) {
    const QPageLayout layout = device.pageLayout();
    const QRect printable = layout.paintRectPixels(dotsPerInch);
    const QRectF paper =
        QRectF(layout.fullRectPixels(dotsPerInch)).translated(-printable.topLeft());
    const qreal margin = DeviceLength(kMarginMm, dotsPerInch);
    return paper.adjusted(margin, margin, -margin, -margin)
        .intersected(QRectF(0, 0, device.width(), device.height()));
}

void Paint(QPainter& painter, QPagedPaintDevice& device, qreal dotsPerInch,
           const std::vector<LaidOutPage>& pages, const PrintFonts& fonts, const QRectF& footer,
           const QString& title) {
    const QPen cellBorder(QColor(0x99, 0x99, 0x99), DeviceLength(0.15, dotsPerInch));
    const QPen rule(QColor(0x88, 0x88, 0x88), DeviceLength(0.2, dotsPerInch));
    const QPen text(Qt::black);
    const QString total = QString::number(pages.size());
    CellTexts cellTexts(device);
    // A long championship name is cut short rather than run into the page
    // number.
    const QString shownTitle = QFontMetricsF(fonts.footer, &device)
                                   .elidedText(title, Qt::ElideRight, footer.width() * 0.7);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.newPage();
        }
        const LaidOutPage& page = pages[i];
        painter.setPen(cellBorder);
        for (const PlacedCell& cell : page.cells) {
            painter.setBrush(cell.fill.isValid() ? QBrush(cell.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(cell.rect);
        }
        painter.setPen(rule);
        for (const QLineF& line : page.rules) {
            painter.drawLine(line);
        }
        painter.setPen(text);
        for (const PlacedFlow& placed : page.flows) {
            placed.text.Draw(painter, placed.topLeft);
        }
        for (const PlacedText& placed : page.texts) {
            // Set only when it changes: setting a font looks its face up again.
            if (painter.font() != placed.font) {
                painter.setFont(placed.font);
            }
            cellTexts.Draw(painter, placed);
        }
        painter.setFont(fonts.footer);
        painter.drawText(footer, shownTitle, SingleLineOption(Qt::AlignLeft | Qt::AlignBottom));
        painter.drawText(footer, QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(total),
                         SingleLineOption(Qt::AlignRight | Qt::AlignBottom));
    }
}

// The pages of the context's print, laid out in `body`.
std::vector<LaidOutPage> LayOut(const season::Season& season, const RunContext& context,
                                const QPagedPaintDevice& device, qreal dotsPerInch,
                                const QRectF& body) {
    std::vector<LaidOutPage> pages;
    const std::string compiled = ItalianDateTime(context.generated);
    switch (context.print.sheet) {
        case PrintSheet::kCalendar: {
            PageFlow flow(device, body);
            LayOutCalendar(flow, dotsPerInch, season, compiled, PrintFonts(device));
            pages = std::move(flow.Pages());
            break;
        }
        case PrintSheet::kClubs:
            LayOutClubSheets(pages, device, body, dotsPerInch, season, compiled);
            break;
        case PrintSheet::kDrawRecord: {
            PageFlow flow(device, body);
            LayOutDrawRecord(flow, dotsPerInch, season, compiled);
            pages = std::move(flow.Pages());
            break;
        }
        case PrintSheet::kChangeNotice: {
            PageFlow flow(device, body);
            LayOutChangeNotice(flow, dotsPerInch, season, context.noticeSince, compiled);
            pages = std::move(flow.Pages());
            break;
        }
        case PrintSheet::kPoster:
            if (!LayOutPoster(pages, device, body, dotsPerInch, season, compiled)) {
                throw IllegiblePrint("the poster does not fit the page in legible type");
            }
            break;
    }
    return pages;
}

// The driver's advice after the reason, naming its options.
std::string PosterRefusal(const season::Season& season, std::optional<Paper> paper) {
    return PosterIllegibleReason(season, paper) +
           (paper == Paper::kA4 ? " Provare --carta A3, oppure --stampa calendario."
                                : " Usare --stampa calendario o --stampa squadre.");
}

QByteArray PaintedPdf(const season::Season& season, const RunContext& context,
                      const QPageLayout& page) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(page);
    writer.setTitle(QUtf8(PrintTitle(season)));
    writer.setCreator(QStringLiteral("sferandi-calendario"));
    PaintCalendar(season, context, writer);
    return pdf;
}

// The poster painted on the context's paper, or on the first of A4 and A3
// that holds it legibly, and that paper; nothing when none does.
struct PosterPdf {
    QByteArray pdf;
    Paper paper;
};
std::optional<PosterPdf> LegiblePoster(const season::Season& season, const RunContext& context) {
    const std::vector<Paper> papers = context.print.paper
                                          ? std::vector<Paper>{*context.print.paper}
                                          : std::vector<Paper>{Paper::kA4, Paper::kA3};
    for (const Paper paper : papers) {
        const QPageSize size(paper == Paper::kA3 ? QPageSize::A3 : QPageSize::A4);
        try {
            return PosterPdf{PaintedPdf(season, context,
                                        QPageLayout(size, QPageLayout::Landscape, {})),
                             paper};
        } catch (const IllegiblePrint&) {
            continue;  // the next, larger sheet
        }
    }
    return std::nullopt;
}

}  // namespace

LaidOutPrint LayOutPrint(const season::Season& season, const RunContext& context,
                         const QPagedPaintDevice& device) {
    // Printers and PDF writers have one resolution for both directions.
    const int dotsPerInch = device.logicalDpiY();
    const QRectF content = ContentRect(device, dotsPerInch);
    const qreal footerHeight = DeviceLength(kFooterMm, dotsPerInch);
    const QRectF body = content.adjusted(0, 0, 0, -footerHeight);
    LaidOutPrint print;
    print.footer = QRectF(content.left(), body.bottom(), content.width(), footerHeight);
    print.pages = LayOut(season, context, device, dotsPerInch, body);
    print.title = QUtf8(PrintTitle(season));
    return print;
}

void PaintPrint(const LaidOutPrint& print, QPagedPaintDevice& device) {
    const PrintFonts fonts(device);
    // Ended by hand: a painter destroyed while an error unwinds the stack
    // (memory running out, say) would end itself, fail again and abort the
    // program. On such an error it is let go unended instead, and the error
    // goes on to the caller, who can report it.
    auto painter = std::make_unique<QPainter>(&device);
    try {
        Paint(*painter, device, device.logicalDpiY(), print.pages, fonts, print.footer,
              print.title);
        painter->end();
    } catch (...) {
        static_cast<void>(painter.release());
        throw;
    }
}

void PaintCalendar(const season::Season& season, const RunContext& context,
                   QPagedPaintDevice& device) {
    // Laid out whole before the painter begins: a poster that does not fit
    // leaves the device untouched.
    PaintPrint(LayOutPrint(season, context, device), device);
}

bool WritePdf(const season::Season& season, const RunContext& context, QIODevice& device) {
    // Painted whole in memory first: its creation date is set afterwards.
    QByteArray pdf;
    if (context.print.sheet != PrintSheet::kPoster) {
        pdf = PaintedPdf(season, context,
                         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    } else {
        auto poster = LegiblePoster(season, context);
        if (!poster) {
            throw IllegiblePrint(PosterRefusal(season, context.print.paper));
        }
        pdf = std::move(poster->pdf);
    }
    SetCreationDate(pdf, context.generated);
    if (device.write(pdf) != pdf.size()) {
        throw std::runtime_error("writing the calendar failed: " +
                                 device.errorString().toStdString());
    }
    return season.Complete();
}

std::optional<Paper> PosterPaper(const season::Season& season, const RunContext& context) {
    const auto poster = LegiblePoster(season, context);
    return poster ? std::optional<Paper>(poster->paper) : std::nullopt;
}

std::string PosterIllegibleReason(const season::Season& season, std::optional<Paper> paper) {
    const std::string sheet = paper ? "un foglio " + std::string(PaperName(*paper))
                                    : std::string("un foglio A4 né su uno A3");
    return "Il manifesto non si può stampare leggibile: le " +
           std::to_string(season.matchdays.size()) + " giornate non stanno su " + sheet +
           " con caratteri di almeno " + std::to_string(static_cast<int>(kMinLegiblePoints)) +
           " punti.";
}

CalendarText PdfCalendar(const season::Season& season, const RunContext& context) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool complete = WritePdf(season, context, buffer);
    buffer.close();
    return {bytes.toStdString(), complete};
}

}  // namespace sferandi::outputs
