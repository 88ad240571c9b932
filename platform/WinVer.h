#pragma once

// The version-information calls of Windows, by which the program reads the
// version record built into its own executable file.
//
// On Windows these are the system's own calls. Elsewhere the record is the
// same binary VS_VERSIONINFO tree, kept in a section of the ELF executable
// (see VersionSection.h), and these functions find and read it there.

#ifdef _WIN32

#include <windows.h>

namespace sferandi::platform {
using ::BOOL;
using ::DWORD;
using ::UINT;
using ::VS_FIXEDFILEINFO;
using ::WORD;
using ::GetFileVersionInfoA;
using ::GetFileVersionInfoSizeA;
using ::VerQueryValueA;
}  // namespace sferandi::platform

#else

#include <cstdint>

namespace sferandi::platform {

using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>(value >> 16); }
constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFFu); }

// The fixed part of a version record: the root block's value.
struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BDu;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000u;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003Fu;
inline constexpr DWORD VOS__WINDOWS32 = 0x00000004u;
inline constexpr DWORD VFT_APP = 0x00000001u;

// The number of bytes a caller must allocate to hold the version information
// of the file, or 0 when the file cannot be read or carries no valid record.
// *handle, when given, is set to 0.
DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);

// Reads the file's version information into data, which must hold at least
// the size GetFileVersionInfoSizeA gave: the record, then room in which
// VerQueryValueA puts the narrow copies of text values. Fails, leaving data
// untouched, when the file carries no valid record or len is too small.
BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD len, void* data);

// Looks up a value in version information read by GetFileVersionInfoA:
//   "\"                               the VS_FIXEDFILEINFO (len in bytes);
//   "\VarFileInfo\Translation"        language and code-page pairs (bytes);
//   "\StringFileInfo\041004E4\<Key>"  a text, as Windows-1252 (len in
//                                     characters, with the terminator).
// Names match without regard to case. *buffer points inside block. Every
// length in the record is checked against the record's own size; a path that
// is missing or leads to an inconsistent block, or a block without a value,
// gives FALSE and leaves *buffer and *len unchanged.
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* len);

}  // namespace sferandi::platform

#endif
