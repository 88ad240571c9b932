// Prints the file version of the executable named on the command line as
// "major.minor.release.build", read through the same version calls as the
// program reads its own; exits with 1 when the file carries no record.

#include <cstdio>
#include <cstring>
#include <vector>

#include "WinVer.h"

using namespace sferandi::platform;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s EXECUTABLE\n", argv[0]);
        return 2;
    }
    const DWORD size = GetFileVersionInfoSizeA(argv[1], nullptr);
    if (size == 0) {
        std::fprintf(stderr, "%s: no version record\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> buffer(size);
    void* root = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA(argv[1], 0, size, buffer.data()) ||
        !VerQueryValueA(buffer.data(), "\\", &root, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
        std::fprintf(stderr, "%s: unreadable version record\n", argv[1]);
        return 1;
    }
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, root, sizeof info);
    std::printf("%u.%u.%u.%u\n", unsigned{HIWORD(info.dwFileVersionMS)}, unsigned{LOWORD(info.dwFileVersionMS)},
                unsigned{HIWORD(info.dwFileVersionLS)}, unsigned{LOWORD(info.dwFileVersionLS)});
    return 0;
}
