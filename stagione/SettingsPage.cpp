/*
 * Ties the form's fields to the season held by the document, in both directions. A change in a
 * field reaches a handler, which passes document_->edit() a label and a function that alters the
 * season; the askedChanged signal calls refresh(), which writes the season back into the fields
 * with their signals blocked. Choices that depend on each other are set or dropped within one
 * edit, so a date setting does not outlive the start it needs. The planned season comes
 * separately, through showPreview(), and feeds only the list of numbers. The fields exist only
 * once build() has run.
 */
#include "SettingsPage.h"

#include <QCompleter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimeZone>
#include <algorithm>

#include "DateRanges.h"
#include "Plan.h"
#include "PrintedTexts.h"
#include "SeasonDefaults.h"
#include "SeasonDocument.h"
#include "SectionTyping.h"
#include "TeamNames.h"
#include "Validate.h"
#include "ValueText.h"

namespace sferandi::stagione {

namespace {

// Steps that merge while the user keeps changing the same field.
enum MergeId {
    kStartMerge = 1,
    kCadenceMerge,
    kKickOffMerge,
    kDurationMerge,
    kSeedMerge,
    kNameMerge,
    kReturnFromMerge,
};

// In the order of legsCombo's items: setLegs() turns an item into a leg through this array and
// refresh() turns the leg back into an item, so a new choice must take the same place in both.
constexpr ReturnLeg kLegs[] = {ReturnLeg::kNone, ReturnLeg::kMirrored, ReturnLeg::kFide};

// What each choice of the method and legs does, shown on hovering it.
const char* const kMethodTips[] = {
    "Le tabelle di Berger: ogni squadra ha un numero (dall'ordine della lista o dal "
    "sorteggio) e nessuna gioca più di due volte di fila in casa o in trasferta",
    "Un ordine fisso degli accoppiamenti, senza sorteggio né vincoli",
};
// Indexed by item in build(), so each item of legsCombo needs its tip here, at the same position.
const char* const kLegTips[] = {
    "Ogni coppia si incontra una volta",
    "Il ritorno ripete l'andata nello stesso ordine, con casa e trasferta scambiate",
    "Come il ritorno speculare, ma le ultime due giornate dell'andata si scambiano: nessuna "
    "squadra gioca tre volte di fila in casa o fuori tra andata e ritorno",
};

// The first Sunday from today: where a new season's dates start.
QDate NextSunday() {
    const QDate today = QDate::currentDate();
    // Qt numbers the days from Monday, 1, to Sunday, 7: on a Wednesday this adds 4 days, on a
    // Sunday none, so today itself can be the answer.
    return today.addDays((7 - today.dayOfWeek()) % 7);
}

}  // namespace

// Only stores the document. The pointers in ui_ cannot be used until build() has run, which is why
// draw() and showPreview() ask isBuilt() first.
SettingsPage::SettingsPage(SeasonDocument* document, QWidget* parent)
    : DeferredPage(parent), document_(document) {}

// The order matters: ranges and starting dates first, then the connections, then the season's own
// values. Connecting earlier would send the starting dates through the handlers as if the user had
// chosen them.
void SettingsPage::build() {
    ui_.setupUi(this);
    // A spin box clamps what it is given to its range, so the limits must stand before refresh()
    // writes the season's values.
    ui_.cadenceSpin->setRange(1, season::kMaxCadenceDays);
    ui_.durationSpin->setRange(1, season::kMaxDurationMinutes);
    // With dates off, this Sunday stays in the field, and setDatesOn() takes it as the start when
    // they are switched on.
    ui_.startEdit->setDate(NextSunday());
    for (QDateEdit* field :
         {ui_.skipDateEdit, ui_.pauseFromEdit, ui_.pauseToEdit, ui_.returnFromEdit}) {
        field->setDate(NextSunday());
    }
    for (QDateTimeEdit* field : {static_cast<QDateTimeEdit*>(ui_.startEdit),
                                 static_cast<QDateTimeEdit*>(ui_.skipDateEdit),
                                 static_cast<QDateTimeEdit*>(ui_.pauseFromEdit),
                                 static_cast<QDateTimeEdit*>(ui_.pauseToEdit),
                                 static_cast<QDateTimeEdit*>(ui_.returnFromEdit),
                                 static_cast<QDateTimeEdit*>(ui_.kickOffEdit)}) {
        SectionTyping::InstallOn(field);
    }
    // Twenty digits are the length of the largest 64-bit number, 18446744073709551615. A greater
    // number of the same length still gets through here and is held back in setSeed().
    ui_.seedEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,20}")), ui_.seedEdit));
    // Searchable: typing any part of a name ("Rome") lists the zones with it.
    ui_.zoneCombo->completer()->setFilterMode(Qt::MatchContains);
    // An editable combo box completes inside the field by default, which suits only the beginning
    // of a name; a popup can offer "Europe/Rome" to someone who typed "Rome".
    ui_.zoneCombo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    ui_.zoneCombo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    ui_.zoneCombo->lineEdit()->setProperty(kDraftProperty, true);
    // Item numbers index the tips directly, so the form must list the methods in the order of
    // kMethodTips and have no more items than it has tips.
    for (int item = 0; item < ui_.methodCombo->count(); ++item) {
        ui_.methodCombo->setItemData(item, QString::fromUtf8(kMethodTips[item]), Qt::ToolTipRole);
    }
    for (int item = 0; item < ui_.legsCombo->count(); ++item) {
        ui_.legsCombo->setItemData(item, QString::fromUtf8(kLegTips[item]), Qt::ToolTipRole);
    }
    connectSignals();
    refresh();
    // A preview may have come in before the fields existed; showPreview() kept it for this call.
    showNumbers();
}

