/*
 * Checks typed or imported team names, adds the good ones to a SeasonSpec and words what was left
 * out. NamesFromText draws the names from a text, AddTeams passes each through CheckTeamName and
 * sorts the result into an AddedTeams, and LeftOutText turns that into a sentence. The functions
 * keep no state between calls: the spec being edited is the caller's.
 */
#include "TeamEdits.h"

#include <algorithm>

#include "FixtureTable.h"
#include "SeasonMessages.h"
#include "TeamFile.h"
#include "TeamNames.h"
#include "TeamOperations.h"

namespace sferandi::stagione {

NameCheck CheckTeamName(const QString& typed, const season::SeasonSpec& asked, bool renaming) {
    const season::TeamNameText text = season::CleanTeamName(typed.toStdString());
    if (text.fault != season::TextFault::kNone) {
        return {{}, QString::fromStdString(season::TypedNameFaultMessage(text.fault))};
    }
    if (text.name.empty()) {
        return {{}, QStringLiteral("Il nome è vuoto.")};
    }
    // Tested last, so a faulty name is reported as such even when the list is full. A rename takes
    // no new place and skips the limit.
    if (!renaming && asked.teams.size() >= static_cast<std::size_t>(kMaxTeams)) {
        return {{}, QStringLiteral("Le squadre sono già %1, il massimo.").arg(kMaxTeams)};
    }
    return {text.name, {}};
}

AddedTeams AddTeams(season::SeasonSpec& asked, const QStringList& names) {
    AddedTeams batch;
    for (qsizetype row = 0; row < names.size(); ++row) {
        const QString& typed = names[row];
        // Checked against the list as it grows: with two places left and five good names, two are
        // added and three counted in overLimit.
        const NameCheck check = CheckTeamName(typed, asked, false);
        if (check.refusal.isEmpty()) {
            season::AddTeam(asked, check.name);
            ++batch.added;
            // Positions in names, gaps included: if the second of three is refused, this holds 0
            // and 2.
            batch.addedRows.push_back(static_cast<int>(row));
        } else if (asked.teams.size() >= static_cast<std::size_t>(kMaxTeams)) {
            // With the list full, a name refused for its text is counted here too, not among the
            // refusals.
            ++batch.overLimit;
        } else {
            // Inside the batch's sentence: "\"Bari\": il nome è vuoto".
            QString reason = check.refusal;
            // Indexing the first character needs a non-empty reason, which the first branch has
            // ensured.
            reason[0] = reason[0].toLower();
            if (reason.endsWith(QLatin1Char('.'))) {
                reason.chop(1);
            }
            // One arg call with both values fills the places in a single pass, so a "%2" typed in
            // a name stays as it is.
            batch.refusals << QStringLiteral("\"%1\": %2").arg(typed.left(40), reason);
        }
    }
    return batch;
}

QString LeftOutText(const AddedTeams& batch) {
    // A few names are enough to find the fault; the rest are counted.
    constexpr qsizetype kNamed = 3;
    const auto rows = [](qsizetype count) {
        return count == 1 ? QStringLiteral("1 riga non aggiunta")
                          : QStringLiteral("%1 righe non aggiunte").arg(count);
    };
    QStringList parts;
    if (batch.overLimit > 0) {
        parts << QStringLiteral("%1: le squadre sono già %2")
                     .arg(rows(batch.overLimit))
                     .arg(kMaxTeams);
    }
    if (!batch.refusals.isEmpty()) {
        QString named = batch.refusals.mid(0, kNamed).join(QStringLiteral("; "));
        // Five refusals give three names and "; e altre 2".
        if (batch.refusals.size() > kNamed) {
            named += QStringLiteral("; e altre %1").arg(batch.refusals.size() - kNamed);
        }
        parts << QStringLiteral("%1 per il nome: %2").arg(rows(batch.refusals.size()), named);
    }
    return parts.isEmpty() ? QString() : parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QStringList NamesFromText(const QString& text, bool csv) {
    QStringList names;
    for (const QStringList& row : ReadTeamTable(text, csv).rows) {
        // A row with a blank first field is skipped even if its other fields hold text, so
        // positions in the result can differ from the table's rows.
        if (!row.front().trimmed().isEmpty()) {
            names << row.front();
        }
    }
    return names;
}

}  // namespace sferandi::stagione
