#pragma once

// A file of team names as spreadsheets and editors write it: its bytes
// decoded (UTF-8 with or without a byte-order mark, UTF-16 with one, else
// the Windows code page that spreadsheets on Windows use), split into rows
// and fields at the separator every row shares, with a first row that
// looks like a heading ("Squadra;Campo") marked so it can be left out.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace sferandi::stagione {

struct DecodedText {
    QString text;
    QString encoding;  // "UTF-8", "UTF-8 con BOM", "UTF-16 LE", "UTF-16 BE", "Windows-1252"
};

DecodedText DecodeTeamFile(const QByteArray& bytes);

struct TeamTable {
    // The separator of the fields: a tab, ';' or ','; null for one name
    // a line.
    QChar separator;
    // In a CSV file without one separator on every row, each row is split
    // at any of them.
    bool mixedSeparators = false;
    // The rows that hold anything, each as its fields (quotes removed).
    std::vector<QStringList> rows;
    // The first row names the columns rather than a team.
    bool headerLikely = false;
    // Some row has a second field.
    bool secondColumn = false;
    // The heading names the second column as the clubs' grounds.
    bool groundsColumn = false;
};

// `csv`: the file is a CSV, whose fields may be split by commas too; in
// other text a comma belongs to the name ("Pro Patria, 1919").
TeamTable ReadTeamTable(const QString& text, bool csv);

// "punto e virgola", "virgola", "tabulazione", or nothing.
QString SeparatorName(const TeamTable& table);

}  // namespace sferandi::stagione
