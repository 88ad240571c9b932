/*
 * Builds the context menu for one cell of the preview and turns the chosen entry into a calendar
 * change. Each entry carries its texts, what its dialog asks for and a change already filled in
 * except for the dialog's answers. Choosing it runs the dialog, completes a copy of that change
 * and passes it to MatchChanges, which checks it and reports a refusal. The entries copy what they
 * need from the preview, so an open menu does not depend on the preview staying current.
 */
#include "MatchMenu.h"

#include <QMenu>
#include <memory>
#include <variant>

#include "ApplyChanges.h"
#include "ChangeChecks.h"
#include "ChangeDialog.h"
#include "ChangeMessages.h"
#include "MatchChanges.h"
#include "PreviewTexts.h"

namespace sferandi::stagione {

namespace {

using season::CalendarChange;
using season::ChangeKind;
using Asks = ChangeDialog::Asks;

// What one entry of the menu asks and records.
struct Entry {
    QString text;      // the menu's entry, with its key marked by "&"
    QString title;     // the dialog's title
    QString question;  // the dialog's sentence
    QString step;      // the undo step's name
    Asks asks = Asks::kNothing;
    CalendarChange change;  // filled in from the dialog's fields
};

// Asks `entry`'s dialog and records what it gives.
void Ask(MatchChanges& changes, const Entry& entry, const std::optional<season::MatchTime>& when,
         QWidget* window) {
    ChangeDialog dialog(entry.title, entry.question, entry.asks, window);
    dialog.startAt(when);
    // Cancelling the dialog records nothing, so no undo step appears.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The entry is const and stays a template; the answers go into a copy.
    CalendarChange change = entry.change;
    change.reason = dialog.reason();
    if (entry.asks == Asks::kWhen) {
        change.date = dialog.date();
        change.time = dialog.time();
    } else if (entry.asks == Asks::kMatchdayDate) {
        change.date = dialog.date();
        // The date decides the kind: with one the matchday is moved to it, with none it is
        // postponed with no new date. This replaces the kind the entry came with.
        change.kind = change.date ? ChangeKind::kMatchdayMoved : ChangeKind::kMatchdayPostponed;
    } else if (entry.asks == Asks::kGround) {
        change.ground = dialog.ground();
    }
    // The returned refusal can be dropped here, since record() has already shown it.
    changes.record(entry.step, change);
}

// The match a cell stands for, or null (a rest).
const season::Fixture* MatchAt(const season::Season& season, const MatchPlace& place) {
    // A resting club has no fixture, so the library is not asked.
    if (!place.match) {
        return nullptr;
    }
    // The lookup gives either a key or something else, such as a problem; anything but a key
    // counts as no match.
    const auto key = season::FindFixture(season, place.matchday, place.club);
    return std::holds_alternative<season::FixtureKey>(key)
               ? season::FindByKey(season, std::get<season::FixtureKey>(key))
               : nullptr;
}

// Where Sposta is among a match's entries.
constexpr std::size_t kMoveEntry = 1;

// Makes the four entries for one match, with its label already set in their texts. Both the menu
// and move() use this list, so they ask the same question and name the undo step alike.
std::vector<Entry> MatchEntries(const season::Season& season, const season::Fixture& match) {
    const QString label = QString::fromStdString(season::MatchLabel(season, match));
    const season::FixtureKey key = season::KeyOf(season, match);
    // Starts a change of the given kind on this match; the date, ground and reason come later from
    // the dialog.
    auto of = [&key](ChangeKind kind) {
        CalendarChange change;
        change.kind = kind;
        change.fixture = key;
        return change;
    };
    // The order matters: kMoveEntry is 1, so Sposta must stay second. Putting an entry before it
    // would make move() open the wrong dialog and disable the wrong action on a calendar without
    // dates.
    return {
        {QStringLiteral("&Rinvia"), QStringLiteral("Rinvia"),
         QStringLiteral("Rinviare %1 a data da destinarsi?").arg(label),
         QStringLiteral("Rinvia %1").arg(label), Asks::kNothing, of(ChangeKind::kPostponed)},
        {QStringLiteral("&Sposta…"), QStringLiteral("Sposta"),
         QStringLiteral("Quando si gioca %1:").arg(label), QStringLiteral("Sposta %1").arg(label),
         Asks::kWhen, of(ChangeKind::kMoved)},
        {QStringLiteral("&Inverti campo"), QStringLiteral("Inverti campo"),
         QStringLiteral("Scambiare casa e trasferta per %1, per questa partita sola?").arg(label),
         QStringLiteral("Inverti il campo per %1").arg(label), Asks::kNothing,
         of(ChangeKind::kVenueSwap)},
        {QStringLiteral("&Cambia campo…"), QStringLiteral("Cambia campo"),
         QStringLiteral("Il campo su cui si gioca %1, per questa partita sola:").arg(label),
         QStringLiteral("Cambia il campo per %1").arg(label), Asks::kGround,
         of(ChangeKind::kGround)},
    };
}

}  // namespace

// Builds the problem by hand so that the tooltip uses the library's own wording for it.
QString NoDatesSentence(const season::Season& season) {
    season::ChangeProblem problem;
    problem.code = season::ChangeProblemCode::kNoDates;
    return QString::fromStdString(season::ChangeProblemMessage(problem, season));
}

MatchMenu::MatchMenu(MatchChanges* changes, QWidget* window)
    : QObject(window), changes_(changes), window_(window) {}

QMenu* MatchMenu::menuFor(const PreviewPtr& preview, const MatchPlace& place,
                          QWidget* parent) const {
    auto* menu = new QMenu(parent);
    // Without a season or a real matchday the menu stays empty, which popUp() takes as a sign to
    // show nothing.
    if (!preview || !preview->season || place.matchday == 0) {
        return menu;
    }
    const season::Season& season = *preview->season;
    auto add = [this, menu](const Entry& entry, std::optional<season::MatchTime> when) {
        QAction* action = menu->addAction(entry.text);
        // Entry and time are captured by value, because the list they come from is gone once
        // menuFor() returns and the handler runs later. The menu is the context, so the handlers
        // go with it.
        connect(action, &QAction::triggered, menu, [this, entry, when] {
            Ask(*changes_, entry, when, window_);
        });
        return action;
    };
    if (const season::Fixture* match = MatchAt(season, place)) {
        const std::vector<Entry> entries = MatchEntries(season, *match);
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            QAction* action = add(entries[entry], match->When());
            // A calendar without dates has no day to move a match to.
            if (entry == kMoveEntry && !season.dates) {
                action->setEnabled(false);
                action->setToolTip(NoDatesSentence(season));
                // QMenu does not show its actions' tooltips unless told to, and the reason for the
                // disabled entry would stay hidden.
                menu->setToolTipsVisible(true);
            }
        }
        menu->addSeparator();
    }
    CalendarChange matchday;
    // This kind stands as it is when the calendar has no dates, since the dialog then asks for
    // none; with dates, Ask() sets the kind from the answer.
    matchday.kind = ChangeKind::kMatchdayPostponed;
    matchday.matchday = place.matchday;
    add({QStringLiteral("Rinvia &giornata %1…").arg(place.matchday),
         QStringLiteral("Rinvia giornata %1").arg(place.matchday),
         QStringLiteral("Rinviare tutte le partite della giornata %1? Senza una nuova data, la "
                        "giornata è rinviata a data da destinarsi.")
             .arg(place.matchday),
         QStringLiteral("Rinvia la giornata %1").arg(place.matchday),
         season.dates ? Asks::kMatchdayDate : Asks::kNothing, matchday},
        season.MatchdayTime(place.matchday));
    // A place whose club is outside the season's teams gets no Ritira entry, and TeamText is not
    // called with a bad index.
    if (place.club >= 0 && place.club < season.TeamCount()) {
        const QString club = TeamText(season, place.club);
        CalendarChange withdrawn;
        withdrawn.kind = ChangeKind::kWithdrawn;
        withdrawn.club = place.club;
        // The withdrawal counts from the clicked matchday on: on matchday 5, the club's matches
        // from the fifth onwards are cancelled.
        withdrawn.matchday = place.matchday;
        // A club's name is shown as typed, an ampersand too.
        QString shown = club;
        // In a menu a single ampersand marks the access key, so "A&B" becomes "A&&B" to be drawn
        // as "A&B". Only the entry's text needs this; the title, question and undo step use the
        // plain name.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        add({QStringLiteral("Ri&tira %1…").arg(shown), QStringLiteral("Ritira %1").arg(club),
             QStringLiteral("Ritirare %1 dalla giornata %2 in poi? Le sue partite da lì sono "
                            "annullate, e ogni avversaria riposa quel giorno.")
                 .arg(club)
                 .arg(place.matchday),
             QStringLiteral("Ritira %1").arg(club), Asks::kNothing, withdrawn},
            std::nullopt);
    }
    return menu;
}

void MatchMenu::move(const PreviewPtr& preview, const MatchPlace& place) {
    const season::Fixture* match =
        preview && preview->season ? MatchAt(*preview->season, place) : nullptr;
    // A rest, a missing preview or a match not found leaves nothing to move, and the request is
    // dropped.
    if (match != nullptr) {
        // The temporary list lives until Ask() returns, so passing a reference to one of its
        // entries is enough.
        Ask(*changes_, MatchEntries(*preview->season, *match)[kMoveEntry], match->When(), window_);
    }
}

void MatchMenu::popUp(const PreviewPtr& preview, const MatchPlace& place, const QPoint& where) {
    // Owned here although it also has a parent: exec() returns after the choice has been handled,
    // and the menu is then freed at once instead of staying with the window.
    std::unique_ptr<QMenu> menu(menuFor(preview, place, window_));
    if (!menu->isEmpty()) {
        menu->exec(where);
    }
}

}  // namespace sferandi::stagione
