#pragma once

// The C++ source that places a version record in the executable's version
// section (platform/VersionSection.h), compiled into the executable.

#include <QByteArray>

namespace sferandi::version {

QByteArray SectionSource(const QByteArray& record);

}  // namespace sferandi::version
