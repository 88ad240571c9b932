/*
 * Turns a match's state into the word, background colour and tooltip the preview can show for it.
 * A match that was moved, postponed or cancelled is described by that state; only a planned one is
 * then checked for swapped sides or another ground. The three public functions share VenueOf for
 * that check, so they agree on which matches count as changed.
 */
#include "MatchStates.h"

#include <QLocale>

#include "MatchNotes.h"
#include "PreviewTexts.h"
#include "VenueChange.h"

namespace sferandi::stagione {

namespace {

// An empty text stands for no date, and the tooltips then leave out the part about the earlier
// date.
QString WhenText(const std::optional<season::MatchTime>& when) {
    return when ? MatchTimeText(*when) : QString();
}

// A match played when planned may still have left its ground.
season::VenueChange VenueOf(const season::Season& season, const season::Fixture& match) {
    // For any other state the answer is no venue change, so a moved match that also changed ground
    // is shown as moved.
    return match.state == season::FixtureState::kPlanned ? season::VenueChangeOf(season, match)
                                                         : season::VenueChange::kNone;
}

}  // namespace

QString MatchTimeText(const season::MatchTime& when) {
    // Built once and fixed to Italian, so the day names do not follow the system's language.
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    QString text = italian.toString(when.date, QStringLiteral("ddd dd/MM/yyyy"));
    // A match may have a day but no kick-off time; the text then ends with the year.
    if (when.kickOff) {
        text += QLatin1Char(' ') + when.kickOff->toString(QStringLiteral("HH:mm"));
    }
    return text;
}

QString StateWord(const season::Season& season, const season::Fixture& match) {
    switch (VenueOf(season, match)) {
        case season::VenueChange::kSwapped:
            return QStringLiteral("campo invertito");
        case season::VenueChange::kGround:
            return QStringLiteral("altro campo");
        case season::VenueChange::kNone:
            break;
    }
    // Reached by each state other than planned, and by a planned match on its usual ground.
    return QString::fromUtf8(outputs::StateWord(match.state));
}

std::optional<QColor> StateColour(const season::Season& season, const season::Fixture& match) {
    // The three states with a colour return here; a planned match goes on to the venue check, and
    // no value at all means the cell keeps its normal look.
    switch (match.state) {
        case season::FixtureState::kPlanned:
            break;
        case season::FixtureState::kMoved:
            return QColor(0xf6, 0xe0, 0x9e);  // amber
        case season::FixtureState::kPostponed:
            return QColor(0xf4, 0xb9, 0xa8);  // salmon
        case season::FixtureState::kCancelled:
            return QColor(0xcf, 0xcf, 0xcf);  // grey
    }
    if (VenueOf(season, match) != season::VenueChange::kNone) {
        return QColor(0xc4, 0xdc, 0xf2);  // light blue
    }
    return std::nullopt;
}

QString StateToolTip(const season::Season& season, const season::Fixture& match) {
    // A postponed match keeps the date it had; a moved one has it apart.
    switch (match.state) {
        case season::FixtureState::kPlanned:
            break;
        case season::FixtureState::kMoved: {
            // Original() is the date before the move; When() would give the new one.
            const QString was = WhenText(match.Original());
            return was.isEmpty() ? QStringLiteral("Spostata")
                                 : QStringLiteral("Spostata; era in calendario %1").arg(was);
        }
        case season::FixtureState::kPostponed: {
            // No new date exists yet, so When() is still the one first planned.
            const QString was = WhenText(match.When());
            return QStringLiteral("Rinviata a data da destinarsi") +
                   (was.isEmpty() ? QString() : QStringLiteral("; era in calendario %1").arg(was));
        }
        case season::FixtureState::kCancelled:
            return QStringLiteral("Annullata");
    }
    switch (VenueOf(season, match)) {
        case season::VenueChange::kSwapped:
            // The sides are already swapped, so naming the away team first restores the planned
            // order: a match planned as A - B now has B at home, and the text reads "A - B".
            return QStringLiteral("Inversione di campo; era in calendario %1 - %2")
                .arg(TeamText(season, match.sides.away), TeamText(season, match.sides.home));
        case season::VenueChange::kGround:
            return QStringLiteral("Gara da disputarsi sul campo %1").arg(GroundText(match));
        case season::VenueChange::kNone:
            break;
    }
    // A planned match with no change of venue has an empty tooltip.
    return {};
}

}  // namespace sferandi::stagione
