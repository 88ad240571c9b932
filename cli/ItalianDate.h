#pragma once

// Dates and times as an Italian reader writes them, whatever the machine's
// own locale: the names of days and months come from Qt's Italian locale.

#include <QDate>
#include <QTime>
#include <string>

namespace sferandi::cli {

// "domenica 10 gennaio 2027".
std::string ItalianLongDate(QDate date);
// "10/01", for a narrow column heading.
std::string ItalianShortDate(QDate date);
// "15:00".
std::string ItalianTime(QTime time);

}  // namespace sferandi::cli