// The name and seed fields use textEdited, which only the user's typing emits. The signals of the
// spin boxes, combo box indexes, dates and checkable groups also fire when code sets a value,
// hence the blockers in refresh().
void SettingsPage::connectSignals() {
    connect(document_, &SeasonDocument::askedChanged, this, &SettingsPage::refresh);
    connect(ui_.nameEdit, &QLineEdit::textEdited, this, &SettingsPage::setName);
    connect(ui_.methodCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::setMethod);
    connect(ui_.legsCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::setLegs);
    connect(ui_.drawButton, &QPushButton::clicked, this, &SettingsPage::draw);
    connect(ui_.newSeedButton, &QPushButton::clicked, this, &SettingsPage::drawAnew);
    connect(ui_.seedEdit, &QLineEdit::textEdited, this, &SettingsPage::setSeed);
    connect(ui_.datesGroup, &QGroupBox::toggled, this, &SettingsPage::setDatesOn);
    // The test for a start is made on the season inside the edit. With dates off the new date
    // stays only in the field, where setDatesOn() finds it.
    connect(ui_.startEdit, &QDateEdit::dateChanged, this, [this](QDate date) {
        document_->edit(QStringLiteral("Data d'inizio"),
                        [date](season::SeasonSpec& asked) {
                            if (asked.start) {  // a date chosen while dates are off waits
                                asked.start = date;
                            }
                        },
                        kStartMerge);
    });
    connect(ui_.cadenceSpin, &QSpinBox::valueChanged, this, [this](int days) {
        document_->edit(QStringLiteral("Cadenza"),
                        [days](season::SeasonSpec& asked) {
                            // A cadence means nothing without a start; setDatesOn() drops it
                            // together with the start for the same reason.
                            if (asked.start) {
                                asked.cadenceDays = days;
                            }
                        },
                        kCadenceMerge);
    });
    connect(ui_.addSkipButton, &QPushButton::clicked, this, &SettingsPage::addSkipped);
    connect(ui_.removeSkipButton, &QPushButton::clicked, this, &SettingsPage::removeSkipped);
    connect(ui_.addPauseButton, &QPushButton::clicked, this, &SettingsPage::addPause);
    connect(ui_.returnFromCheck, &QCheckBox::toggled, this, &SettingsPage::setReturnFrom);
    connect(ui_.returnFromEdit, &QDateEdit::dateChanged, this, [this] {
        // The date counts only while its box is ticked. setReturnFrom() reads the field itself, so
        // the new date need not be passed on.
        if (ui_.returnFromCheck->isChecked()) {
            setReturnFrom(true);
        }
    });
    connect(ui_.kickOffGroup, &QGroupBox::toggled, this, &SettingsPage::setKickOffOn);
    connect(ui_.kickOffEdit, &QTimeEdit::timeChanged, this, [this](QTime time) {
        document_->edit(QStringLiteral("Orario"),
                        [time](season::SeasonSpec& asked) {
                            if (asked.kickOff) {
                                asked.kickOff = time;
                            }
                        },
                        kKickOffMerge);
    });
    connect(ui_.zoneCombo, &QComboBox::textActivated, this, &SettingsPage::setZone);
    // A typed zone is taken on Enter or when the field loses the focus, not letter by letter, as a
    // half-typed name is no zone yet. A choice from the list comes through textActivated above.
    connect(ui_.zoneCombo->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { setZone(ui_.zoneCombo->currentText()); });
    connect(ui_.durationSpin, &QSpinBox::valueChanged, this, [this](int minutes) {
        document_->edit(QStringLiteral("Durata"),
                        [minutes](season::SeasonSpec& asked) {
                            if (asked.kickOff) {
                                asked.durationMinutes = minutes;
                            }
                        },
                        kDurationMerge);
    });
}

