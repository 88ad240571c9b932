#pragma once

// The calendar that the engine itself writes for a list of names: what the
// create command must show for the same list.

#include <QString>
#include <QStringList>

namespace sferandi::testing {

// The lines that BuildChampionship writes for `names`, taken in this order
// and handed over as UTF-8, with `stamp` as the header's date-time line.
QStringList EngineCalendar(const QStringList& names, const QString& stamp = QStringLiteral("STAMP"));

}  // namespace sferandi::testing
