#pragma once

// The three text settings as the build passes them to the tests, apart from
// the header the program itself is built with.

#include <QString>

#ifndef SFERANDI_RIGHTS_HOLDER
#error "SFERANDI_RIGHTS_HOLDER must be defined by the build"
#endif
#ifndef SFERANDI_EMAIL
#error "SFERANDI_EMAIL must be defined by the build"
#endif
#ifndef SFERANDI_WEBSITE
#error "SFERANDI_WEBSITE must be defined by the build"
#endif

namespace sferandi::testing {

inline QString RightsHolder() { return QString::fromUtf8(SFERANDI_RIGHTS_HOLDER); }
inline QString EMail() { return QString::fromUtf8(SFERANDI_EMAIL); }
inline QString WebSite() { return QString::fromUtf8(SFERANDI_WEBSITE); }

}  // namespace sferandi::testing