// Comes at each showing of the page. The fields must be built before anything below touches them;
// the zone list is filled only once, and enabling the clear buttons again changes nothing.
void SettingsPage::showEvent(QShowEvent* event) {
    ensureBuilt();
    fillZoneList();
    // The clear buttons' icon comes from the desktop's theme, whose index
    // is read from disk on the first look-up: not while the window starts.
    ui_.nameEdit->setClearButtonEnabled(true);
    ui_.seedEdit->setClearButtonEnabled(true);
    DeferredPage::showEvent(event);
}

void SettingsPage::fillZoneList() {
    // Six hundred zones read from the system: left until the page is first
    // shown, so they do not hold up the window's start. The field keeps the
    // zone it shows meanwhile.
    if (ui_.zoneCombo->count() > 0) {
        return;
    }
    QStringList zones;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        zones << QString::fromLatin1(id);
    }
    // Adding items to an empty combo box selects the first of them, which would replace the zone
    // in the field and announce it as a change. So the text is read before the items go in and put
    // back after, with the signals blocked.
    const QSignalBlocker blocker(ui_.zoneCombo);
    const QString shown = ui_.zoneCombo->currentText();
    ui_.zoneCombo->addItems(zones);
    ui_.zoneCombo->setCurrentText(shown);
}

// Writes the season into the fields, when the page is built and after each change of the season.
// Fields are compared first where setting them would disturb typing.
void SettingsPage::refresh() {
    const season::SeasonSpec& asked = document_->asked();
    // The season keeps the name trimmed; the field keeps what is being
    // typed, the blank before the next word included.
    if (season::CleanTeamName(ui_.nameEdit->text().toStdString()).name != asked.name) {
        // With "Coppa " in the field the season holds "Coppa", and the cleaned text equals it, so
        // the blank stays. A name that really differs, as after opening another season, replaces
        // the text.
        const QSignalBlocker blocker(ui_.nameEdit);
        ui_.nameEdit->setText(QString::fromStdString(asked.name));
    }
    // Held until the function returns. Without them, setting a date, a number or a tick would run
    // the handlers and turn showing the season into editing it.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(ui_.methodCombo), QSignalBlocker(ui_.legsCombo),
        QSignalBlocker(ui_.seedEdit),    QSignalBlocker(ui_.datesGroup),
        QSignalBlocker(ui_.startEdit),   QSignalBlocker(ui_.cadenceSpin),
        QSignalBlocker(ui_.kickOffGroup), QSignalBlocker(ui_.kickOffEdit),
        QSignalBlocker(ui_.zoneCombo),   QSignalBlocker(ui_.durationSpin)};
    const bool berger = asked.method == Method::kBerger;
    // Item 0 is Berger and item 1 the classic method, the same pairing setMethod() reads back.
    ui_.methodCombo->setCurrentIndex(berger ? 0 : 1);
    // The leg's position in kLegs is its item: kMirrored is found at 1, and setLegs(1) gives
    // kMirrored again.
    ui_.legsCombo->setCurrentIndex(
        static_cast<int>(std::find(std::begin(kLegs), std::end(kLegs), asked.returnLeg) -
                         std::begin(kLegs)));
    ui_.drawGroup->setEnabled(berger);
    // The seed shows only for a drawn season; otherwise the field is empty, which draw() takes as
    // a request for a new one.
    const QString seed = asked.draw && asked.seed ? QString::number(*asked.seed) : QString();
    if (ui_.seedEdit->text() != seed) {
        ui_.seedEdit->setText(seed);
    }
    ui_.datesGroup->setChecked(asked.start.has_value());
    // Only what differs is set again: setting a field moves its cursor,
    // which would break up what the user is typing there.
    if (asked.start && ui_.startEdit->date() != *asked.start) {
        ui_.startEdit->setDate(*asked.start);
    }
    // A season with no cadence of its own shows the default without storing it; the value enters
    // the season only when the user changes the field. The duration below works the same way.
    const int cadence = asked.cadenceDays.value_or(season::kDefaultCadenceDays);
    if (ui_.cadenceSpin->value() != cadence) {
        ui_.cadenceSpin->setValue(cadence);
    }
    refreshSkipped(asked);
    ui_.returnFromCheck->setEnabled(asked.returnLeg != ReturnLeg::kNone);
    ui_.returnFromEdit->setEnabled(asked.returnLeg != ReturnLeg::kNone);
    {
        const QSignalBlocker checkBlocker(ui_.returnFromCheck);
        const QSignalBlocker editBlocker(ui_.returnFromEdit);
        ui_.returnFromCheck->setChecked(asked.returnFrom.has_value());
        if (asked.returnFrom && ui_.returnFromEdit->date() != *asked.returnFrom) {
            ui_.returnFromEdit->setDate(*asked.returnFrom);
        }
    }
    // A time needs a day to fall on, so the group opens only once there is a start.
    ui_.kickOffGroup->setEnabled(asked.start.has_value());
    ui_.kickOffGroup->setChecked(asked.kickOff.has_value());
    if (asked.kickOff && ui_.kickOffEdit->time() != *asked.kickOff) {
        ui_.kickOffEdit->setTime(*asked.kickOff);
    }
    // With no zone in the season the field shows the default one, which setKickOffOn() stores when
    // a time is switched on.
    const QString zone = asked.zone ? QString::fromStdString(*asked.zone) : defaultZone();
    if (ui_.zoneCombo->currentText() != zone) {
        ui_.zoneCombo->setCurrentText(zone);
    }
    const int duration = asked.durationMinutes.value_or(season::kDefaultDurationMinutes);
    if (ui_.durationSpin->value() != duration) {
        ui_.durationSpin->setValue(duration);
    }
}

