/*
 * Runs BuildChampionship on the given names into a sink that keeps the lines in memory, and
 * returns them as the text the window tests expect.
 */
#include "EngineCalendar.h"

#include <string>
#include <string_view>
#include <vector>

#include "CalendarReport.h"
#include "LineSink.h"

namespace sferandi::testing {

namespace {

class CollectingSink final : public LineSink {
public:
    void Clear() override { lines.clear(); }
    void Append(std::string_view line) override {
        // A string_view need not end in a zero byte, so its length is passed along.
        lines.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
    QStringList lines;
};

}  // namespace

QStringList EngineCalendar(const QStringList& names, const QString& stamp) {
    std::vector<std::string> utf8;
    for (const QString& name : names) {
        utf8.push_back(name.toStdString());
    }
    CollectingSink sink;
    BuildChampionship(utf8, sink, stamp.toStdString());
    return sink.lines;
}

}  // namespace sferandi::testing
