/*
 * Offers the two menu commands that publish a calendar and draw a published one again. Neither
 * touches the season directly: publishing goes through the document's edit(), and redrawing
 * through its redrawPending(). The document's signals come back to updateActions, which enables
 * each command only while the document's state allows it. An edit the document refuses is kept
 * there as pending, and that is what the redraw command asks about and then makes.
 */
#include "PublicationActions.h"

#include <QAction>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>

#include "CurrentCalendar.h"
#include "PublishedEdits.h"
#include "SeasonDocument.h"

namespace sferandi::stagione {

namespace {
// Only 1 takes the singular: 1 gives "1 partita", 0 gives "0 partite" and 12 gives "12 partite".
QString Matches(int count) {
    return count == 1 ? QStringLiteral("1 partita") : QStringLiteral("%1 partite").arg(count);
}
}  // namespace

PublicationActions::PublicationActions(SeasonDocument* document, const CurrentCalendar* calendar,
                                       QWidget* window)
    : QObject(window),
      document_(document),
      calendar_(calendar),
      window_(window),
      publish_(new QAction(QStringLiteral("Pu&bblica calendario"), this)),
      redraw_(new QAction(QStringLiteral("Ri&disegna calendario…"), this)) {
    publish_->setToolTip(QStringLiteral(
        "Da qui in poi le partite si cambiano una per una, e ogni variazione resta registrata"));
    redraw_->setToolTip(QStringLiteral(
        "Fa la modifica appena rifiutata, che disegna di nuovo il calendario pubblicato"));
    connect(publish_, &QAction::triggered, this, &PublicationActions::publish);
    connect(redraw_, &QAction::triggered, this, &PublicationActions::redraw);
    connect(document_, &SeasonDocument::askedChanged, this, &PublicationActions::updateActions);
    connect(document_, &SeasonDocument::pendingRedrawChanged, this,
            &PublicationActions::updateActions);
    // The signals tell only of later changes, so the starting state has to be set here.
    updateActions();
}

void PublicationActions::updateActions() {
    publish_->setEnabled(!document_->asked().publication.Published());
    redraw_->setEnabled(document_->pendingRedraw().has_value());
}

void PublicationActions::publish() {
    // A public slot can be called without the action, so the disabled menu entry is not enough to
    // keep a second publication out.
    if (document_->asked().publication.Published()) {
        return;
    }
    // Only a calendar that stands can be made public.
    const PreviewPtr preview = calendar_->Take().Resolve();
    // Two cases are refused: no season at all, where the preview's own problem is the reason, and
    // a season planned but not complete.
    if (!preview->season || !preview->season->Complete()) {
        const QString why = preview->season ? QStringLiteral("il calendario non è completo.")
                                            : preview->problem;
        QMessageBox::warning(window_, QStringLiteral("Pubblica calendario"),
                             QStringLiteral("Il calendario non si può pubblicare: %1").arg(why));
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // edit() runs the function before it returns, so capturing the local `now` by reference holds.
    // The command is an ordinary undo step: undoing it brings back the unpublished season, and
    // askedChanged enables the action again.
    document_->edit(QStringLiteral("Pubblica calendario"),
                    [&now](season::SeasonSpec& asked) { season::Publish(asked, now); });
}

void PublicationActions::redraw() {
    // This refers to the document's own optional, which redrawPending empties, so its counts are
    // read before that call.
    const auto& pending = document_->pendingRedraw();
    if (!pending) {
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ridisegna calendario"),
                    QStringLiteral("Ridisegnare il calendario pubblicato? Cambierebbero %1 su %2, "
                                   "e le variazioni registrate finora non varrebbero più.")
                        .arg(Matches(pending->redraw.changed))
                        .arg(pending->redraw.total),
                    QMessageBox::NoButton, window_);
    QPushButton* yes = box.addButton(QStringLiteral("Ridisegna"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    // Any other way out of the box, Escape included, leaves the refused edit pending, and the
    // command can be given again.
    if (box.clickedButton() == yes) {
        document_->redrawPending(QDateTime::currentDateTimeUtc());
    }
}

}  // namespace sferandi::stagione