// Stores the cleaned name rather than the typed text. On a faulty text the season keeps its last
// good name while the field keeps what was typed.
void SettingsPage::setName(const QString& text) {
    season::TeamNameText name = season::CleanTeamName(text.toStdString());
    if (name.fault != season::TextFault::kNone) {
        return;  // a pasted control character: wait for a correction
    }
    document_->edit(
        QStringLiteral("Nome del campionato"),
        [name = std::move(name.name)](season::SeasonSpec& asked) { asked.name = name; },
        kNameMerge);
}

// The switch and all that it drops form one edit, so undoing it brings back the draw, the seed and
// the constraints together with the Berger method.
void SettingsPage::setMethod(int index) {
    const Method method = index == 0 ? Method::kBerger : Method::kClassic;
    document_->edit(QStringLiteral("Metodo"), [method](season::SeasonSpec& asked) {
        asked.method = method;
        // The classic method has no numbers to draw or to constrain.
        if (method == Method::kClassic) {
            asked.draw = false;
            asked.seed.reset();
            asked.constraints.clear();
        }
    });
}

void SettingsPage::setLegs(int index) {
    // A combo box with nothing selected reports -1, which must not index the array.
    if (index < 0 || index >= static_cast<int>(std::size(kLegs))) {
        return;
    }
    const ReturnLeg legs = kLegs[index];
    document_->edit(QStringLiteral("Gironi"), [legs](season::SeasonSpec& asked) {
        asked.returnLeg = legs;
        if (legs == ReturnLeg::kNone) {
            asked.returnFrom.reset();  // no return to start
        }
    });
}

void SettingsPage::draw() {
    // The seed typed in the field is the one a public draw is repeated
    // with; only an empty field asks for a new one. Before the page is
    // first shown, its field would show the season's own seed.
    const season::SeasonSpec& asked = document_->asked();
    // Before the page is built, the season's seed counts only if the season was drawn, the same
    // condition under which refresh() would have put it in the field.
    const std::optional<std::uint64_t> seed =
        isBuilt() ? season::ParseWholeNumber64(ui_.seedEdit->text().toStdString())
                  : (asked.draw ? asked.seed : std::nullopt);
    drawWith(seed.value_or(season::PickSeed()));
}

void SettingsPage::drawAnew() { drawWith(season::PickSeed()); }

// The flag and the seed go in together. refresh() then shows the seed, so that a draw made with a
// new one can be read off the field and repeated.
void SettingsPage::drawWith(std::uint64_t seed) {
    document_->edit(QStringLiteral("Sorteggio"), [seed](season::SeasonSpec& asked) {
        asked.draw = true;
        asked.seed = seed;
    });
}

