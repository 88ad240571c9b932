#pragma once

// Qt's PDF writer dates every document with the clock's reading and offers
// no way to choose another. The calendar's PDF carries the run's own moment
// instead, so that a stamped run gives the same bytes every time.

#include <QByteArray>
#include <QDateTime>

namespace sferandi::outputs {

// Replaces the value of the document's /CreationDate with `moment` in UTC,
// in the same number of bytes, so that the cross-reference table's offsets
// still hold. Returns false, and leaves `pdf` as it was, when the document
// has no creation date of the form Qt writes or `moment` does not fit it.
bool SetCreationDate(QByteArray& pdf, const QDateTime& moment);

}  // namespace sferandi::outputs
