#include "NameCollation.h"

#include <QList>

#include <algorithm>
#include <compare>

namespace sferandi::platform {

namespace {

// The text with its accents taken off (decomposed, combining marks dropped)
// and its letter case folded.
QString PrimaryKey(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            bare.append(c);
        }
    }
    return bare.toCaseFolded();
}

// By code point: UTF-16 code units alone would put characters beyond U+FFFF
// before those from U+E000 to U+FFFF.
int CompareCodePoints(const QString& left, const QString& right) {
    const QList<uint> a = left.toUcs4();
    const QList<uint> b = right.toUcs4();
    const auto order = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

int CompareNames(const QString& left, const QString& right) {
    const int primary = CompareCodePoints(PrimaryKey(left), PrimaryKey(right));
    return primary != 0 ? primary : CompareCodePoints(left, right);
}

}  // namespace sferandi::platform