// Keeps the preview even when there is no label yet to show it in; build() shows it later.
void SettingsPage::showPreview(const PreviewPtr& preview) {
    preview_ = preview;
    if (isBuilt()) {
        showNumbers();
    }
}

void SettingsPage::showNumbers() {
    // As the preview shows the season: the last one planned.
    if (!preview_ || !preview_->season || preview_->season->plan.method != Method::kBerger) {
        // Reached with no preview, with one that holds no planned season, or with a plan that is
        // not Berger's. The method tested is the plan's own, not the one now chosen in the form,
        // so the list always matches the plan it comes from.
        ui_.numbersLabel->clear();
        ui_.numbersLabel->hide();
        return;
    }
    const season::Season& season = *preview_->season;
    // A season planned without a draw seed gets the plain heading, as its numbers were not drawn.
    QStringList lines{season.drawSeed ? QStringLiteral("Numeri sorteggiati:")
                                      : QStringLiteral("Numeri delle squadre:")};
    for (const std::int32_t team : season.TeamsByNumber()) {
        lines << QString::fromStdString(outputs::NumberedTeam(season, team));
    }
    ui_.numbersLabel->setText(lines.join(QLatin1Char('\n')));
    ui_.numbersLabel->show();
}

// An empty field switches the draw off, and "42" switches it on with seed 42. Twenty nines pass
// the field's validator but exceed 64 bits, so the season keeps the seed it had.
void SettingsPage::setSeed(const QString& text) {
    const auto seed = season::ParseWholeNumber64(text.toStdString());
    if (!text.isEmpty() && !seed) {
        return;  // past the largest seed: wait for a correction
    }
    document_->edit(
        QStringLiteral("Seme del sorteggio"),
        [seed](season::SeasonSpec& asked) {
            asked.draw = seed.has_value();
            asked.seed = seed;
        },
        kSeedMerge);
}

// Switching on takes the date waiting in the start field. Switching off removes the start and what
// hangs on it in a single edit, so one undo restores the whole calendar.
void SettingsPage::setDatesOn(bool on) {
    const QDate start = ui_.startEdit->date();
    document_->edit(QStringLiteral("Date delle giornate"), [on, start](season::SeasonSpec& asked) {
        if (on) {
            asked.start = start;
            return;
        }
        // Everything about dates needs a start.
        asked.start.reset();
        // Once this is empty the field goes back to the default: a cadence of 14 days is not
        // remembered when dates are switched off and on again.
        asked.cadenceDays.reset();
        asked.skipped.clear();
        asked.returnFrom.reset();
        asked.kickOff.reset();
        asked.zone.reset();
        asked.durationMinutes.reset();
        asked.homeKickOffs.clear();
    });
}

void SettingsPage::setKickOffOn(bool on) {
    const QTime time = ui_.kickOffEdit->time();
    const QString zone = ui_.zoneCombo->currentText();
    document_->edit(QStringLiteral("Orario delle partite"),
                    [on, time, zone](season::SeasonSpec& asked) {
                        if (on) {
                            // The time and its zone enter together. The duration is left as it is:
                            // if the season has none, the field shows the default until the user
                            // changes it.
                            asked.kickOff = time;
                            asked.zone = zone.toStdString();
                            return;
                        }
                        asked.kickOff.reset();
                        // The clubs' own kick-offs keep their zone and duration.
                        if (asked.homeKickOffs.empty()) {
                            asked.zone.reset();
                            asked.durationMinutes.reset();
                        }
                    });
}

void SettingsPage::setZone(const QString& text) {
    // An unfinished name such as "Europe/Ro" is no valid zone: the season keeps the former one,
    // and the next refresh() puts that back in the field. With no kick-off time there is nothing
    // for a zone to apply to.
    if (!document_->asked().kickOff || !QTimeZone(text.toUtf8()).isValid()) {
        return;  // only a zone the list knows is taken
    }
    document_->edit(QStringLiteral("Fuso orario"),
                    [zone = text.toStdString()](season::SeasonSpec& asked) { asked.zone = zone; });
}

