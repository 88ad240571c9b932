/*
 * Prints the planned calendar through Qt's print preview. printWithPreview has the season planned
 * under a progress window, keeps the result in `printed_` and runs the dialog; each paintRequested
 * then comes back to printOn, which sets up the page and paints. `kind_` links the toolbar's combo
 * to the painting: choose changes it and the next repaint reads it. Refusals travel as texts, an
 * empty one meaning there was none.
 */
#include "PrintAction.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "BackgroundWork.h"
#include "CurrentCalendar.h"
#include "PdfCalendar.h"
#include "PreviewPane.h"
#include "SeasonExport.h"
#include "TeamSeasonModel.h"

namespace sferandi::stagione {

namespace {
const QString kWindowTitle = QStringLiteral("Sferandi - Stagione");

// The row of `kinds` that is `kind`.
int RowOf(const QList<PrintKindEntry>& kinds, const PrintKind& kind) {
    for (qsizetype row = 0; row < kinds.size(); ++row) {
        if (kinds.at(row).kind.sheet == kind.sheet && kinds.at(row).kind.oneTeam == kind.oneTeam) {
            return static_cast<int>(row);
        }
    }
    // A kind that is not in the list falls back to the first row.
    return 0;
}

// The preview toolbar's own Print button, found by its (translated) text.
QAction* PrintButton(const QToolBar* toolbar) {
    // The lookup uses the dialog's own translation context, so it follows the language the button
    // is shown in. With no toolbar or no match the result is null, which the caller has to check.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : toolbar != nullptr ? toolbar->actions() : QList<QAction*>()) {
        if (action->text() == print) {
            return action;
        }
    }
    return nullptr;
}
}  // namespace

PrintAction::PrintAction(const CurrentCalendar* calendar, PreviewPane* preview, QWidget* window)
    : QObject(window), calendar_(calendar), preview_(preview), window_(window) {}

PreviewPtr PrintAction::current() const {
    // While the dialog is open `printed_` pins one calendar, so repaints and choices all judge the
    // same season; otherwise the calendar is resolved on the spot.
    return printed_ ? printed_ : calendar_->Take().Resolve();
}

