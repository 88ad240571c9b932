#pragma once

// The changes the team list makes to a season, as plain functions on the
// SeasonSpec: constraints refer to teams by position, so removing or moving a
// team carries its constraints along.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "AskedSeason.h"

namespace sferandi::stagione {

// The name as it will be stored, or why it is refused: the driver's rules
// (one line of UTF-8, at most 255 characters, no control characters), not
// blank, and room for one more team unless it renames one.
struct NameCheck {
    std::string name;
    QString refusal;  // empty when the name is taken
};
NameCheck CheckTeamName(const QString& typed, const season::SeasonSpec& asked, bool renaming);

// What adding a batch of names did: how many were added, how many found
// the list full, and why each of the others was refused.
struct AddedTeams {
    int added = 0;
    std::vector<int> addedRows;  // the place in the batch of each name added
    int overLimit = 0;
    QStringList refusals;  // "\"Bari\": il nome è vuoto"
};

// Adds the names that pass, in order.
AddedTeams AddTeams(season::SeasonSpec& asked, const QStringList& names);

// One sentence for the names a batch left out ("460 righe non aggiunte:
// le squadre sono già 40."), the first few refused names named; empty
// when every name was added.
QString LeftOutText(const AddedTeams& batch);

// The names in a pasted column or an imported file: the first field of
// each row, as ReadTeamTable splits it (`csv`: the text is a CSV file).
// Blank lines are skipped.
QStringList NamesFromText(const QString& text, bool csv);

}  // namespace sferandi::stagione