// Lists the skipped dates, moves the date pickers into the season and warns of a calendar that
// runs too long. The rows must stay in the order of SkippedRuns(), because removeSkipped() passes
// on a row number as the number of the run.
void SettingsPage::refreshSkipped(const season::SeasonSpec& asked) {
    // A break shows as one line, and goes as one.
    ui_.skippedList->clear();
    const QString format = QStringLiteral("dd/MM/yyyy");
    for (const season::DateRun& run : season::SkippedRuns(asked.skipped)) {
        // A single day reads "06/01/2027", a longer break "dal 20/12/2026 al 06/01/2027".
        ui_.skippedList->addItem(run.first == run.last
                                     ? run.first.toString(format)
                                     : QStringLiteral("dal %1 al %2")
                                           .arg(run.first.toString(format), run.last.toString(format)));
    }
    // Dates only for a season whose teams and schedule hold.
    const bool datesHold = asked.start && season::ValidateTeams(asked).empty() &&
                           season::ValidateScheduleOptions(asked).empty();
    const std::optional<season::SeasonDates> dates =
        datesHold ? season::ScheduleDates(asked) : std::nullopt;
    // front() and back() below need at least one matchday. Clearing the label takes away a warning
    // that belonged to earlier dates.
    if (!dates || dates->matchdays.empty()) {
        ui_.summerLabel->clear();
        return;
    }
    // The date pickers open on the season's months, not on today's.
    for (QDateEdit* field :
         {ui_.skipDateEdit, ui_.pauseFromEdit, ui_.pauseToEdit, ui_.returnFromEdit}) {
        if (field == ui_.returnFromEdit && asked.returnFrom) {
            continue;  // it shows the season's own
        }
        // In a season from 04/10/2026 to 30/05/2027, a picker on 19/07/2026 jumps to 04/10/2026,
        // while one on 06/01/2027 stays, so a day already chosen within the season is not lost.
        if (field->date() < dates->matchdays.front() || field->date() > dates->matchdays.back()) {
            field->setDate(dates->matchdays.front());
        }
    }
    const std::optional<QDate> past = season::PastTheSummer(dates->matchdays);
    // addPause() writes its own message in this label too; the next refresh replaces it with the
    // warning or with nothing.
    ui_.summerLabel->setText(
        past ? QStringLiteral("Attenzione: l'ultima giornata cade il %1, dopo l'estate che segue "
                              "l'inizio. Riducete la cadenza o le date saltate, o togliete il "
                              "ritorno.")
                   .arg(past->toString(format))
             : QString());
}

// Serves both the tick and the date field, whose changes share one merge id. A return date is
// stored only with a start and a second leg; in any other case it is removed, the rule setLegs()
// and setDatesOn() also keep.
void SettingsPage::setReturnFrom(bool on) {
    const QDate date = ui_.returnFromEdit->date();
    document_->edit(
        QStringLiteral("Ritorno dal"),
        [on, date](season::SeasonSpec& asked) {
            if (on && asked.start && asked.returnLeg != ReturnLeg::kNone) {
                asked.returnFrom = date;
            } else {
                asked.returnFrom.reset();
            }
        },
        kReturnFromMerge);
}

void SettingsPage::addPause() {
    const season::DateRun run{ui_.pauseFromEdit->date(), ui_.pauseToEdit->date()};
    // Both ends belong to the pause, so the same day twice is a valid pause of one day; only a
    // reversed pair is turned away, before it reaches the season.
    if (run.last < run.first) {
        ui_.summerLabel->setText(
            QStringLiteral("La pausa finisce prima di cominciare: scegliete un ultimo giorno "
                           "dopo il primo."));
        return;
    }
    document_->edit(QStringLiteral("Aggiungi pausa"),
                    [run](season::SeasonSpec& asked) { season::SkipRun(asked.skipped, run); });
}

void SettingsPage::addSkipped() {
    const QDate date = ui_.skipDateEdit->date();
    document_->edit(QStringLiteral("Aggiungi data saltata"), [date](season::SeasonSpec& asked) {
        // A single date is a run that starts and ends on the same day, so it goes in the way a
        // pause does.
        season::SkipRun(asked.skipped, {date, date});
    });
}

void SettingsPage::removeSkipped() {
    const int row = ui_.skippedList->currentRow();
    // The list gives -1 when no row is selected, and the cast below would turn that into a huge
    // index.
    if (row < 0) {
        return;
    }
    document_->edit(QStringLiteral("Rimuovi data saltata"), [row](season::SeasonSpec& asked) {
        // The row counts runs, not days: removing "dal 20/12/2026 al 06/01/2027" gives back all
        // eighteen days at once.
        season::UnskipRun(asked.skipped, static_cast<std::size_t>(row));
    });
}

}  // namespace sferandi::stagione