QString PrintAction::printOn(QPrinter& printer) const {
    const PreviewPtr preview = current();
    if (!preview->season) {
        return QStringLiteral("Il calendario non si può stampare: %1").arg(preview->problem);
    }
    outputs::RunContext context = CurrentContext();
    context.print.sheet = kind_.sheet;
    // The team is read from the preview pane at each painting, so a one-team print follows the
    // team selected there.
    const season::Season season = kind_.oneTeam
                                      ? season::NarrowedTo(*preview->season,
                                                           preview_->teamModel()->team())
                                      : *preview->season;
    if (kind_.sheet == outputs::PrintSheet::kPoster) {
        // The paper depends on how the season fits a poster. Without one the refusal is returned
        // before the printer is touched.
        const auto paper = outputs::PosterPaper(season, context);
        if (!paper) {
            return PrintRefusalText(kind_, season);
        }
        printer.setPageSize(QPageSize(*paper == outputs::Paper::kA3 ? QPageSize::A3
                                                                     : QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
    } else {
        // The dialog passes the same printer at each repaint, so portrait is set explicitly: a
        // sheet chosen after a poster would otherwise stay landscape.
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    outputs::PaintCalendar(season, context, printer);
    return {};
}

QString PrintAction::choose(const PrintKind& kind) {
    const PreviewPtr preview = current();
    if (preview->season) {
        // A refused kind leaves `kind_` as it was, which lets the combo go back to it. Without a
        // season there is nothing to judge the kind against, so it is accepted and printOn gives
        // the reason later.
        const QString refusal = PrintRefusalText(kind, *preview->season);
        if (!refusal.isEmpty()) {
            return refusal;
        }
    }
    kind_ = kind;
    return {};
}

std::unique_ptr<QPrintPreviewDialog> PrintAction::makePreviewDialog() {
    auto dialog = std::make_unique<QPrintPreviewDialog>(window_);
    dialog->setWindowTitle(QStringLiteral("Anteprima di stampa"));
    // The printed calendar is laid out for A4, as the exported PDF.
    dialog->printer()->setPageSize(QPageSize(QPageSize::A4));
    // What to print, at the head of the preview's own toolbar.
    auto* toolbar = dialog->findChild<QToolBar*>();
    auto* pages = dialog->findChild<QPrintPreviewWidget*>();

    // Why nothing is shown (a poster the season has outgrown since it was
    // chosen), above the empty pages, and no Print button that prints
    // nothing.
    auto* reasonLabel = new QLabel(dialog.get());
    reasonLabel->setObjectName(QStringLiteral("printRefusalLabel"));
    reasonLabel->setWordWrap(true);
    reasonLabel->hide();
    // Index 1 places the label right after the layout's first item.
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog->layout())) {
        layout->insertWidget(1, reasonLabel);
    }
    QAction* printButton = PrintButton(toolbar);
    // This runs at every repaint, so a painting that succeeds hides the reason and enables the
    // button again after an earlier refusal. The label belongs to the dialog that sends the
    // signal, so it is there whenever this is called.
    connect(dialog.get(), &QPrintPreviewDialog::paintRequested, this,
            [this, reasonLabel, printButton](QPrinter* printer) {
                const QString reason = printOn(*printer);
                reasonLabel->setText(reason);
                reasonLabel->setVisible(!reason.isEmpty());
                if (printButton != nullptr) {
                    printButton->setEnabled(reason.isEmpty());
                }
            });
    if (toolbar && pages) {
        auto* combo = new QComboBox(toolbar);
        combo->setObjectName(QStringLiteral("printKindCombo"));
        combo->setToolTip(QStringLiteral("Che cosa stampare"));
        const QList<PrintKindEntry> kinds = PrintKinds(preview_->ui().teamCombo->currentText());
        for (const PrintKindEntry& entry : kinds) {
            combo->addItem(entry.label);
        }
        combo->setCurrentIndex(RowOf(kinds, kind_));
        // value(0) is null on an empty toolbar, and inserting before null appends. The label, the
        // combo and the separator all go before this same action, so they stand in the order they
        // are inserted.
        QAction* first = toolbar->actions().value(0);
        toolbar->insertWidget(first, new QLabel(QStringLiteral(" Stampa: "), toolbar));
        toolbar->insertWidget(first, combo);
        toolbar->insertSeparator(first);
        QPrintPreviewDialog* shown = dialog.get();
        // `activated` comes only from the user's choice, so setting the index back after a refusal
        // does not call this again. `kinds` is captured by value because the local list is gone by
        // the time the dialog runs.
        connect(combo, &QComboBox::activated, shown, [this, kinds, combo, pages, shown](int row) {
            const QString refusal = choose(kinds.at(row).kind);
            if (!refusal.isEmpty()) {
                // Back to what is shown, which stays printable.
                combo->setCurrentIndex(RowOf(kinds, kind_));
                QMessageBox::warning(shown, kWindowTitle, refusal);
                return;
            }
            // The preview widget asks for its pages again, which leads back to printOn with the
            // new `kind_`.
            pages->updatePreview();
        });
    }
    return dialog;
}

void PrintAction::printWithPreview() {
    // Planned first when the preview is behind the season; the preview's
    // pages are then painted where the dialog asks for them, on the
    // interface thread, as its printer requires.
    const CurrentCalendar::Snapshot calendar = calendar_->Take();
    PreviewPtr preview;
    // The work fills `preview` by reference, so it may be read only after a true result; on false
    // it can still be null.
    const bool planned = RunWithProgress(
        window_, QStringLiteral("Preparazione della stampa…"),
        [&](const std::atomic<bool>& stop) { preview = calendar.Resolve(&stop); });
    if (!planned) {
        return;
    }
    if (!preview->season) {
        QMessageBox::warning(
            window_, kWindowTitle,
            QStringLiteral("Il calendario non si può stampare: %1").arg(preview->problem));
        return;
    }
    // Set before the dialog is made, since its paintings read it through current(). exec() returns
    // when the dialog closes, and the temporary dialog is destroyed at the end of that statement,
    // so no repaint comes after the reset.
    printed_ = preview;
    makePreviewDialog()->exec();
    printed_.reset();
}

}  // namespace sferandi::stagione
