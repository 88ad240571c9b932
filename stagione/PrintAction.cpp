/*
 * Printing uses the season already in the preview pane and the same drawing for every target:
 * printOn() paints on whatever printer it is given, and the dialog calls it through a signal.
 */
#include "PrintAction.h"

#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "PdfCalendar.h"
#include "PreviewPane.h"
#include "SeasonExport.h"

namespace sferandi::stagione {

PrintAction::PrintAction(PreviewPane* preview, QWidget* window)
    : QObject(window), preview_(preview), window_(window) {}

QString PrintAction::printOn(QPrinter& printer) const {
    const PreviewPtr preview = preview_->preview();
    if (!preview || !preview->season) {
        return QStringLiteral("Il calendario non si può stampare: %1")
            .arg(preview ? preview->problem : QString());
    }
    outputs::PaintCalendar(*preview->season, CurrentContext(), printer);
    return {};
}

std::unique_ptr<QPrintPreviewDialog> PrintAction::makePreviewDialog() const {
    auto dialog = std::make_unique<QPrintPreviewDialog>(window_);
    dialog->setWindowTitle(QStringLiteral("Anteprima di stampa"));
    // The printed calendar is laid out for A4, as the exported PDF.
    dialog->printer()->setPageSize(QPageSize(QPageSize::A4));
    // The dialog asks for painting again whenever its settings change, and printOn() then reads
    // the pane's preview afresh. Its message is dropped here, which is why printWithPreview()
    // checks for a season before opening the dialog.
    connect(dialog.get(), &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { printOn(*printer); });
    return dialog;
}

void PrintAction::printWithPreview() {
    const PreviewPtr preview = preview_->preview();
    if (!preview || !preview->season) {
        QMessageBox::warning(window_, QStringLiteral("Sferandi - Stagione"),
                             QStringLiteral("Il calendario non si può stampare: %1")
                                 .arg(preview ? preview->problem : QString()));
        return;
    }
    // The returned pointer lives until exec() ends, so the dialog is deleted then and doesn't wait
    // for its parent window.
    makePreviewDialog()->exec();
}

}  // namespace sferandi::stagione
