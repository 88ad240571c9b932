/*
 * Uses Qt's answer once its application object exists, because applicationFilePath needs one, and
 * asks the system otherwise.
 */
#include "ExecutablePath.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef _WIN32
#include <string>

#include <windows.h>
#endif

namespace sferandi::platform {

QString ExecutablePath() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationFilePath();
#ifdef _WIN32
    // The buffer holds the longest path Windows allows; the returned length cuts off the unused
    // rest.
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return QString::fromWCharArray(path.data(), static_cast<qsizetype>(length));
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
}

}  // namespace sferandi::platform
