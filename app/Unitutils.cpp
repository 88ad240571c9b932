/*
 * Reads the version record in three steps, each relying on the one before: ask for its size, load
 * it into a buffer of that size, then find the fixed block at its root. The outputs are assigned
 * after the last check has passed.
 */
#include "Unitutils.h"

#include <QFile>

#include <cstring>
#include <memory>

#include "ExecutablePath.h"
#include "WinVer.h"

namespace sferandi {

using platform::DWORD;
using platform::HIWORD;
using platform::LOWORD;
using platform::UINT;
using platform::VS_FIXEDFILEINFO;

namespace {

// The path as the narrow calls take it: in the file system's encoding.
QByteArray ExeName() { return QFile::encodeName(platform::ExecutablePath()); }

}  // namespace

bool GetExeVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release,
                   std::uint16_t& build) {
    DWORD handle = 0;
    const DWORD size = platform::GetFileVersionInfoSizeA(ExeName().constData(), &handle);
    if (size == 0) return false;

    const auto buffer = std::make_unique<std::uint8_t[]>(size);
    if (!platform::GetFileVersionInfoA(ExeName().constData(), 0, size, buffer.get())) return false;

    void* root = nullptr;
    UINT length = 0;
    if (!platform::VerQueryValueA(buffer.get(), "\\", &root, &length)) return false;
    // A block shorter than the struct would make the copy below read past its end.
    if (length < sizeof(VS_FIXEDFILEINFO)) return false;
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, root, sizeof info);
    if (info.dwSignature != platform::VS_FFI_SIGNATURE) return false;

    // Each 32-bit half packs two parts, high word first: 0x00020005 gives major 2 and minor 5.
    major = HIWORD(info.dwFileVersionMS);
    minor = LOWORD(info.dwFileVersionMS);
    release = HIWORD(info.dwFileVersionLS);
    build = LOWORD(info.dwFileVersionLS);
    return true;
}

}  // namespace sferandi
