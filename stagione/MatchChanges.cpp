/*
 * Tries a change on a copy of the season's specification and gives the copy to the document only
 * if the library accepts it.
 */
#include "MatchChanges.h"

#include <QDateTime>
#include <QMessageBox>
#include <variant>

#include "ChangeChecks.h"
#include "ChangeMessages.h"
#include "CurrentCalendar.h"
#include "SeasonDocument.h"

namespace sferandi::stagione {

MatchChanges::MatchChanges(SeasonDocument* document, const CurrentCalendar* calendar,
                           QWidget* window)
    : QObject(window), document_(document), calendar_(calendar), window_(window) {}

QString MatchChanges::record(const QString& text, const season::CalendarChange& change) {
    const CurrentCalendar::Snapshot snapshot = calendar_->Take();
    const PreviewPtr current = snapshot.Resolve();
    // Without a season there is nothing to check the change against, so the preview's own problem
    // becomes the refusal.
    QString refusal = current->problem;
    if (current->season) {
        // RecordChange works on this copy, so a refused change leaves no trace in the document or
        // its undo stack.
        season::SeasonSpec asked = snapshot.asked;
        const auto recorded = season::RecordChange(asked, *current->season, change,
                                                   QDateTime::currentDateTimeUtc());
        if (const auto* problem = std::get_if<season::ChangeProblem>(&recorded)) {
            refusal = QString::fromStdString(season::ChangeProblemMessage(*problem, *current->season));
        } else {
            // The whole specification is replaced in a single edit, so one undo takes the change
            // back.
            document_->edit(text, [&asked](season::SeasonSpec& edited) { edited = asked; });
            return {};
        }
    }
    QMessageBox::warning(window_, text, refusal);
    return refusal;
}

}  // namespace sferandi::stagione
