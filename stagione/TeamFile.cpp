#include "TeamFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

namespace sferandi::stagione {

namespace {

// What a spreadsheet's heading calls the names and the grounds, in lower
// case and without accents.
const QStringList kNameHeadings = {"squadra", "squadre", "nome", "nomi", "nome squadra",
                                   "societa", "club", "team", "denominazione"};
const QStringList kGroundHeadings = {"campo", "campi", "campo di gioco", "impianto", "stadio",
                                     "indirizzo"};

bool StartsWith(const QByteArray& bytes, const char* mark) { return bytes.startsWith(mark); }

QString Decoded(QStringConverter::Encoding encoding, const QByteArray& bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

// The fields of `line`, split at any of `separators` outside quotes; a
// quoted field loses its quotes, and "" inside one stands for ".
QStringList SplitFields(const QString& line, const QString& separators) {
    QStringList fields(1);
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                fields.back() += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == u'"' && fields.back().trimmed().isEmpty()) {
            fields.back().clear();
            quoted = true;
        } else if (separators.contains(c)) {
            fields.append(QString());
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The heading words as compared: trimmed, lower case, no accents.
QString Plain(const QString& field) {
    QString plain = field.trimmed().toLower().normalized(QString::NormalizationForm_D);
    plain.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return plain;
}

}  // namespace

DecodedText DecodeTeamFile(const QByteArray& bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        return {Decoded(QStringConverter::Utf8, bytes.mid(3)), QStringLiteral("UTF-8 con BOM")};
    }
    if (StartsWith(bytes, "\xFF\xFE")) {
        return {Decoded(QStringConverter::Utf16LE, bytes.mid(2)), QStringLiteral("UTF-16 LE")};
    }
    if (StartsWith(bytes, "\xFE\xFF")) {
        return {Decoded(QStringConverter::Utf16BE, bytes.mid(2)), QStringLiteral("UTF-16 BE")};
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) {
        return {text, QStringLiteral("UTF-8")};
    }
    // Not UTF-8: what spreadsheets on Windows write. Qt has the code page
    // from the system's ICU; without it, Latin-1 is the nearest.
    QStringDecoder windows("windows-1252");
    if (windows.isValid()) {
        return {windows(bytes), QStringLiteral("Windows-1252")};
    }
    return {Decoded(QStringConverter::Latin1, bytes), QStringLiteral("ISO-8859-1")};
}

TeamTable ReadTeamTable(const QString& text, bool csv) {
    QStringList lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (!line.trimmed().isEmpty()) {
            lines << line;
        }
    }
    TeamTable table;
    // The separator every row has; a tab first, as a spreadsheet's copy
    // gives, then the semicolon of Italian CSV files.
    const QString candidates = csv ? QStringLiteral("\t;,") : QStringLiteral("\t;");
    for (const QChar separator : candidates) {
        const bool everywhere =
            !lines.isEmpty() && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
                return SplitFields(line, separator).size() > 1;
            });
        if (everywhere) {
            table.separator = separator;
            break;
        }
    }
    table.mixedSeparators = csv && table.separator.isNull();
    const QString separators = table.mixedSeparators ? candidates : QString(table.separator);
    for (const QString& line : lines) {
        QStringList fields =
            separators.isEmpty() ? QStringList{line} : SplitFields(line, separators);
        table.secondColumn = table.secondColumn || fields.size() > 1;
        table.rows.push_back(std::move(fields));
    }
    if (!table.rows.empty()) {
        const QStringList& first = table.rows.front();
        table.groundsColumn = first.size() > 1 && kGroundHeadings.contains(Plain(first[1]));
        table.headerLikely = kNameHeadings.contains(Plain(first[0])) || table.groundsColumn;
    }
    return table;
}

QString SeparatorName(const TeamTable& table) {
    if (table.mixedSeparators) {
        return QStringLiteral("virgola, punto e virgola o tabulazione");
    }
    if (table.separator == u'\t') {
        return QStringLiteral("tabulazione");
    }
    if (table.separator == u';') {
        return QStringLiteral("punto e virgola");
    }
    return table.separator == u',' ? QStringLiteral("virgola") : QString();
}

}  // namespace sferandi::stagione
