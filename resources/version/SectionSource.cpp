#include "SectionSource.h"

#include <QString>

#include "VersionSection.h"

namespace sferandi::version {

QByteArray SectionSource(const QByteArray& record) {
    QByteArray source;
    source += "// Written by the build from the project's version and settings; do not edit.\n"
              "#include <cstdint>\n\n"
              "namespace {\n\n"
              "// An allocated section: it is loaded with the program, so strip keeps it.\n"
              "[[gnu::section(\"";
    source += QByteArray(platform::kVersionSectionName.data(),
                         static_cast<qsizetype>(platform::kVersionSectionName.size()));
    source += "\"), gnu::used, gnu::aligned(4)]]\n"
              "const std::uint8_t versionRecord[] = {";
    for (qsizetype i = 0; i < record.size(); ++i) {
        source += i % 12 == 0 ? "\n   " : "";
        source += QStringLiteral(" 0x%1,").arg(static_cast<quint8>(record[i]), 2, 16, QLatin1Char('0')).toLatin1();
    }
    source += "\n};\n\n}  // namespace\n";
    return source;
}

}  // namespace sferandi::version
